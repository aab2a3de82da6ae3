// The first-play hints on the HUD as the level builds them: which hint each of the player's first
// moves shows or hides, in order, what is shown only once, and the lamp and code-scrap hints that
// keep their own marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../player/PlayerScene.h"
#include "content/GameUi.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "game/progress/Keys.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteraction.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/InventoryUIController.h"
#include "game/ui/ItemDescriptionUIController.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveDoor.h"
#include "game/world/PickUpComponent.h"

namespace tutorial_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using player_test::Box;

// Plays the first-play hints by acting as the player in a small room and reading which hint
// objects are active on the HUD. Build places the things to use and ties a tutorial controller to
// the HUD and to the office door; the helpers then turn the view, interact or fire the control
// events. Two stored marks, one for the tutorial and one for the lamp hint, decide what is shown,
// so a test that needs them set writes them before Build. Hints that go away by themselves are
// checked by stepping just past their time.
game::PickUpComponent* Thing(const std::string& name, const Vector3& at) {
  GameObject* go = Box(name, at, {0.3f, 0.3f, 0.3f});
  return go->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(game::ItemType::Key));
}

game::InvolveDoor* Door(const std::string& name, const Vector3& at) {
  GameObject* go = Box(name, at, {0.2f, 1.8f, 1.0f});
  return player_test::HingedDoor(go);
}

// Both points are children of the bed and so move with it. The way out is set 1.2 to the side in
// the bed's own space, while the way in stays where it was created.
game::HideComponent* Bed(const Vector3& at) {
  GameObject* go = Box("Bed", at, {1.0f, 0.6f, 1.0f});
  auto* hide = go->AddComponent<game::HideComponent>(game::HidenObjectName::Bad);
  GameObject* in = GameObject::Create("BedIn", &go->transform());
  GameObject* out = GameObject::Create("BedOut", &go->transform());
  out->transform().SetLocalPosition({-1.2f, 0.0f, 0.0f});
  hide->_hideInPoint = in;
  hide->_HideOutPoint = out;
  return hide;
}

class TutorialTest : public player_test::PlayerSceneTest {
 protected:
  void SetUp() override {
    PlayerSceneTest::SetUp();
    // Without stored marks each test begins as a first play. A test about a later play sets its
    // marks after this and before Build.
    engine::Prefs::DeleteAll();
  }

  // Around the player: a key ahead, another to the right, a cupboard door to the left, the office
  // door behind, a bed ahead and to the right; nothing ahead and to the left.
  void Build(bool withLampHint = true) {
    // Everything is made inside the load step, where the rig's HUD is already there for the hints
    // to be built on.
    Load([this, withLampHint] {
      key = Thing("Key", {0.0f, 1.2f, 1.5f});
      spare = Thing("Spare", {1.5f, 1.2f, 0.0f});
      cupboard = Door("Cupboard", {-1.5f, 1.0f, 0.0f});
      officeDoor = Door("OfficeDoor", {0.0f, 1.0f, -1.5f});
      bed = Bed({1.3f, 0.3f, 1.3f});
      tutorial = GameObject::Create("Tutorial")->AddComponent<game::TutorialController>();
      content::BuildTutorialHints(*tutorial, *rig.ui);
      // Marks which door ends the tutorial when used; the cupboard is the same kind of door but
      // does not end it.
      tutorial->_involveDoor = engine::Ref<game::InvolveComponent>(officeDoor);
      // Cleared after the hints are built, since building them would otherwise leave the lamp hint
      // set.
      if (!withLampHint) tutorial->_helpLamp = {};
    });
  }

  // A hint that is not found fails the test here and then reads as hidden. A misspelt name
  // therefore cannot slip through an EXPECT_FALSE.
  bool Shown(const char* hint) const {
    engine::Transform* found = rig.screen->transform().Find(hint);
    EXPECT_NE(found, nullptr) << hint;
    return found && found->gameObject().activeSelf();
  }
  // Turning alone changes no hint; the frames let the reach check see the new target and the hint
  // follow it.
  void Look(const Vector3& at) {
    LookAt(at);
    Frames(2);
  }
  void LookAway() { Look({-20.0f, 1.2f, 20.0f}); }
  // Looks first because Interact works on what is in reach, not on a given object.
  void Use(const Vector3& at) {
    Look(at);
    rig.controller->Interact();
    Frames(1);
  }
  // Fires the stick's own drag event, so the tutorial hears it as it would a finger, with no touch
  // to simulate.
  void Move() { rig.screen->_moveControle->GetComponent<engine::Joystick>()->onDrag.Invoke(); }
  void Turn() { rig.screen->_rotateControle->GetComponent<engine::LookPad>()->onDrag.Invoke(); }
  void PressTasks() { rig.screen->_openTaskMangerButton->onClick.Invoke(); }

