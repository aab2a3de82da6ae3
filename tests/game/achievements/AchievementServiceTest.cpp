// The achievement service over its list scene: the achievements the scene places, the apply rule
// for stored and game-service records, and the list screen's order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/GameServices.h"
#include "engine/store/DataDirectory.h"
#include "game/achievements/Achievement.h"
#include "game/achievements/AchievementsDefauldController.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/achievements/ui/AchievementUI.h"
#include "game/progress/StorageSystem.h"
#include "tests/support/StoredSettingsFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::AchievementModel;
using game::Achievements::AchievementID;

// A game-services account whose sign-in answer the test gives when it likes.
class TestAccount : public engine::GameServiceAccount {
 public:
  bool IsSignedIn() const override { return signedIn; }
  // Keeps the answer instead of calling it, so a sign-in stays open until the test calls Answer. A
  // test can thus look at the service between the request and the reply.
  void SignIn(std::function<void(bool)> answer) override { pending.push_back(std::move(answer)); }
  // Replies inside the call with the entries as they stand at that moment, so a test may still
  // change them after the service has started, up to the sign-in answer that leads to the load.
  void LoadAchievements(std::function<void(std::vector<engine::GameServiceAchievement>)> answer) override {
    answer(entries);
  }
  // signedIn is set before the callbacks run, so one that asks IsSignedIn sees the outcome it is
  // being told about.
  void Answer(bool success) {
    signedIn = success;
    // Moving the list out leaves pending empty, so a callback that signs in again adds to a fresh
    // list and does not grow the vector being walked, which could invalidate the loop's iterators.
    auto waiting = std::move(pending);
    for (auto& answer : waiting) answer(success);
  }
  bool signedIn = false;
  std::vector<std::function<void(bool)>> pending;
  std::vector<engine::GameServiceAchievement> entries;
};

// The list scene with three achievements, the second counting to 5, and its screen.
void BuildListScene(engine::Scene&) {
  auto* container = engine::GameObject::Create("Achievements");
  container->AddComponent<game::AchievementsMonoBehaviourContainer>();
  // Without a list scene the service caps Pinkerton at 7, as AchievementsTest shows, so a result
  // of 5 in these tests points to the scene's threshold.
  const std::pair<AchievementID, double> entries[] = {
      {AchievementID::DuckAndCover, 1.0}, {AchievementID::Pinkerton, 5.0}, {AchievementID::Blackout, 1.0}};
  for (auto [id, threshold] : entries) {
    auto* a = engine::GameObject::Create(std::string(game::Achievements::NameOf(id)), &container->transform())
                  ->AddComponent<game::Achievement>();
    a->model()._id = id;
    a->model()._completeProgress = threshold;
  }
  auto* screen = engine::GameObject::Create("List");
  auto* ui = screen->AddComponent<game::AchievementUI>();
  auto* content = engine::GameObject::Create("Content", &screen->transform());
  ui->_content = content;
  // A factory, not a shared object: each call makes a new row with its own bar. The screen adds
  // the achievement's name to the name Row, which gives the RowBlackout and the like that RowOrder
  // returns.
  ui->_achievementsItemPrefab = [] {
    auto* row = engine::GameObject::Create("Row");
    auto* item = row->AddComponent<game::AchievemenItem>();
    item->_progrees = engine::GameObject::Create("Bar", &row->transform())->AddComponent<engine::Slider>();
    return row;
  };
}

