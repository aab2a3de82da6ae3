// The level's interface as a player sees it in a window: an icon on the context button, the
// caption at the bottom, every panel inside the screen at 1280×720, 1920×1080 and 800×600, and,
// when FIVELOCKS_SCREENS_DIR names a folder, a picture of each screen in both languages.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "content/PlayableArena.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/audio/AudioVoices.h"
#include "game/enemy/EnemyController.h"
#include "game/localization/Localization.h"
#include "game/player/PlayerController.h"
#include "game/progress/PlayerData.h"
#include "game/ui/Subtitles.h"
#include "game/ui/UIController.h"
#include "game/world/Book.h"
#include "game/world/PickUpComponent.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/TempDir.h"
#include "tools/icons/ItemIcons.h"

namespace {

using engine::GameObject;

// The hidden window is opened at the largest size under test, so the smaller ones are drawn and
// read back inside the same framebuffer.
constexpr int kMaxW = 1920, kMaxH = 1080;
// One window and its GL context serve the whole suite. When none could be opened, the window stays
// null and each test skips with skipReason.
std::unique_ptr<engine::Window> window;
std::string skipReason;

// See tests/engine/render/gl/RenderTest.cpp: keeps Mesa's names on LeakSanitizer's reports.
void PinLoadedLibraries() {
  // RTLD_NOLOAD opens only what is already in memory, and the handle is never closed, so each
  // library keeps an extra reference and stays mapped until exit. This must run after the window
  // is opened, because opening it is what brings in the graphics driver. Returning 0 carries the
  // walk on to the next library.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // The main program is listed with an empty name and is passed over.
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD);
        return 0;
      },
      nullptr);
}

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}, {800, 600}};

class ScreensTest : public testing_support::GameSceneTest {
 public:
  // The default video driver is tried first. The offscreen one is a second attempt, made only when
  // SDL_VIDEODRIVER is unset, so a driver chosen by the caller is never replaced.
  static void SetUpTestSuite() {
    auto open = [] {
      return engine::Window::Open({.title = "screens", .width = kMaxW, .height = kMaxH, .hidden = true, .vsync = false});
    };
    window = open();
    if (!window && !std::getenv("SDL_VIDEODRIVER")) {
      // SDL picks its video driver when it starts, so it is shut down and the variable set before
      // the window is tried again.
      SDL_Quit();
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      window = open();
    }
    if (!window) skipReason = "no OpenGL 3.3 context: neither a display (Xvfb) nor SDL's offscreen driver made one";
    PinLoadedLibraries();
  }
  static void TearDownTestSuite() {
    // The order matters: the interface renderer was built on the scene renderer's textures, and
    // both hold GL objects that must be released while the window's context still exists.
    ui_.reset();
    renderer_.reset();
    window.reset();
  }

 protected:
  void SetUp() override {
    // Skipping leaves before the base fixture is set up. TearDown still runs after a skip, which
    // is why it asks for the window before it calls the base.
    if (!window) GTEST_SKIP() << skipReason;
    GameSceneTest::SetUp();
    // The first test that runs builds the renderers and later ones reuse them, so textures and
    // fonts are not loaded again for each test.
    if (!renderer_) {
      renderer_ = std::make_unique<engine::SceneRenderer>();
      ui_ = std::make_unique<engine::UiRenderer>(renderer_->textures());
    }
    ASSERT_TRUE(renderer_->ok() && ui_->ok());
    // The camera is looked up at each call, so the hook keeps working after a scene is reloaded. A
    // point at or before the near plane has no screen position: one behind the camera would
    // otherwise project to a misleading place in view.
    engine::Screen::SetWorldToScreen([](const engine::Vector3& p) -> std::optional<engine::Vector2> {
      const engine::Camera* camera = engine::Camera::main();
      if (!camera) return std::nullopt;
      const engine::Vector3 s = camera->WorldToScreenPoint(p);
      if (s.z <= camera->nearClipPlane) return std::nullopt;
      return engine::Vector2{s.x, s.y};
    });
    content::RegisterPlayableArena();
    engine::SceneManager::LoadScene(content::kPlayableArenaScene);
    // One frame lets the arena's objects start before the interface is looked up.
    Frames(1);
    ui = game::UIController::Instance();
    ASSERT_NE(ui, nullptr);
    SetSize({1280, 720});
  }
  void TearDown() override {
    // The hook is global and outlives the fixture, so it is cleared for whatever test comes next.
    engine::Screen::SetWorldToScreen({});
    if (window) GameSceneTest::TearDown();
  }

