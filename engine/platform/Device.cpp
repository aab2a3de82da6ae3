/*
 * Works out the device's language, names languages and platforms, formats local time and counts
 * vibration requests. A language query tries the stored override first and then the environment,
 * and both routes end in LanguageFromCode, which searches one table. The override, the vibration
 * count and the vibration event share one process-wide state. The count and event are tied to the
 * running engine's generation and are reset lazily, by the first vibration call that sees a
 * different generation, while the override outlives engines.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// The ISO columns must be lower case, because LanguageFromCode lowers only its input before
// comparing with them; the name is lowered on both sides.
struct LanguageCodes {
  SystemLanguage language;
  std::string_view name;
  std::string_view iso1;
  std::string_view iso2;   // ISO 639-2/T
  std::string_view iso2b;  // ISO 639-2/B where it differs
};

// Unknown has no row, so each search supplies its own answer after the loop. The size is spelled
// out, so a new language needs the 16 raised as well.
constexpr std::array<LanguageCodes, 16> kLanguages{{
    {SystemLanguage::English, "English", "en", "eng", "eng"},
    {SystemLanguage::Russian, "Russian", "ru", "rus", "rus"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk", "ukr", "ukr"},
    {SystemLanguage::Belarusian, "Belarusian", "be", "bel", "bel"},
    {SystemLanguage::German, "German", "de", "deu", "ger"},
    {SystemLanguage::French, "French", "fr", "fra", "fre"},
    {SystemLanguage::Spanish, "Spanish", "es", "spa", "spa"},
    {SystemLanguage::Italian, "Italian", "it", "ita", "ita"},
    {SystemLanguage::Portuguese, "Portuguese", "pt", "por", "por"},
    {SystemLanguage::Polish, "Polish", "pl", "pol", "pol"},
    {SystemLanguage::Dutch, "Dutch", "nl", "nld", "dut"},
    {SystemLanguage::Czech, "Czech", "cs", "ces", "cze"},
    {SystemLanguage::Turkish, "Turkish", "tr", "tur", "tur"},
    {SystemLanguage::Chinese, "Chinese", "zh", "zho", "chi"},
    {SystemLanguage::Japanese, "Japanese", "ja", "jpn", "jpn"},
    {SystemLanguage::Korean, "Korean", "ko", "kor", "kor"},
}};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Device state is process-wide, but what one engine (one test, one run) observed must not
// show up in the next one.
struct DeviceState {
  std::mutex mutex;
  std::string languageOverride;
  // The engine generation that the count and the handlers belong to; 0 also stands for no engine
  // running.
  std::uint64_t generation = 0;
  std::uint64_t vibrations = 0;
  Event<> vibrated;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

// Callers must hold s.mutex. With 3 vibrations counted under generation 1, the first call under
// generation 2 zeroes the count and drops the handlers; later calls under generation 2 return
// early.
void StartOverForThisEngine(DeviceState& s) {
  const Engine* engine = Engine::CurrentOrNull();
  const std::uint64_t generation = engine ? engine->generation() : 0;
  if (generation == s.generation) return;
  s.generation = generation;
  s.vibrations = 0;
  s.vibrated.Clear();
}

// A set but empty variable comes back as an empty string, not as nullopt, so the caller has to
// test for both.
std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::string_view NameOf(SystemLanguage language) {
  for (const auto& l : kLanguages)
    if (l.language == language) return l.name;
  return "Unknown";
}

std::string_view IsoCode(SystemLanguage language) {
  for (const auto& l : kLanguages)
    if (l.language == language) return l.iso1;
  return "";
}

SystemLanguage LanguageFromCode(std::string_view code) {
  // "ru_RU.UTF-8@euro" and "pt-BR" both start with the language part.
  const std::size_t end = code.find_first_of("_.@-");
  // Without a separator, end is npos and the whole text is kept: "pt-BR" gives "pt", "deu" stays
  // "deu".
  const std::string head = Lower(code.substr(0, end));
  const std::string whole = Lower(code);
  if (head.empty()) return SystemLanguage::Unknown;
  for (const auto& l : kLanguages) {
    // Codes are matched against the head, names against the whole text, so "Russian" is found but
    // "Russian_RU" is not.
    if (head == l.iso1 || head == l.iso2 || head == l.iso2b || whole == Lower(l.name)) return l.language;
  }
  return SystemLanguage::Unknown;
}

std::string_view NameOf(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::LinuxDesktop: return "LinuxDesktop";
    case PlatformKind::WindowsDesktop: return "WindowsDesktop";
    case PlatformKind::MacDesktop: return "MacDesktop";
    case PlatformKind::Android: return "Android";
    case PlatformKind::IPhone: return "IPhone";
  }
  return "";
}

// The override is copied under the lock and parsed after its release, so no table search or
// environment lookup runs with the mutex held. An unrecognised override falls through to the
// environment just as an empty one does.
SystemLanguage Device::systemLanguage() {
  std::string overrideCode;
  {
    DeviceState& s = State();
    std::lock_guard lock(s.mutex);
    overrideCode = s.languageOverride;
  }
  if (!overrideCode.empty()) {
    const SystemLanguage chosen = LanguageFromCode(overrideCode);
    if (chosen != SystemLanguage::Unknown) return chosen;
  }
  return LanguageFromEnvironment(ProcessEnvironment);
}

// The text is stored unchecked, since systemLanguage parses it at each query.
void Device::SetLanguageOverride(std::string_view code) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.languageOverride = std::string(code);
}

SystemLanguage Device::LanguageFromEnvironment(const EnvironmentLookup& getenv) {
  if (!getenv) return SystemLanguage::Unknown;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = getenv(name);
    if (!value || value->empty()) continue;
    std::string_view first = *value;
    // "de:en" gives "de". A list such as ":en" has an empty first entry and is skipped like an
    // unset variable.
    if (std::string_view(name) == "LANGUAGE") first = first.substr(0, first.find(':'));  // a priority list
    if (first.empty()) continue;
    // "C" and "POSIX" say that no language is configured: that is the answer, not a reason
    // to look further down the list.
    return LanguageFromCode(first);
  }
  return SystemLanguage::Unknown;
}

// Decided at compile time; a system matched by none of the tests counts as LinuxDesktop.
PlatformKind Device::platform() {
#if defined(__ANDROID__)
  return PlatformKind::Android;
#elif defined(__APPLE__)
  return PlatformKind::MacDesktop;
#elif defined(_WIN32)
  return PlatformKind::WindowsDesktop;
#else
  return PlatformKind::LinuxDesktop;
#endif
}

bool Device::isMobilePlatform() {
  const PlatformKind kind = platform();
  return kind == PlatformKind::Android || kind == PlatformKind::IPhone;
}

std::chrono::system_clock::time_point Device::Now() { return std::chrono::system_clock::now(); }

std::string Device::LocalDateTimeString(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[32];
  // A four-digit year makes 19 characters. strftime answers 0 if the text does not fit, which
  // gives an empty string.
  const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(buffer, n);
}

// The reset comes before the increment, so a new engine's first vibration counts as 1 and the
// previous engine's handlers are gone before the event is raised.
void Device::Vibrate() {
  DeviceState& s = State();
  {
    std::lock_guard lock(s.mutex);
    StartOverForThisEngine(s);
    ++s.vibrations;
  }
  // Raised outside the lock: a handler may ask for the count.
  s.vibrated.Invoke();
}

std::uint64_t Device::vibrationCount() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  StartOverForThisEngine(s);
  return s.vibrations;
}

// The reset must come first: otherwise a handler added for a new engine would be cleared as a
// leftover by the next Vibrate.
Event<>& Device::onVibrate() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  StartOverForThisEngine(s);
  return s.vibrated;
}

}  // namespace engine
