/*
 * Pins the text and the numbers behind enumerations that reach saved data. NameOf is compared with
 * literal text or with the key constants of Keys.h, and a few enumerators are cast to int and
 * compared with fixed values. The achievements are walked by number through a table. The tests
 * share no state and need no engine, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "game/core/Enums.h"
#include "game/progress/Keys.h"

namespace {

using namespace game;

// Names that are stored as keys or values: a typo here would lose players' saved data.
TEST(Enums, StoredNamesAreSpelledExactly) {
  EXPECT_EQ(NameOf(ChapterNumber::One), "One");
  EXPECT_EQ(NameOf(ChapterNumber::Fourth), "Fourth");
  EXPECT_EQ(NameOf(ChapterNumber::Ghost), "Ghost");
  EXPECT_EQ(NameOf(GameQuality::Normal), "Normal");
  // Compared with the key constant rather than a literal, so the enumerator's name and the storage
  // key cannot drift apart unnoticed.
  EXPECT_EQ(NameOf(GameQuality::Hard), keys::HardUnlocked);
  EXPECT_EQ(NameOf(GameQuality::Insane), keys::InsaneUnlocked);
  EXPECT_EQ(NameOf(ButcherBehaviourEnum::Polterheist), "Polterheist");
  EXPECT_EQ(NameOf(DeathType::Butcher_Bed), "Butcher_Bed");
  EXPECT_EQ(NameOf(DeathType::Butcher_Locker), "Butcher_Locker");
  // The enumerator and the constant are spelled differently in source; what has to agree is the
  // text NameOf returns and the text of the key.
  EXPECT_EQ(NameOf(HidenObjectName::Bad), keys::HidBed);
  EXPECT_EQ(NameOf(HidenObjectName::Table), keys::HidTable);
  EXPECT_EQ(NameOf(HidenObjectName::Shelf), keys::HidShelf);
  EXPECT_EQ(NameOf(ItemId::JackOLantern), "JackOLantern");
  EXPECT_EQ(NameOf(ScenesName::GameLevel), "GameLevel");
  EXPECT_EQ(NameOf(FearState::inRelax), "inRelax");
  EXPECT_EQ(NameOf(TrackName::Enemy), "Enemy");
  EXPECT_EQ(NameOf(DoorState::RightClosed), "RightClosed");
  EXPECT_EQ(NameOf(static_cast<DoorState>(0)), "") << "a number outside the enumeration has no name";
}

// Reordering or inserting enumerators shifts the implicit numbers after them, which this test
// turns into a failure.
TEST(Enums, StoredNumbersAreFixed) {
  EXPECT_EQ(static_cast<int>(ChapterNumber::Continue), 5);
  EXPECT_EQ(static_cast<int>(ButcherBehaviourEnum::Normal), 2);
  EXPECT_EQ(static_cast<int>(ItemType::Lamp), 6);
  EXPECT_EQ(static_cast<int>(ItemId::Scrooge), 6);
  EXPECT_EQ(static_cast<int>(DoorState::BothClosed), 1);
  EXPECT_EQ(static_cast<int>(AnimationState::InLoop), 3);
}

TEST(Enums, EveryAchievementHasItsRecordName) {
  using Achievements::AchievementID;
  // The position in the table is the enumerator's number: None is 0, Ghost is 19 and Masochism is
  // 25.
  const std::string_view expected[] = {
      "None",         "DuckAndCover", "Literatemonster", "WhoHere",        "FirstStep",   "RunAway",   "Survivor",
      "Vanquisher",   "Hero",         "MrFreeman",       "Blackout",       "InvisibleMan", "GoGoGo",   "Pinkerton",
      "Collector",    "MissingPart",  "LightSteps",      "SaltAndPepper",  "Shade",       "Ghost",     "Spectre",
      "DarkestDungeon", "Survivalism", "KnowItAll",      "MeatStew",       "Masochism"};
  for (int i = 0; i <= 25; ++i) EXPECT_EQ(NameOf(static_cast<AchievementID>(i)), expected[i]) << i;
  // One past the last entry, 26 yields an empty name, so adding an achievement without extending
  // the table fails here.
  EXPECT_EQ(NameOf(static_cast<AchievementID>(26)), "");
}

}  // namespace