  // Filled by Build and null before it. The scene owns the objects, so after a restart Build has
  // to run again before these are used.
  game::TutorialController* tutorial = nullptr;
  game::PickUpComponent* key = nullptr;
  game::PickUpComponent* spare = nullptr;
  game::InvolveDoor* cupboard = nullptr;
  game::InvolveDoor* officeDoor = nullptr;
  game::HideComponent* bed = nullptr;
};

TEST_F(TutorialTest, ItStartsWhenTheOpeningSceneEndsAndLeadsFromMovingToTheJournal) {
  Build();
  EXPECT_FALSE(Shown("HintMove"));
  rig.ui->OnCatSceneEnd();
  EXPECT_TRUE(tutorial->Running());
  // The mark is written at the start, not at the end, so a tutorial left halfway still counts as
  // watched.
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(game::keys::WatchTutorial, 0.0f), 1.0f);
  EXPECT_TRUE(Shown("HintMove"));

  // The first move swaps the move hint for the look hint because the player has not turned yet.
  Move();
  EXPECT_FALSE(Shown("HintMove"));
  EXPECT_TRUE(Shown("HintLook")) << "not yet looked around";
  // Turning starts two waits: half a second until the journal hint appears and one second until
  // the look hint goes. Checks at 0.6 and 1.1 seconds fall just after each, and for a while both
  // hints are up together.
  Turn();
  EXPECT_TRUE(Shown("HintLook"));
  EXPECT_FALSE(Shown("HintJournal"));
  Seconds(0.6f);
  EXPECT_TRUE(Shown("HintJournal")) << "half a second after looking around";
  Seconds(0.5f);
  EXPECT_FALSE(Shown("HintLook")) << "the look hint stays for a second";
  Turn();
  EXPECT_FALSE(Shown("HintLook")) << "looking again is no longer heard";
  Move();
  EXPECT_FALSE(Shown("HintLook")) << "moving after looking around only hides the move hint";
  EXPECT_TRUE(Shown("HintJournal"));
  PressTasks();
  EXPECT_FALSE(Shown("HintJournal"));

  // A second cut-scene end (the next awakening) does not start it over.
  rig.ui->OnCatSceneEnd();
  EXPECT_FALSE(Shown("HintMove"));
}

TEST_F(TutorialTest, LookingAroundBeforeMovingShowsNeitherTheLookNorTheJournalHint) {
  Build();
  tutorial->StartTutorial();
  // A turn made before any move uses up the look step: no hint follows it, and neither later moves
  // nor later turns bring one back.
  Turn();
  Seconds(1.0f);
  EXPECT_FALSE(Shown("HintLook"));
  EXPECT_FALSE(Shown("HintJournal"));
  EXPECT_TRUE(Shown("HintMove"));
  // Repeated because the first move alone would not show that later ones leave the look hint off
  // as well.
  for (int i = 0; i < 3; ++i) {
    Move();
    EXPECT_FALSE(Shown("HintMove"));
    EXPECT_FALSE(Shown("HintLook"));
  }
  Turn();
  Seconds(1.0f);
  EXPECT_FALSE(Shown("HintLook")) << "the look pad's handler is gone";
  EXPECT_FALSE(Shown("HintJournal"));
}

TEST_F(TutorialTest, WhatIsInReachShowsItsHintUntilItHasBeenDoneOnce) {
  Build();
  tutorial->StartTutorial();
  Look(key->transform().position());
  EXPECT_TRUE(Shown("HintTake"));
  LookAway();
  EXPECT_FALSE(Shown("HintTake")) << "hidden when out of reach";

  // Taking the key ends the take hint for good and brings up the item hint, which stays until a
  // description is opened.
  Use(key->transform().position());
  EXPECT_FALSE(Shown("HintTake"));
  EXPECT_TRUE(Shown("HintItem"));
  // Opens the description through the inventory directly, without pressing through its screens.
  rig.ui->_inventoryUIController->ShownItemDescription(key->GetItem());
  EXPECT_FALSE(Shown("HintItem")) << "the thing has been looked at";
  rig.ui->_inventoryUIController->_itemDescriptionUIController->Cancel();
  Look(spare->transform().position());
  EXPECT_FALSE(Shown("HintTake")) << "taking is known";
  Use(spare->transform().position());
  EXPECT_FALSE(Shown("HintItem")) << "only the first thing taken";

  Look(cupboard->transform().position());
  EXPECT_TRUE(Shown("HintUse"));
  // The first use does two things at once: it retires the use hint and starts the noise hint's two
  // and a half seconds.
  Use(cupboard->transform().position());
  EXPECT_FALSE(Shown("HintUse"));
  EXPECT_TRUE(Shown("HintNoise"));
  Seconds(2.6f);
  EXPECT_FALSE(Shown("HintNoise")) << "two and a half seconds";
  Use(cupboard->transform().position());
  EXPECT_FALSE(Shown("HintNoise")) << "only the first use";
  EXPECT_FALSE(Shown("HintUse"));

  Look(bed->transform().position());
  EXPECT_TRUE(Shown("HintHide"));
  // Hiding follows the same pattern as using a door: the hint for the action goes, and a timed one
  // about being hidden takes its place.
  Use(bed->transform().position());
  EXPECT_FALSE(Shown("HintHide"));
  EXPECT_TRUE(Shown("HintHidden"));
  Seconds(3.6f);
  EXPECT_FALSE(Shown("HintHidden"));
  // Having done all of this does not finish the tutorial.
  EXPECT_TRUE(tutorial->Running());
}

