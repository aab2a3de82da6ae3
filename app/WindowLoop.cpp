#include "app/WindowLoop.h"

#include "app/HeadlessLoop.h"
#include "app/ScriptCommand.h"

#ifdef FIVELOCKS_HAS_WINDOW
#include <SDL.h>

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/render/DesktopInput.h"
#include "engine/render/OpenAlAudioBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/UiPass.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/Screen.h"
#endif

namespace app {

#ifdef FIVELOCKS_HAS_WINDOW

namespace {

// A long stall (a breakpoint, a dragged window) must not turn into one giant step.
constexpr float kMaxFrameSeconds = 0.1f;

std::filesystem::path ScreenshotName(const Runtime& runtime) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream name;
  name << "fivelocks-" << std::put_time(&local, "%Y%m%d-%H%M%S") << ".png";
  return runtime.dataDirectory.root() / "Screenshots" / name.str();
}

// What the devices did since the last frame, handed to the UI and the named axes before the frame
// runs: pointers to the event system, the stick to "Horizontal"/"Vertical", the look to "H"/"Y",
// and each game action as a one-frame axis of its name ("Interact", "Lamp", "Journal", "Options").
void FeedInput(const engine::DesktopInput& input, float frameSeconds) {
  engine::EventSystem& events = engine::EventSystem::Current();
  for (const engine::PointerEvent& p : input.pointers()) {
    const int id = static_cast<int>(p.id);
    switch (p.kind) {
      case engine::PointerEvent::Kind::Down: events.PointerDown(id, p.position); break;
      case engine::PointerEvent::Kind::Move: events.PointerMove(id, p.position); break;
      case engine::PointerEvent::Kind::Up: events.PointerUp(id, p.position); break;
    }
  }
  const engine::Vector2 move = input.move();
  engine::InputAxes::Set("Horizontal", move.x);
  engine::InputAxes::Set("Vertical", move.y);
  const engine::Vector2 look = input.look(frameSeconds);
  engine::InputAxes::Set("H", look.x);
  engine::InputAxes::Set("Y", look.y);
  for (engine::InputAction action : input.actions()) engine::InputAxes::Set(engine::InputActionName(action), 1.0f);
}

// Draws what the engine holds into the window.
void Draw(engine::SceneRenderer& renderer, engine::UiRenderer& ui, engine::Engine& engine, int w, int h) {
  renderer.Render(engine.System<engine::GraphicsWorld>(), engine::Camera::main(), w, h,
                  static_cast<float>(engine.time().unscaledTime));
  engine::DrawUi(ui, w, h);
}

void InstallWorldToScreen() {
  // Markers and taps on the world project through the main camera.
  engine::Screen::SetWorldToScreen([](const engine::Vector3& p) -> std::optional<engine::Vector2> {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 s = camera->WorldToScreenPoint(p);
    if (s.z <= camera->nearClipPlane) return std::nullopt;
    return engine::Vector2{s.x, s.y};
  });
}

// The window with its renderers, and sound through the device.
struct View {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::SceneRenderer> renderer;
  std::unique_ptr<engine::UiRenderer> ui;
};

std::optional<View> OpenView(engine::Engine& engine, const engine::WindowOptions& settings, std::ostream& err) {
  View view;
  view.window = engine::Window::Open(settings);
  if (!view.window) {
    err << "fivelocks: cannot open a window with OpenGL 3.3 (see the log); --headless runs without one\n";
    return std::nullopt;
  }
  view.renderer = std::make_unique<engine::SceneRenderer>();
  view.ui = std::make_unique<engine::UiRenderer>(view.renderer->textures());
  if (!view.renderer->ok() || !view.ui->ok()) {
    err << "fivelocks: the renderer could not start (see the log)\n";
    return std::nullopt;
  }
  engine.System<engine::AudioSystem>().SetBackend(engine::OpenSoundDevice());
  InstallWorldToScreen();
  return view;
}

}  // namespace

bool WindowSupported() { return true; }

