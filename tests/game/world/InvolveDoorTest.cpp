// The hinged door as the Butcher and the player use it: permission, lock, jam, the swing played
// forwards and backwards, and requests refused while it swings.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/PlayerNoize.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/Item.h"
#include "tests/support/StoredSettingsFixture.h"

namespace {

using engine::GameObject;
using game::InvolveDoor;

// Works one hinged door through its whole life: opening, closing, refusing, jamming, losing a lock
// and being given one. SetUp builds it with a half-second swing clip and counts the door's events
// and the player's noises, and the tests then send requests and run Frames at sixty a second.
// IsOpened changes when a swing starts, while the hinge angle follows over about 30 frames. Any
// request meant to succeed must therefore wait until the previous swing has ended.
class InvolveDoorTest : public testing_support::StoredSettingsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since everything after it creates engine objects.
    StoredSettingsTest::SetUp();
    GameObject* go = GameObject::Create("Door");
    GameObject::Create("Hinge", &go->transform());
    auto clip = std::make_shared<engine::AnimationClip>("Swing", 0.5f);
    clip->AddEulerKey("Hinge", 0.0f, {0.0f, 0.0f, 0.0f});
    clip->AddEulerKey("Hinge", 0.5f, {0.0f, 90.0f, 0.0f});
    swing = go->AddComponent<engine::Animation>(clip);
    go->AddComponent<engine::AudioSource>();
    door = go->AddComponent<InvolveDoor>();
    door->OnInvolved.Subscribe([this] { ++events; });
    game::PlayerNoize::OnMakeNoize().Subscribe([this](bool) { ++noises; });
    Frames(1);
  }
  // Looks up the child by the name given in SetUp, the same name the clip's keys use.
  float HingeYaw() const { return door->transform().Find("Hinge")->localEulerAngles().y; }

  engine::Animation* swing = nullptr;
  InvolveDoor* door = nullptr;
  int events = 0;
  int noises = 0;
};

TEST_F(InvolveDoorTest, SwingsOpenThenBackFromItsEnd) {
  ASSERT_TRUE(door->HaveInvolvePermission()) << "usable from the start";
  door->Involve(true, nullptr);
  EXPECT_TRUE(door->IsOpened());
  EXPECT_EQ(events, 1);
  EXPECT_EQ(noises, 1);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "DOOR IS INVOLVED AND NOW EVENT WILL FIRE"));
  // Sent in the same frame as the first request. Had it been accepted, the door would have turned
  // back to closed and raised a second event.
  door->Involve(true, nullptr);
  EXPECT_TRUE(door->IsOpened()) << "refused while it swings";
  EXPECT_EQ(events, 1);
  // 40 frames are about 0.67 s, enough for the 0.5 s clip to reach its end.
  Frames(40);
  EXPECT_NEAR(HingeYaw(), 90.0f, 0.5f);
  door->OpenCloseDoor();
  EXPECT_FALSE(door->IsOpened());
  // A third of the way back, near 60 degrees if the motion is even; the wide bounds only rule out
  // a jump to either end.
  Frames(10);
  EXPECT_GT(HingeYaw(), 10.0f);
  EXPECT_LT(HingeYaw(), 85.0f) << "on its way back from the end";
  Frames(30);
  EXPECT_NEAR(HingeYaw(), 0.0f, 0.5f);
}

TEST_F(InvolveDoorTest, OpenAndCloseOnlyWhenThatChangesSomething) {
  // Closing a closed door does nothing: the event count of 1 after the OpenDoor below shows that
  // this call raised none.
  door->CloseDoor();
  EXPECT_FALSE(door->IsOpened());
  door->OpenDoor();
  EXPECT_TRUE(door->IsOpened());
  EXPECT_EQ(events, 1);
  // Lets the swing finish, so the next OpenDoor has no effect because the door is open and not
  // because it is still moving.
  Frames(40);
  door->OpenDoor();
  EXPECT_EQ(events, 1) << "an open door raises nothing";
}

TEST_F(InvolveDoorTest, AJammedDoorRefusesEverything) {
  auto key = std::make_shared<game::Item>(game::ItemType::Key);
  door->Init(key);
  // The jam outranks the item: even the right key gets no permission until Wedge has lifted it.
  door->Jam();
  EXPECT_FALSE(door->GetInvolvePermission(key));
  door->Wedge();
  ASSERT_TRUE(door->GetInvolvePermission(key));
  // Jammed again after permission was granted, which shows that Involve looks at the jam itself
  // and does not rely on the permission.
  door->Jam();
  door->Involve(true, nullptr);
  EXPECT_FALSE(door->IsOpened());
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(door->IsJammed());
}

TEST_F(InvolveDoorTest, TheFirstUseDropsTheLockAndOpens) {
  GameObject* padlock = GameObject::Create("Padlock");
  auto* lock = padlock->AddComponent<game::InvolveLock>();
  door->SetLock(lock);
  ASSERT_TRUE(door->HaveLock());
  int lockUsed = 0;
  lock->OnInvolve.Subscribe([&] { ++lockUsed; });
  int called = 0;
  // One call does both jobs: it uses the lock and swings the door. Only the caller's callback is
  // held back.
  door->Involve(false, [&] { ++called; });
  EXPECT_TRUE(door->IsOpened());
  EXPECT_EQ(lockUsed, 1);
  EXPECT_TRUE(engine::Log::Contains("lock activated"));
  // 59 frames are about 0.98 s and three more make about 1.03 s, so the two checks enclose the
  // one-second delay closely.
  Frames(59);
  EXPECT_EQ(called, 0);
  Frames(3);
  EXPECT_EQ(called, 1) << "the callback a second later";
  EXPECT_FALSE(door->HaveLock()) << "the lock is gone a second after it fell";
  EXPECT_NE(GameObject::Find("Padlock"), nullptr) << "its object stays";
}

TEST_F(InvolveDoorTest, ALockIsHungOnTheSpawnPoint) {
  GameObject* lockTemplate = GameObject::Create("LockTemplate");
  lockTemplate->AddComponent<game::InvolveLock>();
  // Without a spawn point the door logs the problem, naming its object, and stays without a lock.
  door->HandLock(*lockTemplate);
  EXPECT_FALSE(door->HaveLock());
  EXPECT_TRUE(engine::Log::Contains("No lock spawn point: Door"));
  GameObject* point = GameObject::Create("LockPoint", &door->transform());
  // Off the door's origin, so a lock left at the origin would fail the distance check below.
  point->transform().SetLocalPosition({0.3f, 1.0f, 0.0f});
  door->_lockSpawnPoint = engine::Ref<GameObject>(point);
  door->HandLock(*lockTemplate);
  ASSERT_TRUE(door->HaveLock());
  // The new lock becomes a child of the point and sits exactly on it.
  EXPECT_EQ(door->Lock()->transform().parent(), &point->transform());
  EXPECT_LT(engine::Distance(door->Lock()->transform().position(), point->transform().position()), 1e-5f);
}

}  // namespace
