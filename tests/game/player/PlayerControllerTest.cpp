// The player controller and its probe: what comes into reach, what a press does, the lamp, the
// noise of a sprint and the death sequence.
#include <gtest/gtest.h>

#include "game/ui/ButtonPicture.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/ComplexityController.h"
#include "game/core/TuningTargets.h"
#include "game/progress/Keys.h"
#include "game/player/FearZone.h"
#include "game/quests/EventTrigger.h"
#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using namespace player_test;
using game::ItemType;

// An interactable that counts its uses; optionally jammed like a wedged door.
class Usable : public game::InvolveComponent {
 public:
  // jammed_ is fixed at construction, so a scene chooses a wedged door with
  // AddComponent<Usable>(true).
  explicit Usable(bool jammed = false) : jammed_(jammed) {}
  // The callback runs before Involve returns, so whatever the caller hangs on a finished use has
  // happened by the time Interact() comes back and can be checked without running a frame.
  void Involve(bool makeNoize, Callback callback) override {
    ++uses;
    noisy = makeNoize;
    if (callback) callback();
  }
  bool IsJammed() const override { return jammed_; }
  int uses = 0;
  bool noisy = false;

 private:
  bool jammed_;
};

// The rig's pointers are null until Load() has run, so a test calls Load() before it touches the
// rig or the helper below that reads it.
class PlayerControllerTest : public PlayerSceneTest {
 protected:
  // Makes a 0.3 m cube carrying a new Item of its own. Tests call it inside the builder given to
  // Load(), so the pick-up wakes together with the player.
  game::PickUpComponent* PickUpAt(const std::string& name, const Vector3& at, ItemType type) {
    GameObject* go = Box(name, at, {0.3f, 0.3f, 0.3f});
    return go->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(type));
  }
  // Folds two conditions into one string: an inactive button and a button without a sprite both
  // read as "(hidden)". That text is static because the function returns a reference, which must
  // outlive the call.
  const std::string& InteractImage() const {
    static const std::string none = "(hidden)";
    auto& sprite = rig.screen->InteractSprite();
    return rig.interactButton->gameObject().activeSelf() && sprite ? sprite->name : none;
  }
};

TEST_F(PlayerControllerTest, APickUpInReachIsTakenIntoTheFoundItems) {
  game::PickUpComponent* key = nullptr;
  // The builder runs inside Load(), so key is set by the time Load() returns.
  Load([&] { key = PickUpAt("BronzeKey", {0.0f, 1.0f, 1.5f}, ItemType::Key); });
  LookAt(key->transform().position());
  // The probe needs a frame to notice what the turned camera now points at; the tests below follow
  // each LookAt with a frame for the same reason.
  Frames(1);
  EXPECT_EQ(InteractImage(), "PickUp");

  std::vector<game::PickUpComponent*> picked;
  // Subscribed before the press, because the event is raised within Interact() and no frame runs
  // before the check.
  rig.controller->OnPickUp.Subscribe([&](game::PickUpComponent* p) { picked.push_back(p); });
  rig.controller->Interact();
  EXPECT_EQ(picked, std::vector<game::PickUpComponent*>{key});
  ASSERT_EQ(rig.probe->FoundItems().size(), 1u);
  // Compares with the pick-up's own item, so another key of the same type would not pass.
  EXPECT_EQ(rig.probe->FoundItems()[0], key->GetItem());
  EXPECT_EQ(rig.ui->InventoryCount(), 1);
  EXPECT_TRUE(engine::Log::Contains("Pick up: BronzeKey"));
  EXPECT_EQ(InteractImage(), "(hidden)");
  EXPECT_TRUE(rig.hands->_rightHand->gameObject().activeSelf());
  // Visible while its sound plays, gone 0.4 seconds later.
  Frames(12);
  EXPECT_TRUE(key->gameObject().activeSelf());
  // At 60 frames a second the first check comes at 12 frames, 0.2 seconds, and this one at 12 + 14
  // = 26 frames, about 0.43 seconds, just past the 0.4.
  Frames(14);
  EXPECT_FALSE(key->gameObject().activeSelf());
}

