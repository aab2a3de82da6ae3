#include "content/menu/MenuAssets.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/Texts.h"
#include "engine/audio/AudioSource.h"
#include "game/ui/menu/FearWardFirstPopup.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/PrivatePolicyPopup.h"
#include "game/ui/menu/StoryController.h"

namespace content::menu {

namespace {

using engine::TextAnchor;

// A popup: a shade over the menu with a framed panel, its title and text.
engine::RectTransform& Popup(const std::string& name, engine::Transform* parent, const game::LocalizatedText& title,
                             const game::LocalizatedText& body) {
  engine::RectTransform& shade = Fill(name, parent);
  Solid(shade, palette::kShade);
  engine::RectTransform& panel = Box(name + "Panel", &shade.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {1100.0f, 560.0f});
  Frame(panel);
  engine::RectTransform& t = Box(name + "Title", &panel.transform(), {0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 90.0f});
  AddLocalizedText(t, title, 64, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());
  engine::RectTransform& b = Box(name + "Text", &panel.transform(), {0.5f, 1.0f}, {0.0f, -150.0f}, {960.0f, 260.0f});
  AddLocalizedText(b, body, 36, TextAnchor::UpperLeft, palette::kInk);
  return panel;
}

std::vector<game::StoryPage> StoryPages() {
  return {
      {{"Я не помню, как сюда попал. Помню только запах сырого мяса и звон цепей внизу.",
        "I don't remember how I got here. Only the smell of raw meat, and chains rattling below."},
       5.0f},
      {{"Дом заперт: пять замков на пути к двери. Ключи где-то здесь, в комнатах.",
        "The house is locked: five locks between me and the door. The keys are somewhere in these rooms."},
       5.0f},
      {{"Он ходит по коридорам. Мясник. Он слышит каждый шаг.",
        "He walks the corridors. The Butcher. He hears every step."},
       5.0f},
      {{"Если он увидит меня - бежать. Прятаться. Под кровать, в шкаф, под стол. И ждать.",
        "If he sees me, I run. I hide. Under a bed, in a locker, under a table. And I wait."},
       5.0f},
  };
}

}  // namespace

void BuildMainMenuScene(engine::Scene&, const MenuSceneOptions& options) {
  engine::Canvas* canvas = MenuCanvas("MenuCanvas", 0);
  engine::Transform* root = &canvas->transform();
  Vignette(Fill("Backdrop", root));

  engine::RectTransform& menu = Fill("MainMenu", root);
  auto* controller = menu.gameObject().AddComponent<game::MainMenuUIController>();
  controller->_buttonClick = ClickClip(options);
  controller->_menuMusic = MenuClip(options, "music/menu_theme.ogg", 30.0f);

  engine::RectTransform& title = Box("Title", &menu.transform(), {0.0f, 1.0f}, {140.0f, -120.0f}, {1400.0f, 150.0f});
  AddLocalizedText(title, words::Title(), 128, TextAnchor::MiddleLeft, palette::kBlood, TypewriterFont());
  engine::RectTransform& tagline = Box("Tagline", &menu.transform(), {0.0f, 1.0f}, {150.0f, -270.0f}, {1200.0f, 60.0f});
  AddLocalizedText(tagline, words::Tagline(), 40, TextAnchor::MiddleLeft, palette::kDim, TypewriterFont());

  // The column of the menu's lines, from the top.
  const Vector2 line{620.0f, 78.0f};
  float y = -350.0f;
  auto entry = [&](const char* name, const game::LocalizatedText& w, game::LocalizedLabel* label) {
    auto parts = TextButton(name, &menu.transform(), {0.0f, 1.0f}, {130.0f, y}, line, w, label);
    y -= line.y + 4.0f;
    return parts.button;
  };
  controller->_startButton = entry("StartButton", words::Play(), &controller->_startLocalizated);
  controller->_optionsButton = entry("OptionsButton", words::Options(), &controller->_optionsLocalizated);
  controller->_achivmentsButton = entry("AchievementsButton", words::Achievements(), &controller->_achivmentsLocalizated);
  controller->_storyButton = entry("StoryButton", words::Story(), &controller->_storyLocalizated);
  controller->_shopBtn = entry("ShopButton", words::Shop(), &controller->_shopLocalizated);
  controller->_exitButton = entry("ExitButton", words::Exit(), &controller->_exitLocalizated);

  // The difficulty: three tiles along the bottom; the chosen one glows red.
  auto difficulty = [&](const char* name, float x, const game::LocalizatedText& w, game::LocalizedLabel* label,
                        engine::Ref<engine::Image>& image) {
    auto parts = TextButton(name, &menu.transform(), {0.0f, 0.0f}, {130.0f + x, 90.0f}, {400.0f, 84.0f}, w, label, 38,
                            TextAnchor::MiddleCenter);
    image = parts.background;
    return parts.button;
  };
  controller->_normalButton = difficulty("NormalButton", 0.0f, words::Normal(), &controller->_normalLocalizated,
                                         controller->_normalImage);
  controller->_hardButton = difficulty("HardButton", 420.0f, words::Hard(), &controller->_hardLocalizated,
                                       controller->_hardImage);
  controller->_insaneButton = difficulty("InsaneButton", 840.0f, words::Insane(), &controller->_insaneLocalizated,
                                         controller->_insaneImage);
  controller->_hardLocalizatedLocked = words::HardLocked();
  controller->_hardLocalizatedUnlocked = words::Hard();
  controller->_insaneLocalizatedLocked = words::InsaneLocked();
  controller->_insaneLocalizatedUnlocked = words::Insane();
  // Tiles: a faint fill that the chosen level's tint turns red.
  for (engine::Image* image : {controller->_normalImage.get(), controller->_hardImage.get(), controller->_insaneImage.get()})
    image->sprite = engine::Sprite::Create("DifficultyTile", engine::Texture::Solid(4, 4, 150, 140, 135, 90));
  controller->_selectedComplexityColor = engine::Color{0.85f, 0.16f, 0.1f, 1.0f};

  controller->_optionsUiController = BuildOptionsPanel(*root, options);

  // The story covers everything while it plays.
  engine::RectTransform& storyScreen = Fill("Story", root);
  Solid(storyScreen, engine::Color::Black());
  auto* story = storyScreen.gameObject().AddComponent<game::StoryController>();
  engine::RectTransform& page = Box("StoryPage", &storyScreen.transform(), {0.5f, 0.5f}, {0.0f, 40.0f}, {1400.0f, 400.0f});
  story->_pageText = AddText(page, "", 54, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());
  auto skip = TextButton("SkipStoryButton", &storyScreen.transform(), {1.0f, 0.0f}, {-80.0f, 60.0f}, {420.0f, 80.0f},
                         words::Skip(), nullptr, 44, TextAnchor::MiddleRight);
  Follow(skip.label, words::Skip());
  story->_cancelBtn = skip.button;
  story->_canvas = &storyScreen.gameObject();
  story->_mainMenuScreen = &menu.gameObject();
  story->_audioSoure = storyScreen.gameObject().AddComponent<engine::AudioSource>();
  story->_pages = StoryPages();
  storyScreen.gameObject().SetActive(false);
  controller->_storyController = story;

  // First-visit popups, the fear-ward introduction under the privacy notice.
  engine::RectTransform& wardPanel = Popup("FearWardIntro", root, words::FearWardTitle(), words::FearWardBody());
  auto* intro = wardPanel.transform().parent()->gameObject().AddComponent<game::FearWardFirstPopup>();
  auto gotIt = TextButton("FearWardGotItButton", &wardPanel.transform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 84.0f},
                          words::GotIt(), nullptr, 50, TextAnchor::MiddleCenter);
  Follow(gotIt.label, words::GotIt());
  intro->gotItBtn = gotIt.button;
  intro->gameObject().SetActive(false);
  controller->fearwardFirstPopup = intro;

  engine::RectTransform& privacyPanel = Popup("PrivacyPopup", root, words::PrivacyTitle(), words::PrivacyBody());
  auto* privacy = privacyPanel.transform().parent()->gameObject().AddComponent<game::PrivatePolicyPopup>();
  auto accept = TextButton("AcceptPrivacyButton", &privacyPanel.transform(), {0.5f, 0.0f}, {-230.0f, 40.0f},
                           {440.0f, 84.0f}, words::Accept(), nullptr, 50, TextAnchor::MiddleCenter);
  Follow(accept.label, words::Accept());
  auto later = TextButton("ClosePrivacyButton", &privacyPanel.transform(), {0.5f, 0.0f}, {230.0f, 40.0f},
                          {440.0f, 84.0f}, words::Later(), nullptr, 50, TextAnchor::MiddleCenter);
  Follow(later.label, words::Later());
  privacy->gotIt = accept.button;
  privacy->_closeBtn = later.button;
  privacy->gameObject().SetActive(false);
  controller->privatePolicyPopup = privacy;
}

}  // namespace content::menu