class AchievementServiceTest : public testing_support::StoredSettingsTest {
 protected:
  void SetUp() override {
    StoredSettingsTest::SetUp();
    // Record files go to the temporary directory. Directory and account are both in place before a
    // test first asks for the service, which draws on them when it starts.
    engine::DataDirectory::Install(engine::DataDirectory(data.path()));
    account = std::make_shared<TestAccount>();
    engine::GameServices::SetAccount(account);
  }
  // Starts the service over the main menu, with the list scene in the build, and lets the list
  // come in on top.
  game::AchievementsSystem& Started() {
    engine::SceneManager::Register("Achievements", BuildListScene);
    engine::SceneManager::Register("MainMenu", [](engine::Scene&) { engine::GameObject::Create("Menu"); });
    engine::SceneManager::LoadScene("MainMenu");
    Frames(1);
    auto* service = game::AchievementsSystem::Instance();
    Frames(3);
    return *service;
  }
  void Store(const char* id, double progress, double threshold, bool completed) {
    game::StorageSystem::Instance()->SaveToFile(id, game::AchievementData{id, progress, threshold, completed});
  }
  // True includes inactive objects: the list is built hidden and has to be found in that state
  // too. RowOrder uses the result unchecked, so it needs the list scene in.
  game::AchievementUI* List() { return engine::SceneManager::FindObjectOfType<game::AchievementUI>(true); }
  std::vector<std::string> RowOrder() {
    std::vector<std::string> names;
    auto* content = List()->_content.get();
    for (std::size_t i = 0; i < content->transform().childCount(); ++i)
      names.push_back(content->transform().GetChild(i)->gameObject().name());
    return names;
  }

  testing_support::TempDir data;
  std::shared_ptr<TestAccount> account;
};

TEST_F(AchievementServiceTest, TheListSceneGivesTheAchievementsAndTheirThresholds) {
  game::AchievementsSystem& service = Started();
  auto* controller = service.defaultController();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(controller->inited());
  ASSERT_EQ(controller->achievements().size(), 3u);

  // Threshold 5, progress 4: a lower report changes nothing, a higher one stops at the threshold.
  service.ChangeCompletness(AchievementID::Pinkerton, 4);
  service.ChangeCompletness(AchievementID::Pinkerton, 3);
  EXPECT_EQ(service.GetAchiementProgress(AchievementID::Pinkerton), 4);
  service.ChangeCompletness(AchievementID::Pinkerton, 7);
  EXPECT_EQ(service.GetAchiementProgress(AchievementID::Pinkerton), 5);
  EXPECT_TRUE(service.GetAchiementCompletness(AchievementID::Pinkerton));
  // An id the scene does not place is nobody's once the scene is in.
  service.SetCompleted(AchievementID::Hero);
  EXPECT_FALSE(service.GetAchiementCompletness(AchievementID::Hero));

  // The game level unloads the list scene; the achievements stay with the service.
  engine::SceneManager::UnloadSceneAsync("Achievements");
  // The unload is asynchronous, so a frame has to pass before the scene is really gone.
  Frames(1);
  service.SetCompleted(AchievementID::Blackout);
  EXPECT_TRUE(service.GetAchiementCompletness(AchievementID::Blackout));
  auto record = game::StorageSystem::Instance()->GetFromFile<game::AchievementData>("Blackout");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->_completed);
}

TEST_F(AchievementServiceTest, RecordsAheadOfTheAchievementAreTakenAndOthersLeftAside) {
  Store("Pinkerton", 2.0, 5.0, false);
  // percentCompleted is taken as progress in steps, not as a percentage: 3.0 below becomes
  // progress 3 of 5, and 0.5 is half of DuckAndCover's single step, which leaves it unfinished.
  account->entries = {{"pinkerton", 1.5, false}, {"BLACKOUT", 1.0, true}, {"DuckAndCover", 0.5, false}};
  game::AchievementsSystem& service = Started();
  // Before the sign-in answer the value comes from the stored record alone: 2 of 5.
  EXPECT_EQ(service.GetAchiementProgress(AchievementID::Pinkerton), 2);
  ASSERT_FALSE(account->pending.empty()) << "signed out: the service asks the player to sign in";

  // The sign-in answer comes later; each entry goes through the same rule, ids ignoring case.
  account->entries[0].percentCompleted = 3.0;
  account->Answer(true);
  EXPECT_EQ(service.GetAchiementProgress(AchievementID::Pinkerton), 3);
  EXPECT_TRUE(service.GetAchiementCompletness(AchievementID::Blackout));
  EXPECT_EQ(service.GetAchiementProgress(AchievementID::DuckAndCover), 0.5);
  EXPECT_FALSE(service.GetAchiementCompletness(AchievementID::DuckAndCover));
}