TEST_F(PlayerControllerTest, TheLampIsPickedUpButNeverCarriedAsAnItem) {
  game::PickUpComponent* lamp = nullptr;
  Load([&] { lamp = PickUpAt("LampPickUp", {0.0f, 1.0f, 1.5f}, ItemType::Lamp); });
  LookAt(lamp->transform().position());
  Frames(1);
  int raised = 0;
  rig.controller->OnPickUp.Subscribe([&](game::PickUpComponent*) { ++raised; });
  rig.controller->Interact();
  // The event fires for the lamp as for other pick-ups; what differs is that neither the probe's
  // items nor the inventory strip gains an entry.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(rig.probe->FoundItems().empty());
  EXPECT_EQ(rig.ui->InventoryCount(), 0);
}

TEST_F(PlayerControllerTest, ReachEndsAtTheInteractionDistanceAndWhenLookingAway) {
  game::PickUpComponent* near = nullptr;
  game::PickUpComponent* far = nullptr;
  Load([&] {
    // Measured from the player's axis, the front face of Near is at 1.9 - 0.15 = 1.75 metres and
    // that of Far at 3.0 - 0.15 = 2.85, so the two lie on either side of the reach.
    near = PickUpAt("Near", {0.0f, 1.6f, 1.9f}, ItemType::Tool);
    far = PickUpAt("Far", {3.0f, 1.6f, 0.0f}, ItemType::Tool);
  });
  // Normal difficulty: 2.1 metres of reach from the camera.
  EXPECT_FLOAT_EQ(rig.probe->DistanceForInteraction(), 2.1f);
  LookAt(near->transform().position());
  Frames(1);
  EXPECT_EQ(rig.probe->GetPickUpComponent(), near);
  int lost = 0;
  // Subscribed once Near is already the target, so the count covers just the turn away from it.
  rig.probe->OnInteractionLost.Subscribe([&] { ++lost; });
  LookAt(far->transform().position());
  Frames(1);
  EXPECT_EQ(rig.probe->GetPickUpComponent(), nullptr);
  EXPECT_FALSE(rig.probe->HaveInteractObject());
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(InteractImage(), "(hidden)");
}

TEST_F(PlayerControllerTest, AnInteractableIsFoundFromItsChildAndUsedWithItsItem) {
  Usable* door = nullptr;
  GameObject* handle = nullptr;
  game::PickUpComponent* key = nullptr;
  Load([&] {
    GameObject* leaf = GameObject::Create("OfficeDoor");
    door = leaf->AddComponent<Usable>();
    // The collider sits on this child while the Usable is on the parent, which has no collider.
    // The probe therefore has to climb from what it hits to find the component.
    handle = Box("Handle", {0.0f, 1.6f, 1.5f}, {0.2f, 0.2f, 0.2f}, &leaf->transform());
    // The key lies behind the player, so it cannot be the target while the view is on the handle.
    key = PickUpAt("OfficeKey", {0.0f, 1.6f, -1.5f}, ItemType::Key);
  });
  // Ties the door to this very item; until the player has it, a press must not reach Involve.
  door->Init(key->GetItem());
  LookAt(handle->transform().position());
  Frames(1);
  EXPECT_EQ(rig.probe->GetInvolveComponent(), door);
  EXPECT_EQ(InteractImage(), "Use");

  std::vector<game::SpriteAnimationController*> needed;
  int involved = 0;
  rig.probe->OnNeedRequired.Subscribe([&](game::SpriteAnimationController* p) { needed.push_back(p); });
  rig.controller->OnInvolve.Subscribe([&](game::InvolveComponent*) { ++involved; });
  // First press, without the key: the door is not used, the need is announced once and the locked
  // voice starts.
  rig.controller->Interact();
  EXPECT_EQ(door->uses, 0);
  EXPECT_EQ(needed.size(), 1u);
  EXPECT_TRUE(rig.audio->LockedVoices().InDelay()) << "the locked voice speaks";

  LookAt(key->transform().position());
  Frames(1);
  // Takes the key. The view then goes back to the handle, with a frame between, so that the third
  // press finds the door as its target again.
  rig.controller->Interact();
  LookAt(handle->transform().position());
  Frames(1);
  rig.controller->Interact();
  EXPECT_EQ(door->uses, 1);
  EXPECT_TRUE(door->noisy);
  // The counter was subscribed before the first press, so a total of one also proves that the
  // locked press raised no OnInvolve.
  EXPECT_EQ(involved, 1);
  EXPECT_TRUE(engine::Log::Contains("Involve: OfficeDoor"));
  // The key was used, the inventory strip no longer shows it; the probe keeps it.
  EXPECT_EQ(rig.ui->InventoryCount(), 0);
  EXPECT_EQ(rig.probe->FoundItems().size(), 1u);
}

