/*
 * Checks what the game keeps in stored settings: the fear ward count and its flags, the chapter
 * marks of a save, presence flags and the name of the last saved scene. The tests write through a
 * game helper and read through Prefs, or the other way round, so the key names and the stored
 * forms are held fixed along with the results. Several of them expect an empty store at their
 * start. Scene loading comes in only for the last test, which needs an active scene with a known
 * name.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/PlayerData.h"
#include "game/progress/SaveManagementHelper.h"
#include "game/progress/SceneNameSaver.h"
#include "tests/support/StoredSettingsFixture.h"

using engine::Prefs;
using namespace game;

namespace {

class PlayerDataTest : public testing_support::StoredSettingsTest {};

TEST_F(PlayerDataTest, IsAServiceNamedAfterItsType) {
  PlayerData* data = PlayerData::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->gameObject().name(), "(singleton) game::PlayerData");
}

TEST_F(PlayerDataTest, FearWardCountReadsZeroWithoutStoringAndAddsUp) {
  PlayerData& data = *PlayerData::Instance();
  EXPECT_EQ(data.FearWardCount(), 0);
  EXPECT_FALSE(Prefs::HasKey("FearWardCount")) << "reading stores nothing";
  data.AddFearWard(2);
  data.AddFearWard(3);
  EXPECT_EQ(Prefs::GetInt("FearWardCount"), 5);
  Prefs::SetInt("FearWardCount", 1);  // written elsewhere: the next read sees it
  EXPECT_EQ(data.FearWardCount(), 1);
}

TEST_F(PlayerDataTest, FlagsAreTrueOnlyForAStoredOne) {
  PlayerData& data = *PlayerData::Instance();
  const struct {
    bool present;
    int stored;
    // Only a stored 1 is true. The rows with 2 and -1 show that this is not a plain test for
    // non-zero.
    bool expected;
  } cases[] = {{false, 0, false}, {true, 0, false}, {true, 1, true}, {true, 2, false}, {true, -1, false}};
  for (const auto& c : cases) {
    // Both keys are removed for each row, so that a row without a stored value meets a missing key
    // and not the value of the row before.
    Prefs::DeleteKey("FearWardUsed");
    Prefs::DeleteKey("PrivacyPolicyAccepted");
    if (c.present) {
      Prefs::SetInt("FearWardUsed", c.stored);
      Prefs::SetInt("PrivacyPolicyAccepted", c.stored);
    }
    EXPECT_EQ(data.FearWardUsed(), c.expected) << c.stored;
    EXPECT_EQ(data.PrivacyPolicyAccepted(), c.expected) << c.stored;
  }
  data.SetFearWardUsed(true);
  data.SetPrivacyPolicyAccepted(false);
  // The fallback of -1 tells a stored 0 from a missing key: setting a flag to false must write 0
  // and not delete it.
  EXPECT_EQ(Prefs::GetInt("FearWardUsed", -1), 1);
  EXPECT_EQ(Prefs::GetInt("PrivacyPolicyAccepted", -1), 0);
}

class SaveManagementTest : public testing_support::StoredSettingsTest {
 protected:
  // In playing order, because the expected rows below are compared position by position.
  static constexpr const char* kChapters[] = {"ChapterOne", "ChapterTwo", "ChapterThree", "ChapterFourth", "ChapterFive"};
  std::vector<bool> Completed() {
    std::vector<bool> out;
    for (const char* key : kChapters) out.push_back(Prefs::HasKey(key));
    return out;
  }
};

TEST_F(SaveManagementTest, SetProgressMarksEveryEarlierChapter) {
  const struct {
    ChapterNumber start;
    std::vector<bool> completed;
  } cases[] = {
      {ChapterNumber::Two, {true, false, false, false, false}},
      {ChapterNumber::Three, {true, true, false, false, false}},
      {ChapterNumber::Fourth, {true, true, true, false, false}},
      {ChapterNumber::Five, {true, true, true, true, false}},
  };
  for (const auto& c : cases) {
    // Cleared so that each row shows what SetProgress itself writes; marks left by the row before
    // could hide one it failed to set.
    SaveManagementHelper::ClearSave();
    SaveManagementHelper::SetProgress(c.start);
    EXPECT_EQ(Completed(), c.completed) << NameOf(c.start);
    EXPECT_TRUE(Prefs::HasKey("ShownChaperBtn"));
  }
  EXPECT_EQ(Prefs::GetString("ChapterFourth"), "Done");
}

TEST_F(SaveManagementTest, StartsThatSkipNothingChangeNothing) {
  for (ChapterNumber start : {ChapterNumber::One, ChapterNumber::Continue, ChapterNumber::Ghost}) {
    SaveManagementHelper::SetProgress(start);
    // The whole store is checked, so not even ShownChaperBtn, which a start from a later chapter
    // sets, may appear.
    EXPECT_TRUE(Prefs::Store().All().empty()) << NameOf(start);
  }
}

TEST_F(SaveManagementTest, ClearSaveKeepsWhatThePlayerReached) {
  SaveManagementHelper::SetProgress(ChapterNumber::Five);
  // Starting at five marks only the four chapters before it; the fifth is added by hand so that
  // all five marks are there to be cleared.
  Prefs::SetString("ChapterFive", "Done");
  Prefs::SetString("ContinueQuality", "Hard");
  Prefs::SetString("ReachedChapterOneHard", "Yes");
  SaveManagementHelper::ClearSave();
  EXPECT_EQ(Completed(), std::vector<bool>(5, false));
  EXPECT_FALSE(Prefs::HasKey("ShownChaperBtn"));
  EXPECT_EQ(Prefs::GetString("ContinueQuality"), "Hard");
  EXPECT_TRUE(Prefs::HasKey("ReachedChapterOneHard"));
}

TEST_F(SaveManagementTest, PermanentVariableIsAnEmptyPresenceFlag) {
  SaveManagementHelper::SetPermanentVariable("Hidding message marker");
  ASSERT_TRUE(Prefs::HasKey("Hidding message marker"));
  // The fallback x tells an empty stored value from a missing key.
  EXPECT_EQ(Prefs::GetString("Hidding message marker", "x"), "");
}

TEST_F(SaveManagementTest, SceneNameSaverRemembersTheActiveScene) {
  SceneNameSaver& saver = *SceneNameSaver::Instance();
  EXPECT_EQ(saver.PreviosScene(), "") << "nothing saved yet";
  engine::SceneManager::Register("GameLevel", [](engine::Scene&) { engine::GameObject::Create("Floor"); });
  engine::SceneManager::LoadScene("GameLevel");
  // The loaded scene becomes the active one as a frame runs, so its name can be saved only after
  // this.
  Frames(1);
  saver.SaveCurrentSceneName();
  EXPECT_EQ(Prefs::GetString("SceneNumber"), "GameLevel");
  EXPECT_EQ(saver.PreviosScene(), "GameLevel");
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "SceneGameLevel saved."));
}

}  // namespace
