/*
 * Fixes the order and timing of component callbacks by recording them as strings and comparing the
 * whole sequence. Waking and enabling happen as soon as a component is added to an active object,
 * starting and updating happen in frames, and destruction waits for the end of a frame. The other
 * tests cover weak references, delayed destruction, searches through the hierarchy, and messages
 * between components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by every recorder, so entries appear in true call order across objects. The fixture
// clears it before each test.
std::vector<std::string> calls;

// Appends the name of each callback to the shared list, with the tag in front to tell recorders
// apart.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "") : tag_(std::move(tag)) {}
  void Awake() override { calls.push_back(tag_ + "Awake"); }
  void OnEnable() override { calls.push_back(tag_ + "OnEnable"); }
  void Start() override { calls.push_back(tag_ + "Start"); }
  void Update() override { calls.push_back(tag_ + "Update"); }
  void LateUpdate() override { calls.push_back(tag_ + "LateUpdate"); }
  void OnDisable() override { calls.push_back(tag_ + "OnDisable"); }
  void OnDestroy() override { calls.push_back(tag_ + "OnDestroy"); }
  std::string tag_;
};

class Passive : public Component {};

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
  }
};

TEST_F(LifecycleTest, CallbacksRunInOrderOverALife) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update",
                                             "LateUpdate"}));
  calls.clear();
  Destroy(go);
  EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
  Frames(1);
  // An object marked for destruction still gets its full last frame, and is disabled before it is
  // destroyed.
  EXPECT_EQ(calls, (std::vector<std::string>{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForAwakeAndDisableStopsUpdates) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->transform());
  // Done before the component is added, since adding it to an active object would wake it at once.
  parent->SetActive(false);
  child->AddComponent<Recorder>();
  Frames(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  // Waking happens inside SetActive, before another frame runs.
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"}));
  // Lets the first Start and Update pass, so that the cleared list below shows just what disabling
  // and enabling cause.
  Frames(1);
  calls.clear();

  auto* rec = child->GetComponent<Recorder>();
  rec->SetEnabled(false);
  Frames(1);
  rec->SetEnabled(true);
  Frames(1);
  // The frame spent disabled adds nothing, and enabling again does not bring a second Start.
  EXPECT_EQ(calls, (std::vector<std::string>{"OnDisable", "OnEnable", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsCreatedDuringAFrameStartNextFrame) {
  class Spawner : public Component {
   public:
    void Update() override {
      if (!spawned) {
        spawned = true;
        // Created in the middle of the update phase. The recorder wakes at once but gets neither
        // Start nor LateUpdate in this frame.
        GameObject::Create("Spawned")->AddComponent<Recorder>("S");
      }
    }
    bool spawned = false;
  };
  GameObject::Create("Host")->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"SAwake", "SOnEnable"}));
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"SAwake", "SOnEnable", "SStart", "SUpdate", "SLateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedReferencesReadAsAbsent) {
  GameObject* go = GameObject::Create("Doomed");
  auto* c = go->AddComponent<Passive>();
  Ref<GameObject> goRef(go);
  Ref<Passive> cRef(c);
  // A copied reference tracks the object by itself and has to turn empty along with the original.
  Ref<GameObject> copy = goRef;
  Destroy(go);
  EXPECT_TRUE(goRef) << "alive until the end of the frame";
  Frames(1);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(cRef);
  EXPECT_EQ(cRef.get(), nullptr);
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("Keeper");
  auto* rec = go->AddComponent<Recorder>();
  Ref<Recorder> ref(rec);
  Frames(1);
  calls.clear();
  Destroy(rec);
  Frames(1);
  // Just the component goes. The object stays usable, as the lookup on it shows.
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
  GameObject* go = GameObject::Create("Later");
  Ref<GameObject> ref(go);
  Destroy(go, 0.5f);
  Time::SetTimeScale(0.0f);
  // A full second of real frames, twice the delay, yet none of it counts at time scale 0.
  Frames(60);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1.0f);
  // Half a second is 30 frames. One more leaves room for rounding in the summed frame times.
  Frames(31);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindsComponentsOnChildrenParentsAndScenes) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", &root->transform());
  GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
  auto* leafRec = leaf->AddComponent<Recorder>("leaf");
  // The leaf stays active itself but is inactive through its parent, so searches skip it unless
  // they are passed true.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), leafRec);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
  EXPECT_EQ(SceneManager::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(SceneManager::FindObjectOfType<Recorder>(true), leafRec);
  mid->SetActive(true);
  EXPECT_EQ(SceneManager::FindObjectOfType<Recorder>(), leafRec);
  auto* rootPassive = root->AddComponent<Passive>();
  EXPECT_EQ(leaf->GetComponentInParent<Passive>(), rootPassive);
  // Paths are relative to the transform that is asked and separate the levels with slashes.
  EXPECT_EQ(root->transform().Find("Mid/Leaf"), &leaf->transform());
  EXPECT_EQ(GameObject::Find("Leaf"), leaf);
}

TEST_F(LifecycleTest, MessagesReachEnabledHandlers) {
  GameObject* go = GameObject::Create("Talker");
  auto* a = go->AddComponent<Passive>();
  auto* b = go->AddComponent<Passive>();
  int sum = 0;
  // std::get throws if the message carries another type, so sender and handlers must agree on int.
  a->OnMessage("Step", [&](const MessageArg& arg) { sum += std::get<int>(arg); });
  b->OnMessage("Step", [&](const MessageArg& arg) { sum += 10 * std::get<int>(arg); });
  EXPECT_TRUE(go->SendMessage("Step", 1));
  b->SetEnabled(false);
  go->SendMessage("Step", 2);
  EXPECT_FALSE(go->SendMessage("Nobody"));
  // The first message adds 1 + 10 and the second just 2, as b is disabled by then. Had b still
  // listened, the sum would be 33.
  EXPECT_EQ(sum, 13);
}

}  // namespace