TEST_F(PlayerControllerTest, AJammedDoorRaisesNoInvolveAndThePlayerSaysItIsStuck) {
  Usable* door = nullptr;
  // This box has a collider of its own and no item was set with Init, so being jammed is the one
  // thing that stops the use. The reply comes from the stuck voices, not the locked ones.
  Load([&] { door = Box("JammedDoor", {0.0f, 1.6f, 1.5f}, {1.0f, 2.0f, 0.1f})->AddComponent<Usable>(true); });
  LookAt(door->transform().position());
  Frames(1);
  int involved = 0;
  rig.controller->OnInvolve.Subscribe([&](game::InvolveComponent*) { ++involved; });
  rig.controller->Interact();
  EXPECT_EQ(involved, 0);
  EXPECT_TRUE(rig.audio->StuckVoices().InDelay());
}

TEST_F(PlayerControllerTest, FindingTheLampTwiceRaisesItsEventOnceAndShowsTheButtonEachTime) {
  Load();
  EXPECT_FALSE(rig.lampButton->gameObject().activeSelf()) << "the lamp button starts hidden";
  int found = 0;
  rig.controller->OnLampFound.Subscribe([&] { ++found; });
  rig.controller->FindLamp();
  // Hides the button by hand; otherwise it would still be visible from the first call and the last
  // check would prove nothing about the second.
  rig.lampButton->gameObject().SetActive(false);
  rig.controller->FindLamp();
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(rig.controller->LampFound);
  EXPECT_TRUE(rig.lampButton->gameObject().activeSelf());
}

TEST_F(PlayerControllerTest, FindingTheLampWithNobodyListeningLogsAndStillMarksIt) {
  Load();
  // No one has subscribed to OnLampFound, which is what leads to the error in the log. The missing
  // listener must not keep LampFound from being set.
  rig.controller->FindLamp();
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Lamp found action is null!"));
  EXPECT_TRUE(rig.controller->LampFound);
}