  // The interface's layout, the graphics world and Draw must agree on the size, so tests change it
  // only through here. The window itself is not resized.
  void SetSize(Size s) {
    size = s;
    engine::Screen::SetSize(s.w, s.h);
    engine().System<engine::GraphicsWorld>().SetScreenSize(s.w, s.h);
  }

  // Draws the scene and then the interface over it, twice, and returns the second picture. No game
  // frame runs here, so a test that changes something needing an update must call Frames first.
  engine::PixelBuffer Draw() {
    engine::PixelBuffer img;
    for (int i = 0; i < 2; ++i) {
      window->PollEvents({});
      renderer_->Render(engine().System<engine::GraphicsWorld>(), engine::Camera::main(), size.w, size.h,
                        engine::Time::unscaledTime());
      engine::DrawUi(*ui_, size.w, size.h);
      // The pixels are read before the swap, because the back buffer's contents are undefined
      // after it.
      if (i == 1) img = engine::ReadFramebuffer(size.w, size.h);
      window->SwapBuffers();
    }
    return img;
  }

  // The screen rectangle of a named object, in pixels with y counted from the top.
  engine::Rect PixelsOf(const std::string& name) const {
    // Screen rectangles count y from the bottom and pictures from the top, so the edges trade
    // places: at height 720, a rectangle from 20 to 120 becomes 600 to 700. A missing object fails
    // the test and gives an empty rectangle.
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    if (!go) return {};
    const engine::Rect r = go->GetComponent<engine::RectTransform>()->GetScreenRect();
    return {{r.min.x, static_cast<float>(size.h) - r.max.y}, {r.max.x, static_cast<float>(size.h) - r.min.y}};
  }

  // Pixels inside `r` brighter than `threshold` (sum of channels).
  static int Bright(const engine::PixelBuffer& img, const engine::Rect& r, int threshold) {
    // The rectangle is clipped to the picture, so one that hangs over an edge is counted only
    // where pixels exist. The sum runs from 0 to 765; a threshold of 600 means more than 200 a
    // channel on average.
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.min.y)); y < std::min(img.height, static_cast<int>(r.max.y)); ++y)
      for (int x = std::max(0, static_cast<int>(r.min.x)); x < std::min(img.width, static_cast<int>(r.max.x)); ++x) {
        const auto* p = img.at(x, y);
        if (p[0] + p[1] + p[2] > threshold) ++n;
      }
    return n;
  }

  // A key in front of the player: the context button shows "take".
  void KeyInReach() {
    // The key is placed 1.1 in front of the camera along its view, with a collider larger than its
    // mesh. Two frames then let the player notice it and the button change.
    auto* player = game::PlayerController::Instance();
    const engine::Vector3 at = player->CameraObject()->transform().position() + player->CameraObject()->transform().forward() * 1.1f;
    GameObject* key = GameObject::Create("BronzeKey");
    key->transform().SetPosition(at);
    key->AddComponent<engine::BoxCollider>(engine::Vector3(0.3f));
    auto brass = engine::Material::Create("Brass", {0.75f, 0.55f, 0.2f, 1.0f});
    key->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({0.08f, 0.02f, 0.25f}), brass);
    // Item takes its English words first and the Russian second, the reverse of LocalizatedText in
    // the tests below.
    auto item = std::make_shared<game::Item>(game::ItemType::Key, "A heavy bronze key. It smells of the cellar.",
                                             "Тяжёлый бронзовый ключ. Пахнет подвалом.");
    // Kept so that the picture test can open the item's description later.
    key_ = key->AddComponent<game::PickUpComponent>(item);
    Frames(2);
  }

  // Does nothing unless the folder is named, so tests may call it freely.
  void Save(const engine::PixelBuffer& img, const std::string& name) {
    const char* dir = std::getenv("FIVELOCKS_SCREENS_DIR");
    if (!dir) return;
    // Half size keeps the pictures small; every word stays readable.
    engine::PixelBuffer half;
    // An odd last row or column is dropped by the division, which keeps the 2 by 2 blocks below
    // inside the source picture.
    half.width = img.width / 2;
    half.height = img.height / 2;
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y)
      for (int x = 0; x < half.width; ++x)
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) sum += img.at(2 * x + dx, 2 * y + dy)[c];
          // Each channel is the mean of its four source pixels, alpha included: 10, 20, 30 and 40
          // give 25. The sum is kept in an int because four bytes can reach 1020.
          half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + c] = static_cast<std::uint8_t>(sum / 4);
        }
    EXPECT_TRUE(engine::SavePng(half, std::filesystem::path(dir) / (name + ".png")));
  }

  // Static, so that they last from test to test; TearDownTestSuite has to release them by hand
  // before the window goes.
  static inline std::unique_ptr<engine::SceneRenderer> renderer_;
  static inline std::unique_ptr<engine::UiRenderer> ui_;
  game::UIController* ui = nullptr;
  game::PickUpComponent* key_ = nullptr;
  Size size{1280, 720};
};

