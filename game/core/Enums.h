#pragma once
// The game's shared vocabulary. Values are stored as 32-bit integers, and several names are
// stored as keys or values of the stored settings ("Hard", "Bad", "Shelf", ...), so both the
// numbers and the spellings below are part of the saved format: never rename or renumber them.
//
// NameOf(value) answers the exact stored spelling; a number outside the enumeration answers "".
#include <cstdint>
#include <string_view>

namespace game {

enum class ChapterNumber : std::int32_t { One = 0, Two = 1, Three = 2, Fourth = 3, Five = 4, Continue = 5, Ghost = 6 };
enum class GameQuality : std::int32_t { Normal = 0, Hard = 1, Insane = 2 };
enum class ButcherBehaviourEnum : std::int32_t { Ghost = 0, Polterheist = 1, Normal = 2 };
enum class DeathType : std::int32_t { Butcher = 0, FearStatue = 1, Butcher_Bed = 2, Butcher_Locker = 3 };
enum class ItemType : std::int32_t { Empty = 0, FullKeyNote = 1, PartKeyNote = 2, Tool = 3, Key = 4, Symbol = 5, Lamp = 6 };
// The enemy skins offered in the shop; the names are the skin records' file names.
enum class ItemId : std::int32_t { Main = 0, EvilClown = 1, JackOLantern = 2, PlagueDoctor = 3, EvilSanta = 4, Krampus = 5, Scrooge = 6 };
// Kinds of hiding place: `Bad` is a bed, `Shelf` a locker.
enum class HidenObjectName : std::int32_t { Bad = 0, Table = 1, Shelf = 2 };
enum class ScenesName : std::int32_t { MainMenu = 0, GameLevel = 1, Loading = 2, Achievements = 3 };
enum class FearState : std::int32_t { InFear = 0, inRelax = 1, TransitionToFear = 2, TransitionToRelax = 3 };
// Which body a trigger volume watches; the names double as the colliders' tags.
enum class TrackName : std::int32_t { Player = 0, Enemy = 1 };
enum class AnimationState : std::int32_t { InProgress = 0, Wait = 1, Stopping = 2, InLoop = 3 };
enum class DoorState : std::int32_t { BothClosed = 1, LeftOpen = 2, RightOpen = 3, LeftClosed = 4, RightClosed = 5 };

std::string_view NameOf(ChapterNumber value);
std::string_view NameOf(GameQuality value);
std::string_view NameOf(ButcherBehaviourEnum value);
std::string_view NameOf(DeathType value);
std::string_view NameOf(ItemType value);
std::string_view NameOf(ItemId value);
std::string_view NameOf(HidenObjectName value);
std::string_view NameOf(ScenesName value);
std::string_view NameOf(FearState value);
std::string_view NameOf(TrackName value);
std::string_view NameOf(AnimationState value);
std::string_view NameOf(DoorState value);

// Achievements keep the namespace their records are stored under ("Achievements.AchievementData").
namespace Achievements {

enum class AchievementID : std::int32_t {
  None = 0,
  DuckAndCover = 1,
  Literatemonster = 2,
  WhoHere = 3,
  FirstStep = 4,
  RunAway = 5,
  Survivor = 6,
  Vanquisher = 7,
  Hero = 8,
  MrFreeman = 9,
  Blackout = 10,
  InvisibleMan = 11,
  GoGoGo = 12,
  Pinkerton = 13,
  Collector = 14,
  MissingPart = 15,
  LightSteps = 16,
  SaltAndPepper = 17,
  Shade = 18,
  Ghost = 19,
  Spectre = 20,
  DarkestDungeon = 21,
  Survivalism = 22,
  KnowItAll = 23,
  MeatStew = 24,
  Masochism = 25,
};

// The name doubles as the achievement's record file name on the desktop.
std::string_view NameOf(AchievementID value);

}  // namespace Achievements

}  // namespace game
