// The additive scene service and the loaders over it, on tiny scenes made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"
#include "game/scenes/ApplicationStartPoint.h"
#include "game/scenes/ScenesService.h"
#include "game/scenes/SimpleSceneManager.h"
#include "tests/support/StoredSettingsFixture.h"

namespace {

using game::ScenesName;
using game::SimpleSceneManager;

// Runs scene loads and unloads on small registered scenes and checks what is in, what was called
// back and in which order. The fixture registers scenes that each build one root object, so a test
// can tell a loaded scene by its name and a rebuilt one by its root. Requests are made first and
// finish as frames are stepped, so the number passed to Frames is part of each check. The tests
// with a loading screen hand the loader a recorder, whose log then shows the order of the loader's
// steps.
bool Loaded(const char* name) { return engine::SceneManager::GetSceneByName(name) != nullptr; }

class SceneServiceTest : public testing_support::StoredSettingsTest {
 protected:
  void SetUp() override {
    StoredSettingsTest::SetUp();
    // The lambda copies the pointer to the string literal, so it stays valid after the loop and
    // SetUp have ended. "GameLevel" builds an object called "GameLevelRoot", which the reload test
    // looks up by that name.
    for (const char* name : {"MainMenu", "GameLevel", "Loading", "Achievements"})
      engine::SceneManager::Register(name, [name](engine::Scene&) { engine::GameObject::Create(std::string(name) + "Root"); });
  }
};

TEST_F(SceneServiceTest, ASecondLoadOfAPendingSceneIsDroppedWithItsCallback) {
  std::vector<int> calls;
  SimpleSceneManager::LoadAdditively("GameLevel", [&] { calls.push_back(1); });
  // Asked before any frame has run, so the first load is still pending. This callback is lost for
  // good: the list ends as {1}, not {1, 2}.
  SimpleSceneManager::LoadAdditively("GameLevel", [&] { calls.push_back(2); });
  EXPECT_EQ(SimpleSceneManager::GetLoadingProgress(ScenesName::GameLevel), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(SimpleSceneManager::GetLoadingProgress(ScenesName::GameLevel), 0.9f);
  Frames(2);
  EXPECT_EQ(calls, std::vector<int>{1});
  // A count of one shows that the second request did not bring in another copy of the scene.
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
  // Once in, nothing is pending: progress reads 0 again.
  EXPECT_EQ(SimpleSceneManager::GetLoadingProgress(ScenesName::GameLevel), 0.0f);
  EXPECT_EQ(SimpleSceneManager::GetLoadingAsyncOperation(ScenesName::GameLevel), nullptr);
}

TEST_F(SceneServiceTest, UnloadsTellEveryCallerAndASceneNotLoadedCountsAsGone) {
  int told = 0;
  // The callback runs inside the call itself, before any frame, so a caller must be ready for it
  // to come back at once.
  SimpleSceneManager::Unload("Achievements", [&] { ++told; });
  EXPECT_EQ(told, 1) << "nothing to unload: done at once";
  SimpleSceneManager::LoadAdditively("Achievements", nullptr);
  Frames(3);
  SimpleSceneManager::Unload("Achievements", [&] { ++told; });
  // Unlike a repeated load, a repeated unload keeps its callback: one call from the absent scene
  // plus these two gives 3.
  SimpleSceneManager::Unload("Achievements", [&] { ++told; });
  Frames(2);
  EXPECT_EQ(told, 3);
  EXPECT_FALSE(Loaded("Achievements"));
}

// A loading screen that records what it was asked, in order.
class RecordingScreen : public game::ILoadingScreen {
 public:
  // Keeps a reference to the test's vector, so that vector has to outlive the screen.
  explicit RecordingScreen(std::vector<std::string>& log) : log_(log) {}
  ScenesName Scene() const override { return ScenesName::Loading; }
  // Calls back at once, so the loader goes on without waiting for a fade.
  void Shown(Callback callback) override {
    log_.push_back("shown");
    callback();
  }
  void Hide(Callback callback) override {
    // Notes whether the level is in at the moment of hiding, so a screen taken away too early
    // changes the log.
    log_.push_back(Loaded("GameLevel") ? "hide with level" : "hide without level");
    callback();
  }
  void AddProgress(std::shared_ptr<engine::AsyncOperation> progress) override {
    log_.push_back(progress ? "progress" : "no progress");
  }

 private:
  std::vector<std::string>& log_;
};

TEST_F(SceneServiceTest, LoadingBehindAScreenEndsWithTheTargetInAndTheScreenGone) {
  std::vector<std::string> log;
  game::ScenesService::LoadScene(ScenesName::GameLevel, std::make_shared<RecordingScreen>(log),
                                 [&] { log.push_back("loaded"); });
  Frames(8);
  // The caller's callback comes before the screen is asked to hide, so code in it still runs
  // behind the screen.
  EXPECT_EQ(log, (std::vector<std::string>{"shown", "progress", "loaded", "hide with level"}));
  EXPECT_TRUE(Loaded("GameLevel"));
  EXPECT_FALSE(Loaded("Loading"));
}

TEST_F(SceneServiceTest, ReloadingBehindAScreenBuildsTheSceneAgain) {
  engine::SceneManager::LoadScene("GameLevel");
  Frames(1);
  engine::GameObject* first = engine::GameObject::Find("GameLevelRoot");
  ASSERT_NE(first, nullptr);
  // A Ref turns false once its object is destroyed, while the raw pointer could not be tested
  // after the reload. With this one false and a root still found by name, the root must be a new
  // object.
  const engine::Ref<engine::GameObject> old(first);
  std::vector<std::string> log;
  int loaded = 0;
  game::ScenesService::ReLoadScene(ScenesName::GameLevel, std::make_shared<RecordingScreen>(log), [&] { ++loaded; });
  Frames(10);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(old) << "the old level went";
  EXPECT_NE(engine::GameObject::Find("GameLevelRoot"), nullptr);
  EXPECT_FALSE(Loaded("Loading"));
}

TEST_F(SceneServiceTest, TheStartPointForgetsTheRatingPromptRemembersItsSceneAndOpensTheMenu) {
  // Stored beforehand, so that its absence later proves the start point removed it.
  engine::Prefs::SetInt(game::keys::RateShown, 1);
  engine::SceneManager::Register("Start", [](engine::Scene&) {
    engine::GameObject::Create("StartPoint")->AddComponent<game::ApplicationStartPoint>();
  });
  engine::SceneManager::LoadScene("Start");
  Frames(2);
  EXPECT_FALSE(engine::Prefs::HasKey(game::keys::RateShown));
  EXPECT_EQ(engine::Prefs::GetString(game::keys::SceneNumber), "Start");
  EXPECT_TRUE(Loaded("MainMenu"));
  EXPECT_FALSE(Loaded("Start")) << "the menu replaces everything";
}

}  // namespace