TEST_F(ScreensTest, TheContextButtonShowsAnIconWhereItIs) {
  KeyInReach();
  // The button must be up before the picture is judged, or its bright pixels would mean nothing.
  ASSERT_TRUE(ui->_gameScreenUIController->_interactButton->IsShown());
  const engine::PixelBuffer img = Draw();
  const engine::Rect button = PixelsOf("InteractButton");
  const engine::Vector2 c = button.center();
  // The white hand in the middle of the round face, the face's rim, and dark between them.
  const engine::Rect middle{c - button.size() * 0.15f, c + button.size() * 0.15f};
  // The middle is 30% of the button each way. On a button of 100 by 100 that is 900 pixels, of
  // which more than 180 must be bright, while fewer than 6000 of the whole 10000 may be. The first
  // bound catches a missing icon, the second a blank white face.
  EXPECT_GT(Bright(img, middle, 600), static_cast<int>(middle.width() * middle.height() * 0.2f)) << "the icon is drawn";
  EXPECT_LT(Bright(img, button, 600), static_cast<int>(button.width() * button.height() * 0.6f)) << "not a filled square";
}

TEST_F(ScreensTest, ACaptionAppearsAtTheBottomWithItsSpeaker) {
  auto* butcher = game::EnemyController::Instance();
  ASSERT_NE(butcher, nullptr);
  auto* source = butcher->gameObject().AddComponent<engine::AudioSource>();
  // The clip's name chooses the caption, so a silent clip is enough. The event is raised directly,
  // and the test depends neither on the Butcher's behaviour nor on sound being played.
  auto clip = engine::AudioClip::Silent("butcher_detect_1", 1.0f);
  game::AudioVoices::OnLineStarted().Invoke(*clip, *source);
  GameObject* bar = GameObject::Find("SubtitleBar");
  ASSERT_NE(bar, nullptr);
  const engine::Rect r = PixelsOf("SubtitleBar");
  // PixelsOf counts from the top, so at 720 high the caption's upper edge must lie below 432.
  EXPECT_GT(r.min.y, size.h * 0.6f) << "the caption sits in the lower part of the screen";
  const engine::PixelBuffer img = Draw();
  EXPECT_GT(Bright(img, r, 500), 200) << "its words are drawn";
  auto* subtitles = engine::SceneManager::FindObjectOfType<game::SubtitleController>();
  EXPECT_EQ(subtitles->Shown(), "The Butcher: I see you!");
  // No frame runs after this, so the first caption is still held, and only the second event could
  // have replaced it.
  game::Subtitles::SetEnabled(false);
  game::AudioVoices::OnLineStarted().Invoke(*engine::AudioClip::Silent("butcher_idle_1", 1.0f), *source);
  EXPECT_EQ(subtitles->Shown(), "The Butcher: I see you!") << "switched off, no new caption";
}

