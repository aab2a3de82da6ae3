#pragma once
// The game's window with its OpenGL 3.3 core context.
#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Five Locks";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool hidden = false;  // for screenshots and tests: render without showing anything
  bool vsync = true;
};

class Window {
 public:
  // Opens the window, or answers null (with the reason logged) when no GL 3.3 context can be made.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands every pending event to `handler`; answers false once the window was asked to close.
  bool PollEvents(const std::function<void(const SDL_Event&)>& handler);
  void SwapBuffers();

  // The drawable size in pixels (differs from the window size on high-density screens).
  int drawableWidth() const;
  int drawableHeight() const;
  // Drawable pixels per window unit (mouse positions come in window units): 2 on a doubled screen.
  float pixelRatio() const;

  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }

  // Relative mouse mode: the pointer is hidden and every motion is a look delta.
  void SetMouseCaptured(bool captured);
  bool mouseCaptured() const { return captured_; }

  // The GL version string of the context, e.g. "4.5 (Core Profile) Mesa 22.3.6".
  std::string glVersion() const;

 private:
  Window() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool fullscreen_ = false;
  bool captured_ = false;
  bool closed_ = false;
};

}  // namespace engine
