#include "app/WindowLoop.h"

#include "app/FixedStepClock.h"
#include "app/HeadlessLoop.h"
#include "app/ScriptCommand.h"
#include "app/WindowInput.h"

#ifdef FIVELOCKS_HAS_WINDOW
#include <SDL.h>

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "content/LevelScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/platform/InputBindings.h"
#include "engine/render/InputMap.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"
#include "game/core/PlayerOptions.h"
#include "engine/render/DesktopInput.h"
#include "engine/sounddevice/OpenAlAudioBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/UiPass.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#endif

namespace app {

#ifdef FIVELOCKS_HAS_WINDOW

namespace {

// Catch-up after a slow frame: at most 0.1 s of game time per drawn frame; a longer stall (a
// breakpoint, a dragged window) is dropped rather than played fast.
constexpr int kMaxStepsPerFrame = 6;

std::filesystem::path ScreenshotName(const Runtime& runtime) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream name;
  name << "fivelocks-" << std::put_time(&local, "%Y%m%d-%H%M%S") << ".png";
  return runtime.dataDirectory.root() / "Screenshots" / name.str();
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
  // The options show keys and buttons by their names.
  engine::InputBindings::SetNamer(engine::KeyOrButtonName);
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

namespace {

// The window the player left: its size (unless the command line names one) and full screen.
engine::WindowOptions RememberedWindow(const Options& options, bool screenshotRun) {
  engine::WindowOptions w{.title = "Five Locks", .width = options.width, .height = options.height};
  const int width = engine::Prefs::GetInt(game::keys::WindowWidth, 0);
  const int height = engine::Prefs::GetInt(game::keys::WindowHeight, 0);
  if (!options.windowSizeGiven && !screenshotRun && width >= 160 && height >= 120) {
    w.width = width;
    w.height = height;
  }
  w.fullscreen = !screenshotRun && (options.fullscreen || game::PlayerOptions::FullScreen());
  return w;
}

// Follows the player's display choices: full screen as the options (or F11) say, the 3D view's
// resolution scale (unless `world` is null: the command line fixed it), and the window's size
// remembered while it is not full screen.
class DisplayFollower {
 public:
  DisplayFollower(engine::Window& window, bool remember, engine::GraphicsWorld* world)
      : window_(window), remember_(remember), world_(world) {
    engine::DisplaySettings::SetFullscreen(window.fullscreen());
  }
  void Frame() {
    if (world_ && engine::DisplaySettings::renderScale() != world_->renderScale())
      world_->SetRenderScale(engine::DisplaySettings::renderScale());
    const bool wanted = engine::DisplaySettings::fullscreen();
    if (wanted != window_.fullscreen()) window_.SetFullscreen(wanted);
    if (!remember_ || window_.fullscreen()) return;
    const float ratio = window_.pixelRatio();
    const engine::WindowSize size{static_cast<int>(static_cast<float>(window_.drawableWidth()) / ratio + 0.5f),
                                  static_cast<int>(static_cast<float>(window_.drawableHeight()) / ratio + 0.5f)};
    if (size == last_) return;
    last_ = size;
    engine::DisplaySettings::SetWindowSize(size);
    engine::Prefs::SetInt(game::keys::WindowWidth, size.width);
    engine::Prefs::SetInt(game::keys::WindowHeight, size.height);
  }
  // F11: the choice is the player's, kept for the next start.
  void Toggle() { game::PlayerOptions::SetFullScreen(!window_.fullscreen()); }

 private:
  engine::Window& window_;
  bool remember_;
  engine::GraphicsWorld* world_;
  engine::WindowSize last_;
};

}  // namespace

int RunWindowed(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err) {
  engine::Engine& engine = *runtime.engine;
  const bool screenshotRun = options.screenshot.has_value();
  const engine::WindowOptions remembered = RememberedWindow(options, screenshotRun);
  auto view = OpenView(engine, {.title = "Five Locks",
                                .width = remembered.width,
                                .height = remembered.height,
                                .fullscreen = remembered.fullscreen,
                                .hidden = screenshotRun,
                                .vsync = !screenshotRun},
                       err);
  if (!view) return 1;
  // A screenshot run gives the same picture every time: at full size unless told otherwise, not
  // at whatever the frame times made of it.
  // Else the command line's scale, or the player's (the options' resolution; none adapts).
  engine.System<engine::GraphicsWorld>().SetRenderScale(
      screenshotRun ? options.renderScale.value_or(1.0f)
                    : (options.renderScale ? options.renderScale : engine::DisplaySettings::renderScale()));
  auto& window = view->window;
  engine::SceneRenderer& renderer = *view->renderer;
  engine::UiRenderer& ui = *view->ui;

  const std::optional<int> stop = LoadStartScene(options, out, err);
  if (stop && *stop != 0) return *stop;
  // With nothing to play there is nothing to show, unless frames or a picture were asked for.
  if (stop && !options.frames && !screenshotRun) return 0;

  DisplayFollower display(*window, !screenshotRun,
                          screenshotRun || options.renderScale ? nullptr : &engine.System<engine::GraphicsWorld>());
  engine::DesktopInput input;
  // The game's vibration (a death, a noisy fumble) is felt through a pad that can rumble.
  const engine::EventToken rumble = engine::Device::onVibrate().Subscribe([&input] { input.Rumble(); });
  struct Unsubscribe {
    engine::EventToken token;
    ~Unsubscribe() { engine::Device::onVibrate().Unsubscribe(token); }
  } unsubscribe{rumble};
  engine::GraphicsWorld& world = engine.System<engine::GraphicsWorld>();
  // The game runs in fixed steps of 1/60 s, as headless and in the tests; every drawn frame shows
  // the latest step. A screenshot run takes one step per drawn frame, so the same frames give the
  // same picture. --frames counts steps.
  const int frames = options.frames.value_or(screenshotRun ? 1 : 0);
  FixedStepClock clock(kHeadlessStep, kMaxStepsPerFrame);
  auto last = std::chrono::steady_clock::now();
  int stepped = 0;
  bool open = true;
  while (open && (frames == 0 || stepped < frames)) {
    // Device input gathers until a step takes it: a drawn frame without a step loses no key.
    open = window->PollEvents([&](const SDL_Event& e) { input.Handle(e); });
    const int w = window->drawableWidth(), h = window->drawableHeight();
    input.SetWindowSize(w, h);
    input.SetPixelRatio(window->pixelRatio());
    window->SetMouseCaptured(input.wantsRelativeMouse());
    display.Frame();
    if (engine.quitRequested()) break;

    const auto now = std::chrono::steady_clock::now();
    const double real = std::chrono::duration<double>(now - last).count();
    last = now;
    int steps = screenshotRun ? 1 : clock.Advance(real);
    if (frames != 0) steps = std::min(steps, frames - stepped);
    world.SetScreenSize(w, h);
    engine::Screen::SetSize(w, h);
    bool shoot = false;
    if (steps > 0) {
      for (engine::InputAction action : input.actions()) {
        if (action == engine::InputAction::FullScreen) display.Toggle();
        if (action == engine::InputAction::Screenshot) shoot = true;
        if (action == engine::InputAction::Reload) content::ReloadActiveLevel();
      }
      for (int i = 0; i < steps && !engine.quitRequested(); ++i) {
        FeedInput(input, /*presses=*/i == 0, kHeadlessStep * static_cast<float>(steps));
        engine.Tick(kHeadlessStep);
        ++stepped;
      }
      input.BeginFrame();
    }

    Draw(renderer, ui, engine, w, h);

    const bool lastFrame = frames != 0 && stepped == frames;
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
