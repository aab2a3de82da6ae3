/*
 * Checks component lookup by class, base class and interface while an object's component list
 * changes. Answers have to follow additions at once and destruction at the end of the frame, so a
 * remembered hit or miss must not outlive a change. The walk over components has its own rules for
 * stopping early.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// An interface next to the component base, so that its view sits at another address.
class IProbe {
 public:
  virtual ~IProbe() = default;
  virtual int Reach() const = 0;
};

class Shape : public Component {};
class Box : public Shape, public IProbe {
 public:
  int Reach() const override { return 1; }
};
class Ball : public Shape {};
class Passive : public Component {};

class ComponentLookupTest : public testing_support::EngineTest {};

TEST_F(ComponentLookupTest, AnswersFollowTheComponentList) {
  GameObject* go = GameObject::Create("Thing");
  go->AddComponent<Passive>();
  // Asked before any shape exists, so that a remembered miss would show up once the box is added.
  EXPECT_EQ(go->GetComponent<Shape>(), nullptr);
  EXPECT_EQ(go->GetComponent<IProbe>(), nullptr);

  auto* box = go->AddComponent<Box>();
  EXPECT_EQ(go->GetComponent<Shape>(), box) << "a component added after a miss is found";
  ASSERT_NE(go->GetComponent<IProbe>(), nullptr);
  EXPECT_EQ(go->GetComponent<IProbe>(), static_cast<IProbe*>(box));
  EXPECT_EQ(go->GetComponent<IProbe>()->Reach(), 1);

  auto* ball = go->AddComponent<Ball>();
  // Matches come back in the order they were added.
  EXPECT_EQ(go->GetComponents<Shape>(), (std::vector<Shape*>{box, ball}));

  Destroy(box);
  EXPECT_EQ(go->GetComponent<Shape>(), box) << "still there until the end of the frame";
  Frames(1);
  EXPECT_EQ(go->GetComponent<Shape>(), ball);
  EXPECT_EQ(go->GetComponent<IProbe>(), nullptr);
  EXPECT_EQ(go->GetComponents<Shape>(), (std::vector<Shape*>{ball}));
}

TEST_F(ComponentLookupTest, AWalkStopsWhenAskedOrWhenTheListChanges) {
  GameObject* go = GameObject::Create("Thing");
  go->AddComponent<Box>();
  go->AddComponent<Ball>();
  go->AddComponent<Box>();

  int seen = 0;
  // Three shapes are present. The second visit answers false, so the third is not reached.
  go->ForEachComponent<Shape>([&](Component&, Shape&) { return ++seen < 2; });
  EXPECT_EQ(seen, 2) << "stops when the visit answers false";

  seen = 0;
  go->ForEachComponent<Shape>([&](Component& c, Shape& s) {
    // Both arguments refer to the same component, once as its base and once as the requested type.
    EXPECT_EQ(&c, static_cast<Component*>(&s));
    // Asking about other types during the walk leaves it intact.
    EXPECT_NE(go->GetComponent<IProbe>(), nullptr);
    EXPECT_EQ(go->GetComponent<Passive>(), nullptr);
    ++seen;
    return true;
  });
  EXPECT_EQ(seen, 3);

  seen = 0;
  go->ForEachComponent<Shape>([&](Component&, Shape&) {
    ++seen;
    // Changes the list during the first visit, which ends the walk: one visit, then 3 + 1 = 4
    // shapes.
    go->AddComponent<Ball>();
    return true;
  });
  EXPECT_EQ(seen, 1) << "a list that changed under the walk is not walked on";
  EXPECT_EQ(go->GetComponents<Shape>().size(), 4u);
}

}  // namespace
