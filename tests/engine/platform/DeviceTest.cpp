/*
 * Checks how locale codes and environment variables become a language, what the desktop platform
 * reports, and which web addresses reach the launcher. The language and address tests are driven
 * by tables and need no engine. Vibration and quitting act on the running engine, so they use the
 * fixture. The language override and the launcher are set by static calls, so a test that sets one
 * changes it again before it ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(DeviceLanguage, CodesLocalesAndNamesMapToLanguages) {
  // The language part is matched without regard to case, as a two-letter code, a three-letter code
  // or an English name; territory, encoding and modifier are ignored. "_RU" has no language part,
  // and C and POSIX name no language.
  const struct {
    const char* code;
    SystemLanguage expected;
  } cases[] = {
      {"ru_RU.UTF-8", SystemLanguage::Russian},  {"uk_UA", SystemLanguage::Ukrainian},
      {"be_BY.UTF-8@latin", SystemLanguage::Belarusian}, {"en_US.UTF-8", SystemLanguage::English},
      {"de_DE", SystemLanguage::German},         {"DE", SystemLanguage::German},
      {"ger", SystemLanguage::German},           {"pt-BR", SystemLanguage::Portuguese},
      {"rus", SystemLanguage::Russian},          {"Russian", SystemLanguage::Russian},
      {"C", SystemLanguage::Unknown},            {"POSIX", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},      {"", SystemLanguage::Unknown},
      {"_RU", SystemLanguage::Unknown},          {"xx_YY", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageFromCode(c.code), c.expected) << c.code;
  EXPECT_EQ(IsoCode(SystemLanguage::Ukrainian), "uk");
  EXPECT_EQ(NameOf(SystemLanguage::Belarusian), "Belarusian");
}

TEST(DeviceLanguage, EnvironmentIsReadInGettextOrder) {
  using Env = std::map<std::string, std::string>;
  // Later rows add stronger variables to weaker ones: LANGUAGE beats LC_ALL, which beats
  // LC_MESSAGES, which beats LANG. LANGUAGE holds a colon-separated list whose first entry
  // decides, so "be_BY:ru:en" gives Belarusian.
  const struct {
    Env env;
    SystemLanguage expected;
  } cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::German},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "uk_UA.UTF-8"}}, SystemLanguage::Ukrainian},
      {{{"LANG", "de_DE"}, {"LC_MESSAGES", "uk_UA"}, {"LC_ALL", "ru_RU"}}, SystemLanguage::Russian},
      {{{"LC_ALL", "ru_RU"}, {"LANGUAGE", "be_BY:ru:en"}}, SystemLanguage::Belarusian},
      // An empty variable counts as unset; an empty first entry of LANGUAGE gives no answer.
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "ru_RU"}}, SystemLanguage::Russian},
      {{{"LANGUAGE", ":de"}, {"LANG", "uk_UA"}}, SystemLanguage::Ukrainian},
      // LC_ALL=C is a decision, not a gap: it hides LANG.
      {{{"LC_ALL", "C"}, {"LANG", "ru_RU"}}, SystemLanguage::Unknown},
      {{}, SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    // Reads the row's map in place of the process environment. An unset name gives nullopt, which
    // keeps it distinct from a variable set to an empty string.
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(Device::LanguageFromEnvironment(lookup), c.expected) << testing::PrintToString(c.env);
  }
}

TEST(DeviceLanguage, OverrideWinsWhenRecognised) {
  Device::SetLanguageOverride("uk");
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Ukrainian);
  Device::SetLanguageOverride("klingon");
  // The expected value is worked out from the real environment, so the test holds whatever locale
  // the machine uses.
  const SystemLanguage fromEnvironment = Device::LanguageFromEnvironment([](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return v ? std::optional<std::string>(v) : std::nullopt;
  });
  EXPECT_EQ(Device::systemLanguage(), fromEnvironment) << "an unknown override falls back to the environment";
  Device::SetLanguageOverride("");
}

TEST(DevicePlatform, DesktopLinuxWithoutNetwork) {
  EXPECT_EQ(Device::platform(), PlatformKind::LinuxDesktop);
  EXPECT_FALSE(Device::isMobilePlatform());
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
  // Nineteen characters fit a date and time to the second: fourteen digits and five separators.
  EXPECT_EQ(Device::LocalDateTimeString(Device::Now()).size(), 19u);
}

class DeviceWithEngine : public testing_support::EngineTest {};

TEST_F(DeviceWithEngine, VibrationIsCountedAndRaisedPerEngine) {
  int raised = 0;
  Device::onVibrate().Subscribe([&] { ++raised; });
  Device::Vibrate();
  Device::Vibrate();
  EXPECT_EQ(Device::vibrationCount(), 2u);
  EXPECT_EQ(raised, 2);

  // The old engine is destroyed before the new one is built. Assigning the new one directly would
  // construct it while the old one was still alive.
  engine_.reset();
  engine_ = std::make_unique<Engine>();
  EXPECT_EQ(Device::vibrationCount(), 0u) << "a new engine starts with no vibrations";
  Device::Vibrate();
  EXPECT_EQ(raised, 2) << "handlers of the previous engine are gone";
}

TEST_F(DeviceWithEngine, QuitAsksTheEngineToStop) {
  EXPECT_FALSE(engine().quitRequested());
  // Quit merely raises a request on the engine; the process and this test carry on.
  Application::Quit();
  EXPECT_TRUE(engine().quitRequested());
}

TEST(ApplicationUrl, OnlyWellFormedHttpsAddressesAreHandedOn) {
  std::vector<std::string> launched;
  // The launcher records addresses instead of opening them. It refers to a local vector, so it has
  // to be removed before the test returns.
  Application::SetUrlLauncher([&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  // The scheme is compared without regard to case and a host must follow it. A space or line break
  // anywhere causes refusal, including a leading space, which is not trimmed.
  const struct {
    const char* url;
    bool accepted;
  } cases[] = {
      {"https://example.org/game?id=1", true},
      {"HTTPS://example.org", true},
      {"http://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"https://example.org/;rm -rf ~", false},
      {" https://example.org", false},
      {"", false},
  };
  for (const auto& c : cases) {
    launched.clear();
    EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
    // The return value alone is not enough: a refused address must not have reached the launcher
    // either.
    EXPECT_EQ(launched.size(), c.accepted ? 1u : 0u) << c.url;
  }
  Application::SetUrlLauncher(nullptr);
}

TEST(ApplicationUrl, RefusalIsLogged) {
  // Earlier refusals may have logged the same message, so the log is cleared to make sure the
  // match comes from this call.
  Log::ClearRecent();
  EXPECT_FALSE(Application::OpenURL("ftp://example.org"));
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Refused to open a web address that is not https."));
}

}  // namespace
