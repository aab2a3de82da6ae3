// Hiding places: going in and out, what changes for the player meanwhile, and the hiding
// achievement across runs.
#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/PlayerAnimators.h"

namespace {

using namespace player_test;
using game::HidenObjectName;
using testing_support::AnimatorOn;

class HidingTest : public PlayerSceneTest {
 protected:
  // A piece of furniture 1.5 m ahead with its in and out points; the locker gets a door animator.
  game::HideComponent* Furniture(const std::string& name, HidenObjectName kind, float x, bool withDoor) {
    GameObject* go = Box(name, {x, 1.0f, 1.5f}, {1.0f, 2.0f, 0.6f});
    auto* hide = go->AddComponent<game::HideComponent>(kind);
    GameObject* in = GameObject::Create(name + "In", &go->transform());
    in->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    GameObject* out = GameObject::Create(name + "Out", &go->transform());
    // The out point is on the near side, toward the player's start, so leaving does not put the
    // player inside the furniture.
    out->transform().SetLocalPosition({0.0f, 0.0f, -1.2f});
    hide->_hideInPoint = in;
    hide->_HideOutPoint = out;
    // The door is a child object, so its animator is found by searching the children. Without a
    // door there is no animator to find.
    if (withDoor) AnimatorOn(GameObject::Create(name + "Door", &go->transform()));
    return hide;
  }

  // Goes in the way a player does: look, let the probe find the place, then interact. The frame is
  // needed because the probe updates its target as frames run. A failed ASSERT returns from this
  // helper only, and the test body carries on.
  void Enter(game::HideComponent* hide) {
    LookAt(hide->transform().position());
    Frames(1);
    ASSERT_EQ(rig.probe->GetHideComponent(), hide);
    rig.controller->Interact();
  }