// Every panel's content lies inside the window and the HUD's corners do not overlap.
TEST_F(ScreensTest, NothingIsCutOffAtAnyWindowSize) {
  const char* inside[] = {"InteractButton", "LampButton", "FearWardButton", "JournalButton", "OptionsButton",
                          "MoveStick", "NoiseIndicator", "Inventory", "InventoryPrompt", "SubtitleBar", "TaskListSheet", "NoteSheet",
                          "BookSpread", "PauseSheet", "FearWardSheet", "ExitSheet", "ItemDescriptionSheet",
                          "RestartGameButton", "BackToMenuButton", "RestartInsaneButton", "RestartNormalButton", "WinMenuButton"};
  for (Size s : kSizes) {
    SetSize(s);
    for (const char* name : inside) {
      GameObject* go = nullptr;
      // Closed panels are inactive, so the walk takes in inactive objects as well. Where a name
      // occurs more than once, the first object found is the one measured.
      engine::SceneManager::ForEachObject(
          [&](GameObject& o) {
            if (!go && o.name() == name) go = &o;
          },
          /*includeInactive=*/true);
      ASSERT_NE(go, nullptr) << name;
      const engine::Rect r = go->GetComponent<engine::RectTransform>()->GetScreenRect();
      // Half a pixel is allowed on each side for rounding in the layout's scaling. No frame runs
      // after SetSize, so the rectangles have to follow the new size at once.
      EXPECT_GE(r.min.x, -0.5f) << name << " at " << s.w << "x" << s.h;
      EXPECT_GE(r.min.y, -0.5f) << name << " at " << s.w << "x" << s.h;
      EXPECT_LE(r.max.x, s.w + 0.5f) << name << " at " << s.w << "x" << s.h;
      EXPECT_LE(r.max.y, s.h + 0.5f) << name << " at " << s.w << "x" << s.h;
    }
  }
}

// Lines of `text` at `size` when wrapped at the spaces into `width` (canvas units), as the
// interface draws them.
int WrappedLines(const engine::FontAtlas& font, const std::string& text, float size, float width) {
  // Words are placed greedily and their widths come from the font. With a space of 5 and a width
  // of 100, words of 40, 50 and 30 reach 40, then 95; the third would reach 130, so it opens line
  // two and the answer is 2. Starting at minus one space lets the first word begin at 0. Empty
  // text counts as one line.
  const float space = font.Layout(" ", size, nullptr);
  int lines = 1;
  float x = -space;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const float w = font.Layout(word, size, nullptr);
    // The test on x keeps a first word wider than the line from leaving an empty line above it.
    // The half unit absorbs rounding when a line fits exactly.
    if (x + space + w > width + 0.5f && x > 0.0f) {
      ++lines;
      x = w;
    } else {
      x += space + w;
    }
  }
  return lines;
}

