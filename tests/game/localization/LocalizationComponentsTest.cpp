/*
 * Checks the components that put localized content on a Text or Image. Labels and fonts subscribe
 * to the language change and update at once while enabled, whereas an image reads the language
 * only when it is shown. Each component must have its data before it wakes, so the tests add it
 * between BeginDeferredAwake and EndDeferredAwake. The fixture starts each test in English.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "game/localization/FontLocalizationUpdate.h"
#include "game/localization/ImageLocalizateUpdate.h"
#include "game/localization/Localization.h"
#include "game/localization/TextLocalizationUpdate.h"
#include "tests/support/StoredSettingsFixture.h"

using namespace game;

namespace {

class LocalizationComponentsTest : public testing_support::StoredSettingsTest {
 protected:
  void SetUp() override {
    StoredSettingsTest::SetUp();
    Localization::Instance()->ChangeLanguage(true);
  }
  // Returns a label that has already woken and shows "Exit" under the fixture's English. The Text
  // is added first because the label writes into the Text on its own object.
  TextLocalizationUpdate* MakeLabel(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Text>();
    engine_->BeginDeferredAwake();  // the scene data is filled in before the component wakes
    auto* label = go->AddComponent<TextLocalizationUpdate>();
    label->_text = LocalizatedText("Выход", "Exit");
    engine_->EndDeferredAwake();
    return label;
  }
  static const std::string& Shown(const TextLocalizationUpdate* label) {
    return label->gameObject().GetComponent<engine::Text>()->text;
  }
};

TEST_F(LocalizationComponentsTest, EnabledTextsFollowAndDisabledOnesCatchUpWhenShown) {
  TextLocalizationUpdate* shown = MakeLabel("Shown");
  TextLocalizationUpdate* hidden = MakeLabel("Hidden");
  EXPECT_EQ(Shown(shown), "Exit");
  // Hidden before the change, so this label misses the event and has to catch up when it is
  // enabled.
  hidden->gameObject().SetActive(false);

  Localization::Instance()->ChangeLanguage(false);
  EXPECT_EQ(Shown(shown), "Выход");
  EXPECT_EQ(Shown(hidden), "Exit") << "a disabled text does not listen";
  hidden->gameObject().SetActive(true);
  EXPECT_EQ(Shown(hidden), "Выход");
  // The hidden label was enabled twice, so subscribing again without first dropping the old entry
  // would give three.
  EXPECT_EQ(Localization::Instance()->OnChangeLocalization.size(), 2u) << "one subscription each, however often enabled";
}

TEST_F(LocalizationComponentsTest, AnImageOnScreenKeepsItsSpriteUntilShownAgain) {
  const auto en = engine::Sprite::Create("sign_en", engine::Texture::Solid(2, 2, 255, 255, 255));
  const auto ru = engine::Sprite::Create("sign_ru", engine::Texture::Solid(2, 2, 0, 0, 0));
  auto* go = engine::GameObject::Create("Sign");
  auto* image = go->AddComponent<engine::Image>();
  engine_->BeginDeferredAwake();
  // The constructor takes the Russian sprite first and the English one second, as the text pair
  // does.
  go->AddComponent<ImageLocalizateUpdate>()->_localizatedSprite = LocalizatedSprite(ru, en);
  engine_->EndDeferredAwake();
  EXPECT_EQ(image->sprite, en);

  Localization::Instance()->ChangeLanguage(false);
  EXPECT_EQ(image->sprite, en) << "on screen during the change";
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(image->sprite, ru);
}

TEST_F(LocalizationComponentsTest, FontsFollowTheLanguage) {
  auto enFont = std::make_shared<engine::Font>();
  enFont->name = "Latin";
  auto ruFont = std::make_shared<engine::Font>();
  ruFont->name = "Cyrillic";
  auto* go = engine::GameObject::Create("Caption");
  auto* text = go->AddComponent<engine::Text>();
  engine_->BeginDeferredAwake();
  auto* font = go->AddComponent<FontLocalizationUpdate>();
  font->_fontEn = enFont;
  font->_fontRu = ruFont;
  engine_->EndDeferredAwake();
  EXPECT_EQ(text->font, enFont);
  // The object stays active throughout, so the new font can only come from the change event.
  Localization::Instance()->ChangeLanguage(false);
  EXPECT_EQ(text->font, ruFont);
}

TEST_F(LocalizationComponentsTest, ALabelOutlivingTheServiceDoesNotBringItBack) {
  TextLocalizationUpdate* label = MakeLabel("Label");
  engine::Destroy(&Localization::Instance()->gameObject());
  // Destruction takes effect with the frame, so one has to pass before the service is really gone.
  Frames(1);
  label->gameObject().SetActive(false);
  // Enabling makes the label look for the service again, the moment at which a lookup that creates
  // it on demand would bring it back.
  label->gameObject().SetActive(true);
  EXPECT_EQ(Localization::Instance(), nullptr);
  EXPECT_TRUE(engine::SceneManager::FindObjectsOfType<Localization>().empty());
  EXPECT_EQ(Shown(label), "Exit") << "with the service gone, English";
}

}  // namespace
