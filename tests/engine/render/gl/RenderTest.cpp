/*
 * Draws small scenes through a real OpenGL context in a hidden window and checks the pixels read
 * back. The window and both renderers are shared within a suite, while every test gets a new
 * engine with one camera and its screen effects. Tests place objects, call Frame, project world
 * points with the same camera and sample the image there. Screen y runs up and image rows run
 * down, so a sample row is kH - 1 - y. Colour limits leave wide margins because exact values
 * depend on the driver.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/render/Window.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Several tests rely on this size: it is a third of the 1920×1080 canvas, and half of it is still
// a whole number of pixels.
constexpr int kW = 640, kH = 360;

// One window for the whole suite: making a context costs more than every test together.
std::unique_ptr<Window> window;
// Filled in when no window could be opened; SetUp then skips the tests with this text instead of
// failing them.
std::string skipReason;

// Mesa keeps a few allocations until the process ends and unloads its driver when the context
// goes, so at exit LeakSanitizer cannot even name the module to suppress. Holding every loaded
// library open keeps their names on those reports, and mesa-leaks.supp matches them.
void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // RTLD_NOLOAD loads nothing new but raises the reference count of a library already
        // present, and the handle is not closed, so the library stays mapped. The main program is
        // listed with an empty name and is passed over.
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD);
        return 0;
      },
      nullptr);
}

std::unique_ptr<Window> TryOpen() {
  // With vsync off, swapping buffers does not wait for a display, which matters because Frame
  // swaps three times per picture.
  return Window::Open({.title = "render test", .width = kW, .height = kH, .hidden = true, .vsync = false});
}

class RenderTest : public testing_support::EngineTest {
 public:
  // Fixtures derived from this one inherit the suite set-up and tear-down, so the window is opened
  // and closed once for each such suite.
  static void SetUpTestSuite() {
    window = TryOpen();
    // The fallback is tried just when the variable is unset, so a driver chosen by whoever runs
    // the tests is respected.
    if (!window && !std::getenv("SDL_VIDEODRIVER")) {
      // No display (or no GL on it): SDL's offscreen driver draws through EGL without one.
      SDL_Quit();
      // SDL picks its video driver when video starts, so it has to be shut down before the
      // variable is set and the window tried again.
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      window = TryOpen();
    }
    if (!window) skipReason = "no OpenGL 3.3 context: neither a display (Xvfb) nor SDL's offscreen driver made one";
    // This comes after the window is opened, because the graphics driver's libraries are loaded by
    // then and can be pinned too.
    PinLoadedLibraries();
  }
  static void TearDownTestSuite() {
    // Both renderers go before the window, since their OpenGL objects can be released just while
    // its context exists.
    renderer_.reset();
    ui_.reset();
    window.reset();
  }

 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once, so without a context neither the engine nor the test
    // body is started.
    if (!window) GTEST_SKIP() << skipReason;
    EngineTest::SetUp();
    // The renderers are built by the first test that runs and kept for the rest of the suite; they
    // hold no tie to a single test's engine, as the world is passed to each Render call.
    if (!renderer_) {
      renderer_ = std::make_unique<SceneRenderer>();
      ui_ = std::make_unique<UiRenderer>(renderer_->textures());
    }
    ASSERT_TRUE(renderer_->ok());
    ASSERT_TRUE(ui_->ok());
    // Pixel positions in the tests assume one drawable pixel per window unit. A scaled display
    // would break that, so the sizes are checked before anything is drawn.
    ASSERT_EQ(window->drawableWidth(), kW);
    ASSERT_EQ(window->drawableHeight(), kH);
    world().SetScreenSize(kW, kH);
    // Pixels are checked where the camera projects things: draw at the window's own size.
    world().SetRenderScale(1.0f);
    // Ambient light is kept near black, so that brightness in a picture comes from lamps or
    // emission.
    world().settings().ambientColor = {0.02f, 0.02f, 0.02f};

    GameObject* eye = GameObject::Create("PlayerCamera");
    // Frame draws through Camera::main(), which finds the camera by this tag. The eye is at height
    // 1.6, so objects placed at y = 1.6 appear on the middle row.
    eye->SetTag(Camera::kMainCameraTag);
    eye->transform().SetPosition({0.0f, 1.6f, 0.0f});
    camera_ = eye->AddComponent<Camera>();
    effects_ = eye->AddComponent<ScreenEffects>();
  }

  GraphicsWorld& world() { return engine().System<GraphicsWorld>(); }

  MeshRenderer* Place(const char* name, SharedMesh mesh, SharedMaterial m, const Vector3& at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
  }

  // Renders a few frames as the game loop would and reads back the last one.
  PixelBuffer Frame(float time = 0.0f, const std::function<void(UiRenderer&)>& drawUi = {}) {
    PixelBuffer img;
    // Three frames, a sixtieth of a second apart, let anything that depends on an earlier frame
    // settle before the last one is read.
    for (int i = 0; i < 3; ++i) {
      window->PollEvents({});
      renderer_->Render(world(), Camera::main(), kW, kH, time + static_cast<float>(i) / 60.0f);
      // The interface is drawn after the world so that it lies on top. An empty function means a
      // picture of the world alone.
      if (drawUi) {
        ui_->Begin(kW, kH);
        drawUi(*ui_);
        ui_->End();
      }
      // The picture is read before the swap, because the contents of the back buffer are undefined
      // afterwards.
      if (i == 2) img = ReadFramebuffer(kW, kH);
      window->SwapBuffers();
    }
    return img;
  }

  // Adds the three colour channels, so the result runs from 0 for black to 765 for white.
  static int Brightness(const PixelBuffer& img, int x, int y) {
    const auto* p = img.at(x, y);
    return p[0] + p[1] + p[2];
  }
  // Samples every fourth pixel each way, 160 × 90 = 14400 points at this window size. The divisor
  // matches the number of samples as long as both sides are multiples of 4.
  static double MeanBrightness(const PixelBuffer& img) {
    double sum = 0;
    for (int y = 0; y < img.height; y += 4)
      for (int x = 0; x < img.width; x += 4) sum += Brightness(img, x, y);
    return sum / ((img.width / 4) * (img.height / 4));
  }

  static inline std::unique_ptr<SceneRenderer> renderer_;
  static inline std::unique_ptr<UiRenderer> ui_;
  Camera* camera_ = nullptr;
  ScreenEffects* effects_ = nullptr;
};

TEST_F(RenderTest, WorldObjectAndUiElementLandWhereTheyShould) {
  auto glow = Material::Create("Glow", {0.2f, 0.0f, 0.0f, 1.0f});
  // Emission makes the box bright by itself, so the test needs no lamp and the rest of the picture
  // stays dark.
  glow->SetEmission({1.0f, 0.05f, 0.05f}, 3.0f);
  MeshRenderer* box = Place("RedBox", Mesh::Box({0.6f, 0.6f, 0.6f}), glow, {1.5f, 1.6f, 5.0f});
  const Vector3 expected = camera_->WorldToScreenPoint(box->transform().position());
  ASSERT_GT(expected.x, kW / 2.0f) << "a box at +x is right of the middle";

  const PixelBuffer img = Frame(0.0f, [](UiRenderer& ui) {
    // The rectangle is measured from the bottom left and covers x 20 to 100 and y 20 to 60. The
    // samples at x = 60 are taken at y = 40, inside it, and y = 80, above it.
    ui.DrawRect({20.0f, 20.0f, 80.0f, 40.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    ui.DrawText("Ключ — Key", {20.0f, 300.0f, 400.0f, 40.0f}, 32.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  });
  ASSERT_EQ(img.width, kW);
  ASSERT_EQ(img.height, kH);

  // The box: red where the camera projects it (screen y up, image rows down).
  const int bx = static_cast<int>(expected.x), by = kH - 1 - static_cast<int>(expected.y);
  const auto* red = img.at(bx, by);
  EXPECT_GT(red[0], 150) << "box centre " << bx << "," << by;
  EXPECT_LT(red[1], red[0] / 2);
  // Mirror image position on the left is dark: +X really is to the right.
  EXPECT_LT(Brightness(img, kW - 1 - bx, by), 60);

  // The UI rectangle: green inside, not outside.
  const auto* green = img.at(60, kH - 1 - 40);
  EXPECT_GT(green[1], 200);
  EXPECT_LT(green[0], 40);
  EXPECT_LT(img.at(60, kH - 1 - 80)[1], 100);

  // The text line: bright glyph pixels inside its box, Cyrillic included (the first word).
  int lit = 0;
  // The text box covers y 300 to 340, which is image rows 20 to 60. Stopping at x = 110 keeps the
  // count to the first word, so Latin letters cannot make up for missing Cyrillic ones.
  for (int y = kH - 340; y < kH - 300; ++y)
    for (int x = 20; x < 110; ++x) lit += Brightness(img, x, y) > 500 ? 1 : 0;
  EXPECT_GT(lit, 40) << "the Cyrillic word left no glyphs";

  // The screenshot file holds the same picture.
  const auto file = std::filesystem::temp_directory_path() / "fivelocks-render-test" / "shot.png";
  ASSERT_TRUE(SavePng(img, file));
  int w = 0, h = 0, n = 0;
  // Four channels are requested whatever the file holds, so a pixel's offset is (row × width +
  // column) × 4.
  unsigned char* png = stbi_load(file.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, kW);
  EXPECT_EQ(h, kH);
  // Loaded rows run from the top down, so finding the box at the same row proves that the file was
  // not written upside down.
  EXPECT_EQ(png[(static_cast<std::size_t>(by) * kW + bx) * 4], red[0]) << "rows are stored top first";
  stbi_image_free(png);
  std::filesystem::remove_all(file.parent_path());
}

TEST_F(RenderTest, SharedTransparentMaterialFadesEveryUser) {
  auto back = Material::Create("Back");
  // The wall glows pure blue and the panes glow white, so red in a sample measures the pane and
  // blue survives when the wall shows through.
  back->SetEmission({0.0f, 0.0f, 1.0f}, 2.0f);
  Place("BlueWall", Mesh::Box({6.0f, 4.0f, 0.1f}), back, {0.0f, 1.6f, 6.0f});
  auto ghost = Material::Create("Ghost", {1.0f, 1.0f, 1.0f, 1.0f});
  ghost->SetTransparent(true);
  ghost->SetEmission({1.0f, 1.0f, 1.0f}, 2.0f);
  Place("GhostLeft", Mesh::Box({0.8f, 0.8f, 0.1f}), ghost, {-1.0f, 1.6f, 3.0f});
  Place("GhostRight", Mesh::Box({0.8f, 0.8f, 0.1f}), ghost, {1.0f, 1.6f, 3.0f});

  // Finds the image pixel over a pane's centre by projecting the world point and turning the row
  // over.
  auto sample = [&](const PixelBuffer& img, float worldX) {
    const Vector3 s = camera_->WorldToScreenPoint({worldX, 1.6f, 3.0f});
    return img.at(static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y));
  };
  ghost->SetAlpha(1.0f);
  PixelBuffer img = Frame();
  EXPECT_GT(sample(img, -1.0f)[0], 200);
  EXPECT_GT(sample(img, 1.0f)[0], 200);
  // The alpha is changed once on the shared material, and both panes must react to it.
  ghost->SetAlpha(0.0f);
  img = Frame();
  for (float x : {-1.0f, 1.0f}) {
    EXPECT_LT(sample(img, x)[0], 60) << "both users of the material vanish together";
    EXPECT_GT(sample(img, x)[2], 150) << "the wall behind shows through";
  }
  ghost->SetAlpha(0.5f);
  img = Frame();
  EXPECT_GT(sample(img, 1.0f)[0], 60);
  EXPECT_GT(sample(img, 1.0f)[2], 150) << "half see-through";
}

// Each kind of fog, and the sun, in the programs built for them.
TEST_F(RenderTest, EveryFogTurnsTheFarWallToItsColourAndTheSunLightsWhatFacesIt) {
  // Plain grey gives equal red and green, so any tint in the picture comes from the fog.
  auto plaster = Material::Create("Plaster", {0.7f, 0.7f, 0.7f, 1.0f});
  Place("FarWall", Mesh::Box({40.0f, 20.0f, 0.2f}), plaster, {0.0f, 1.6f, 15.0f});
  GameObject* bulb = GameObject::Create("Bulb");
  bulb->transform().SetPosition({0.0f, 1.6f, 13.0f});
  bulb->AddComponent<Light>(LightType::Point, Vector3{1.0f, 1.0f, 1.0f}, 4.0f, 8.0f);
  RenderSettings& rs = world().settings();
  // The fog is pure red. As it thickens the wall's green fades while red remains, which is what
  // the comparisons below measure.
  rs.fogColor = {0.3f, 0.0f, 0.0f};
  auto red = [](const PixelBuffer& img) { return static_cast<int>(img.at(kW / 2, kH / 2)[0]); };
  auto green = [](const PixelBuffer& img) { return static_cast<int>(img.at(kW / 2, kH / 2)[1]); };

  rs.fog = false;
  PixelBuffer img = Frame();
  // The clear picture is checked first: if the wall were unlit, low green under fog would prove
  // nothing.
  ASSERT_GT(green(img), 60) << "the wall is lit";
  ASSERT_LT(std::abs(red(img) - green(img)), 10) << "and grey";
  struct Case {
    FogMode mode;
    float density, start, end;
  };
  // The wall is about 14.9 m away. Linear fog ending at 10 covers it completely; by the usual
  // formulas the exponential kind leaves exp(-0.3 × 14.9), about 1 percent of the wall, and the
  // squared kind far less.
  for (const Case& c : {Case{FogMode::Linear, 0.0f, 2.0f, 10.0f}, Case{FogMode::Exponential, 0.3f, 0.0f, 0.0f},
                        Case{FogMode::ExponentialSquared, 0.2f, 0.0f, 0.0f}}) {
    rs.fog = true;
    rs.fogMode = c.mode;
    rs.fogDensity = c.density;
    rs.fogStart = c.start;
    rs.fogEnd = c.end;
    img = Frame();
    EXPECT_GT(red(img), 40) << "fog mode " << static_cast<int>(c.mode);
    EXPECT_LT(green(img), red(img) / 4) << "fog mode " << static_cast<int>(c.mode);
  }

  rs.fog = false;
  bulb->SetActive(false);
  // With fog and bulb off, this is the ambient level that the sun has to beat.
  const int unlit = green(Frame());
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});  // shining north, onto the wall's face
  sun->AddComponent<Light>(LightType::Directional, Vector3{1.0f, 1.0f, 1.0f}, 1.0f);
  EXPECT_GT(green(Frame()), unlit + 40) << "the sun lights the wall";
}

TEST_F(RenderTest, LampSpotLightsWhereItPoints) {
  auto plaster = Material::Create("Plaster", {0.7f, 0.68f, 0.6f, 1.0f});
  Place("Wall", Mesh::Box({20.0f, 10.0f, 0.2f}), plaster, {0.0f, 1.6f, 4.0f});
  // As a child of the camera with no offset, the lamp sits at the eye and shines along the view,
  // so its beam lands in the middle of the picture.
  GameObject* lamp = GameObject::Create("Lamp", &camera_->transform());
  auto* spot = lamp->AddComponent<Light>(LightType::Spot, Vector3{1.0f, 0.9f, 0.7f}, 6.0f, 15.0f);
  spot->spotAngle = 30.0f;
  world().settings().fog = false;
  // Without ambient light the spot is the sole source, which lets the last check expect near
  // darkness once it is off.
  world().settings().ambientColor = Vec3::zero;

  PixelBuffer img = Frame();
  const double withLamp = MeanBrightness(img);
  const int centre = Brightness(img, kW / 2, kH / 2);
  EXPECT_GT(centre, 150) << "the beam's middle";
  EXPECT_LT(Brightness(img, 30, kH / 2), centre / 4) << "outside the cone stays dark";

  lamp->transform().SetLocalEulerAngles({0.0f, 20.0f, 0.0f});  // turn the lamp right
  img = Frame();
  // Turned 20 degrees right, the 30-degree beam leaves the left of the picture, so of two points
  // equally far from the middle the right one must be brighter.
  EXPECT_LT(Brightness(img, kW / 2 - 100, kH / 2), Brightness(img, kW / 2 + 100, kH / 2));
  spot->SetEnabled(false);
  img = Frame();
  EXPECT_LT(MeanBrightness(img), withLamp * 0.1) << "no other light in the room";
}

TEST_F(RenderTest, ScreenEffectsBrightenGrainAndCloseTheEyes) {
  auto plaster = Material::Create("Plaster", {0.5f, 0.5f, 0.5f, 1.0f});
  Place("Wall", Mesh::Box({20.0f, 10.0f, 0.2f}), plaster, {0.0f, 1.6f, 4.0f});
  GameObject::Create("Bulb")->AddComponent<Light>(LightType::Point, Vector3{1.0f, 0.8f, 0.6f}, 3.0f, 8.0f);

  // Measured with the effects as they start out; the overlay has to lift the picture clearly above
  // this level.
  const double plain = MeanBrightness(Frame());
  ASSERT_GT(plain, 20.0);
  effects_->overlayIntensity = 1.5f;
  const double brighter = MeanBrightness(Frame());
  EXPECT_GT(brighter, plain * 1.15);
  effects_->overlayIntensity = 1.0f;

  effects_->noiseAndGrainEnabled = true;
  effects_->generalIntensity = -6.0f;
  // The two pictures differ just in the time passed to the renderer, so changed pixels come from
  // the grain.
  const PixelBuffer a = Frame(1.0f), b = Frame(2.0f);
  int changed = 0;
  for (int x = 0; x < kW; x += 7) changed += std::abs(Brightness(a, x, kH / 2) - Brightness(b, x, kH / 2)) > 20 ? 1 : 0;
  // Every seventh pixel of the middle row is compared, 92 in all, and more than 640 / 7 / 3 = 30
  // of them must change by over 20 of 765.
  EXPECT_GT(changed, kW / 7 / 3) << "the grain moves from frame to frame";
  effects_->noiseAndGrainEnabled = false;

  // At half closed the lid must reach the top rows without covering the middle one.
  effects_->eyeLid = 0.5f;
  PixelBuffer img = Frame();
  EXPECT_LT(Brightness(img, kW / 2, 5), 10) << "the upper lid covers the top";
  EXPECT_GT(Brightness(img, kW / 2, kH / 2), 20) << "the middle is still open";
  effects_->eyeLid = 1.0f;
  img = Frame();
  EXPECT_LT(MeanBrightness(img), 3.0) << "closed eyes see nothing";
}

}  // namespace

namespace {

TEST_F(RenderTest, OutlineColourDrawsARimOnlyWhileItHasAlpha) {
  auto key = Material::Create("Key", {0.05f, 0.05f, 0.05f, 1.0f});
  // A width alone must draw nothing: no outline colour has been set yet, and the first count has
  // to be zero.
  key->SetFloat(SceneRenderer::kOutlineWidth, 0.05f);
  Place("Key", Mesh::Box({0.6f, 0.6f, 0.6f}), key, {0.0f, 1.6f, 3.0f});
  // Yellow here means strong red and green with blue below half of red, which rules out the grey
  // of an ordinary lit face. Every second pixel is tested each way, so the count is about a
  // quarter of the true area.
  auto yellowPixels = [](const PixelBuffer& img) {
    int n = 0;
    for (int y = 0; y < img.height; y += 2)
      for (int x = 0; x < img.width; x += 2) {
        const auto* p = img.at(x, y);
        n += p[0] > 120 && p[1] > 100 && p[2] < p[0] / 2 ? 1 : 0;
      }
    return n;
  };
  EXPECT_EQ(yellowPixels(Frame()), 0);
  key->SetColor(SceneRenderer::kOutlineColor, {1.0f, 0.9f, 0.1f, 0.85f});
  const PixelBuffer img = Frame();
  EXPECT_GT(yellowPixels(img), 50);
  // The rim surrounds the box; its middle keeps the box's own dark face.
  EXPECT_LT(Brightness(img, kW / 2, kH / 2), 100);
}

}  // namespace

namespace {

TEST_F(RenderTest, CanvasWidgetsAreScaledFromTheReferenceResolution) {
  Screen::SetSize(kW, kH);
  auto& root = RectTransform::Create("Canvas");
  auto* canvas = root.gameObject().AddComponent<Canvas>();
  canvas->referenceResolution = {1920.0f, 1080.0f};
  // Width and height both shrink by the same factor, 640 / 1920 = 360 / 1080 = 1/3, so the blend
  // between them gives 1/3 at any setting.
  canvas->matchWidthOrHeight = 0.5f;
  // A 300×150 button at canvas (300, 150) from the bottom-left: a third of that on a 640×360 window.
  auto& button = RectTransform::Create("Button", &root.transform());
  button.SetAnchor(Vector2(0.0f), {300.0f, 150.0f});
  // The position is that of the button's centre, so it covers canvas x 150 to 450, pixels 50 to
  // 150. Column 100 is its middle and 160 is just outside.
  button.anchoredPosition = {300.0f, 150.0f};
  auto* image = button.gameObject().AddComponent<engine::Image>();
  image->color = {0.1f, 0.2f, 0.9f, 1.0f};
  auto* group = button.gameObject().AddComponent<CanvasGroup>();
  // A text label across the top, Russian and English.
  auto& label = RectTransform::Create("Label", &root.transform());
  label.SetAnchor({0.5f, 1.0f}, {1500.0f, 120.0f});
  // Hung from the top edge at 1080, the label is centred at 980 and covers 920 to 1040, the band
  // searched for letters below.
  label.anchoredPosition = {0.0f, -100.0f};
  auto* text = label.gameObject().AddComponent<engine::Text>();
  text->text = "<b>Заперто</b> — locked";
  text->fontSize = 72;
  text->alignment = TextAnchor::MiddleCenter;
  // Half of a bar filled from the left.
  auto& bar = RectTransform::Create("Bar", &root.transform());
  bar.SetAnchor(Vector2(0.0f), {600.0f, 60.0f});
  // The bar runs from canvas 1200 to 1800, pixels 400 to 600. Half filled it ends at 500, so
  // column 480 must be red and 580 must not.
  bar.anchoredPosition = {1500.0f, 150.0f};
  auto* fill = bar.gameObject().AddComponent<engine::Image>();
  fill->color = {1.0f, 0.0f, 0.0f, 1.0f};
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->SetFillAmount(0.5f);

  auto draw = [](UiRenderer& ui) { DrawUi(ui, kW, kH); };
  PixelBuffer img = Frame(0.0f, draw);
  // Turns a canvas height into an image row: divided by 3 for the scale, then counted from the
  // top. Canvas 150 is pixel 50 from the bottom, which is row 309.
  auto rowOf = [](float canvasY) { return kH - 1 - static_cast<int>(canvasY / 3.0f); };
  const auto* inside = img.at(100, rowOf(150.0f));
  EXPECT_GT(inside[2], 200) << "the button's blue, at canvas (300, 150) / 3";
  EXPECT_LT(inside[0], 60);
  EXPECT_LT(img.at(160, rowOf(150.0f))[2], 60) << "right of the button (its edge is canvas 450 = pixel 150)";
  EXPECT_GT(img.at(480, rowOf(150.0f))[0], 200) << "the filled half of the bar";
  EXPECT_LT(img.at(580, rowOf(150.0f))[0], 60) << "the empty half";
  int glyphs = 0;
  for (int y = rowOf(1040.0f); y < rowOf(920.0f); ++y)
    for (int x = 0; x < kW; ++x) glyphs += Brightness(img, x, y) > 600 ? 1 : 0;
  EXPECT_GT(glyphs, 300) << "the label's letters";

  // The group sits on the button itself; its alpha must take effect on the next draw although the
  // image's own colour still has alpha 1.
  group->alpha = 0.0f;
  img = Frame(0.0f, draw);
  EXPECT_LT(img.at(100, rowOf(150.0f))[2], 60) << "a canvas group at alpha 0 hides the button";
}

}  // namespace

namespace {

TEST_F(RenderTest, LongTextWrapsInsideItsRectangleAndSlicedFramesKeepTheirBorders) {
  Screen::SetSize(kW, kH);
  auto& root = RectTransform::Create("Canvas");
  // The reference size equals the window, so canvas units and pixels are the same in this test.
  root.gameObject().AddComponent<Canvas>()->referenceResolution = {640.0f, 360.0f};
  // A note 300 units wide at the left: its words must fold into several lines, none past x = 320.
  auto& note = RectTransform::Create("Note", &root.transform());
  note.SetAnchor(Vector2(0.0f), {300.0f, 300.0f});
  // Centred at 170 and 300 wide, the note covers x 20 to 320.
  note.anchoredPosition = {170.0f, 180.0f};
  auto* text = note.gameObject().AddComponent<engine::Text>();
  text->text = "Ключ от подвала лежит под старой кроватью в детской";
  text->fontSize = 28;
  // A frame on the right: a sprite whose 8-pixel white border surrounds a black middle.
  std::vector<std::uint8_t> px(32 * 32 * 4, 255);
  // Clears the three colour bytes of the middle 16 × 16 pixels and leaves alpha at 255, so the
  // middle is opaque black and not a hole.
  for (int y = 8; y < 24; ++y)
    for (int x = 8; x < 24; ++x) std::fill_n(px.begin() + (y * 32 + x) * 4, 3, std::uint8_t{0});
  auto sprite = Sprite::Create("frame", engine::Texture::FromPixels(32, 32, px), {}, {0.5f, 0.5f}, Vector4(8.0f));
  auto& frame = RectTransform::Create("Frame", &root.transform());
  frame.SetAnchor(Vector2(0.0f), {200.0f, 200.0f});
  frame.anchoredPosition = {500.0f, 180.0f};
  auto* image = frame.gameObject().AddComponent<engine::Image>();
  image->sprite = sprite;
  image->type = ImageType::Sliced;

  const PixelBuffer img = Frame(0.0f, [](UiRenderer& ui) { DrawUi(ui, kW, kH); });
  int lines = 0;
  bool inLine = false;
  // Counts text lines by scanning rows: a line starts where a lit row follows a dark one, so the
  // gaps between lines separate them.
  for (int y = 0; y < kH; ++y) {
    int lit = 0;
    for (int x = 20; x < 320; ++x) lit += Brightness(img, x, y) > 400 ? 1 : 0;
    if (lit > 0 && !inLine) ++lines;
    inLine = lit > 0;
    // Columns 330 to 389 lie between the note's edge at 320 and the frame's at 400, so any light
    // there is text that ran over.
    for (int x = 330; x < 390; ++x) ASSERT_LT(Brightness(img, x, y), 100) << "text spilled past its rectangle at row " << y;
  }
  EXPECT_GE(lines, 3) << "the sentence wraps onto several lines";

  // The frame spans canvas x 400..600: the 8-unit borders stay 8 pixels wide, the middle stretches.
  const int row = kH / 2;
  EXPECT_GT(Brightness(img, 403, row), 700) << "left border";
  EXPECT_GT(Brightness(img, 405, row), 600) << "still border 5 pixels in";
  // Stretching the whole 32-pixel sprite to 200 would widen the border to 8 × 200 / 32 = 50 pixels
  // and make this column white. Black at 18 pixels in shows that the sprite was cut into slices.
  EXPECT_LT(Brightness(img, 418, row), 60) << "stretched middle";
  EXPECT_LT(Brightness(img, 500, row), 30);
  EXPECT_GT(Brightness(img, 596, row), 700) << "right border";
}


TEST_F(RenderTest, FireParticlesGlowWhereTheyBurn) {
  world().settings().fog = false;
  world().settings().ambientColor = Vec3::zero;
  GameObject* fire = GameObject::Create("Fire");
  fire->transform().SetPosition({-0.8f, 1.3f, 3.0f});
  auto* flames = fire->AddComponent<ParticleSystem>(ParticleSystem::Fire());
  // Simulates 40 steps, about 0.67 seconds, before drawing, so that flames exist and have had time
  // to rise.
  for (int i = 0; i < 40; ++i) flames->Simulate(1.0f / 60.0f);
  ASSERT_FALSE(flames->particles().empty());
  // The sample point is 0.3 above the emitter, where the risen flames are expected.
  const Vector3 s = camera_->WorldToScreenPoint({-0.8f, 1.6f, 3.0f});
  PixelBuffer img = Frame();
  // Particles leave gaps, so a 7 × 7 grid around the point is tested and 6 bright samples out of
  // 49 are enough.
  int glowing = 0;
  for (int dy = -12; dy <= 12; dy += 4)
    for (int dx = -12; dx <= 12; dx += 4)
      glowing += Brightness(img, static_cast<int>(s.x) + dx, kH - 1 - static_cast<int>(s.y) + dy) > 150 ? 1 : 0;
  EXPECT_GT(glowing, 5) << "the flames are drawn where the fire is";
  // The mirrored point on the right has no fire and no light, so it must stay black.
  EXPECT_LT(Brightness(img, kW - 1 - static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y)), 30) << "and nowhere else";
  fire->SetActive(false);
  img = Frame();
  EXPECT_LT(Brightness(img, static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y)), 30) << "a disabled system is not drawn";
}

}  // namespace

namespace {

// A picture file for a material: squares of two greys, `cells` across.
std::string WriteChecker(const std::string& name, int cells, std::uint8_t dark, std::uint8_t light) {
  PixelBuffer img;
  img.width = img.height = 64;
  img.rgba.resize(64 * 64 * 4, 255);
  // The number of squares must be between 1 and 64, as a larger one would make this zero and the
  // divisions below fail. It should also divide 64: 8 squares give 8 pixels each.
  const int cell = 64 / cells;
  // A square's colour depends on whether its column and row numbers add up to an odd or even sum.
  // The top left one is dark, and alpha stays at 255.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) std::fill_n(img.rgba.begin() + (y * 64 + x) * 4, 3, ((x / cell + y / cell) % 2) ? light : dark);
  const auto file = std::filesystem::temp_directory_path() / "fivelocks-render-test" / name;
  EXPECT_TRUE(SavePng(img, file));
  return file.string();
}

// A flat-coloured picture: a normal map leaning one way.
std::string WriteSolid(const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  PixelBuffer img;
  img.width = img.height = 4;
  img.rgba = std::vector<std::uint8_t>(4 * 4 * 4, 255);
  for (int i = 0; i < 16; ++i) {
    img.rgba[i * 4] = r;
    img.rgba[i * 4 + 1] = g;
    img.rgba[i * 4 + 2] = b;
  }
  const auto file = std::filesystem::temp_directory_path() / "fivelocks-render-test" / name;
  EXPECT_TRUE(SavePng(img, file));
  return file.string();
}

// Adds flat panels and pixel lookup by world position to the shared set-up. It is a suite of its
// own, so it opens its own window through the inherited functions.
class SceneRenderTest : public RenderTest {
 protected:
  // A plane of `size` facing `euler`-turned +Y, at `at`.
  MeshRenderer* Panel(const char* name, const Vector2& size, const SharedMaterial& m, const Vector3& at, const Vector3& euler) {
    // The plane faces +Y until it is turned: -90 degrees about X makes it face -Z, towards the
    // eye, and 180 degrees makes it face down.
    MeshRenderer* r = Place(name, Mesh::Plane(size, 2), m, at);
    r->transform().SetEulerAngles(euler);
    return r;
  }
  // Gives an image position, with the row counted from the top. The result keeps its fraction, and
  // callers cut it to whole pixels.
  Vector2 Pixel(const Vector3& world) const {
    const Vector3 s = camera_->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(kH - 1) - s.y};
  }
  int BrightnessAt(const PixelBuffer& img, const Vector3& world) const {
    const Vector2 p = Pixel(world);
    return Brightness(img, static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

// A closed room: floor, ceiling and walls facing inwards, a checkered back wall, a bulb, and the
// hand lamp to the right of the eye throwing a box's shadow onto the wall.
TEST_F(SceneRenderTest, TexturedRoomShowsItsTextureCeilingAndTheLampsShadow) {
  world().settings().fog = false;
  auto plaster = Material::Create("Plaster", {0.6f, 0.58f, 0.52f, 1.0f});
  auto checker = Material::Create("Tiles", {0.9f, 0.9f, 0.9f, 1.0f});
  checker->SetTexture(WriteChecker("tiles.png", 8, 40, 230));
  // Repeating the 8-square picture twice puts 16 squares across the 6 m wall, each 0.375 m wide.
  checker->SetTextureScale({2.0f, 2.0f});
  Panel("Floor", {6.0f, 8.0f}, plaster, {0.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 0.0f});
  MeshRenderer* ceiling = Panel("Ceiling", {6.0f, 8.0f}, plaster, {0.0f, 3.0f, 3.0f}, {180.0f, 0.0f, 0.0f});
  MeshRenderer* wall = Panel("BackWall", {6.0f, 3.0f}, checker, {0.0f, 1.5f, 5.0f}, {-90.0f, 0.0f, 0.0f});
  Panel("LeftWall", {8.0f, 3.0f}, plaster, {-3.0f, 1.5f, 3.0f}, {0.0f, 0.0f, -90.0f});
  Panel("RightWall", {8.0f, 3.0f}, plaster, {3.0f, 1.5f, 3.0f}, {0.0f, 0.0f, 90.0f});
  Panel("FrontWall", {6.0f, 3.0f}, plaster, {0.0f, 1.5f, -1.0f}, {90.0f, 0.0f, 0.0f});
  GameObject::Create("Bulb")->transform().SetPosition({0.0f, 2.7f, 2.5f});
  auto* bulb = GameObject::Find("Bulb")->AddComponent<Light>(LightType::Point, Vector3{1.0f, 0.8f, 0.6f}, 0.6f, 5.0f);
  (void)bulb;
  // The lamp is 1.2 m to the side of the eye. If it shone from the eye itself, the crate would
  // hide its own shadow from view.
  const Vector3 lampAt{1.2f, 1.6f, 0.0f};
  GameObject* lamp = GameObject::Create("Lamp", &camera_->transform());
  // This sets the world position although the lamp is the camera's child; it keeps the camera's
  // direction.
  lamp->transform().SetPosition(lampAt);
  auto* beam = lamp->AddComponent<Light>(LightType::Spot, Vector3{1.0f, 0.95f, 0.85f}, 8.0f, 15.0f);
  beam->spotAngle = 70.0f;
  beam->shadows = true;
  const Vector3 boxAt{0.4f, 1.4f, 3.0f};
  Place("Crate", Mesh::Box(Vector3(0.5f)), plaster, boxAt);
  // Where the box's shadow falls on the wall (z = 5), and a lit spot beside it at the same height.
  const Vector3 shadowAt = lampAt + (boxAt - lampAt) * ((5.0f - lampAt.z) / (boxAt.z - lampAt.z)) - Vector3(0, 0, 0.01f);
  // The line from lamp to crate is extended by 5 / 3 to the wall and pulled back 1 cm, giving
  // about (-0.13, 1.27, 4.99). From the eye this is seen past the crate's left side, and the lit
  // point lies 0.9 m further left.
  const Vector3 litAt = shadowAt + Vector3{-0.9f, 0.0f, 0.0f};

  const PixelBuffer img = Frame();
  // Asks the renderer whether a shadow pass ran, so that a missing pass is told apart from a
  // shadow in the wrong place.
  ASSERT_TRUE(renderer_->stats().shadow);
  EXPECT_GT(renderer_->stats().shadowCasters, 0);
  const int inShadow = BrightnessAt(img, shadowAt), lit = BrightnessAt(img, litAt);
  EXPECT_GT(lit, 120) << "the lamp lights the wall";
  EXPECT_LT(inShadow, lit / 2) << "the box's shadow darkens the wall behind it";

  // The checkers: along a row of the lit wall, the brightness swings between dark and light squares.
  const Vector2 from = Pixel(litAt + Vector3{-0.6f, 0.3f, 0.0f}), to = Pixel(litAt + Vector3{0.4f, 0.3f, 0.0f});
  int swings = 0, lo = 765, hi = 0;
  bool wasLight = false;
  for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
    const int b = Brightness(img, x, static_cast<int>(from.y));
    lo = std::min(lo, b);
    hi = std::max(hi, b);
    // Light and dark are split halfway between the extremes seen so far, so no fixed level is
    // needed. The first columns have too little range to judge, so changes there are not counted.
    const bool light = b > (lo + hi) / 2;
    swings += (x > static_cast<int>(from.x) + 2 && light != wasLight) ? 1 : 0;
    wasLight = light;
  }
  EXPECT_GE(swings, 3) << "the texture's squares show";
  EXPECT_GT(hi, lo * 2) << "light squares are much lighter than dark ones";

  // The ceiling closes the room: the top of the picture is the lit ceiling, not the black void.
  const int top = Brightness(img, kW / 2, 8);
  EXPECT_GT(top, 12);
  ceiling->SetEnabled(false);
  // The same pixel is drawn again without the ceiling, which proves that its light came from that
  // panel and not from something behind it.
  EXPECT_LT(Brightness(Frame(), kW / 2, 8), top / 2) << "without it, the void";
  ceiling->SetEnabled(true);

  // Without shadows the wall behind the box is lit like the rest; with them, the lit part is
  // untouched (no speckled self-shadowing).
  beam->shadows = false;
  const PixelBuffer plain = Frame();
  EXPECT_FALSE(renderer_->stats().shadow);
  // Half the lit level is the same limit that the shadowed picture had to stay under, so this
  // point crosses it just by turning shadows off.
  EXPECT_GT(BrightnessAt(plain, shadowAt), lit / 2);
  // The lit point may differ by a tenth plus 3. A value of 200 allows 23, while self-shadowing
  // would darken it by much more.
  EXPECT_NEAR(BrightnessAt(plain, litAt), lit, lit / 10 + 3);
  (void)wall;
}

TEST_F(SceneRenderTest, NormalMapTurnsTheSurfaceTowardsTheLight) {
  world().settings().fog = false;
  world().settings().ambientColor = Vec3::zero;
  auto flat = Material::Create("Flat", {0.6f, 0.6f, 0.6f, 1.0f});
  auto bumpy = Material::Create("Bumpy", {0.6f, 0.6f, 0.6f, 1.0f});
  MeshRenderer* wall = Panel("Wall", {6.0f, 4.0f}, flat, {0.0f, 1.6f, 4.0f}, {-90.0f, 0.0f, 0.0f});
  GameObject* bulbObject = GameObject::Create("Bulb");
  bulbObject->AddComponent<Light>(LightType::Point, Vec3::one, 2.0f, 6.0f);

  // Which way u and v run on the wall, from its own tangents.
  MeshData withTangents = *wall->mesh();
  Mesh::ComputeTangents(withTangents);
  const auto& tangents = withTangents.tangents;
  const Matrix4& m = wall->transform().localToWorldMatrix();
  // The fourth component 0 makes the matrix turn the direction without adding the wall's position.
  const Vector3 n = Normalized(Vector3(m * Vector4(wall->mesh()->normals[0], 0.0f)));
  const Vector3 u = Normalized(Vector3(m * Vector4(Vector3(tangents[0]), 0.0f)));
  // The tangent's w is 1 or -1 and tells which way the third axis points; leaving it out would
  // reverse v on mirrored mappings.
  const Vector3 v = glm::cross(n, u) * tangents[0].w;  // where v grows
  struct Case {
    const char* what;
    std::uint8_t r, g;
    Vector3 leaning;  // the way the map turns the surface
  };
  const Vector3 centre{0.0f, 1.6f, 4.0f};
  // The second case leans along -v because v grows down the picture, while green in the map means
  // towards its top.
  for (const Case& c : {Case{"red leans along u", 230, 128, u}, Case{"green leans to the picture's top", 128, 230, -v}}) {
    // A normal map stores -1 to 1 as 0 to 255, so 230 is about 0.8, 128 about 0 and 200 about
    // 0.57: a strong lean one way. The first letter of the case gives each map its own file.
    bumpy->SetNormalMap(WriteSolid(std::string("lean") + c.what[0] + ".png", c.r, c.g, 200));
    for (float side : {1.0f, -1.0f}) {
      // The bulb hangs 0.6 m off the wall and 1.5 m to one side, so its light arrives at a low
      // angle and a small turn of the surface changes the brightness clearly.
      bulbObject->transform().SetPosition(centre + c.leaning * (1.5f * side) + n * 0.6f);
      wall->SetSharedMaterial(flat);
      // The flat material is drawn with the bulb in the same place, so distance cancels out and
      // the normal map alone explains the difference.
      const int plain = BrightnessAt(Frame(), centre);
      wall->SetSharedMaterial(bumpy);
      const int mapped = BrightnessAt(Frame(), centre);
      if (side > 0)
        EXPECT_GT(mapped, plain + plain / 8) << c.what << ": the light on the side it leans to";
      else
        EXPECT_LT(mapped, plain - plain / 8) << c.what << ": the light on the other side";
    }
  }
}

// A bar in two halves, each following its own bone, glowing red so it shows without light.
TEST_F(SceneRenderTest, SkinnedMeshBendsWithItsBones) {
  // Two blocks stacked: the lower one follows bone 0 (the root), the upper one bone 1 (the knee).
  const SharedMesh block = Mesh::Box({0.3f, 1.0f, 0.3f});
  // The bar is 2 m tall with the joint at 1 m. The lower block is listed first, and the loop below
  // relies on its vertices coming first in the combined mesh.
  auto bar = std::make_shared<MeshData>(*Mesh::Combine({{block, {0.0f, 0.5f, 0.0f}}, {block, {0.0f, 1.5f, 0.0f}}}));
  for (std::size_t i = 0; i < bar->positions.size(); ++i) {
    bar->joints.push_back({static_cast<std::uint16_t>(i < block->positions.size() ? 0 : 1), 0, 0, 0});
    // All the weight goes to the first joint, so each block moves rigidly and the bend is a clean
    // break at the knee.
    bar->weights.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
  }
  auto glow = Material::Create("Glow", {0.2f, 0.0f, 0.0f, 1.0f});
  glow->SetEmission({1.0f, 0.05f, 0.05f}, 3.0f);
  GameObject* figure = GameObject::Create("Figure");
  figure->transform().SetPosition({0.0f, 0.4f, 4.0f});
  GameObject* knee = GameObject::Create("Knee", &figure->transform());
  knee->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  auto* skin = figure->AddComponent<SkinnedMeshRenderer>(bar, glow);
  // The order must match both the joint numbers in the mesh and the bind poses: entry 0 is the
  // root and entry 1 the knee.
  skin->bones = {&figure->transform(), &knee->transform()};
  // Bind poses are taken in the mesh's own space, where the figure's root is the origin.
  skin->bindPoses = {Matrix4(1.0f), glm::inverse(glm::translate(Matrix4(1.0f), Vector3{0.0f, 1.0f, 0.0f}))};

  auto red = [&](const PixelBuffer& img, const Vector3& at) {
    const Vector2 p = Pixel(at);
    return img.at(static_cast<int>(p.x), static_cast<int>(p.y))[0];
  };
  // With the root at y = 0.4 the knee is at 1.4. The upper point is 1.7 m up the straight bar, the
  // lower one 0.4 m, and the one aside is where the upper half lies once bent.
  const Vector3 upper{0.0f, 2.1f, 4.0f}, aside{0.6f, 1.4f, 4.0f}, lower{0.0f, 0.8f, 4.0f};
  PixelBuffer img = Frame();
  EXPECT_GT(red(img, upper), 150) << "standing straight";
  EXPECT_LT(red(img, aside), 40);
  // Turning -90 degrees about Z sends +Y to +X, so the upper half swings from above the knee to x
  // = 0 to 1 at height 1.4.
  knee->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
  img = Frame();
  EXPECT_LT(red(img, upper), 40) << "the upper half has swung away";
  EXPECT_GT(red(img, aside), 150) << "and lies to the right";
  EXPECT_GT(red(img, lower), 150) << "the lower half stays";
  // The whole figure moves with its root bone.
  figure->transform().SetPosition({-1.0f, 0.4f, 4.0f});
  img = Frame();
  EXPECT_LT(red(img, lower), 40);
  // The figure moved 1 m left, so the lower half must have left its old place and be found 1 m to
  // the left of it.
  EXPECT_GT(red(img, lower - Vector3{1.0f, 0.0f, 0.0f}), 150);
}

// More opaque objects than a software rasteriser is handed at once, each in its own colour: every
// one shows, in its colour, whichever part of the frame it was sent in.
TEST_F(SceneRenderTest, EveryOpaqueObjectShowsWhenTheyGoToTheRasteriserInParts) {
  constexpr int kColumns = 9, kRows = 6;
  // The 54 boxes must fill more than two parts, so that the start, a middle and the end of the
  // frame are covered. If the part size grows too far, the build stops here instead of the test
  // quietly covering less.
  static_assert(kColumns * kRows > 2 * SceneRenderer::kDrawsPerHandOver + 1);
  const Vector3 colours[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
  std::vector<MeshRenderer*> boxes;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int k = static_cast<int>(boxes.size());
      // One material per box, with the colours taken in turn, so neighbours in a row differ and a
      // box drawn with another's colour is noticed.
      auto m = Material::Create("Glow" + std::to_string(k), {0.0f, 0.0f, 0.0f, 1.0f});
      m->SetEmission(colours[k % 3], 3.0f);
      // Centres are 0.5 m apart and boxes 0.3 wide, which leaves gaps between them. The grid
      // covers x -2 to 2 and y 0.35 to 2.85.
      const Vector3 at{-2.0f + 0.5f * static_cast<float>(column), 0.35f + 0.5f * static_cast<float>(row), 6.0f};
      boxes.push_back(Place("Box", Mesh::Box({0.3f, 0.3f, 0.3f}), m, at));
    }
  const PixelBuffer img = Frame();
  // Checked before the pixels, so that dropped objects show up as a low count and not just as dark
  // samples.
  EXPECT_GE(renderer_->stats().objects, kColumns * kRows);
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const Vector2 p = Pixel(boxes[k]->transform().position());
    const auto* px = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
    const int channel = static_cast<int>(k % 3);
    // The box's own channel must be strong and the other two weak; the remainder by 3 wraps round
    // from blue to red.
    EXPECT_GT(px[channel], 150) << "box " << k;
    EXPECT_LT(px[(channel + 1) % 3], 60) << "box " << k;
    EXPECT_LT(px[(channel + 2) % 3], 60) << "box " << k;
  }
}

TEST_F(SceneRenderTest, SmallerViewIsStretchedToTheWindowAndTheUiStaysSharp) {
  auto glow = Material::Create("Glow", {0.2f, 0.0f, 0.0f, 1.0f});
  glow->SetEmission({1.0f, 0.05f, 0.05f}, 3.0f);
  MeshRenderer* box = Place("RedBox", Mesh::Box({0.6f, 0.6f, 0.6f}), glow, {1.5f, 1.6f, 5.0f});
  // The world is now drawn at 320 × 180 and enlarged, while camera projection and sampling still
  // use window pixels.
  world().SetRenderScale(0.5f);
  const PixelBuffer img = Frame(0.0f, [](UiRenderer& ui) { ui.DrawRect({100.0f, 20.0f, 80.0f, 40.0f}, {0.0f, 1.0f, 0.0f, 1.0f}); });
  EXPECT_EQ(renderer_->stats().viewWidth, kW / 2);
  EXPECT_EQ(renderer_->stats().viewHeight, kH / 2);
  EXPECT_GT(BrightnessAt(img, box->transform().position()), 150) << "the box where the camera projects it";
  EXPECT_LT(Brightness(img, kW - 1 - static_cast<int>(Pixel(box->transform().position()).x), kH / 2), 60);
  // The UI rectangle's edge is one pixel sharp: drawn at the window's own size.
  const int row = kH - 1 - 40;
  // The rectangle covers columns 100 to 179. Had it been drawn in the half-size view and enlarged,
  // its colour would spread over the edge and columns 99 and 180 would not stay dark.
  EXPECT_LT(img.at(99, row)[1], 30);
  EXPECT_GT(img.at(100, row)[1], 220);
  EXPECT_GT(img.at(179, row)[1], 220);
  EXPECT_LT(img.at(180, row)[1], 30);
}

}  // namespace
