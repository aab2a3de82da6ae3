// The interactables the player uses rather than takes: permission, what each member does when
// used, and when it goes away.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/graphics/BreakableGlass.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavDoorway.h"
#include "engine/physics/Collider.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveBook.h"
#include "game/world/InvolveButton.h"
#include "game/world/InvolveGlassObstacle.h"
#include "game/world/InvolveObstacle.h"
#include "game/world/InvolveParticle.h"
#include "game/world/InvolveStump.h"
#include "game/world/InvolveTotem.h"
#include "game/world/InvolveTrap.h"
#include "game/world/Note.h"
#include "tests/game/world/WorldScene.h"

namespace world_test {
namespace {

using game::ItemPtr;

// Uses each kind of interactable once or twice and checks what it did: events raised, noise made,
// collider and animator state, and whether its object still exists. The Add helper attaches a
// component and counts its OnInvolved event in a counter shared by the test, while components that
// need fields before waking are added by hand between the deferred-awake calls. Effects that come
// at once are checked straight after Involve, and delayed ones after Frames, at sixty frames a
// second. Objects expected to disappear are watched through an engine::Ref, since a raw pointer
// must not be used after they go.
class InteractablesTest : public WorldTest {
 protected:
  // Subscribes after the component has been added, so only later events count. All components
  // added in one test share the counter; a test with two of them sees their sum.
  template <class T>
  T* Add(GameObject* go) {
    T* c = go->AddComponent<T>();
    c->OnInvolved.Subscribe([this] { ++involved; });
    return c;
  }
  // The collider is dereferenced without a check, so the object must have one, as the props here
  // do.
  static bool Collides(GameObject* go) { return go->GetComponent<engine::Collider>()->enabled(); }