TEST_F(TutorialTest, UsingTheOfficeDoorEndsItButTheJournalButtonStillHidesItsHint) {
  Build();
  tutorial->StartTutorial();
  Use(key->transform().position());
  ASSERT_TRUE(Shown("HintItem"));
  // One use both ends the tutorial and counts as the first use of a door. The item hint is taken
  // down, yet the noise hint still comes up.
  Use(officeDoor->transform().position());
  EXPECT_FALSE(tutorial->Running());
  EXPECT_FALSE(Shown("HintItem"));
  EXPECT_TRUE(Shown("HintNoise")) << "the office door is the first thing used";

  Look(bed->transform().position());
  EXPECT_FALSE(Shown("HintHide")) << "over: nothing in reach is hinted";
  Use(bed->transform().position());
  EXPECT_FALSE(Shown("HintHidden"));
  // The move hint has been up since the start. Ending the tutorial does not take it down, and the
  // stick no longer can.
  Move();
  EXPECT_TRUE(Shown("HintMove")) << "the stick is no longer heard";
  // The journal hint was never reached in this run, so it is turned on by hand to give the button
  // something to hide.
  rig.screen->transform().Find("HintJournal")->gameObject().SetActive(true);
  PressTasks();
  EXPECT_FALSE(Shown("HintJournal"));
}

TEST_F(TutorialTest, AfterAnEarlierPlayOnlyTheLampAndTheFirstScrapAreHinted) {
  // Set before Build, so the end of the opening scene finds the tutorial already watched and does
  // not start it.
  engine::Prefs::SetFloat(game::keys::WatchTutorial, 1.0f);
  Build();
  rig.ui->OnCatSceneEnd();
  EXPECT_FALSE(tutorial->Running());
  EXPECT_FALSE(Shown("HintMove"));
  Look(key->transform().position());
  EXPECT_FALSE(Shown("HintTake"));

  // The lamp hint works without the tutorial running, and its mark is stored as soon as it is
  // shown, not when its time is up.
  rig.controller->FindLamp();
  EXPECT_TRUE(Shown("HintLamp"));
  EXPECT_EQ(engine::Prefs::GetString(game::keys::LampHelpDone, ""), "True");
  Seconds(4.1f);
  EXPECT_FALSE(Shown("HintLamp"));

  auto& parts = rig.controller->OnCodePartFound;
  // Counted before the first scrap. After two finds the list is one shorter, which shows that the
  // tutorial took its own listener off and left the others.
  const std::size_t listeners = parts.size();
  rig.controller->CodePartFound();
  EXPECT_TRUE(Shown("HintCodePart"));
  Seconds(4.1f);
  EXPECT_FALSE(Shown("HintCodePart"));
  rig.controller->CodePartFound();
  EXPECT_FALSE(Shown("HintCodePart")) << "the second scrap shows nothing";
  EXPECT_EQ(parts.size(), listeners - 1) << "and the third does not reach the tutorial";

  // The next load of the level: the lamp hint is done for good, the scrap hint shows again.
  Restart();
  // Both marks are written again, so this load starts from a known state whatever the restart did
  // to the settings.
  engine::Prefs::SetFloat(game::keys::WatchTutorial, 1.0f);
  engine::Prefs::SetString(game::keys::LampHelpDone, "True");
  Build();
  rig.controller->FindLamp();
  EXPECT_FALSE(Shown("HintLamp"));
  // The scrap hint is remembered only by the running tutorial controller, so a newly built one
  // shows it again.
  rig.controller->CodePartFound();
  EXPECT_TRUE(Shown("HintCodePart"));
}

TEST_F(TutorialTest, ALevelWithoutALampHintSaysSo) {
  Build(/*withLampHint=*/false);
  // Empties the recent log, so the message found below must come from FindLamp and not from
  // building the level.
  engine::Log::ClearRecent();
  rig.controller->FindLamp();
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Lamp tutorial object is null. Error!"));
  // The mark is stored even though there was no hint to show.
  EXPECT_EQ(engine::Prefs::GetString(game::keys::LampHelpDone, ""), "True");
}

}  // namespace
}  // namespace tutorial_test