TEST_F(PlayerControllerTest, TheLampButtonSwitchesTheLampAndItsPicture) {
  Load();
  rig.controller->FindLamp();
  std::vector<bool> states;
  rig.controller->OnLampStateChanged.Subscribe([&](bool on) { states.push_back(on); });
  // Goes in through the HUD, as a press would, and is checked at both ends: the controller's state
  // and the picture on the button. The recorded states also show one event per press, in order.
  rig.screen->OnLampButton();
  EXPECT_TRUE(rig.controller->LampActivated());
  EXPECT_EQ(game::ButtonPicture(rig.lampButton)->sprite->name, "LampOn");
  rig.screen->OnLampButton();
  EXPECT_FALSE(rig.controller->LampActivated());
  EXPECT_EQ(game::ButtonPicture(rig.lampButton)->sprite->name, "LampOff");
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(PlayerControllerTest, AnEmptyLampShowsWhatItNeedsAndStaysOff) {
  game::SpriteAnimationController* needed = nullptr;
  Load([&] {
    needed = GameObject::Create("GasCanPicture")->AddComponent<game::SpriteAnimationController>();
    // The animation has a single picture, so the sprite shown can be checked by name whatever
    // moment the animation has reached.
    needed->Animations->push_back({"Gas", {NamedSprite("gas can")}, 30, 0.0f, true});
  });
  GameObject* necessary = &rig.screen->_necessary->gameObject();
  // With this state set, the switch below is refused: the lamp stays dark and the picture passed
  // here appears instead.
  rig.controller->LampGassState(true, needed);
  rig.controller->SwitchLampState();
  EXPECT_FALSE(rig.controller->LampActivated());
  EXPECT_TRUE(necessary->activeSelf());
  EXPECT_EQ(necessary->GetComponent<engine::Image>()->sprite->name, "gas can");
  // 1.5 seconds are 90 frames; 95 leave a small margin for the picture to go.
  Frames(95);
  EXPECT_FALSE(necessary->activeSelf()) << "the picture shows for 1.5 seconds";
}

TEST_F(PlayerControllerTest, ASprintIsHeardEveryFrameAndBreathingStartsAfterTwoSeconds) {
  Load();
  // Two frames to get the sprint going before the baseline is read, so that the next 60 frames are
  // all sprinting ones.
  Stick({0.0f, 1.0f}, 2);
  const int before = rig.screen->NoizePulses();
  Stick({0.0f, 1.0f}, 60);
  EXPECT_EQ(rig.screen->NoizePulses() - before, 60) << "one noise per frame at full deflection";
  EXPECT_EQ(engine::Device::vibrationCount(), 0u) << "a sprint does not vibrate";
  EXPECT_FALSE(rig.audio->_audioSource3->isPlaying());
  // The sprint has lasted 2 + 60 = 62 frames so far, about one second, and the breath is silent.
  // These 70 bring it to 132 frames, 2.2 seconds, past the two-second mark.
  Stick({0.0f, 1.0f}, 70);
  EXPECT_TRUE(rig.audio->_audioSource3->isPlaying());
  EXPECT_EQ(rig.audio->_audioSource3->clip(), rig.audio->_breathSound);

  // A deflection of 0.9 already counts as walking. The two frames let the sprint end before the
  // walking baseline is taken.
  Stick({0.0f, 0.9f}, 2);
  EXPECT_FALSE(rig.audio->Breathing());
  const int walking = rig.screen->NoizePulses();
  Stick({0.0f, 0.9f}, 30);
  EXPECT_EQ(rig.screen->NoizePulses(), walking) << "walking is silent";
}

TEST_F(PlayerControllerTest, ShortSprintsNeverStartTheBreath) {
  Load();
  for (int i = 0; i < 5; ++i) {
    // Each sprint lasts 100 frames, about 1.7 seconds, just short of the two needed. Together they
    // make 500 frames, so the breath would start if the sprint time added up across the pauses.
    Stick({0.0f, 1.0f}, 100);
    Stick({0.0f, 0.0f}, 10);
  }
  EXPECT_FALSE(rig.audio->_audioSource3->isPlaying());
}

TEST_F(PlayerControllerTest, NoiseOfTheWorldVibratesUnlessSwitchedOff) {
  Load();
  rig.controller->MakeNoize(true);
  EXPECT_EQ(engine::Device::vibrationCount(), 1u);
  // Written after the scene has loaded, so the option has to be looked up when the noise is made
  // and not just at start. It silences the phone alone: the second noise still pulses on the
  // screen.
  engine::Prefs::SetString(game::keys::Vibrate, game::keys::OptionOff);
  rig.controller->MakeNoize(true);
  EXPECT_EQ(engine::Device::vibrationCount(), 1u);
  EXPECT_EQ(rig.screen->NoizePulses(), 2);
}

struct DeathCase {
  const char* name;
  game::DeathType type;
  // Counted from the call to Death at 60 frames a second: 1 means practically at once, 60 means
  // after one second.
  int cameraDeathFrame;  // -1: no camera animation
  float eyeDelay;
};

// Joins the fixture with the parameter, so each row of the table below runs the whole sequence in
// a scene of its own.
class DeathSequence : public PlayerControllerTest, public testing::WithParamInterface<DeathCase> {};

TEST_P(DeathSequence, FreezesTheMoverSwitchesTheLampOffAndAnimatesTheCameraOnTime) {
  const DeathCase c = GetParam();
  Load();
  rig.controller->FindLamp();
  // The lamp is lit first; otherwise finding it off after the death would prove nothing.
  rig.controller->SwitchLampState();
  rig.controller->Death(c.type);
  EXPECT_FALSE(rig.mover->enabled());
  EXPECT_FALSE(rig.controller->LampActivated());
  EXPECT_EQ(engine::Device::vibrationCount(), 1u);
  EXPECT_TRUE(rig.ui->EyesClosed());
  EXPECT_TRUE(rig.ui->GameOverShown());
  EXPECT_FALSE(rig.screen->IsShown());
  auto* camera = rig.hands->_cameraAnimator.get();
  // The view falls to the floor when the camera's animator enters its "Dead" state.
  if (c.cameraDeathFrame < 0) {
    // Two seconds, twice the longest delay in the table, so a late camera animation would be
    // caught as well.
    Frames(120);
    EXPECT_FALSE(camera->IsInState("Dead"));
    return;
  }
  if (c.cameraDeathFrame > 1) {
    // Checks that the fall is not early. For FearStatue this runs 60 - 2 = 58 frames, with the
    // camera still standing; a value of 1 leaves no room for such a check.
    Frames(c.cameraDeathFrame - 2);
    EXPECT_FALSE(camera->IsInState("Dead"));
  }
  // Brings the total to 61 frames for FearStatue, which allows one frame on either side of the
  // expected one. The immediate cases get three frames.
  Frames(3);
  EXPECT_TRUE(camera->IsInState("Dead"));
}

INSTANTIATE_TEST_SUITE_P(Types, DeathSequence,
                         testing::Values(DeathCase{"Butcher", game::DeathType::Butcher, 1, 0.25f},
                                         DeathCase{"FearStatue", game::DeathType::FearStatue, 60, 1.25f},
                                         DeathCase{"Butcher_Bed", game::DeathType::Butcher_Bed, -1, 0.25f},
                                         DeathCase{"Butcher_Locker", game::DeathType::Butcher_Locker, 1, 0.25f}), CaseName());

TEST_F(PlayerControllerTest, DyingAfterTheEnemyHitATrapEarnsGoGoGo) {
  // The run without the trap comes first, so an achievement earned in the other run cannot leak
  // into it. Restart() separates the two.
  for (const bool trapHit : {false, true}) {
    Load();
    // Set after Load() and before the death, since the death is the moment at which the trap has
    // to count.
    if (trapHit) engine::Prefs::SetInt(game::keys::TrapHit, 1);
    rig.controller->Death(game::DeathType::Butcher);
    EXPECT_EQ(game::AchievementsSystem::Instance()->GetAchiementCompletness(game::Achievements::AchievementID::GoGoGo),
              trapHit);
    Restart();
  }
}

// However many deaths are under way, the player dies once: the first one decides the cause, and
// a later one (a fear zone's countdown begun before the blow) neither shakes the phone again nor
// starts the death sequence over.
TEST_F(PlayerControllerTest, ADeathEndsEveryPendingDeath) {
  game::FearZone* zone = nullptr;
  Load([&] {
    GameObject* go = Box("DarkCorner", {0.0f, 1.0f, 0.0f}, {4.0f, 3.0f, 4.0f});
    // Made a trigger so that the player, who starts at its centre, can stand inside it.
    go->GetComponent<engine::Collider>()->SetIsTrigger(true);
    zone = go->AddComponent<game::FearZone>();
  });
  // Gives the zone time to notice the player and begin its countdown; without a running countdown
  // the test would show nothing.
  Frames(2);
  ASSERT_TRUE(zone->CountdownRunning()) << "the player stands in the dark";
  rig.controller->Death(game::DeathType::Butcher);
  // Four seconds in which the zone's countdown must neither change the cause nor vibrate again.
  Frames(4 * 60);
  EXPECT_EQ(rig.controller->DeathCause(), game::DeathType::Butcher);
  EXPECT_EQ(engine::Device::vibrationCount(), 1u);
  // A second, direct call with another cause: the first cause stays and the vibration count
  // remains at one.
  rig.controller->Death(game::DeathType::Butcher_Locker);
  EXPECT_EQ(rig.controller->DeathCause(), game::DeathType::Butcher);
  EXPECT_EQ(engine::Device::vibrationCount(), 1u);
}

TEST_F(PlayerControllerTest, StoryTriggersAreReportedForThePlayerOnly) {
  game::EventTrigger* forPlayer = nullptr;
  Load([&] {
    // The two triggers span z from 2.5 to 3.5 and from 5.5 to 6.5. They do not overlap, and the
    // player starts outside both at z = 0.
    GameObject* a = Box("StairsTrigger", {0.0f, 1.0f, 3.0f}, {2.0f, 2.0f, 1.0f});
    a->GetComponent<engine::Collider>()->SetIsTrigger(true);
    forPlayer = a->AddComponent<game::EventTrigger>(game::TrackName::Player);
    GameObject* b = Box("EnemyTrigger", {0.0f, 1.0f, 6.0f}, {2.0f, 2.0f, 1.0f});
    b->GetComponent<engine::Collider>()->SetIsTrigger(true);
    b->AddComponent<game::EventTrigger>(game::TrackName::Enemy);
  });
  std::vector<std::string> seen;
  rig.controller->OnEventTriggerEnter.Subscribe([&](game::EventTrigger* t) { seen.push_back("enter " + t->gameObject().name()); });
  rig.controller->OnEventTriggerExit.Subscribe([&](game::EventTrigger* t) { seen.push_back("exit " + t->gameObject().name()); });
  rig.controller->TeleportToPoint(forPlayer->transform());
  Frames(2);
  // One move does two things: it leaves the stairs trigger, which must report an exit, and enters
  // the enemy's, which must report nothing.
  rig.player->transform().SetPosition({0.0f, 1.0f, 6.0f});
  Frames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter StairsTrigger", "exit StairsTrigger"}));
  EXPECT_TRUE(engine::Log::Contains("OnEventTriggerEnter StairsTrigger"));
}

}  // namespace