  game::HideComponent* locker = nullptr;
};

TEST_F(HidingTest, EnteringMovesThePlayerInAndTakesTheControlsAway) {
  Load([&] { locker = Furniture("KitchenLocker", HidenObjectName::Shelf, 0.0f, true); });
  rig.controller->FindLamp();
  // The lamp is lit beforehand so that going in has something to switch off.
  rig.controller->SwitchLampState();
  EXPECT_EQ(rig.screen->InteractSprite()->name, "Hide");
  std::vector<game::HideComponent*> hides;
  // Subscribed before entering, so the list must hold exactly one event, carrying the locker.
  rig.controller->OnHide.Subscribe([&](game::HideComponent* h) { hides.push_back(h); });
  Enter(locker);

  EXPECT_EQ(hides, std::vector<game::HideComponent*>{locker});
  EXPECT_EQ(rig.controller->HidenObject(), locker);
  EXPECT_TRUE(locker->HidedSome());
  EXPECT_TRUE(locker->GetComponent<engine::Collider>()->isTrigger()) << "the player stands inside it";
  EXPECT_NEAR(engine::Distance(rig.player->transform().position(), locker->HideInPoint()->position()), 0.0f, 1e-4f);
  EXPECT_FALSE(rig.mover->enabled());
  EXPECT_FALSE(rig.controller->LampActivated());
  EXPECT_TRUE(rig.rotate->IsLimited());
  EXPECT_FALSE(rig.moveStick->activeSelf());
  EXPECT_TRUE(locker->GetComponentInChildren<engine::Animator>()->GetBool("Hide")) << "the door closes";
  EXPECT_EQ(rig.audio->_audioSource3->clip(), rig.audio->_heartSound);
  EXPECT_TRUE(rig.audio->_audioSource3->isPlaying());
  // The leave button comes half a second after going in.
  EXPECT_FALSE(rig.interactButton->gameObject().activeSelf());
  // 31 frames are 0.52 s, just past the half second.
  Frames(31);
  EXPECT_EQ(rig.screen->InteractSprite()->name, "Leave");

  // While hidden, the view turns freely but the hiding place stays the target, and the lamp
  // button does nothing.
  LookAt(rig.player->transform().position() + Vector3{-5.0f, 0.0f, 0.0f});
  // The player now looks away from the locker, so a probe that went by the view alone would lose
  // it.
  Frames(2);
  EXPECT_EQ(rig.probe->GetHideComponent(), locker);
  rig.lampButton->onClick.Invoke();
  EXPECT_FALSE(rig.controller->LampActivated());
}

TEST_F(HidingTest, LeavingPutsThePlayerAtTheOutPointWithTheLampStillOff) {
  Load([&] { locker = Furniture("KitchenLocker", HidenObjectName::Shelf, 0.0f, true); });
  rig.controller->FindLamp();
  rig.controller->SwitchLampState();
  Enter(locker);
  // 40 frames are 0.67 s, enough for the leave button to appear.
  Frames(40);
  // Subscribed only after going in, so the list holds just the event of leaving.
  std::vector<game::HideComponent*> hides;
  rig.controller->OnHide.Subscribe([&](game::HideComponent* h) { hides.push_back(h); });
  // The same call that went in now leads out, because the player is hidden.
  rig.controller->Interact();

  EXPECT_EQ(hides, std::vector<game::HideComponent*>{nullptr}) << "after leaving, the event carries none";
  EXPECT_EQ(rig.controller->HidenObject(), nullptr);
  EXPECT_FALSE(locker->HidedSome());
  EXPECT_FALSE(locker->GetComponent<engine::Collider>()->isTrigger());
  EXPECT_NEAR(engine::Distance(rig.player->transform().position(), locker->HideOutPoint()->position()), 0.0f, 1e-4f);
  // The camera is back at its place 0.6 above the body's origin.
  EXPECT_NEAR(engine::Distance(rig.camera->transform().localPosition(), Vector3{0.0f, 0.6f, 0.0f}), 0.0f, 1e-5f);
  EXPECT_TRUE(rig.mover->enabled());
  EXPECT_FALSE(rig.rotate->IsLimited());
  EXPECT_TRUE(rig.moveStick->activeSelf());
  EXPECT_FALSE(rig.controller->LampActivated());
  EXPECT_FALSE(rig.audio->_audioSource3->isPlaying());
  EXPECT_FALSE(locker->GetComponentInChildren<engine::Animator>()->GetBool("Hide"));
  // One press of the lamp button switches the lamp again.
  rig.lampButton->onClick.Invoke();
  // If the lamp were still marked as on after leaving, this first press would turn it off instead.
  EXPECT_TRUE(rig.controller->LampActivated());
}

// This table has no door and so no animator; hiding must work without one in both directions.
TEST_F(HidingTest, AHidingPlaceWithoutAnimationStillHidesAndReleases) {
  game::HideComponent* table = nullptr;
  Load([&] { table = Furniture("KitchenTable", HidenObjectName::Table, 0.0f, false); });
  Enter(table);
  EXPECT_TRUE(table->HidedSome());
  Frames(40);
  rig.controller->Interact();
  EXPECT_FALSE(table->HidedSome());
  EXPECT_TRUE(rig.mover->enabled());
}

TEST_F(HidingTest, InvisibleManCountsTheKindsHiddenInOverRuns) {
  game::HideComponent* bed = nullptr;
  game::HideComponent* table = nullptr;
  Load([&] {
    bed = Furniture("Bed", HidenObjectName::Bad, -4.0f, false);
    locker = Furniture("Locker", HidenObjectName::Shelf, 0.0f, true);
    table = Furniture("Table", HidenObjectName::Table, 4.0f, false);
  });
  auto* achievements = game::AchievementsSystem::Instance();
  const auto progress = [&] { return achievements->GetAchiementProgress(game::Achievements::AchievementID::InvisibleMan); };
  std::vector<double> seen;
  // Calls the places directly, without probe or controller, since only the counting matters here.
  // The locker comes twice to show that a kind counts once: the progress goes 1, 2, 2.
  for (auto* place : {bed, locker, locker}) {
    place->Hide(rig.player->transform());
    seen.push_back(progress());
    place->UnHide();
  }
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 2}));
  // Each kind hidden in leaves its own key in the stored settings, which is how the count can last
  // from one run to the next. The table has not been used yet and has no key.
  EXPECT_TRUE(engine::Prefs::HasKey("Bad"));
  EXPECT_TRUE(engine::Prefs::HasKey("Shelf"));
  EXPECT_FALSE(engine::Prefs::HasKey("Table"));
  // The third kind completes the achievement.
  table->Hide(rig.player->transform());
  EXPECT_EQ(progress(), 3);
  EXPECT_TRUE(achievements->GetAchiementCompletness(game::Achievements::AchievementID::InvisibleMan));
}

TEST_F(HidingTest, WhileHiddenTheViewStaysLevelAndAfterwardsLooksFreelyAgain) {
  Load([&] { locker = Furniture("KitchenLocker", HidenObjectName::Shelf, 0.0f, true); });
  Enter(locker);
  const float yawBefore = rig.player->transform().localEulerAngles().y;
  engine::InputAxes::Set("Y", 10.0f);
  engine::InputAxes::Set("H", 10.0f);
  Frames(1);
  // The pitch stays at zero although the vertical axis was pushed. WrapAngle gives a signed angle,
  // so a slight upward tilt would read as a small negative number and not as nearly 360.
  EXPECT_NEAR(engine::Mathf::WrapAngle(rig.camera->transform().localEulerAngles().x), 0.0f, 1e-3f);
  EXPECT_NE(rig.player->transform().localEulerAngles().y, yawBefore) << "turning left and right stays free";
  // Waits out the half second before leaving is offered.
  Frames(40);
  rig.controller->Interact();
  // The axis is set again for the frame after leaving; upward pitch is negative.
  engine::InputAxes::Set("Y", 10.0f);
  Frames(1);
  EXPECT_LT(engine::Mathf::WrapAngle(rig.camera->transform().localEulerAngles().x), -0.1f) << "looking up again";
}

}  // namespace