int RunScriptWindowed(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err) {
  engine::Engine& engine = *runtime.engine;
  auto view = OpenView(engine, {.title = "Five Locks",
                                .width = options.width,
                                .height = options.height,
                                .fullscreen = options.fullscreen},
                       err);
  if (!view) return 1;
  engine.System<engine::GraphicsWorld>().SetRenderScale(options.renderScale);
  auto& window = view->window;
  engine::SceneRenderer& renderer = *view->renderer;
  engine::UiRenderer& ui = *view->ui;
  auto size = [&] {
    const int w = window->drawableWidth(), h = window->drawableHeight();
    engine.System<engine::GraphicsWorld>().SetScreenSize(w, h);
    engine::Screen::SetSize(w, h);
    return std::pair{w, h};
  };
  size();
  ScriptHooks hooks;
  // The script plays through the same input paths as headless; the window only shows it (closing
  // the window ends the game, as it would in play).
  hooks.afterFrame = [&] {
    if (!window->PollEvents([](const SDL_Event&) {})) engine.RequestQuit();
    const auto [w, h] = size();
    Draw(renderer, ui, engine, w, h);
    window->SwapBuffers();
  };
  hooks.screenshot = [&](const std::filesystem::path& file) {
    const auto [w, h] = size();
    Draw(renderer, ui, engine, w, h);
    return engine::SavePng(engine::ReadFramebuffer(w, h), file);
  };
  return RunScript(runtime, options, out, err, hooks);
}

int RunWindowed(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err) {
  engine::Engine& engine = *runtime.engine;
  const bool screenshotRun = options.screenshot.has_value();
  auto view = OpenView(engine, {.title = "Five Locks",
                                .width = options.width,
                                .height = options.height,
                                .fullscreen = options.fullscreen && !screenshotRun,
                                .hidden = screenshotRun,
                                .vsync = !screenshotRun},
                       err);
  if (!view) return 1;
  // A screenshot run gives the same picture every time: at full size unless told otherwise, not
  // at whatever the frame times made of it.
  engine.System<engine::GraphicsWorld>().SetRenderScale(screenshotRun ? options.renderScale.value_or(1.0f)
                                                                      : options.renderScale);
  auto& window = view->window;
  engine::SceneRenderer& renderer = *view->renderer;
  engine::UiRenderer& ui = *view->ui;

  const std::optional<int> stop = LoadStartScene(options, out, err);
  if (stop && *stop != 0) return *stop;
  // With nothing to play there is nothing to show, unless frames or a picture were asked for.
  if (stop && !options.frames && !screenshotRun) return 0;

  engine::DesktopInput input;
  engine::GraphicsWorld& world = engine.System<engine::GraphicsWorld>();
  // A screenshot run steps time like the headless loop, so the same frames give the same picture.
  const int frames = options.frames.value_or(screenshotRun ? 1 : 0);
  auto last = std::chrono::steady_clock::now();
  bool open = true;
  for (int frame = 0; open && (frames == 0 || frame < frames); ++frame) {
    input.BeginFrame();
    open = window->PollEvents([&](const SDL_Event& e) { input.Handle(e); });
    const int w = window->drawableWidth(), h = window->drawableHeight();
    input.SetWindowSize(w, h);
    input.SetPixelRatio(window->pixelRatio());
    window->SetMouseCaptured(input.wantsRelativeMouse());
    bool shoot = false;
    for (engine::InputAction action : input.actions()) {
      if (action == engine::InputAction::FullScreen) window->ToggleFullscreen();
      if (action == engine::InputAction::Screenshot) shoot = true;
    }
    if (engine.quitRequested()) break;

    const auto now = std::chrono::steady_clock::now();
    const float real = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
    last = now;
    const float step = screenshotRun ? kHeadlessStep : real;
    world.SetScreenSize(w, h);
    engine::Screen::SetSize(w, h);
    FeedInput(input, step);
    engine.Tick(step);

    Draw(renderer, ui, engine, w, h);

    const bool lastFrame = frames != 0 && frame + 1 == frames;
    if (shoot || (screenshotRun && lastFrame)) {
      const std::filesystem::path file = screenshotRun && lastFrame ? std::filesystem::path(*options.screenshot)
                                                                     : ScreenshotName(runtime);
      if (engine::SavePng(engine::ReadFramebuffer(w, h), file)) {
        engine::Log::Info("Screenshot saved to " + file.string());
      } else {
        engine::Log::Warning("Cannot write the screenshot " + file.string());
        if (screenshotRun && lastFrame) return 1;
      }
    }
    window->SwapBuffers();
  }
  return 0;
}

#else

bool WindowSupported() { return false; }

int RunScriptWindowed(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err) {
  return RunScript(runtime, options, out, err, {});
}

int RunWindowed(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err) {
  if (options.screenshot) {
    err << "fivelocks: this build has no window, so it cannot take screenshots\n";
    return 1;
  }
  return RunHeadless(runtime, options, out, err);
}

#endif

}  // namespace app