namespace {

using namespace player_test;

class PlayerTuning : public PlayerSceneTest {};

TEST_F(PlayerTuning, TheDifficultyAndTheTuningPanelReachTheMoverAndTheProbe) {
  // Set before Load(), so the difficulty is in place when the player is built and started.
  game::ComplexityController::SetComplexity(game::GameQuality::Hard);
  Load();
  EXPECT_FLOAT_EQ(rig.mover->speed(), game::HardGameComplexity::PlayerSpeed);
  EXPECT_FLOAT_EQ(rig.probe->DistanceForInteraction(), game::HardGameComplexity::PlayerInteractionDistance);
  game::IPlayerTuning* tuning = game::TuningTargets::Player();
  // The controller is itself the tuning target. The cast turns it into the interface pointer that
  // Player() returns, so both sides are compared as the same type.
  ASSERT_EQ(tuning, static_cast<game::IPlayerTuning*>(rig.controller));
  // The new values are checked without a frame in between, so both setters must pass them on at
  // once.
  tuning->ChangeSpeed(5.5f);
  tuning->ChangeInteractionDistance(3.0f);
  EXPECT_FLOAT_EQ(rig.mover->speed(), 5.5f);
  EXPECT_FLOAT_EQ(rig.probe->DistanceForInteraction(), 3.0f);
}

}  // namespace