// The comparisons are strict, so rectangles that only share an edge, such as 0 to 10 and 10 to 20,
// do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// What comes and goes over the game (captions, the chapter's title, help, the item-needed picture,
// notices, the saving indicator) sits where no control is and not on one another, at every window
// size; and the longest caption in either language fits its bar.
TEST_F(ScreensTest, OverlaysKeepClearOfTheControlsAndOfEachOther) {
  const char* overlays[] = {"SubtitleBar", "Message", "HelpPopup", "Necessary", "NoEnemyText", "SaveIndicator",
                            "SaveGhostIndicator"};
  const char* controls[] = {"MoveStick", "LampButton", "InteractButton", "FearWardButton", "JournalButton",
                            "OptionsButton", "NoiseIndicator", "Inventory", "InventoryPrompt"};
  auto find = [](const char* name) {
    GameObject* go = nullptr;
    // Most overlays are hidden at rest, so inactive objects are searched too; their place is
    // checked without having to show them.
    engine::SceneManager::ForEachObject([&](GameObject& o) { if (!go && o.name() == name) go = &o; }, true);
    EXPECT_NE(go, nullptr) << name;
    return go;
  };
  auto rectOf = [&](const char* name) {
    GameObject* go = find(name);
    return go ? go->GetComponent<engine::RectTransform>()->GetCanvasRect() : engine::Rect{};
  };
  // The key written under a control: the words as drawn, centred in their line.
  auto promptOf = [&](const char* name) -> std::optional<engine::Rect> {
    // A control without a Prompt child has no key written under it and gives nothing to compare.
    GameObject* go = find(name);
    engine::Transform* prompt = go ? go->transform().Find("Prompt") : nullptr;
    if (!prompt) return std::nullopt;
    const auto* text = prompt->gameObject().GetComponent<engine::Text>();
    const engine::Rect box = prompt->gameObject().GetComponent<engine::RectTransform>()->GetCanvasRect();
    // The text's box may be wider than its words, so the width is measured with the font and laid
    // out around the box's centre: words 40 wide about x 100 cover 80 to 120. The height stays
    // that of the box.
    const float half = ui_->FontFor(text->font ? text->font->path : std::string()).Layout(text->text, static_cast<float>(text->fontSize), nullptr) * 0.5f;
    return engine::Rect{{box.center().x - half, box.min.y}, {box.center().x + half, box.max.y}};
  };
  auto* caption = engine::SceneManager::FindObjectOfType<game::SubtitleController>();
  ASSERT_NE(caption, nullptr);
  engine::Text* words = caption->_text.get();
  const engine::FontAtlas& font = ui_->FontFor(words->font ? words->font->path : std::string());
  for (Size s : kSizes) {
    SetSize(s);
    for (bool english : {true, false}) {
      // The words of both languages differ in width, so the prompts are measured again after each
      // change, once a frame has let the texts update.
      game::Localization::Instance()->ChangeLanguage(english);
      Frames(1);
      for (const char* overlay : overlays)
        for (const char* control : controls) {
          const engine::Rect r = rectOf(overlay);
          EXPECT_FALSE(Overlap(r, rectOf(control))) << overlay << " covers " << control << " at " << s.w << "x" << s.h;
          if (auto key = promptOf(control)) {
            EXPECT_FALSE(Overlap(r, *key)) << overlay << " covers the key of " << control << " at " << s.w << "x" << s.h;
          }
        }
    }
    // Starting j after i compares each pair once and never an overlay with itself.
    for (std::size_t i = 0; i < std::size(overlays); ++i) {
      const engine::Rect r = rectOf(overlays[i]);
      // The two saving indicators are one place: only one of them is ever shown.
      for (std::size_t j = i + 1; j < std::size(overlays); ++j) {
        if (std::string_view(overlays[i]) == "SaveIndicator" && std::string_view(overlays[j]) == "SaveGhostIndicator") continue;
        EXPECT_FALSE(Overlap(r, rectOf(overlays[j]))) << overlays[i] << " and " << overlays[j] << " at " << s.w << "x" << s.h;
      }
    }
    const engine::Rect area = words->GetComponent<engine::RectTransform>()->GetCanvasRect();
    // A line takes 1.17 times the font size, and the division is cut down so that a part of a line
    // does not count. At size 30, an area 80 high holds 80 / 35.1, which is 2 lines.
    const int fit = static_cast<int>(area.height() / (static_cast<float>(words->fontSize) * 1.17f));
    for (const auto& [clip, line] : game::Subtitles::Captions())
      for (bool english : {true, false}) {
        // The text is put together as the bar shows it, speaker first, because the name and colon
        // take room on the first line too.
        const std::string text = (english ? line.speaker.EngText() : line.speaker.RusText()) + ": " +
                                 (english ? line.words.EngText() : line.words.RusText());
        EXPECT_LE(WrappedLines(font, text, static_cast<float>(words->fontSize), area.width()), fit)
            << text << " at " << s.w << "x" << s.h;
      }
  }
}

