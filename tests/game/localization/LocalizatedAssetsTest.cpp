/*
 * Checks the two kinds of asset that depend on the language. An audio pair looks the language up
 * at each read, so a change shows at once, while the sprite animation copies it into its
 * animator's "En" flag when it is enabled and keeps that until it is next shown. The tests switch
 * the language through the shared Localization instance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/localization/LocalizatedAudio.h"
#include "game/localization/LocalizationSpriteAnimation.h"
#include "game/localization/Localization.h"
#include "tests/support/StoredSettingsFixture.h"

using namespace game;

namespace {

class LocalizatedAssetsTest : public testing_support::StoredSettingsTest {};

TEST_F(LocalizatedAssetsTest, AudioPicksTheClipOfTheCurrentLanguage) {
  const auto ru = engine::AudioClip::Silent("line_ru", 1.0f);
  const auto en = engine::AudioClip::Silent("line_en", 1.0f);
  const LocalizatedAudio line(ru, en);
  Localization::Instance()->ChangeLanguage(true);
  EXPECT_EQ(line.Audio(), en);
  Localization::Instance()->ChangeLanguage(false);
  EXPECT_EQ(line.Audio(), ru);
  // A default pair holds no clips, so it gives null in either language.
  EXPECT_EQ(LocalizatedAudio().Audio(), nullptr);
}

TEST_F(LocalizatedAssetsTest, SpriteAnimationFollowsTheLanguageOnlyWhenShown) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool("En");
  auto* sign = engine::GameObject::Create("Sign");
  auto* animator = sign->AddComponent<engine::Animator>(controller);
  Localization::Instance()->ChangeLanguage(false);
  auto* localized = sign->AddComponent<LocalizationSpriteAnimation>();
  EXPECT_FALSE(localized->en);
  EXPECT_FALSE(animator->GetBool("En"));

  Localization::Instance()->ChangeLanguage(true);
  EXPECT_FALSE(animator->GetBool("En")) << "on screen during the change: keeps the old language";
  // Going off and on again is what makes the component read the language anew.
  sign->SetActive(false);
  sign->SetActive(true);
  EXPECT_TRUE(animator->GetBool("En"));
  EXPECT_TRUE(localized->en);
}

}  // namespace
