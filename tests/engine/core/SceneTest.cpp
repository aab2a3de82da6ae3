/*
 * Follows scenes from registered builders through loading, unloading and cloning. A load is only
 * queued by the call and carried out in later frames; a single load replaces what was there, while
 * an additive one joins it. Builders create objects and link them before anything wakes. The last
 * test copies a live hierarchy and checks where the references of the copy point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Checks in Awake that the builder had set its reference before the engine woke it.
class NeedsPartner : public Component {
 public:
  void Awake() override { partnerSetAtAwake = static_cast<bool>(partner); }
  void OnDestroy() override { ++destroyed; }
  Ref<GameObject> partner;
  bool partnerSetAtAwake = false;
  // Shared by all instances and kept between tests, so the fixture sets it back to 0.
  static inline int destroyed = 0;
};

class SceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NeedsPartner::destroyed = 0;
    for (const char* name : {"Menu", "Level", "Overlay"}) {
      // The name is captured by value because the builder runs long after the loop. The pointer
      // stays valid as it refers to a string literal.
      SceneManager::Register(name, [name](Scene&) {
        GameObject* a = GameObject::Create(std::string(name) + "Object");
        GameObject* b = GameObject::Create(std::string(name) + "Partner");
        // The partner is set after AddComponent returns, so Awake sees it only because waking is
        // held back until the builder is done.
        a->AddComponent<NeedsPartner>()->partner = b;
      });
    }
  }
  std::vector<std::string> LoadedNames() {
    std::vector<std::string> out;
    for (Scene* s : SceneManager::LoadedScenes()) out.push_back(s->name());
    return out;
  }
};

TEST_F(SceneTest, SingleLoadReplacesEverythingOnTheNextFrame) {
  SceneManager::LoadScene("Menu");
  // Nothing is loaded within the call itself, so the caller can finish its frame in the old scene.
  EXPECT_TRUE(LoadedNames().empty());
  Frames(1);
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu"}));
  auto* comp = GameObject::Find("MenuObject")->GetComponent<NeedsPartner>();
  EXPECT_TRUE(comp->partnerSetAtAwake) << "Awake runs after the builder set the references";

  SceneManager::LoadScene("Level");
  Frames(1);
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Level"}));
  // Each scene holds one such component, so replacing the menu destroys exactly one.
  EXPECT_EQ(NeedsPartner::destroyed, 1);
  EXPECT_EQ(GameObject::Find("MenuObject"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
}

TEST_F(SceneTest, AsyncAdditiveLoadReportsProgressAndCompletion) {
  SceneManager::LoadScene("Menu");
  Frames(1);
  std::vector<std::string> order;
  SceneManager::sceneLoaded().Subscribe([&](Scene& s, LoadSceneMode) { order.push_back("loaded " + s.name()); });
  auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  op->completed.Subscribe([&](AsyncOperation&) { order.push_back("completed"); });
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  Frames(1);
  // An asynchronous load takes two frames here: the first builds the scene and stops at 0.9, the
  // second activates it and reaches 1.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GameObject::Find("OverlayObject"), nullptr) << "built but not yet active";
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  // Listeners for loaded scenes hear of it before the operation's own subscribers do.
  EXPECT_EQ(order, (std::vector<std::string>{"loaded Overlay", "completed"}));
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu", "Overlay"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu") << "an additive load keeps the active scene";

  std::vector<std::string> unloaded;
  SceneManager::sceneUnloaded().Subscribe([&](Scene& s) { unloaded.push_back(s.name()); });
  auto un = SceneManager::UnloadSceneAsync("Overlay");
  ASSERT_TRUE(un);
  Frames(1);
  EXPECT_TRUE(un->isDone());
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Overlay"}));
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Menu"}));
  // The scene is already gone, so there is no operation to hand back and callers must expect null.
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Overlay"), nullptr);
}

TEST_F(SceneTest, ObjectsMarkedToSurviveOutliveSingleLoads) {
  SceneManager::LoadScene("Menu");
  Frames(1);
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* child = GameObject::Create("KeeperChild", &keeper->transform());
  // Called on the child, yet its parent must survive as well, because a hierarchy moves as one.
  SceneManager::DontDestroyOnLoad(child);  // the whole root goes
  SceneManager::LoadScene("Level");
  Frames(1);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  // Survivors move to a scene of their own, which a single load does not replace.
  EXPECT_EQ(keeper->scene().name(), SceneManager::kPersistentSceneName);
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithAnError) {
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Error,
                            "Scene 'Nowhere' couldn't be loaded because it has not been registered"));
}

// Counts its wakes over all instances and carries one reference to an object and one to a
// component, the two kinds that cloning has to redirect.
class Counter : public Component {
 public:
  void Awake() override { ++awakes; }
  Ref<GameObject> target;
  Ref<Counter> sibling;
  static inline int awakes = 0;
};

TEST_F(SceneTest, PrefabBuildersAndClonesOfLiveObjects) {
  // This kind of prefab is a function that builds a new hierarchy when it is instantiated, so no
  // template object exists.
  Prefab prefab = [] {
    GameObject* root = GameObject::Create("Crate");
    GameObject::Create("Lid", &root->transform());
    root->AddComponent<Counter>();
    return root;
  };
  Counter::awakes = 0;
  GameObject* one = Instantiate(prefab, Vector3(1, 2, 3), Quat::identity);
  EXPECT_EQ(Counter::awakes, 1);
  EXPECT_EQ(one->transform().position(), Vector3(1, 2, 3));

  // A live template whose references point inside and outside its own hierarchy.
  GameObject* outside = GameObject::Create("Outside");
  GameObject* tmpl = GameObject::Create("Template");
  GameObject* part = GameObject::Create("Part", &tmpl->transform());
  auto* a = tmpl->AddComponent<Counter>();
  auto* b = part->AddComponent<Counter>();
  // The two parts refer to each other, which needs redirecting in both directions: to a part
  // copied later and to one copied earlier.
  a->target = part;
  a->sibling = b;
  b->target = outside;
  b->sibling = a;
  // The template's own two components woke when they were added, so the count starts over before
  // the copy.
  Counter::awakes = 0;
  GameObject* copy = Instantiate(*tmpl);
  auto* ca = copy->GetComponent<Counter>();
  auto* cb = copy->transform().Find("Part")->gameObject().GetComponent<Counter>();
  ASSERT_NE(ca, nullptr);
  ASSERT_NE(cb, nullptr);
  // Inner references lead to the matching part of the copy. Pointing at the template's part would
  // tie the two hierarchies together.
  EXPECT_EQ(ca->target.get(), &cb->gameObject());
  EXPECT_EQ(ca->sibling.get(), cb);
  EXPECT_EQ(cb->sibling.get(), ca) << "a reference to a component copied earlier";
  EXPECT_EQ(cb->target.get(), outside) << "references outside the template stay";
  EXPECT_EQ(Counter::awakes, 2) << "each copied component wakes once";
}

}  // namespace
