/*
 * Opens an SDL window with an OpenGL 3.3 core context and wraps the calls a frame needs on it.
 * Open builds the object step by step, and an early return destroys the half-built Window, whose
 * Impl releases whatever exists by then. Afterwards the caller polls events, draws and swaps.
 * Sizes and the GL version are asked anew on each call, while the full-screen, captured and closed
 * flags are remembered here.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

// Either pointer may still be null when Open gives up early. The context goes before the window it
// draws to, and both go before the subsystems are quit.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning(std::string("window: no video: ") + SDL_GetError());
    return nullptr;
  }
  // A missing controller subsystem is no reason to refuse the window.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Info(std::string("window: no game controllers: ") + SDL_GetError());

  std::unique_ptr<Window> w(new Window());
  w->impl_ = std::make_unique<Impl>();
  // SDL reads these attributes while it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (!w->impl_->window) {
    Log::Warning(std::string("window: cannot open: ") + SDL_GetError());
    return nullptr;
  }
  w->impl_->context = SDL_GL_CreateContext(w->impl_->window);
  if (!w->impl_->context) {
    Log::Warning(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->impl_->window, w->impl_->context);
  // epoxy answers ten times the major version plus the minor, so 3.3 is 33 and 4.5 is 45. It asks
  // the current context, hence the call after SDL_GL_MakeCurrent.
  if (epoxy_gl_version() < 33) {
    Log::Warning("window: OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version()));
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  w->fullscreen_ = options.fullscreen;
  Log::Info("window: " + std::to_string(w->drawableWidth()) + "x" + std::to_string(w->drawableHeight()) +
            ", OpenGL " + w->glVersion());
  return w;
}

Window::~Window() = default;

// Empties the whole queue before answering, and the handler sees the closing event too. closed_ is
// not reset, so every later call answers false as well.
bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closed_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
    if (handler) handler(e);
  }
  return !closed_;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

// A drawable 2560 pixels wide in a window of 1280 units gives 2. A window without width gives 1
// instead of a division by zero.
float Window::pixelRatio() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return w > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(w) : 1.0f;
}

// The flag changes only when SDL succeeds, so ToggleFullscreen starts from the mode really in
// force.
void Window::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = on;
  else
    Log::Warning(std::string("window: cannot switch full screen: ") + SDL_GetError());
}

void Window::SetMouseCaptured(bool captured) {
  // After a failed switch captured_ keeps its old value, so asking again tries again.
  if (captured == captured_) return;
  if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) == 0) captured_ = captured;
}

std::string Window::glVersion() const {
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return v ? v : "?";
}

}  // namespace engine
