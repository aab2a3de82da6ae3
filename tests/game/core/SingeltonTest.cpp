/*
 * Checks two kinds of singleton access. CrossSceneSingelton finds an instance or creates one on
 * first read, keeps a created one across scene loads, and answers null once an instance has been
 * destroyed. SceneSingelton answers only an instance that registered itself through InitSingelton,
 * and creates nothing. The tests load small registered scenes, step a frame and then read
 * Instance; several also replace the engine to show that the state behind the accessors belongs to
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/CrossSceneSingelton.h"
#include "game/core/SceneSingelton.h"
#include "tests/support/StoredSettingsFixture.h"

using namespace engine;

namespace singleton_test {

class Service : public game::CrossSceneSingelton<Service> {
 public:
  // Lets a test tell instances apart: the scene with two services numbers them, and a fresh object
  // reads 0.
  int value = 0;
};

// Reads its own accessor while it is being created by that accessor.
class SelfAware : public game::CrossSceneSingelton<SelfAware> {
 public:
  // Only works if the instance is already known to the accessor when Awake runs; otherwise this
  // read would create another one.
  void Awake() override { seenInAwake = Instance(); }
  SelfAware* seenInAwake = nullptr;
};

class Hub : public game::SceneSingelton<Hub> {
 public:
  // Registration is explicit: without this call the accessor stays empty, as Silent shows.
  void Awake() override { InitSingelton(); }
};

// Derives from the base but never registers.
class Silent : public game::SceneSingelton<Silent> {};

int CountNamed(const std::string& name) {
  int n = 0;
  // Adds 1 for each object whose name matches, since the comparison converts to 0 or 1.
  SceneManager::ForEachObject([&](GameObject& go) { n += go.name() == name; }, true);
  return n;
}

class SingeltonTest : public testing_support::StoredSettingsTest {
 protected:
  void SetUp() override {
    StoredSettingsTest::SetUp();
    // Two scenes with the same content under different names, so a test can leave one for the
    // other without bringing in any service.
    SceneManager::Register("Empty", [](Scene&) { GameObject::Create("Floor"); });
    SceneManager::Register("Next", [](Scene&) { GameObject::Create("Floor"); });
    SceneManager::Register("TwoServices", [](Scene&) {
      GameObject::Create("First")->AddComponent<Service>()->value = 1;
      GameObject::Create("Second")->AddComponent<Service>()->value = 2;
    });
    SceneManager::Register("OneService", [](Scene&) { GameObject::Create("Placed")->AddComponent<Service>(); });
    SceneManager::Register("WithHub", [](Scene&) { GameObject::Create("Hub")->AddComponent<Hub>(); });
  }
  // Steps a frame after the request, so the tests read the accessors with the new scene in place.
  void Load(const char* scene) {
    SceneManager::LoadScene(scene);
    Frames(1);
  }
};

TEST_F(SingeltonTest, FirstReadCreatesOneNamedServiceThatSurvivesSceneLoads) {
  Load("Empty");
  Service* service = Service::Instance();
  ASSERT_NE(service, nullptr);
  // The name of a created object is a fixed prefix followed by the type's qualified name, so
  // renaming the type or its namespace changes it.
  EXPECT_EQ(service->gameObject().name(), "(singleton) singleton_test::Service");
  EXPECT_EQ(Service::Instance(), service) << "the second read answers the same object";
  // Living in the persistent scene is what lets the created service outlast the load of Next
  // below.
  EXPECT_EQ(service->gameObject().scene().name(), SceneManager::kPersistentSceneName);

  Load("Next");
  EXPECT_EQ(Service::Instance(), service);
  EXPECT_EQ(CountNamed("(singleton) singleton_test::Service"), 1);
  EXPECT_EQ(SceneManager::FindObjectsOfType<Service>().size(), 1u);
}

TEST_F(SingeltonTest, WithTwoInTheSceneTheFirstServesAndNothingIsCreated) {
  Load("TwoServices");
  Service* service = Service::Instance();
  ASSERT_NE(service, nullptr);
  // The first in creation order serves, and the second is left in the scene, not removed.
  EXPECT_EQ(service->value, 1);
  EXPECT_EQ(SceneManager::FindObjectsOfType<Service>().size(), 2u);
}

TEST_F(SingeltonTest, DestroyingAnInstanceSwitchesTheAccessorOffForGood) {
  Load("Empty");
  Service* service = Service::Instance();
  ASSERT_NE(service, nullptr);
  Destroy(&service->gameObject());
  Frames(1);
  // Destroying the instance alone raises the quit flag, although the application is still running;
  // from then on the accessor returns null instead of creating a replacement.
  EXPECT_TRUE(Service::IsApplicationQuitting());
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_TRUE(SceneManager::FindObjectsOfType<Service>().empty()) << "nothing is re-created";
}

// Reading the accessor does not move a placed object to the persistent scene, unlike one the
// accessor created. Loading Next therefore destroys it, and that raises the quit flag.
TEST_F(SingeltonTest, AnInstancePlacedInASceneIsNotCarriedToTheNext) {
  Load("OneService");
  Service* placed = Service::Instance();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->gameObject().name(), "Placed");
  Load("Next");
  EXPECT_EQ(Service::Instance(), nullptr) << "its scene went, and with it the accessor";
}

TEST_F(SingeltonTest, ANewEngineStartsWithoutTheOldStateOrQuitFlag) {
  Load("Empty");
  Service* service = Service::Instance();
  ASSERT_NE(service, nullptr);
  // Marks the old object, so the 0 read at the end proves that a new one was built.
  service->value = 7;
  // Destroying the instance here sets the quit flag, which makes the next read a real test of
  // whether the flag is tied to its engine.
  engine_.reset();  // tears everything down: the instance is destroyed
  engine_ = std::make_unique<Engine>();
  Service* fresh = Service::Instance();
  ASSERT_NE(fresh, nullptr) << "the quit flag of the previous engine does not carry over";
  EXPECT_EQ(fresh->value, 0);
}

TEST_F(SingeltonTest, TheServiceMayReadItsOwnAccessorWhileBeingCreated) {
  Load("Empty");
  SelfAware* service = SelfAware::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->seenInAwake, service);
  // A second object would mean that the read inside Awake had started another creation.
  EXPECT_EQ(SceneManager::FindObjectsOfType<SelfAware>().size(), 1u);
}

TEST_F(SingeltonTest, NoEngineNoService) {
  engine_.reset();
  EXPECT_EQ(Service::Instance(), nullptr);
  // Puts an engine back, so the fixture is torn down with one in place.
  engine_ = std::make_unique<Engine>();
}

TEST_F(SingeltonTest, SceneSingeltonIsEmptyUntilRegisteredAndAfterItsScene) {
  // Unlike the cross-scene kind, an early read has no lasting effect: the same accessor works once
  // the scene has loaded.
  EXPECT_EQ(Hub::Instance(), nullptr) << "read before the object exists";
  Load("WithHub");
  Hub* hub = Hub::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->gameObject().name(), "Hub");
  Load("Next");
  EXPECT_EQ(Hub::Instance(), nullptr) << "a destroyed instance reads as absent";
  EXPECT_EQ(CountNamed("Hub"), 0) << "the accessor never creates";
}

TEST_F(SingeltonTest, SceneSingeltonThatNeverRegistersStaysEmpty) {
  Load("Empty");
  // The component exists and is alive, but nothing calls InitSingelton, and the accessor does not
  // search the scene for it.
  GameObject::Create("Fader")->AddComponent<Silent>();
  EXPECT_EQ(Silent::Instance(), nullptr);
}

TEST_F(SingeltonTest, SceneSingeltonRegistrationDoesNotOutliveItsEngine) {
  Load("WithHub");
  ASSERT_NE(Hub::Instance(), nullptr);
  // Hub is still registered when its engine goes, so the null read below shows that the new engine
  // does not inherit the pointer.
  engine_ = nullptr;
  engine_ = std::make_unique<Engine>();
  EXPECT_EQ(Hub::Instance(), nullptr);
}

}  // namespace singleton_test
