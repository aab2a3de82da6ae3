/*
 * Checks how the language is chosen, stored and announced. A stored choice wins over the device
 * language, and the device decides only when nothing is stored. ChangeLanguage stores the choice
 * and raises the event, while SetEnglish does neither. Each simulated start replaces the engine,
 * but the stored settings carry over within a test.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/localization/LocalizatedText.h"
#include "game/localization/Localization.h"
#include "tests/support/StoredSettingsFixture.h"

using engine::Prefs;
using namespace game;

namespace {

class LocalizationTest : public testing_support::StoredSettingsTest {
 protected:
  // The override is static and outlives the engine, so it is cleared here to keep it from reaching
  // later tests.
  void TearDown() override {
    engine::Device::SetLanguageOverride("");
    StoredSettingsTest::TearDown();
  }
  // A first start (or a later one) on a device set to `language`.
  Localization& StartOn(const char* language) {
    engine::Device::SetLanguageOverride(language);
    // The old engine goes before the new one is built; assigning directly would have both alive
    // for a moment. References from an earlier start must not be used after this.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    return *Localization::Instance();
  }
};

TEST_F(LocalizationTest, DeviceLanguageDecidesTheFirstStartWithoutStoringIt) {
  const struct {
    const char* device;
    bool english;
  } cases[] = {{"uk_UA", false}, {"ru", false}, {"be_BY", false}, {"de_DE", true}, {"en_US", true}, {"C", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(StartOn(c.device).English(), c.english) << c.device;
    EXPECT_FALSE(Prefs::HasKey("EnglishLocalization")) << c.device;
  }
}

TEST_F(LocalizationTest, AChosenLanguageStaysWhateverTheDeviceSays) {
  // English at first, so the change to Russian below is a real one.
  Localization& first = StartOn("en_GB");
  int raised = 0;
  bool seenInHandler = true;
  first.OnChangeLocalization.Subscribe([&] {
    ++raised;
    seenInHandler = Localization::Instance()->English();
  });
  first.ChangeLanguage(false);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(seenInHandler) << "handlers read the new language";
  EXPECT_EQ(Prefs::GetString("EnglishLocalization"), "No");

  // These devices would both give English, so a Russian start can come only from the stored "No".
  EXPECT_FALSE(StartOn("de_DE").English());
  EXPECT_FALSE(StartOn("en_US").English());
  Localization::Instance()->ChangeLanguage(true);
  EXPECT_TRUE(StartOn("ru_RU").English());
}

TEST_F(LocalizationTest, AnyStoredValueButYesMeansRussian) {
  // The comparison is exact: lower-case "yes" is not "Yes", and it overrides the English device.
  Prefs::SetString("EnglishLocalization", "yes");
  EXPECT_FALSE(StartOn("en").English());
}

TEST_F(LocalizationTest, PlainSetterNeitherStoresNorRaises) {
  Localization& l = StartOn("en");
  int raised = 0;
  l.OnChangeLocalization.Subscribe([&] { ++raised; });
  l.SetEnglish(false);
  EXPECT_FALSE(l.English());
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(Prefs::HasKey("EnglishLocalization"));
}

TEST_F(LocalizationTest, TextPicksTheCurrentLanguageAtEachRead) {
  Localization& l = StartOn("en");
  const LocalizatedText text("Дверь", "Door");
  // The same constant object gives both words, so it keeps no copy of the language it was first
  // read in.
  EXPECT_EQ(text.ToString(), "Door");
  l.ChangeLanguage(false);
  EXPECT_EQ(text.ToString(), "Дверь");
  EXPECT_EQ(text.EngText(), "Door");
  EXPECT_EQ(text.RusText(), "Дверь");
  EXPECT_EQ(LocalizatedText().ToString(), "");
}

}  // namespace