namespace {

using namespace player_test;

class StickInput : public PlayerSceneTest {};

TEST_F(StickInput, TheStickDrivesTheMoverAndLettingGoStopsIt) {
  Load();
  Stick({0.0f, 0.5f}, 10);
  EXPECT_EQ(rig.mover->moveInput(), (engine::Vector2{0.0f, 0.5f}));
  // Stick() sets the axes anew before each of its frames; a frame without that counts as letting
  // go.
  Frames(1);
  EXPECT_EQ(rig.mover->moveInput(), (engine::Vector2{0.0f, 0.0f})) << "let go: the mover stops";
  // Without the stick, whatever else steers the mover keeps it.
  rig.mover->SetMoveInput({0.3f, 0.0f});
  // The zero is written when the stick is let go, not on each idle frame, or it would overwrite
  // the value just set.
  Frames(5);
  EXPECT_EQ(rig.mover->moveInput(), (engine::Vector2{0.3f, 0.0f}));
}

}  // namespace

namespace {

using namespace player_test;

class TapTest : public PlayerSceneTest {};

TEST_F(TapTest, TappingAPickUpTakesItWhereverTheViewLooks) {
  game::PickUpComponent* key = nullptr;
  Load([&] {
    // The key is 1.2 metres ahead and 1.2 to the side: about 1.7 metres away, within the 2.1 of
    // reach, but 45 degrees off the view.
    key = Box("SideKey", {1.2f, 1.6f, 1.2f}, {0.3f, 0.3f, 0.3f})
              ->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(ItemType::Key));
  });
  LookAt({0.0f, 1.6f, 10.0f});
  Frames(1);
  ASSERT_EQ(rig.probe->GetPickUpComponent(), nullptr);
  const Vector3 eye = rig.camera->transform().position();
  // Takes the origin and direction of a ray; the direction is the plain difference of two points,
  // not normalised. The tap is handled in the frame that follows.
  rig.probe->Tap(eye, key->transform().position() - eye);
  Frames(1);
  EXPECT_EQ(rig.probe->FoundItems().size(), 1u);
  EXPECT_TRUE(rig.hands->_rightHand->IsInState("PickUp")) << "the hand takes it";
  // A tap beyond the reach takes nothing.
  game::PickUpComponent* far = nullptr;
  // Roughly 8.5 metres away across the floor. It is added to a running scene, so it gets a frame
  // before it is tapped.
  GameObject* go = Box("FarKey", {6.0f, 1.6f, 6.0f}, {0.3f, 0.3f, 0.3f});
  far = go->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(ItemType::Key));
  Frames(1);
  rig.probe->Tap(eye, far->transform().position() - eye);
  Frames(1);
  EXPECT_EQ(rig.probe->FoundItems().size(), 1u);
}