TEST_F(AchievementServiceTest, AFailedSignInLeavesTheLocalRecords) {
  Store("Pinkerton", 2.0, 5.0, false);
  // 4 would beat the stored 2 if it were loaded, so the 2 at the end shows that a refused sign-in
  // applies no entries.
  account->entries = {{"Pinkerton", 4.0, false}};
  game::AchievementsSystem& service = Started();
  account->Answer(false);
  EXPECT_EQ(service.GetAchiementProgress(AchievementID::Pinkerton), 2);
}

TEST_F(AchievementServiceTest, TheListShowsCompletedOnesFirstAndCountingOnesWithABar) {
  game::AchievementsSystem& service = Started();
  game::AchievementUI* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->IsShown()) << "built hidden";
  ASSERT_EQ(list->items().size(), 3u);
  EXPECT_FALSE(list->items()[0]->_progrees->gameObject().activeSelf()) << "a one-step achievement has no bar";
  EXPECT_TRUE(list->items()[1]->_progrees->gameObject().activeSelf());
  // items() keeps the order of the scene, so index 1 is Pinkerton here and again after the rows
  // have been sorted. Its bar runs up to the threshold of 5.
  EXPECT_EQ(list->items()[1]->_progrees->maxValue(), 5.0f);

  // Completed while the list is hidden: the row shows it the next time the list opens.
  service.SetCompleted(AchievementID::Blackout);
  service.ChangeCompletness(AchievementID::Pinkerton, 3);
  service.ShownUI();
  // The sorting moves the rows under the content: Blackout is finished and goes to the front,
  // while the unfinished two keep their scene order.
  EXPECT_EQ(RowOrder(), (std::vector<std::string>{"RowBlackout", "RowDuckAndCover", "RowPinkerton"}));
  EXPECT_EQ(list->items()[1]->_progrees->value(), 3.0f);
  service.SetCompleted(AchievementID::DuckAndCover);
  service.HideUI();
  service.ShownUI();
  EXPECT_EQ(RowOrder(), (std::vector<std::string>{"RowDuckAndCover", "RowBlackout", "RowPinkerton"}));
}

TEST_F(AchievementServiceTest, AListArrivingAfterTheMenuWasLeftGoesAgainButItsAchievementsStay) {
  engine::SceneManager::Register("Achievements", BuildListScene);
  engine::SceneManager::Register("MainMenu", [](engine::Scene&) { engine::GameObject::Create("Menu"); });
  engine::SceneManager::Register("Level", [](engine::Scene&) { engine::GameObject::Create("House"); });
  engine::SceneManager::LoadScene("MainMenu");
  Frames(1);
  // The first Instance call over the menu sets the list scene loading. No frame runs before the
  // level is asked for, so the list is still on its way when the menu goes.
  auto* service = game::AchievementsSystem::Instance();
  // A game started before the list came in.
  engine::SceneManager::LoadScene("Level");
  Frames(4);
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("Achievements")) << "no list screen in the level";
  ASSERT_TRUE(service->defaultController()->inited());
  // 9 is cut to 5, not to the service's own 7, so the achievements were taken over from the list
  // before it was removed.
  service->ChangeCompletness(AchievementID::Pinkerton, 9);
  EXPECT_EQ(service->GetAchiementProgress(AchievementID::Pinkerton), 5) << "the list scene's threshold";
}

TEST_F(AchievementServiceTest, WithoutTheListSceneEveryAchievementIsStillRecorded) {
  // No scene is registered in this test, so the service falls back on thresholds of its own and
  // accepts ids that the list scene lacks. With the scene in, such a report is dropped, as for
  // Hero above.
  auto* service = game::AchievementsSystem::Instance();
  service->ChangeCompletness(AchievementID::MeatStew, 12);
  EXPECT_EQ(service->GetAchiementProgress(AchievementID::MeatStew), 12);
  EXPECT_FALSE(service->GetAchiementCompletness(AchievementID::MeatStew)) << "it counts to 50";
}

}  // namespace
