// Doors beyond the plain hinged one: locks waiting for their pick-up's item, the main door with
// its stacked locks, doors worked by trigger volumes and scares, and the two-leaf door.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "game/world/DoorMovement.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/InvolveMainDoor.h"
#include "game/world/LightOffDorClose.h"
#include "game/world/TriggerOpenDoor.h"
#include "tests/game/world/WorldScene.h"

namespace world_test {
namespace {

using game::InvolveDoor;
using game::InvolveLock;

// Builds small doors with a hinge child and a half-second swing clip, then works them through
// locks, trigger volumes and a scare, and steps a two-leaf door through its states. The Door
// helper makes the ordinary door, and PlayerEnters hands a trigger component a collider tagged as
// the player by calling its callback directly. Time passes only through Frames, at sixty frames a
// second, so a swing needs 30 frames before the door takes another request. Fields that a
// component reads on waking are set between BeginDeferredAwake and EndDeferredAwake.
class DoorsTest : public WorldTest {
 protected:
  // The clip's keys address the child by the name "Hinge", so the two must stay the same. The
  // animation and the audio source go on before the door component, so they are there however
  // early it looks for them.
  InvolveDoor* Door(const std::string& name, engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    GameObject::Create("Hinge", &go->transform());
    auto clip = std::make_shared<engine::AnimationClip>("Swing", 0.5f);
    clip->AddEulerKey("Hinge", 0.0f, {0.0f, 0.0f, 0.0f});
    clip->AddEulerKey("Hinge", 0.5f, {0.0f, 90.0f, 0.0f});
    go->AddComponent<engine::Animation>(clip);
    go->AddComponent<engine::AudioSource>();
    return go->AddComponent<InvolveDoor>();
  }
  // A player's body walking into `volume`.
  static void PlayerEnters(engine::Component& volume) {
    // Each call makes a new body, so a second entry arrives with a different collider. No physics
    // step is needed, because the callback is invoked by hand.
    GameObject* body = GameObject::Create("Body");
    body->SetTag("Player");
    volume.OnTriggerEnter(*body->AddComponent<engine::BoxCollider>(Vector3(0.5f)));
  }
};

TEST_F(DoorsTest, ALockWaitsForTheItemOfItsPickUp) {
  game::PickUpComponent* key = PickUpAt("PadlockKey");
  GameObject* padlock = Prop("Padlock");
  // The pick-up is assigned before EndDeferredAwake, so the lock wakes with it already set.
  engine().BeginDeferredAwake();
  auto* lock = padlock->AddComponent<InvolveLock>();
  lock->requiredItem = engine::Ref<game::PickUpComponent>(key);
  engine().EndDeferredAwake();
  EXPECT_FALSE(lock->HaveInvolvePermission());
  EXPECT_EQ(lock->RequiredItem(), key->GetItem());

  GameObject* bolt = Prop("Bolt");
  EXPECT_TRUE(bolt->AddComponent<InvolveLock>()->HaveInvolvePermission()) << "without a pick-up it is usable";
}

TEST_F(DoorsTest, TheMainDoorPresentsEachStackedLockThenOpensItsDoor) {
  GameObject* main = GameObject::Create("MainDoor");
  // The leaf is only parented under the main door and never assigned to it; the check on Door()
  // shows that the main door finds it by itself.
  InvolveDoor* door = Door("Leaf", &main->transform());
  GameObject* pointA = GameObject::Create("LockPointA", &main->transform());
  GameObject* pointB = GameObject::Create("LockPointB", &main->transform());
  engine().BeginDeferredAwake();
  auto* mainDoor = main->AddComponent<game::InvolveMainDoor>();
  // The number of points limits the number of locks: two here, so the third AddLock below must
  // fail.
  mainDoor->_lockPoints = {engine::Ref<GameObject>(pointA), engine::Ref<GameObject>(pointB)};
  engine().EndDeferredAwake();
  ASSERT_EQ(mainDoor->Door(), door);
  int opened = 0;
  mainDoor->OnInvolved.Subscribe([&] { ++opened; });

  GameObject* lockTemplate = Prop("SymbolLock");
  lockTemplate->AddComponent<InvolveLock>();
  // Both items have the same type, so only the identity of the object can tell silver from gold in
  // the permission checks.
  auto silver = std::make_shared<game::Item>(game::ItemType::Symbol);
  auto gold = std::make_shared<game::Item>(game::ItemType::Symbol);
  const std::string silverLock = mainDoor->AddLock(*lockTemplate, silver);
  const std::string goldLock = mainDoor->AddLock(*lockTemplate, gold);
  EXPECT_NE(silverLock, goldLock);
  EXPECT_EQ(mainDoor->AddLock(*lockTemplate, gold), "") << "a third lock has no point to hang on";
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Main door MainDoor: no lock point for lock 3"));
  // One child means that gold's lock hangs here and the refused third one left nothing behind.
  EXPECT_EQ(pointB->transform().childCount(), 1u);

  // The current lock is chosen by the identifier AddLock returned, not by the order of adding:
  // gold was added second and is made current first.
  mainDoor->ActivateLock(goldLock);
  EXPECT_EQ(mainDoor->RequiredItem(), gold) << "the main door asks for the current lock's item";
  EXPECT_FALSE(mainDoor->HaveInvolvePermission());
  // Using the main door before its item has been presented is harmless: no event is raised and the
  // lock stays current.
  mainDoor->Involve(true, nullptr);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(mainDoor->GetInvolvePermission(silver));
  // GetInvolvePermission grants as well as answers, so it has to come before the Involve that
  // opens the lock.
  ASSERT_TRUE(mainDoor->GetInvolvePermission(gold));
  mainDoor->Involve(true, nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(mainDoor->CurrentLock(), nullptr);
  EXPECT_TRUE(engine::Log::Contains("All locks removed from main door!"));
  EXPECT_FALSE(door->IsOpened()) << "opening a lock does not open the door";

  // The same call now reaches the leaf, since no lock is current. OnInvolved is raised for this
  // use too, which takes the count from 1 to 2.
  mainDoor->Involve(true, nullptr);
  EXPECT_TRUE(door->IsOpened()) << "with no lock current, the door itself is worked";
  EXPECT_EQ(opened, 2);
}

TEST_F(DoorsTest, ATriggerOpensItsDoorOnTheFirstEntryOnly) {
  InvolveDoor* door = Door("CellarDoor");
  GameObject* volume = GameObject::Create("CellarTrigger");
  auto* trigger = volume->AddComponent<game::TriggerOpenDoor>();
  trigger->_involveComponent = engine::Ref<game::InvolveComponent>(door);
  PlayerEnters(*trigger);
  EXPECT_TRUE(door->IsOpened());
  // Forty frames are about 0.67 s, longer than the 0.5 s swing, so the door is at rest for the
  // second entry and a swing in progress cannot be why it stays open.
  Frames(40);
  PlayerEnters(*trigger);
  EXPECT_TRUE(door->IsOpened()) << "used once";

  auto* enemyTrack = GameObject::Create("EnemyTrigger")->AddComponent<game::TriggerOpenDoor>();
  // The door is already open at this point and could not show a difference, so the check is on
  // Used() instead.
  enemyTrack->_trackName = game::TrackName::Enemy;
  enemyTrack->_involveComponent = engine::Ref<game::InvolveComponent>(door);
  PlayerEnters(*enemyTrack);
  EXPECT_FALSE(enemyTrack->Used()) << "an enemy track does nothing";
}

TEST_F(DoorsTest, TheLightOffScareSwingsItsDoorOnceOrEveryTime) {
  for (bool once : {true, false}) {
    SCOPED_TRACE(once ? "play once" : "every time");
    InvolveDoor* door = Door("BathDoor");
    GameObject* flash = GameObject::Create("Dark");
    // Starts inactive, so finding it active after the entry is the scare's doing.
    flash->SetActive(false);
    auto* scare = GameObject::Create("Scare")->AddComponent<game::LightOffDorClose>();
    scare->_door = engine::Ref<game::InvolveComponent>(door);
    scare->_light = engine::Ref<GameObject>(flash);
    scare->_playOnce = once;
    PlayerEnters(*scare);
    EXPECT_TRUE(door->IsOpened());
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(noises, 0) << "the door swings by itself";
    // 125 frames are about 2.08 s, just past the 2 s of dark. The 0.5 s swing is long over as
    // well, so the door can accept the second entry.
    Frames(125);
    EXPECT_FALSE(flash->activeSelf()) << "the dark lasts 2 seconds";
    PlayerEnters(*scare);
    // With play-once the second entry is ignored and the door stays open (true); without it the
    // door swings shut (false). The expected state therefore equals the flag.
    EXPECT_EQ(door->IsOpened(), once) << "a second entry swings it back only without play-once";
  }
}

TEST_F(DoorsTest, ATwoLeafDoorMovesOneLeafAtATime) {
  GameObject* doors = GameObject::Create("DoubleDoor");
  GameObject* left = GameObject::Create("Left", &doors->transform());
  GameObject* right = GameObject::Create("Right", &doors->transform());
  auto* movement = doors->AddComponent<game::DoorMovement>();
  movement->LeftDoor = engine::Ref<GameObject>(left);
  movement->RightDoor = engine::Ref<GameObject>(right);
  movement->Angle = 90.0f;
  // Taken as degrees per second, 180 covers the 90 degree angle in 0.5 s, or 30 frames; the waits
  // of 40 frames in all leave a margin.
  movement->Speed = 180.0f;
  Frames(1);
  // A turn of 270 degrees and one of -90 are the same; wrapping gives the signed form that the
  // checks compare with.
  auto yaw = [](GameObject* leaf) { return engine::Mathf::WrapAngle(leaf->transform().localEulerAngles().y); };

  movement->ChangeDoorStates();
  EXPECT_EQ(movement->State(), game::DoorState::LeftOpen);
  movement->ChangeDoorStates();
  EXPECT_EQ(movement->State(), game::DoorState::LeftOpen) << "ignored while the leaf turns";
  // Ten frames at that speed are about 30 degrees, well inside the bounds of 5 and 85.
  Frames(10);
  EXPECT_GT(std::abs(yaw(left)), 5.0f);
  EXPECT_LT(std::abs(yaw(left)), 85.0f) << "turning, not jumping";
  Frames(30);
  EXPECT_NEAR(yaw(left), -90.0f, 0.5f);
  EXPECT_NEAR(yaw(right), 0.0f, 0.01f);
  // Together with LeftOpen above this is the full cycle: left opens, right opens, left closes,
  // right closes. Each request advances one state, and only after the previous leaf has come to
  // rest.
  const game::DoorState expected[] = {game::DoorState::RightOpen, game::DoorState::LeftClosed, game::DoorState::BothClosed};
  for (game::DoorState state : expected) {
    movement->ChangeDoorStates();
    Frames(40);
    EXPECT_EQ(movement->State(), state);
  }
  EXPECT_NEAR(yaw(left), 0.0f, 0.5f);
  EXPECT_NEAR(yaw(right), 0.0f, 0.5f);
}

}  // namespace
}  // namespace world_test