// A tap counts in its own frame only: one the probe could not take then is not taken later.
TEST_F(TapTest, ATapThatCouldNotBeTakenIsForgotten) {
  // The steps are plain functions that receive the rig, because each pass of the loop loads a new
  // scene and so fills the rig with new pointers.
  struct Case {
    const char* what;
    void (*block)(Rig&);
    void (*unblock)(Rig&);
  };
  const Case cases[] = {
      {"controls off", [](Rig& r) { r.controller->DisableControls(); }, [](Rig& r) { r.controller->EnableControls(); }},
      {"hidden", [](Rig& r) { r.controller->Interact(); }, [](Rig& r) { r.controller->Interact(); }},
  };
  for (const Case& c : cases) {
    game::PickUpComponent* key = nullptr;
    game::HideComponent* bed = nullptr;
    Load([&] {
      key = Box("SideKey", {1.2f, 1.6f, 1.2f}, {0.3f, 0.3f, 0.3f})
                ->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(ItemType::Key));
      GameObject* go = Box("Bed", {0.0f, 0.3f, 1.5f}, {1.2f, 0.6f, 2.0f});
      bed = go->AddComponent<game::HideComponent>(game::HidenObjectName::Bad);
      GameObject* in = GameObject::Create("BedIn", &go->transform());
      GameObject* out = GameObject::Create("BedOut", &go->transform());
      // With the bed at (0, 0.3, 1.5) this comes to (0, 1, 0), the player's starting point. After
      // leaving the bed the player is again within reach of the key, so a replayed tap would
      // really take it.
      out->transform().SetLocalPosition({0.0f, 0.7f, -1.5f});
      bed->_hideInPoint = in;
      bed->_HideOutPoint = out;
    });
    LookAt(bed->transform().position());
    Frames(1);
    // The hidden case depends on this: Interact() gets the player into the bed only while the bed
    // is the target.
    ASSERT_EQ(rig.probe->GetHideComponent(), bed) << c.what;
    c.block(rig);
    Frames(1);
    // Read after the block, because hiding moves the camera and the ray must start from where the
    // eye is now.
    const Vector3 eye = rig.camera->transform().position();
    rig.probe->Tap(eye, key->transform().position() - eye);
    Frames(40);
    c.unblock(rig);
    // Leaves the same 40 frames after the release, so that a tap kept back would have time to show
    // up among the found items.
    Frames(40);
    EXPECT_TRUE(rig.probe->FoundItems().empty()) << c.what << ": the old tap was replayed";
    Restart();
  }
}

}  // namespace
