/*
 * Moves colliders into and out of trigger volumes and compares the recorded enter and exit
 * callbacks with the expected ones. A test changes an object, runs frames so that the physics step
 * can compare overlaps with those it remembers, then calls Take on a log. Take empties the log, so
 * an expectation covers just the events since the previous Take. The world's count of remembered
 * pairs shows that nothing is left behind when a side disappears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using physics_test::Box;
using physics_test::TriggerLog;
using Events = std::vector<std::string>;

namespace {

class TriggerTest : public testing_support::EngineTest {
 protected:
  // A trigger volume 2 m wide at the origin and a moving ball (kinematic body) 5 m away.
  void SetUp() override {
    EngineTest::SetUp();
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    zoneLog = zone->AddComponent<TriggerLog>();
    ball = GameObject::Create("Ball");
    ball->transform().SetPosition({5, 0, 0});
    ball->AddComponent<SphereCollider>(0.25f);
    ball->AddComponent<Rigidbody>();
    ballLog = ball->AddComponent<TriggerLog>();
  }
  // The ball is teleported and one frame is run, so the callbacks have arrived by the time this
  // returns. Nothing between the old and new places is visited.
  void MoveBall(float x) {
    ball->transform().SetPosition({x, 0, 0});
    Frames(1);
  }

  GameObject* zone = nullptr;
  GameObject* ball = nullptr;
  TriggerLog* zoneLog = nullptr;
  TriggerLog* ballLog = nullptr;
};

TEST_F(TriggerTest, EnterAndLeaveReachBothObjectsWithTheOtherCollider) {
  // The zone's face is at x = 1 and the ball's radius is 0.25. At 2.0 the ball ends at 1.75, clear
  // of the zone; at 1.2 it reaches 0.95, just inside.
  MoveBall(2.0f);
  EXPECT_TRUE(zoneLog->Take().empty());
  MoveBall(1.2f);  // touching the face counts
  EXPECT_EQ(zoneLog->Take(), (Events{"enter:Ball"}));
  EXPECT_EQ(ballLog->Take(), (Events{"enter:Zone"}));
  MoveBall(0.0f);
  MoveBall(-0.5f);
  EXPECT_TRUE(zoneLog->Take().empty());  // no repeats while inside
  MoveBall(-3.0f);
  EXPECT_EQ(zoneLog->Take(), (Events{"exit:Ball"}));
  EXPECT_EQ(ballLog->Take(), (Events{"exit:Zone"}));
}

TEST_F(TriggerTest, AFastBodyIsSeenOnlyWhereItStandsAtTheStep) {
  MoveBall(0.0f);
  EXPECT_EQ(zoneLog->Take(), (Events{"enter:Ball"}));
  // One step takes the ball from the centre to 10 m away, and the pair ends with a single exit.
  MoveBall(-10.0f);
  EXPECT_EQ(zoneLog->Take(), (Events{"exit:Ball"}));
}

TEST_F(TriggerTest, StaticPairsReportNothing) {
  // A wall through the volume, and a door leaf swinging through it: neither moves on its own.
  GameObject* wall = Box("Wall", {0, 0, 0}, {0.2f, 3, 3});
  auto* wallLog = wall->AddComponent<TriggerLog>();
  GameObject* leaf = Box("Leaf", {3, 0, 0}, {1, 2, 0.05f});
  Frames(2);
  // The leaf now covers x = 0 to 1, inside the zone. With no body on either side the overlap makes
  // no pair, even though the leaf was moved.
  leaf->transform().SetPosition({0.5f, 0, 0});
  Frames(2);
  EXPECT_TRUE(zoneLog->Take().empty());
  EXPECT_TRUE(wallLog->Take().empty());
  // Giving the leaf a body makes it count; taking the body away again ends the pair.
  auto* body = leaf->AddComponent<Rigidbody>();
  // The leaf already overlaps the zone when it gains its body, so the enter must come without a
  // further move.
  Frames(1);
  EXPECT_EQ(zoneLog->Take(), (Events{"enter:Leaf"}));
  Destroy(body);
  // Two frames leave room for the body's removal and for a step that notices it, whichever comes
  // first within a frame.
  Frames(2);
  EXPECT_EQ(zoneLog->Take(), (Events{"exit:Leaf"}));
}

TEST_F(TriggerTest, LeavingIsReportedWhenTheColliderGoesAway) {
  // Each row pairs a way of taking the ball out of play with the call that undoes it. The lambdas
  // capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* how;
    void (*remove)(GameObject* ball);
    void (*restore)(GameObject* ball);
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject* b) { b->GetComponent<Collider>()->SetEnabled(false); },
       [](GameObject* b) { b->GetComponent<Collider>()->SetEnabled(true); }},
      {"object deactivated", [](GameObject* b) { b->SetActive(false); }, [](GameObject* b) { b->SetActive(true); }},
      {"body disabled", [](GameObject* b) { b->GetComponent<Rigidbody>()->SetEnabled(false); },
       [](GameObject* b) { b->GetComponent<Rigidbody>()->SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    MoveBall(0.0f);
    ASSERT_EQ(zoneLog->Take(), (Events{"enter:Ball"})) << c.how;
    c.remove(ball);
    Frames(1);
    EXPECT_EQ(zoneLog->Take(), (Events{"exit:Ball"})) << c.how;
    // Further frames show that the exit is reported once and not repeated while the ball stays out
    // of play.
    Frames(2);
    EXPECT_TRUE(zoneLog->Take().empty()) << c.how;
    c.restore(ball);
    Frames(1);
    // The ball has not moved since it was removed, so restoring it must bring a fresh enter for
    // the overlap that is already there.
    EXPECT_EQ(zoneLog->Take(), (Events{"enter:Ball"})) << c.how;
    MoveBall(5.0f);
    // Moving away has logged one more exit; both logs are emptied so that the next case starts
    // from nothing.
    zoneLog->Take();
    ballLog->Take();
  }
}

TEST_F(TriggerTest, DestroyingEitherSideEndsThePairWithoutCallingTheDeadOne) {
  MoveBall(0.0f);
  zoneLog->Take();
  ballLog->Take();
  Destroy(ball);
  Frames(1);
  // The exit still carries the ball's name, so its collider is readable during the callback. The
  // ball's own log is not read from here on, since it goes away with its object.
  EXPECT_EQ(zoneLog->Take(), (Events{"exit:Ball"}));
  EXPECT_EQ(engine().System<PhysicsWorld>().triggerPairCount(), 0u);

  // With no position given, this object stands at the origin, inside the zone, and enters on its
  // first step.
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<SphereCollider>(0.25f);
  other->AddComponent<Rigidbody>();
  auto* otherLog = other->AddComponent<TriggerLog>();
  Frames(1);
  EXPECT_EQ(otherLog->Take(), (Events{"enter:Zone"}));
  Destroy(zone);
  Frames(1);
  EXPECT_EQ(otherLog->Take(), (Events{"exit:Zone"}));
}

TEST_F(TriggerTest, ASolidColliderTurnedTriggerAndBack) {
  // A hiding place: its collider becomes a trigger while the player stands inside it.
  GameObject* locker = Box("Locker", {0, 0, 10}, {1, 2, 1});
  auto* lockerLog = locker->AddComponent<TriggerLog>();
  GameObject* player = GameObject::Create("Player");
  player->transform().SetPosition({0, 0, 10});
  // The controller makes the player a moving party without any Rigidbody. The locker stands at z =
  // 10, well clear of the fixture's zone.
  player->AddComponent<CharacterController>(0.3f, 1.6f);
  auto* playerLog = player->AddComponent<TriggerLog>();
  Frames(1);
  EXPECT_TRUE(lockerLog->Take().empty());
  locker->GetComponent<Collider>()->SetIsTrigger(true);
  Frames(1);
  EXPECT_EQ(lockerLog->Take(), (Events{"enter:Player"}));
  EXPECT_EQ(playerLog->Take(), (Events{"enter:Locker"}));
  // Turning solid again ends the pair although both objects still overlap, so an exit is due on
  // both sides.
  locker->GetComponent<Collider>()->SetIsTrigger(false);
  Frames(1);
  EXPECT_EQ(lockerLog->Take(), (Events{"exit:Player"}));
  EXPECT_EQ(playerLog->Take(), (Events{"exit:Locker"}));
}

TEST_F(TriggerTest, ABodyOnAParentHearsAboutItsChildColliders) {
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->transform().SetPosition({0, 0, -10});
  enemy->AddComponent<Rigidbody>();
  auto* enemyLog = enemy->AddComponent<TriggerLog>();
  GameObject* feet = GameObject::Create("Feet", &enemy->transform());
  feet->AddComponent<SphereCollider>(0.3f);
  auto* feetLog = feet->AddComponent<TriggerLog>();
  Frames(1);
  enemy->transform().SetPosition({0, 0, 0});
  Frames(1);
  // Both the object holding the collider and the parent holding the body are told. The zone hears
  // a single event, named after the collider's object, Feet, and not after Enemy.
  EXPECT_EQ(feetLog->Take(), (Events{"enter:Zone"}));
  EXPECT_EQ(enemyLog->Take(), (Events{"enter:Zone"}));
  EXPECT_EQ(zoneLog->Take(), (Events{"enter:Feet"}));
}

TEST_F(TriggerTest, OnlyActiveEnabledComponentsAreCalled) {
  // Disabling one listener silences just that component; the pair still forms and the other side
  // is told.
  ballLog->SetEnabled(false);
  MoveBall(0.0f);
  EXPECT_TRUE(ballLog->Take().empty());
  EXPECT_EQ(zoneLog->Take(), (Events{"enter:Ball"}));
}

// A callback that switches the other side off while the step is reporting.
class Trap : public Component {
 public:
  // Disabling the other collider here ends its overlaps while the step may still have pairs to
  // report, so the step has to cope with changes to its own data.
  void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

TEST_F(TriggerTest, CallbacksMayTakeCollidersOutMidStep) {
  zone->AddComponent<Trap>();
  // A second volume around the same spot gives the ball two pairs in one step. The two volumes
  // have no bodies, so they report nothing about each other.
  GameObject* second = Box("Second", {0, 0, 0}, {1, 1, 1});
  second->GetComponent<Collider>()->SetIsTrigger(true);
  auto* secondLog = second->AddComponent<TriggerLog>();
  MoveBall(0.0f);
  // The ball entered the zone, was switched off by the trap and so left at once; whatever the
  // second volume heard, it heard a matching pair.
  EXPECT_EQ(zoneLog->Take(), (Events{"enter:Ball", "exit:Ball"}));
  const Events heard = secondLog->Take();
  // Which of the ball's pairs is handled first is left open. Both silence and a complete enter and
  // exit are accepted, while an enter without its exit fails.
  EXPECT_TRUE(heard.empty() || heard == (Events{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(engine().System<PhysicsWorld>().triggerPairCount(), 0u);
}

}  // namespace