  int involved = 0;
};

TEST_F(InteractablesTest, AnObstacleWaitsForItsToolThenGoesAfterItsDelay) {
  GameObject* boards = Prop("Boards");
  // The doorway is a child and exists before the obstacle is added. Nothing hands it over; the
  // obstacle closes the passage by itself.
  GameObject* doorway = GameObject::Create("Doorway", &boards->transform());
  auto* passage = doorway->AddComponent<engine::NavDoorway>();
  auto* obstacle = Add<game::InvolveObstacle>(boards);
  EXPECT_FALSE(passage->passable()) << "a standing obstacle closes its doorway to paths";

  auto crowbar = std::make_shared<game::Item>(game::ItemType::Tool);
  // Giving an item to Init takes the permission away until that same item is presented.
  obstacle->Init(crowbar);
  obstacle->Involve(true, nullptr);
  EXPECT_EQ(involved, 0) << "no permission: nothing at all";
  EXPECT_EQ(noises, 0);
  EXPECT_TRUE(Collides(boards));

  auto other = std::make_shared<game::Item>(game::ItemType::Tool);
  EXPECT_FALSE(obstacle->GetInvolvePermission(other)) << "an equal-looking item is not the item";
  ASSERT_TRUE(obstacle->GetInvolvePermission(crowbar));
  int called = 0;
  // No frame runs before the checks, so callback, event, noise, trigger and cleared collider all
  // happen inside this call; only the removal of the object is delayed.
  obstacle->Involve(true, [&] { ++called; });
  EXPECT_EQ(involved, 1);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(noises, 1);
  EXPECT_TRUE(boards->GetComponent<engine::Animator>()->IsTriggerSet("Destroy"));
  EXPECT_FALSE(Collides(boards));
  EXPECT_TRUE(passage->passable()) << "cleared: the enemy may walk through at once";

  engine::Ref<GameObject> ref(boards);
  // 30 frames are 0.5 s and the 40 after them bring it to about 1.17 s, so the two checks lie on
  // either side of the one-second delay.
  Frames(30);
  EXPECT_TRUE(ref.alive()) << "still falling apart";
  Frames(40);
  EXPECT_FALSE(ref.alive()) << "gone one second after";
}

TEST_F(InteractablesTest, ReInitialisingGivesANewIdentifier) {
  auto* obstacle = Add<game::InvolveObstacle>(Prop("Rubble"));
  // Kept as a copy to compare with after Init; an identifier saved earlier no longer matches the
  // obstacle once Init has run.
  const std::string first = obstacle->Identificator();
  obstacle->Init(std::make_shared<game::Item>(game::ItemType::Tool));
  EXPECT_NE(obstacle->Identificator(), first);
  EXPECT_FALSE(obstacle->HaveInvolvePermission());
  obstacle->Init();
  EXPECT_TRUE(obstacle->HaveInvolvePermission()) << "an Init without an item makes it usable again";
}

TEST_F(InteractablesTest, StumpAndTrapActWithoutPermission) {
  GameObject* web = Prop("Cobweb");
  auto* stump = Add<game::InvolveStump>(web);
  // Requiring an item withholds permission, so whatever Involve does next happens in spite of
  // that.
  stump->Init(std::make_shared<game::Item>(game::ItemType::Tool));
  int called = 0;
  stump->Involve(true, [&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(involved, 0) << "a stump raises no event";
  engine::Ref<GameObject> webRef(web);
  // The stump is removed without an animation delay, so a single frame is enough.
  Frames(1);
  EXPECT_FALSE(webRef.alive());

  GameObject* trapObject = Prop("Trap");
  auto* trap = Add<game::InvolveTrap>(trapObject);
  trap->Init(std::make_shared<game::Item>(game::ItemType::Tool));
  trap->Involve(true, [&] { ++called; });
  // The callback counter runs on from the stump, so 2 means once for each. The event counter is
  // only 1, because the trap alone raises the event.
  EXPECT_EQ(called, 2);
  EXPECT_EQ(involved, 1);
  EXPECT_TRUE(trapObject->GetComponent<engine::Animator>()->IsTriggerSet("Close"));
  EXPECT_FALSE(Collides(trapObject));
}

TEST_F(InteractablesTest, GlassShattersIntoFallingPiecesAndIsGoneTwoSecondsLater) {
  GameObject* pane = Prop("Window");
  // The pane has its renderer and box mesh before the breakable glass is added to it.
  pane->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({1.0f, 1.2f, 0.02f}), nullptr);
  auto* glass = pane->AddComponent<engine::BreakableGlass>();
  auto* window = Add<game::InvolveGlassObstacle>(pane);
  window->Involve(true, nullptr);
  EXPECT_TRUE(glass->shattered());
  EXPECT_EQ(glass->shardCount(), static_cast<std::size_t>(glass->shards));
  EXPECT_FALSE(pane->GetComponent<engine::MeshRenderer>()->enabled()) << "the pane itself is no longer drawn";
  EXPECT_EQ(noises, 1);
  EXPECT_EQ(involved, 1);

  // Asserted rather than expected, because the next line reads child 0. The pieces hang under the
  // pane.
  ASSERT_GT(pane->transform().childCount(), 0u);
  GameObject* shard = &pane->transform().GetChild(0)->gameObject();
  const float startY = shard->transform().position().y;
  // Free fall at 9.81 covers about 1.2 units in half a second, so a required drop of 0.3 is a
  // loose bound.
  Frames(30);
  EXPECT_LT(shard->transform().position().y, startY - 0.3f) << "pieces fall";
  engine::Ref<GameObject> ref(pane);
  // With the 30 frames above this makes 125, about 2.08 s, just past the two seconds. The shard
  // pointer must not be used from here on, since the pieces are children of the pane.
  Frames(95);
  EXPECT_FALSE(ref.alive());
}

TEST_F(InteractablesTest, AParticleEffectPutsOutQuietlyAndCleansUp) {
  GameObject* fire = Prop("Fire");
  GameObject* steam = GameObject::Create("Steam");
  steam->SetActive(false);
  auto* particle = Add<game::InvolveParticle>(fire);
  particle->_particleSystem = engine::Ref<GameObject>(steam);
  // Makes the burning object go along with the effect; both are checked at the end.
  particle->_destroySelf = true;
  particle->_audio = Clip("Hiss");
  particle->Involve(true, nullptr);
  EXPECT_TRUE(steam->activeSelf());
  EXPECT_EQ(noises, 0) << "never makes the player's noise";
  EXPECT_EQ(involved, 1);
  // The hiss plays on the object's own audio source, which is separate from the noise counted
  // above.
  EXPECT_EQ(fire->GetComponent<engine::AudioSource>()->oneShotCount(), 1);
  engine::Ref<GameObject> fireRef(fire), steamRef(steam);
  // 70 frames are about 1.17 s, by which time both objects have been removed.
  Frames(70);
  EXPECT_FALSE(steamRef.alive());
  EXPECT_FALSE(fireRef.alive());
}

TEST_F(InteractablesTest, ATotemShowsWhatIsPlacedOnIt) {
  GameObject* plinth = Prop("Plinth");
  GameObject* statue = GameObject::Create("PlacedStatue");
  engine().BeginDeferredAwake();
  auto* totem = plinth->AddComponent<game::InvolveTotem>();
  // Must be set before the totem wakes, since waking is what hides the statue.
  totem->_totem = engine::Ref<GameObject>(statue);
  engine().EndDeferredAwake();
  EXPECT_FALSE(statue->activeSelf()) << "hidden until used";
  totem->Involve(true, nullptr);
  EXPECT_TRUE(statue->activeSelf());
}

TEST_F(InteractablesTest, AButtonRaisesItsClickOnly) {
  auto* button = Add<game::InvolveButton>(Prop("Switch"));
  int clicks = 0;
  button->OnClick.Subscribe([&] { ++clicks; });
  button->Involve(true, nullptr);
  EXPECT_EQ(clicks, 1);
  // Add has subscribed to OnInvolved, so zero here shows that the button does not raise the common
  // event beside its own.
  EXPECT_EQ(involved, 0);
  EXPECT_EQ(noises, 0);
}

TEST_F(InteractablesTest, ABookOpensTheReaderAndCountsSevenReadings) {
  auto* controller = MakeUi();
  GameObject* shelf = Prop("Diary");
  auto* book = Add<game::InvolveBook>(shelf);
  book->_animationTrigger = "Reading";
  // Half a second is 30 frames, so the 40 frames waited below reach past it.
  book->_involveCallbackDelay = 0.5f;
  book->_book._leftPageEn = "Day one";
  auto* animator = shelf->GetComponent<engine::Animator>();

  book->Involve(true, nullptr);
  EXPECT_TRUE(animator->GetBool("Reading"));
  EXPECT_FALSE(Collides(shelf));
  EXPECT_EQ(controller->BookShown(), nullptr) << "the reader waits for the book to open";
  Frames(40);
  // Compared by address: the reader shows the book component's own pages, not a copy.
  ASSERT_EQ(controller->BookShown(), &book->_book);
  // Closing the reader reaches back to the book, which clears its animator flag and turns its
  // collider on again.
  controller->HideBook();
  EXPECT_FALSE(animator->GetBool("Reading"));
  EXPECT_TRUE(Collides(shelf)) << "it can be read again";
  EXPECT_EQ(engine::Prefs::GetInt("Book-"), 1);
  auto* achievements = game::AchievementsSystem::Instance();
  EXPECT_TRUE(achievements->GetAchiementCompletness(game::Achievements::AchievementID::Literatemonster));
  EXPECT_EQ(achievements->GetAchiementProgress(game::Achievements::AchievementID::Pinkerton), 1.0);

  // The stored count is written directly instead of reading seven times. The achievement does not
  // follow it, so its progress is still 1.0 from the one real reading.
  engine::Prefs::SetInt("Book-", 7);
  book->Involve(true, nullptr);
  EXPECT_EQ(engine::Prefs::GetInt("Book-"), 7) << "the eighth reading changes nothing stored";
  EXPECT_EQ(achievements->GetAchiementProgress(game::Achievements::AchievementID::Pinkerton), 1.0);
}

TEST_F(InteractablesTest, ANoteShowsItsTextAndPassesChangesToItsSurface) {
  auto* controller = MakeUi();
  GameObject* paper = Prop("Note");
  // The text surface is only a child of the note, which finds it without being told.
  auto* surface = GameObject::Create("Surface", &paper->transform())->AddComponent<engine::Text>();
  engine().BeginDeferredAwake();
  auto* note = paper->AddComponent<game::Note>();
  // LocalizatedText takes Russian first and English second; the checks expect the English text.
  note->text = game::LocalizatedText("Привет", "Hello");
  engine().EndDeferredAwake();
  EXPECT_EQ(surface->text, "Hello") << "the initial text is written when the note is created";
  int uses = 0;
  note->onUse.Subscribe([&] { ++uses; });
  // The new text replaces the old one both on the paper and in what the note shows when used.
  note->SetText(game::LocalizatedText("Код 123", "Code 123"));
  EXPECT_EQ(surface->text, "Code 123");
  note->Involve(true, nullptr);
  EXPECT_EQ(uses, 1);
  EXPECT_EQ(controller->NoteShown(), "Code 123");
}

}  // namespace
}  // namespace world_test
