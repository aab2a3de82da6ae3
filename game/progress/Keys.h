#pragma once
// Every stored-setting key the game reads or writes, in one place. Keys are part of the saved
// format: a player's progress and options survive an update only while these spellings stay.
//
// Conventions: a presence flag counts only by existing (its content is never read back, and
// clearing it deletes the key); on/off options hold "ON" or "OFF" and read as on when absent;
// counters and 0/1 flags are ints; volumes, brightness and sensitivity are floats.
#include <string>
#include <string_view>

#include "game/core/Enums.h"

namespace game::keys {

// Difficulty: the current level (int 0 Normal, 1 Hard, anything else Insane) and the two
// unlock flags, which are the names of their GameQuality values.
inline constexpr std::string_view Complexity = "Complexity";
inline constexpr std::string_view HardUnlocked = "Hard";
inline constexpr std::string_view InsaneUnlocked = "Insane";
// Presence: the unlock flags of a new installation were handed out once, so a flag that is
// cleared later is not put back at the next start.
inline constexpr std::string_view FirstStartLevelsUnlocked = "FirstStartLevelsUnlocked";

// Chapter progress: the chapter quests' ids, each a presence flag holding "Done".
inline constexpr std::string_view ChapterOne = "ChapterOne";
inline constexpr std::string_view ChapterTwo = "ChapterTwo";
inline constexpr std::string_view ChapterThree = "ChapterThree";
inline constexpr std::string_view ChapterFourth = "ChapterFourth";
inline constexpr std::string_view ChapterFive = "ChapterFive";
inline constexpr std::string_view ChapterKeys[] = {ChapterOne, ChapterTwo, ChapterThree, ChapterFourth, ChapterFive};
inline constexpr std::string_view ChapterDone = "Done";
// Presence, "Yes": that chapter was completed at that level.
inline constexpr std::string_view ReachedPrefix = "Reached";
inline constexpr std::string_view ReachedValue = "Yes";
inline std::string Reached(std::string_view chapterId, std::string_view levelName) {
  std::string key(ReachedPrefix);
  key += chapterId;
  key += levelName;
  return key;
}
inline std::string Reached(std::string_view chapterId, GameQuality level) { return Reached(chapterId, NameOf(level)); }
// The level name of the saved run ("Normal", "Hard", "Insane").
inline constexpr std::string_view ContinueQuality = "ContinueQuality";
// Presence, "": the death screen offers its chapter-restart buttons.
inline constexpr std::string_view ShownChaperBtn = "ShownChaperBtn";
// Presence, int 0: the intro video has started once.
inline constexpr std::string_view StoryWatched = "StoryWatched";
// Presence, "": chapter two's hiding hint was given.
inline constexpr std::string_view HiddingMessageMarker = "Hidding message marker";

// Per level run (deleted when the enemy is created).
inline constexpr std::string_view DetectPlayer = "DetectPlayer";
inline constexpr std::string_view TrapHit = "TrapHit";
// int, counts kills up to 50.
inline constexpr std::string_view DeathCount = "DeathCount";
// int 1 once the player hid in that kind of place: the names of the HidenObjectName values.
inline constexpr std::string_view HidBed = "Bad";
inline constexpr std::string_view HidTable = "Table";
inline constexpr std::string_view HidShelf = "Shelf";
inline std::string_view HidIn(HidenObjectName kind) { return NameOf(kind); }
// int, books read; a book may carry a counter key of its own.
inline constexpr std::string_view BookCounter = "Book-";
// int 1: the task list was opened during this level.
inline constexpr std::string_view OpenDiary = "OpenDiary";
// Tutorial: float 1 presence, and "True"/"False" presence.
inline constexpr std::string_view WatchTutorial = "WatchTutorial";
inline constexpr std::string_view LampHelpDone = "LampHelpDone";

// Player data.
inline constexpr std::string_view FearWardCount = "FearWardCount";
inline constexpr std::string_view FearWardUsed = "FearWardUsed";
inline constexpr std::string_view PrivacyPolicyAccepted = "PrivacyPolicyAccepted";
// A point in time as a decimal count of 100-nanosecond ticks since 1 January of year 1.
inline constexpr std::string_view LastHopeAd = "LastHopeAd";

// Audio and screen options.
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view SoundsVolume = "SoundsVolume";
inline constexpr std::string_view MusicEnable = "MusicEnable";
inline constexpr std::string_view SoundsEnable = "SoundsEnable";
inline constexpr std::string_view Vibrate = "Vibrate";
inline constexpr std::string_view OptionOn = "ON";
inline constexpr std::string_view OptionOff = "OFF";
inline constexpr std::string_view BrightnessVolume = "BrightnessVolume";
inline constexpr std::string_view SensitivityVolume = "SensitivityVolume";
// "Yes" for English, "No" for Russian; absent until the player first picks a language.
inline constexpr std::string_view EnglishLocalization = "EnglishLocalization";
inline constexpr std::string_view Yes = "Yes";
inline constexpr std::string_view No = "No";

// Options of our own beyond the original's. On/off options follow the convention above.
// Sprinting: "ON" toggles it with a press, absent or "OFF" sprints while held.
inline constexpr std::string_view SprintToggle = "Controls.SprintToggle";
inline constexpr std::string_view InvertLook = "Controls.InvertLook";  // on/off, off when absent
// A rebound action: the key's SDL scancode or the pad button's number, by the action's name
// ("Controls.Key.Interact", "Controls.Pad.Lamp"); absent keeps the default binding.
inline std::string KeyBinding(std::string_view action) { return "Controls.Key." + std::string(action); }
inline std::string PadBinding(std::string_view action) { return "Controls.Pad." + std::string(action); }
inline constexpr std::string_view FieldOfView = "View.FieldOfView";  // float, degrees, 60…100
inline constexpr std::string_view HeadBob = "View.HeadBob";          // on/off
inline constexpr std::string_view FullScreen = "Display.FullScreen";  // on/off, off when absent
// float 0.5…1 of the window; absent: the renderer adapts the scale to hold the frame rate.
inline constexpr std::string_view RenderScale = "Display.RenderScale";
inline constexpr std::string_view WindowWidth = "Display.WindowWidth";  // int, pixels
inline constexpr std::string_view WindowHeight = "Display.WindowHeight";

// Rating prompt and outside links.
inline constexpr std::string_view ShowRateUs = "ShowRateUs";
inline constexpr std::string_view Rated = "Rated";
inline constexpr std::string_view RateShown = "RateShown";
inline constexpr std::string_view HasPlayed = "HasPlayed";
inline constexpr std::string_view HasRated = "HasRated";
inline constexpr std::string_view UseReward = "UseReward";

// The scene in which the options were last closed.
inline constexpr std::string_view SceneNumber = "SceneNumber";

// The tuning panel: "Yes" once it has initialised, then one float per slider.
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view PlayerSpeed = "PlayerSpeed";
inline constexpr std::string_view PlayerIteractionDistance = "PlayerIteractionDistance";
inline constexpr std::string_view LookAroundTime = "LookAroundTime";
inline constexpr std::string_view PatrollingSpeed = "PatrollingSpeed";
inline constexpr std::string_view SpeedToLastPosition = "SpeedToLastPosition";
inline constexpr std::string_view MoveToPlayerSpeed = "MoveToPlayerSpeed";
inline constexpr std::string_view DetectAngle = "DetectAngle";
inline constexpr std::string_view DeadDistance = "DeadDistance";
inline constexpr std::string_view DistanceDetectWhenPlayerBack = "DistanceDetectWhenPlayerBack";
inline constexpr std::string_view DistanceDetect = "DistanceDetect";
inline constexpr std::string_view DistanceDetectNoize = "DistanceDetectNoize";
inline constexpr std::string_view DetectDelay = "DetectDelay";

}  // namespace game::keys
