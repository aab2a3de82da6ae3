#pragma once
// Application-level requests: quitting and opening a web page in the user's browser.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Application {
 public:
  // Asks the current engine to stop after this frame. Without an engine nothing happens.
  static void Quit();

  // Opens an https:// address in the desktop's browser (xdg-open, started directly without a
  // shell). Anything else — other schemes, control characters, spaces, an empty host — is
  // refused with a warning. Answers whether the address was handed on.
  static bool OpenURL(std::string_view url);
  // True for the addresses OpenURL hands on.
  static bool IsOpenableUrl(std::string_view url);

  // Replaces the launcher that receives accepted addresses (tests; a null one restores
  // xdg-open). It answers whether the launch succeeded.
  using UrlLauncher = std::function<bool(const std::string& url)>;
  static void SetUrlLauncher(UrlLauncher launcher);
};

}  // namespace engine
