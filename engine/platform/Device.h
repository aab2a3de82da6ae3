#pragma once
// What the game may ask of the device it runs on: its language, what kind of platform it is,
// the local clock, vibration and network reachability. Desktop answers for all of these; the
// phone-only ones (vibration, carrier network) are observable stand-ins.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

// The device's user-interface language. Unknown when nothing usable is configured ("C", "POSIX").
enum class SystemLanguage {
  Unknown,
  English,
  Russian,
  Ukrainian,
  Belarusian,
  German,
  French,
  Spanish,
  Italian,
  Portuguese,
  Polish,
  Dutch,
  Czech,
  Turkish,
  Chinese,
  Japanese,
  Korean,
};

// "English", "Russian", ...
std::string_view NameOf(SystemLanguage language);
// The two-letter ISO 639-1 code ("en", "ru", ...); empty for Unknown.
std::string_view IsoCode(SystemLanguage language);
// Reads a POSIX locale ("ru_RU.UTF-8", "uk_UA@euro"), an ISO 639-1 or 639-2 code ("de", "deu",
// "pt-BR") or an English language name ("Russian"), case-insensitively. Unknown for anything else.
SystemLanguage LanguageFromCode(std::string_view code);

enum class PlatformKind { LinuxDesktop, WindowsDesktop, MacDesktop, Android, IPhone };
std::string_view NameOf(PlatformKind kind);

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Device {
 public:
  // The language from the override (the app's --lang) when set and recognised, else from the
  // environment in the order gettext uses: LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG.
  static SystemLanguage systemLanguage();
  // An empty override goes back to the environment.
  static void SetLanguageOverride(std::string_view code);
  // The environment part alone, from a lookup of variable names (tests pass their own).
  using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
  static SystemLanguage LanguageFromEnvironment(const EnvironmentLookup& getenv);

  static PlatformKind platform();
  static bool isMobilePlatform();

  // Local wall-clock time.
  static std::chrono::system_clock::time_point Now();
  // "YYYY-MM-DD HH:MM:SS" in the local time zone.
  static std::string LocalDateTimeString(std::chrono::system_clock::time_point when);

  // The game does no networking, so the device reports no connection.
  static NetworkReachability internetReachability() { return NetworkReachability::NotReachable; }

  // A desktop has no vibrator: each request is counted and raised as an event, so that tests
  // and the app (a game-controller rumble) can react to it. Both start over with every engine.
  static void Vibrate();
  static std::uint64_t vibrationCount();
  static Event<>& onVibrate();
};

}  // namespace engine
