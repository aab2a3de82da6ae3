/*
 * Gives enumerators their text, with one NameOf overload per enum, chosen by the argument's type.
 * The results view string literals, so they stay valid for the whole run and can be kept without
 * copying. A value that matches no case gives an empty view instead of failing. The text is
 * written out by hand and does not follow a renamed enumerator, so code that compares it, such as
 * the player tag check in the audio triggers, depends on these exact spellings.
 */
#include "game/core/Enums.h"

namespace game {

std::string_view NameOf(ChapterNumber value) {
  // The switch has no default, here and in the overloads below, so a compiler that warns about
  // unhandled enumerators can point at a new one without a name.
  switch (value) {
    case ChapterNumber::One: return "One";
    case ChapterNumber::Two: return "Two";
    case ChapterNumber::Three: return "Three";
    // The text is "Fourth", not "Four", unlike its neighbours; anything matching on it needs this
    // form.
    case ChapterNumber::Fourth: return "Fourth";
    case ChapterNumber::Five: return "Five";
    case ChapterNumber::Continue: return "Continue";
    case ChapterNumber::Ghost: return "Ghost";
  }
  // Reached when the value matches no case, for instance an integer cast to the enum.
  return "";
}

std::string_view NameOf(GameQuality value) {
  // ComplexityController stores the level as a number, so these words are not what the difficulty
  // setting holds.
  switch (value) {
    case GameQuality::Normal: return "Normal";
    case GameQuality::Hard: return "Hard";
    case GameQuality::Insane: return "Insane";
  }
  return "";
}

std::string_view NameOf(ButcherBehaviourEnum value) {
  switch (value) {
    case ButcherBehaviourEnum::Ghost: return "Ghost";
    case ButcherBehaviourEnum::Polterheist: return "Polterheist";
    // "Normal" is also a GameQuality name and "Ghost" a ChapterNumber name, so the text alone does
    // not tell which enum it came from.
    case ButcherBehaviourEnum::Normal: return "Normal";
  }
  return "";
}

std::string_view NameOf(DeathType value) {
  switch (value) {
    case DeathType::Butcher: return "Butcher";
    case DeathType::FearStatue: return "FearStatue";
    case DeathType::Butcher_Bed: return "Butcher_Bed";
    case DeathType::Butcher_Locker: return "Butcher_Locker";
  }
  return "";
}

std::string_view NameOf(ItemType value) {
  switch (value) {
    // Empty is a real item type with its own text, distinct from the empty view returned for an
    // unknown value.
    case ItemType::Empty: return "Empty";
    case ItemType::FullKeyNote: return "FullKeyNote";
    case ItemType::PartKeyNote: return "PartKeyNote";
    case ItemType::Tool: return "Tool";
    case ItemType::Key: return "Key";
    case ItemType::Symbol: return "Symbol";
    case ItemType::Lamp: return "Lamp";
  }
  return "";
}

std::string_view NameOf(ItemId value) {
  switch (value) {
    case ItemId::Main: return "Main";
    case ItemId::EvilClown: return "EvilClown";
    case ItemId::JackOLantern: return "JackOLantern";
    case ItemId::PlagueDoctor: return "PlagueDoctor";
    case ItemId::EvilSanta: return "EvilSanta";
    case ItemId::Krampus: return "Krampus";
    case ItemId::Scrooge: return "Scrooge";
  }
  return "";
}

std::string_view NameOf(HidenObjectName value) {
  switch (value) {
    case HidenObjectName::Bad: return "Bad";
    case HidenObjectName::Table: return "Table";
    case HidenObjectName::Shelf: return "Shelf";
  }
  return "";
}

std::string_view NameOf(ScenesName value) {
  switch (value) {
    case ScenesName::MainMenu: return "MainMenu";
    case ScenesName::GameLevel: return "GameLevel";
    case ScenesName::Loading: return "Loading";
    case ScenesName::Achievements: return "Achievements";
  }
  return "";
}

std::string_view NameOf(FearState value) {
  switch (value) {
    case FearState::InFear: return "InFear";
    // Starts with a small letter, as the enumerator does; a case-sensitive comparison with
    // "InRelax" fails.
    case FearState::inRelax: return "inRelax";
    case FearState::TransitionToFear: return "TransitionToFear";
    case FearState::TransitionToRelax: return "TransitionToRelax";
  }
  return "";
}

std::string_view NameOf(TrackName value) {
  switch (value) {
    // Serves as the collider tag that marks the player: with another text here, the audio triggers
    // would stop recognising the player.
    case TrackName::Player: return "Player";
    case TrackName::Enemy: return "Enemy";
  }
  return "";
}

std::string_view NameOf(AnimationState value) {
  switch (value) {
    case AnimationState::InProgress: return "InProgress";
    case AnimationState::Wait: return "Wait";
    case AnimationState::Stopping: return "Stopping";
    case AnimationState::InLoop: return "InLoop";
  }
  return "";
}

std::string_view NameOf(DoorState value) {
  switch (value) {
    case DoorState::BothClosed: return "BothClosed";
    case DoorState::LeftOpen: return "LeftOpen";
    case DoorState::RightOpen: return "RightOpen";
    case DoorState::LeftClosed: return "LeftClosed";
    case DoorState::RightClosed: return "RightClosed";
  }
  return "";
}

namespace Achievements {

std::string_view NameOf(AchievementID value) {
  switch (value) {
    // None answers "None", so testing the result for emptiness does not detect a missing
    // achievement.
    case AchievementID::None: return "None";
    case AchievementID::DuckAndCover: return "DuckAndCover";
    case AchievementID::Literatemonster: return "Literatemonster";
    case AchievementID::WhoHere: return "WhoHere";
    case AchievementID::FirstStep: return "FirstStep";
    case AchievementID::RunAway: return "RunAway";
    case AchievementID::Survivor: return "Survivor";
    case AchievementID::Vanquisher: return "Vanquisher";
    case AchievementID::Hero: return "Hero";
    case AchievementID::MrFreeman: return "MrFreeman";
    case AchievementID::Blackout: return "Blackout";
    case AchievementID::InvisibleMan: return "InvisibleMan";
    case AchievementID::GoGoGo: return "GoGoGo";
    case AchievementID::Pinkerton: return "Pinkerton";
    case AchievementID::Collector: return "Collector";
    case AchievementID::MissingPart: return "MissingPart";
    case AchievementID::LightSteps: return "LightSteps";
    case AchievementID::SaltAndPepper: return "SaltAndPepper";
    case AchievementID::Shade: return "Shade";
    case AchievementID::Ghost: return "Ghost";
    case AchievementID::Spectre: return "Spectre";
    case AchievementID::DarkestDungeon: return "DarkestDungeon";
    case AchievementID::Survivalism: return "Survivalism";
    case AchievementID::KnowItAll: return "KnowItAll";
    case AchievementID::MeatStew: return "MeatStew";
    case AchievementID::Masochism: return "Masochism";
  }
  return "";
}

}  // namespace Achievements

}  // namespace game