// The inventory pictures are the items' models drawn alone on a transparent ground, one file per
// item named after its pick-up.
TEST_F(ScreensTest, ItemPicturesAreTheirModelsOnATransparentGround) {
  testing_support::TempDir out;
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  const std::filesystem::path fixture = std::filesystem::path(root ? root : ".") / "tests/scenarios/levels/QuestFixture.json";
  std::vector<std::string> problems;
  // The shared scene renderer draws the icons. Anything that goes wrong is listed in problems, and
  // the message below reads its first entry only when the list is not empty.
  const auto written = tools::MakeItemIcons(*renderer_, fixture, out.path(), problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::vector<std::string> names;
  // The paths are taken relative to the temporary folder, with forward slashes, so the comparison
  // does not depend on where that folder is. The order of the items counts as well.
  for (const auto& file : written) names.push_back(file.lexically_relative(out.path()).generic_string());
  EXPECT_EQ(names, (std::vector<std::string>{"ui/items/OfficeKey.png", "ui/items/Crowbar.png", "ui/items/CellarCandle.png"}));

  // A dark red bar, lying along x.
  GameObject* bar = GameObject::Create("Bar");
  // The bar stands in the arena with other objects around it, so the clear pixels counted below
  // also show that DrawIcon leaves the surroundings out.
  bar->transform().SetPosition({5.0f, 1.0f, 5.0f});
  bar->AddComponent<engine::MeshRenderer>(engine::Mesh::Box({0.6f, 0.05f, 0.05f}), engine::Material::Create("Rust", {0.5f, 0.08f, 0.06f, 1.0f}));
  const engine::PixelBuffer icon = tools::DrawIcon(*renderer_, *bar, {.size = 64});
  ASSERT_EQ(icon.width, 64);
  int opaque = 0, clear = 0, redder = 0;
  for (int i = 0; i < 64 * 64; ++i) {
    const std::uint8_t* p = &icon.rgba[static_cast<std::size_t>(i) * 4];
    // Only the two extremes are counted. Half-transparent pixels, as on a smoothed edge, fall in
    // neither group and do not upset the colour check.
    if (p[3] == 0) ++clear;
    if (p[3] == 255) {
      ++opaque;
      // Lighting changes how bright the bar is, so red is compared with green and not with a fixed
      // value.
      if (p[0] > p[1] + 20) ++redder;
    }
  }
  EXPECT_EQ(icon.rgba[3], 0) << "a corner is transparent";
  // More than 2048 of the 4096 pixels must be clear. A filled background would fail here even if
  // one corner happened to be transparent.
  EXPECT_GT(clear, 64 * 64 / 2) << "a thin bar leaves most of the picture clear";
  EXPECT_GT(opaque, 60) << "the bar is drawn";
  EXPECT_EQ(redder, opaque) << "in its own colour";
}

// The pictures of docs/screens, both languages; skipped unless a folder is named.
TEST_F(ScreensTest, PicturesOfEveryScreen) {
  if (!std::getenv("FIVELOCKS_SCREENS_DIR")) GTEST_SKIP() << "set FIVELOCKS_SCREENS_DIR to write the pictures";
  // The key comes first so that the context button is up in the first HUD pictures.
  KeyInReach();
  game::PlayerData::Instance()->SetFearWardCount(2);
  // The count was set on the player's data directly, so the interface is told to read it again.
  ui->UpdateFearWardCount();
  // LocalizatedText takes the Russian words first and the English second.
  static const game::LocalizatedText task1("Найти ключ от подвала", "Find the key to the cellar");
  static const game::LocalizatedText task2("Не попадаться Мяснику на глаза", "Stay out of the Butcher's sight");
  ui->AddTaskText(task1);
  ui->AddTaskText(task2);
  // The book lives on the stack and the interface is given its address. Each pass closes it again,
  // so it is not on show when the test ends.
  game::Book book;
  book._leftPageEn = "March 3rd.\nHe locked the cellar again. The key hangs in the study, behind the clock.";
  book._rightPageEn = "March 9th.\nI heard him in the corridor at night. He counts the steps.";
  book._leftPageRu = "3 марта.\nОн снова запер подвал. Ключ висит в кабинете, за часами.";
  book._rightPageRu = "9 марта.\nНочью я слышал его в коридоре. Он считает шаги.";
  for (bool english : {true, false}) {
    game::Localization::Instance()->ChangeLanguage(english);
    Frames(1);
    const std::string lang = english ? "en" : "ru";
    for (Size s : kSizes) {
      SetSize(s);
      Save(Draw(), "hud-" + std::to_string(s.w) + "x" + std::to_string(s.h) + "-" + lang);
    }
    SetSize({1280, 720});
    // Opens a panel, gives it two frames to lay itself out, saves the picture, and closes it with
    // one more frame, so the next picture starts from the plain HUD. Each open needs its matching
    // close, or the panels would pile up.
    auto shoot = [&](const std::string& name, auto open, auto close) {
      open();
      Frames(2);
      Save(Draw(), name + "-" + lang);
      close();
      Frames(1);
    };
    auto* tasks = ui->_taskUIController.get();
    shoot("journal", [&] { ui->ShownTaskManager(); }, [&] { ui->HideTaskManager(); });
    // A note is given as finished text, so its language is chosen here; the book carries both and
    // chooses for itself.
    shoot("note", [&] { ui->ShowNote(english ? "The code is on the back of the photograph.\n\n  4 - 1 - 7"
                                             : "Код на обороте фотографии.\n\n  4 - 1 - 7"); },
          [&] { ui->_noteUIController->Close(); });
    shoot("book", [&] { ui->ShownBook(&book, {}); }, [&] { ui->HideBook(); });
    shoot("pause", [&] { ui->ShownOptions(); }, [&] { ui->HideOptions(); });
    // The panel is worked through its own buttons. They are looked up inside the lambdas, so the
    // closing one is searched for only once the panel is open.
    shoot("fear-ward", [&] { GameObject::Find("FearWardRefill")->GetComponent<engine::Button>()->Press(); },
          [&] { GameObject::Find("FearWardClose")->GetComponent<engine::Button>()->Press(); });
    // English runs first, so the key is already in the inventory for the Russian pass, and the
    // Russian HUD pictures are made after it was taken.
    if (english) {
      // Taken once; the strip and the viewer in both languages.
      game::PlayerController::Instance()->Interact();
      Frames(30);
    }
    // The item is still reached through key_ after the pick-up, so taking a key must leave its
    // component alive.
    shoot("item", [&] { ui->_inventoryUIController->ShownItemDescription(key_->GetItem()); },
          [&] { ui->_inventoryUIController->_itemDescriptionUIController->Cancel(); });
    shoot("win", [&] { ui->ShownGameWin(); }, [&] { ui->_winScreenUIController->Hide(); });
    (void)tasks;
  }
  // Death last: it hides the HUD for good.
  for (bool english : {true, false}) {
    game::Localization::Instance()->ChangeLanguage(english);
    Frames(1);
    const std::string lang = english ? "en" : "ru";
    ui->GameOver(game::DeathType::Butcher);
    // The death screen unfolds over time: the first picture is made 75 frames in, the second at
    // 135.
    Frames(75);
    Save(Draw(), "death-blood-" + lang);
    Frames(60);
    Save(Draw(), "death-" + lang);
    // Restarting and then removing the panel clears the first death, so that the second language
    // can go through GameOver from the start.
    ui->RestartGame();
    Frames(1);
    ui->DisableDeathPanel();
  }
}

}  // namespace
