/*
 * Exercises MonoHelper, which looks up an object's animator, audio, animation and collider in Init
 * and then forwards calls to whatever it found. Most tests add components to the door first, call
 * Init, then act through the helper and read the result off the components. Components added later
 * are seen only after another Init. Delay is driven by stepping frames under a changed time scale,
 * and MakeNoize is observed through the PlayerNoize event.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/MonoHelper.h"
#include "game/core/PlayerNoize.h"
#include "tests/support/StoredSettingsFixture.h"

using namespace game;

namespace {

// Owns the routines a test starts.
class Owner : public engine::Component {};

class MonoHelperTest : public testing_support::StoredSettingsTest {
 protected:
  // The base set-up runs first, because the objects created below need its engine.
  void SetUp() override {
    StoredSettingsTest::SetUp();
    door = engine::GameObject::Create("Door");
    // A child of the door, so parts placed here can be reached only by the search through
    // children.
    leaf = engine::GameObject::Create("Leaf", &door->transform());
    controller = std::make_shared<engine::AnimatorController>();
    // Open is a trigger and Locked a bool, matching the two named forms of PlayAnimation used
    // below.
    controller->AddTrigger("Open");
    controller->AddBool("Locked");
  }
  engine::GameObject* door = nullptr;
  engine::GameObject* leaf = nullptr;
  std::shared_ptr<engine::AnimatorController> controller;
};

TEST_F(MonoHelperTest, InitTakesPartsFromTheObjectElseFromAChild) {
  // Animator, audio source and animation sit on the child while the collider sits on the door, so
  // one Init covers both the fallback and the direct find.
  auto* childAnimator = leaf->AddComponent<engine::Animator>(controller);
  auto* childSource = leaf->AddComponent<engine::AudioSource>();
  auto* childClips = leaf->AddComponent<engine::Animation>();
  auto* collider = door->AddComponent<engine::BoxCollider>();
  MonoHelper helper;
  helper.Init(*door);
  EXPECT_EQ(helper._animator.get(), childAnimator);
  EXPECT_EQ(helper._audioSource.get(), childSource);
  EXPECT_TRUE(helper._audioSources.empty()) << "only the object's own sources are listed";
  EXPECT_EQ(helper._animation.get(), childClips);
  // Init also switches off automatic play on the animation it finds, so clips start only on
  // request.
  EXPECT_FALSE(childClips->playAutomatically);
  EXPECT_EQ(helper._collider.get(), collider);

  // The child's parts are still in place, so the second Init shows that the object's own parts win
  // over them.
  auto* ownAnimator = door->AddComponent<engine::Animator>(controller);
  auto* ownSource = door->AddComponent<engine::AudioSource>();
  auto* secondSource = door->AddComponent<engine::AudioSource>();
  helper.Init(*door);
  EXPECT_EQ(helper._animator.get(), ownAnimator);
  EXPECT_EQ(helper._audioSource.get(), ownSource);
  ASSERT_EQ(helper._audioSources.size(), 2u);
  EXPECT_EQ(helper._audioSources[1].get(), secondSource);
}

// Passes when none of the calls crashes: every part is missing after Init, and each method has to
// tolerate that.
TEST_F(MonoHelperTest, EverythingIsANoOpOnABareObject) {
  MonoHelper helper;
  helper.Init(*door);
  helper.PlayAudio(engine::AudioClip::Silent("creak", 1.0f));
  helper.PlayOneShotAudio(engine::AudioClip::Silent("creak", 1.0f));
  helper.PlayAudios();
  helper.StopAudio();
  helper.StopAudios();
  helper.ColliderEnable(false);
  helper.PlayAnimation(std::make_shared<engine::AnimationClip>("swing", 1.0f));
  helper.PlayAnimation("Open");
  helper.PlayAnimation("Locked", true);
  EXPECT_FALSE(helper._audioSource);
  EXPECT_FALSE(helper._animator);
}

TEST_F(MonoHelperTest, SoundsReplaceOrKeepTheClip) {
  auto* source = door->AddComponent<engine::AudioSource>();
  const auto hum = engine::AudioClip::Silent("hum", 2.0f);
  const auto creak = engine::AudioClip::Silent("creak", 0.5f);
  // Gives the source a clip of its own, which the call without an argument needs in order to have
  // something to play.
  source->SetClip(hum);
  MonoHelper helper;
  helper.Init(*door);

  helper.PlayOneShotAudio(nullptr);
  EXPECT_FALSE(source->isPlaying()) << "a one-shot without a clip does nothing";
  helper.PlayAudio();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip(), hum) << "no clip: the current one plays again";
  helper.PlayOneShotAudio(creak);
  // A one-shot is counted on the source but leaves its assigned clip alone; PlayAudio with a clip,
  // just below, replaces it.
  EXPECT_EQ(source->oneShotCount(), 1);
  EXPECT_EQ(source->clip(), hum);
  helper.PlayAudio(creak);
  EXPECT_EQ(source->clip(), creak);
  helper.StopAudio();
  EXPECT_FALSE(source->isPlaying());

  auto* second = door->AddComponent<engine::AudioSource>();
  second->SetClip(hum);
  // The list of sources is filled by Init, so the second source joins PlayAudios only after this
  // call.
  helper.Init(*door);
  helper.PlayAudios();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  helper.StopAudios();
  EXPECT_FALSE(second->isPlaying());
}

TEST_F(MonoHelperTest, ColliderAndAnimations) {
  auto* collider = door->AddComponent<engine::BoxCollider>();
  auto* animator = door->AddComponent<engine::Animator>(controller);
  auto* clips = door->AddComponent<engine::Animation>();
  MonoHelper helper;
  helper.Init(*door);

  helper.ColliderEnable(false);
  EXPECT_FALSE(collider->enabled());
  helper.ColliderEnable(true);
  EXPECT_TRUE(collider->enabled());

  // The form with a value sets the bool parameter; the form with the name alone fires a trigger.
  helper.PlayAnimation("Locked", true);
  EXPECT_TRUE(animator->GetBool("Locked"));
  helper.PlayAnimation("Open");
  EXPECT_TRUE(animator->IsTriggerSet("Open"));

  const auto swing = std::make_shared<engine::AnimationClip>("swing", 1.0f);
  // A clip goes to the Animation component, not to the Animator: it becomes the current clip and
  // starts playing.
  helper.PlayAnimation(swing);
  EXPECT_EQ(clips->clip(), swing);
  EXPECT_TRUE(clips->IsPlaying());
}

TEST_F(MonoHelperTest, DelayCountsGameTime) {
  auto* owner = door->AddComponent<Owner>();
  int calls = 0;
  owner->StartRoutine(MonoHelper::Delay([&] { ++calls; }, 1.0f));
  // With the scale at 0, game time stands still however many frames run, so 120 frames add nothing
  // to the delay.
  engine::Time::SetTimeScale(0.0f);
  Frames(120);
  EXPECT_EQ(calls, 0) << "a stopped clock holds the delay";
  engine::Time::SetTimeScale(1.0f);
  // The one-second delay is still pending after 30 running frames and has fired by 70, which
  // leaves room for rounding in the frame step.
  Frames(30);
  EXPECT_EQ(calls, 0);
  Frames(40);
  EXPECT_EQ(calls, 1);
  Frames(120);
  EXPECT_EQ(calls, 1) << "once only";
}

TEST_F(MonoHelperTest, MakeNoizeAsksThePlayer) {
  int noises = 0;
  // Counts only events that carry true, so an event with false would leave the count at 0 and fail
  // the check.
  PlayerNoize::OnMakeNoize().Subscribe([&](bool noize) { noises += noize ? 1 : 0; });
  MonoHelper helper;
  helper.Init(*door);
  helper.MakeNoize();
  EXPECT_EQ(noises, 1);
}

}  // namespace
