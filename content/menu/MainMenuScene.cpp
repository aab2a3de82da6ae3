/*
 * Assembles the main menu and all that opens over it: the chapter panel, the options, the shop,
 * the story video and the popups. BuildMainMenu creates the objects under one canvas root, where a
 * later sibling is drawn over an earlier one, so the order of the calls is also the stacking
 * order. The main menu's controller gets a reference to each part, and callbacks join the chapter
 * panel to the story and to the resume question. The overlays built here are switched off once
 * they are wired.
 */
#include "content/menu/MenuAssets.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/Texts.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "game/progress/Progress.h"
#include "game/ui/menu/ChapterButtonFace.h"
#include "game/ui/menu/QualitySelector.h"
#include "game/ui/menu/FearWardFirstPopup.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/PrivatePolicyPopup.h"
#include "game/services/RatingSystem.h"
#include "game/quests/StoryController.h"
#include "game/ui/menu/ShopMenuUIController.h"
#include "game/ui/Popups.h"

namespace content::menu {

namespace {

using engine::TextAnchor;

// A popup: a shade over the menu with a framed panel, its title and text.
engine::RectTransform& Popup(const std::string& name, engine::Transform* parent, const game::LocalizatedText& title,
                             const game::LocalizatedText& body) {
  // The shade is the popup's root and the panel its child. The panel is returned because buttons
  // go on it; callers climb back to the shade through the panel's parent.
  engine::RectTransform& shade = Fill(name, parent);
  Solid(shade, palette::kShade);
  Modal(shade);
  engine::RectTransform& panel = Box(name + "Panel", &shade.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {1100.0f, 560.0f});
  Frame(panel);
  engine::RectTransform& t = Box(name + "Title", &panel.transform(), {0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 90.0f});
  AddLocalizedText(t, title, 64, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());
  // The text ends 410 below the panel's top, and buttons 84 high standing 40 above its bottom
  // begin at 436.
  engine::RectTransform& b = Box(name + "Text", &panel.transform(), {0.5f, 1.0f}, {0.0f, -150.0f}, {960.0f, 260.0f});
  AddLocalizedText(b, body, 36, TextAnchor::UpperLeft, palette::kInk);
  return panel;
}

// The story's video in one language; none without the asset folder (the story then ends at once).
std::shared_ptr<const engine::VideoClip> StoryVideo(const MenuSceneOptions& options, const char* file) {
  if (!options.assetDirectory) return nullptr;
  // For "story_en.webm" this is video/story_en.webm under the asset folder. The file's presence is
  // not checked here.
  return engine::VideoClip::FromFile(*options.assetDirectory / "video" / file);
}

// The chapter panel: continue, a new game, a start from any chapter, the ghost mode.
game::Progress* ChapterPanel(engine::Transform* root, game::StoryController* story, game::QualitySelector** quality) {
  // Returns the Progress component and passes the difficulty selector out through `quality`, as
  // the menu's controller needs both. `story` is needed only when a callback runs, so it may be
  // inactive now.
  engine::RectTransform& shade = Fill("ChapterPanel", root);
  Solid(shade, palette::kShade);
  engine::ModalScope* scope = Modal(shade);
  auto* progress = shade.gameObject().AddComponent<game::Progress>();
  engine::RectTransform& panel = Box("ChapterPanelFrame", &shade.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 960.0f});
  Frame(panel);
  engine::RectTransform& title = Box("ChapterPanelTitle", &panel.transform(), {0.5f, 1.0f}, {0.0f, -30.0f}, {800.0f, 90.0f});
  AddLocalizedText(title, words::Play(), 72, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());

  // `y` is the top of the next line and moves down 76 each time. The eight lines start at -120 and
  // the last ends at -722; the difficulty row begins at -760, so a ninth line would run into it.
  float y = -120.0f;
  const Vector2 size{700.0f, 70.0f};
  // Adds one line and moves the shared `y`, so the order of the calls is the order on the panel.
  auto line = [&](const char* name, const game::LocalizatedText& w) {
    auto parts = TextButton(name, &panel.transform(), {0.5f, 1.0f}, {0.0f, y}, size, w, nullptr, 46);
    Follow(parts.label, w);
    y -= size.y + 6.0f;
    return parts;
  };
  // A chapter line is a plain line with two more components on the same object: one that knows
  // which chapter to start, and one that holds the label and marks that show the line's state.
  auto chapter = [&](const char* name, const game::LocalizatedText& w, game::ChapterNumber number, bool markReached) {
    auto parts = line(name, w);
    auto* button = parts.button->gameObject().AddComponent<game::RestartChapterBtn>();
    button->_chapter = number;
    button->_btn = parts.button;
    auto* face = parts.button->gameObject().AddComponent<game::ChapterButtonFace>();
    face->_button = button;
    face->_label = parts.label;
    // Measured from the line's right edge, this mark covers 10 to 70 and the "reached" mark 80 to
    // 300, so both can show at once.
    engine::RectTransform& wait = Box(std::string(name) + "Waiting", &parts.button->transform(), {1.0f, 0.5f},
                                      {-10.0f, 0.0f}, {60.0f, 60.0f});
    AddText(wait, "...", 40, TextAnchor::MiddleRight, palette::kDim, TypewriterFont())->raycastTarget = false;
    face->_waitingMark = &wait.gameObject();
    // The continue line and chapter one pass false and so have no such mark; the face's field
    // stays unset for them.
    if (markReached) {
      engine::RectTransform& mark = Box(std::string(name) + "Reached", &parts.button->transform(), {1.0f, 0.5f},
                                        {-80.0f, 0.0f}, {220.0f, 60.0f});
      AddLocalizedText(mark, words::Reached(), 30, TextAnchor::MiddleRight, palette::kBlood)->raycastTarget = false;
      face->_reachedMark = &mark.gameObject();
    }
    return button;
  };
  // The list holds the continue button first and then chapters two to five. Chapter one is kept
  // apart in its own field, so an index in this list is not a chapter number.
  progress->_chapterBtns.push_back(chapter("ContinueButton", words::ContinueGame(), game::ChapterNumber::Continue, false));
  progress->_newGameBtn = line("NewGameButton", words::NewGame()).button;
  scope->firstSelected = progress->_newGameBtn.get();
  progress->_chapterOneBtn = chapter("ChapterOneButton", words::Chapter(0), game::ChapterNumber::One, false);
  // Chapter one is always there to start: the panel never changes its look.
  progress->_chapterOneBtn->ForceActivateBtn();
  // These two arrays run in step with the loop below. At index 0 they give chapter two, whose
  // words are Chapter(1), because the words count from zero.
  const game::ChapterNumber later[] = {game::ChapterNumber::Two, game::ChapterNumber::Three, game::ChapterNumber::Fourth,
                                       game::ChapterNumber::Five};
  const char* names[] = {"ChapterTwoButton", "ChapterThreeButton", "ChapterFourButton", "ChapterFiveButton"};
  for (int i = 0; i < 4; ++i) progress->_chapterBtns.push_back(chapter(names[i], words::Chapter(i + 1), later[i], true));
  progress->_ghostModeBtn = line("GhostModeButton", words::GhostModeButton()).button;

  // The difficulty, in a row under the chapters: the chosen level's face glows.
  auto* selector = panel.gameObject().AddComponent<game::QualitySelector>();
  // The three arrays share one index, so a new level needs an entry in each and a higher loop
  // bound.
  const game::GameQuality levels[] = {game::GameQuality::Normal, game::GameQuality::Hard, game::GameQuality::Insane};
  const game::LocalizatedText levelWords[] = {words::Normal(), words::Hard(), words::Insane()};
  const char* levelNames[] = {"PanelNormal", "PanelHard", "PanelInsane"};
  for (int i = 0; i < 3; ++i) {
    // The tiles are centred at -270, 0 and 270. At 260 wide they leave gaps of 10 and span 800 of
    // the panel's 900.
    engine::RectTransform& holder = Box(std::string(levelNames[i]) + "Choice", &panel.transform(), {0.5f, 0.0f},
                                        {-270.0f + 270.0f * static_cast<float>(i), 130.0f}, {260.0f, 70.0f});
    auto* state = holder.gameObject().AddComponent<game::StateButton>();
    // Makes one of the tile's two faces. It captures the loop's variables by reference, which
    // holds because it is called only within the same pass.
    auto face = [&](const char* suffix, engine::Color color) {
      auto parts = TextButton(std::string(levelNames[i]) + suffix, &holder.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                              {260.0f, 70.0f}, levelWords[i], nullptr, 36, TextAnchor::MiddleCenter);
      Follow(parts.label, levelWords[i]);
      parts.label->color = color;
      return parts.button;
    };
    // Both faces fill the same holder, one above the other, and differ only in colour and name.
    // The state button holds the pair, so one can stand for the chosen level and the other for the
    // rest.
    state->_activeBtn = face("Chosen", palette::kBlood);
    state->_unactiveBtn = face("", palette::kInk);
    auto* levelButton = holder.gameObject().AddComponent<game::QualityBtn>();
    levelButton->_quality = levels[i];
    levelButton->_stateButton = state;
    selector->_btns.emplace_back(levelButton);
  }
  auto back = TextButton("ChapterPanelBackButton", &panel.transform(), {0.5f, 0.0f}, {0.0f, 30.0f}, {380.0f, 80.0f},
                         words::Back(), nullptr, 50, TextAnchor::MiddleCenter);
  Follow(back.label, words::Back());
  BackOnEscape(back.button);
  progress->_exitBtn = back.button;
  // The story is looked up when the callback runs. If it is gone, `then` is called at once, so
  // that what should follow the story still happens. An empty `then` is allowed on that path.
  progress->_playStory = [story = engine::Ref<game::StoryController>(story)](std::function<void()> then) {
    if (auto* s = story.get()) {
      s->PlayStory(std::move(then));
    } else if (then) {
      then();
    }
  };
  *quality = selector;
  // Hidden only after everything is wired; the panel waits for the menu to open it.
  shade.gameObject().SetActive(false);
  return progress;
}

// Invites the player to rate the game each time the menu opens; the invitation itself decides
// whether it may (once a run, after chapter one, never after rating).
class RateInvitation : public engine::Component {
 public:
  // Runs whenever the menu object becomes active, including a return to it. While `popup` is still
  // unset the call does nothing, which covers an enable that comes before the field is assigned.
  void OnEnable() override {
    if (auto* p = popup.get()) p->Show();
  }
  engine::Ref<game::RateUsPopup> popup;
};

// A popup's button, centred at `x` along its panel's bottom.
engine::Button* PopupButton(const char* name, engine::RectTransform& panel, float x, float width,
                            const game::LocalizatedText& words) {
  // Anchor and pivot are both the bottom centre, so `x` is the distance between the button's
  // middle and the panel's. At x = -350 and width 330 it covers -515 to -185.
  auto parts = TextButton(name, &panel.transform(), {0.5f, 0.0f}, {x, 40.0f}, {width, 84.0f}, words, nullptr, 44,
                          TextAnchor::MiddleCenter);
  Follow(parts.label, words);
  return parts.button;
}

}  // namespace

// Needs a canvas object without a canvas, since MenuCanvas adds one. Parts that refer to each
// other are joined once both exist, so some wiring comes well after the object it belongs to.
void BuildMainMenu(engine::GameObject& canvasObject, const MenuSceneOptions& options) {
  // Order 0 puts the menu below the achievements list at 50 and the loading screen at 100.
  engine::Canvas* canvas = MenuCanvas(canvasObject, 0);
  engine::Transform* root = &canvas->transform();
  engine::Image* backdrop = Backdrop(Fill("Backdrop", root));

  engine::RectTransform& menu = Fill("MainMenu", root);
  // The menu itself is the bottom panel the keys move over.
  engine::ModalScope* menuScope = Modal(menu);
  auto* controller = menu.gameObject().AddComponent<game::MainMenuUIController>();
  controller->_buttonClick = ClickClip(options);
  // Where the music file can't be loaded, 30 seconds of silence take its place.
  controller->_menuMusic = MenuClip(options, "music/menu_theme.ogg", 30.0f);

  engine::RectTransform& title = Box("Title", &menu.transform(), {0.0f, 1.0f}, {140.0f, -120.0f}, {1400.0f, 150.0f});
  AddLocalizedText(title, words::Title(), 128, TextAnchor::MiddleLeft, palette::kBlood, TypewriterFont());
  engine::RectTransform& tagline = Box("Tagline", &menu.transform(), {0.0f, 1.0f}, {150.0f, -270.0f}, {1200.0f, 60.0f});
  AddLocalizedText(tagline, words::Tagline(), 40, TextAnchor::MiddleLeft, palette::kDim, TypewriterFont());

  // The column of the menu's lines, from the top.
  const Vector2 line{620.0f, 78.0f};
  // The six lines start at -350 and step down by 82, so the last one starts at -760.
  float y = -350.0f;
  // Fills a label record that the controller owns, pairing the text with its words. That is why no
  // Follow is attached here, unlike on the buttons that pass null.
  auto entry = [&](const char* name, const game::LocalizatedText& w, game::LocalizedLabel* label) {
    auto parts = TextButton(name, &menu.transform(), {0.0f, 1.0f}, {130.0f, y}, line, w, label);
    y -= line.y + 4.0f;
    return parts.button;
  };
  controller->_startButton = entry("StartButton", words::Play(), &controller->_startLocalizated);
  menuScope->firstSelected = controller->_startButton.get();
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
    // A locked level's words stay readable on the light tile: dimmer than the others, not gone.
    parts.button->colors.disabledColor = engine::Color{0.72f, 0.7f, 0.68f, 0.85f};
    return parts.button;
  };
  // The tiles start at 130, 550 and 970 from the left, each 400 wide with gaps of 20. Each
  // background image is stored with the controller as well, so that the tile can be tinted apart
  // from its words.
  controller->_normalButton = difficulty("NormalButton", 0.0f, words::Normal(), &controller->_normalLocalizated,
                                         controller->_normalImage);
  controller->_hardButton = difficulty("HardButton", 420.0f, words::Hard(), &controller->_hardLocalizated,
                                       controller->_hardImage);
  controller->_insaneButton = difficulty("InsaneButton", 840.0f, words::Insane(), &controller->_insaneLocalizated,
                                         controller->_insaneImage);
  // The hard and insane tiles have two captions each. They are built with the unlocked one, and
  // the controller holds both so that it can swap them.
  controller->_hardLocalizatedLocked = words::HardLocked();
  controller->_hardLocalizatedUnlocked = words::Hard();
  controller->_insaneLocalizatedLocked = words::InsaneLocked();
  controller->_insaneLocalizatedUnlocked = words::Insane();
  // Tiles: a faint fill that the chosen level's tint turns red.
  for (engine::Image* image : {controller->_normalImage.get(), controller->_hardImage.get(), controller->_insaneImage.get()})
    image->sprite = engine::Sprite::Create("DifficultyTile", engine::Texture::Solid(4, 4, 150, 140, 135, 90));
  controller->_selectedComplexityColor = engine::Color{0.85f, 0.16f, 0.1f, 1.0f};

  // The corner of the menu: the game's links and the rating prompt.
  auto privacyLink = TextButton("PrivacyLinkButton", &menu.transform(), {1.0f, 0.0f}, {-480.0f, 40.0f}, {400.0f, 60.0f},
                                words::PrivacyTitle(), nullptr, 34, TextAnchor::MiddleRight);
  // Only the caption is tied here. The popup this link opens does not exist yet and is joined to
  // it near the end.
  Follow(privacyLink.label, words::PrivacyTitle());
  auto website = TextButton("WebsiteButton", &menu.transform(), {1.0f, 0.0f}, {-60.0f, 40.0f}, {400.0f, 60.0f},
                            words::Website(), nullptr, 34, TextAnchor::MiddleRight);
  Follow(website.label, words::Website());
  // The address comes from the options, so the menu itself holds none.
  auto* link = website.button->gameObject().AddComponent<game::UrlButton>();
  link->siteUrl = options.website;
  link->button = website.button;
  BuildRatingPrompt(&menu.transform(), options);

  controller->_optionsUiController = BuildOptionsPanel(*root, options);
  // The shop is handed the backdrop and the menu as whole objects; the backdrop's shade is its
  // child and goes with it.
  controller->_shopMenuUiController = BuildShop(root, {&backdrop->gameObject(), &menu.gameObject()}, options);

  // The story covers everything while it plays.
  engine::RectTransform& storyScreen = Fill("Story", root);
  Solid(storyScreen, engine::Color::Black());
  Modal(storyScreen);
  auto* story = storyScreen.gameObject().AddComponent<game::StoryController>();
  engine::RectTransform& picture = Fill("StoryVideo", &storyScreen.transform());
  auto* image = picture.gameObject().AddComponent<engine::RawImage>();
  // A single black pixel stands in for the picture until the video supplies one.
  image->texture = engine::Texture::Solid(1, 1, 0, 0, 0);
  image->raycastTarget = false;
  auto* player = storyScreen.gameObject().AddComponent<engine::VideoPlayer>();
  player->targetImage = image;
  // The whole frame stays visible whatever the window's shape; the black screen behind fills the
  // bars at its sides.
  player->aspectRatio = engine::VideoAspectRatio::FitInside;
  auto skip = TextButton("SkipStoryButton", &storyScreen.transform(), {1.0f, 0.0f}, {-80.0f, 60.0f}, {420.0f, 80.0f},
                         words::Skip(), nullptr, 44, TextAnchor::MiddleRight);
  Follow(skip.label, words::Skip());
  BackOnEscape(skip.button);
  story->_cancelBtn = skip.button;
  // Despite the field's name this is the story screen's object, not the canvas component, which
  // the entire menu shares.
  story->_canvas = &storyScreen.gameObject();
  story->_mainMenuScreen = &menu.gameObject();
  story->_audioSoure = storyScreen.gameObject().AddComponent<engine::AudioSource>();
  story->_videoPlayer = player;
  // Both languages are given now and the choice between them is left to the story. Without an
  // asset folder both are null.
  story->_videoEn = StoryVideo(options, "story_en.webm");
  story->_videoRu = StoryVideo(options, "story_ru.webm");
  storyScreen.gameObject().SetActive(false);
  controller->_storyController = story;
  // Under the story, which covers it when a first new game starts.
  game::QualitySelector* selector = nullptr;
  controller->_progress = ChapterPanel(root, story, &selector);
  controller->_quality = selector;
  // The chapter panel was created after the story and would cover it, so the story moves to the
  // last place. The popups below are added later still and end up over the story.
  storyScreen.transform().SetSiblingIndex(root->childCount() - 1);

  // A new game over a game under way asks first: start again from chapter one, or go on.
  engine::RectTransform& resumePanel = Popup("ResumePopup", root, words::ResumeTitle(), words::ResumeBody());
  // The component goes on the shade, the panel's parent, so that switching its object off hides
  // the darkened background as well as the panel.
  auto* resume = resumePanel.transform().parent()->gameObject().AddComponent<game::ResumePopup>();
  // Three buttons 330 wide at -350, 0 and 350 leave gaps of 20 and a margin of 35 to the panel's
  // edges.
  resume->_restartBtn = PopupButton("ResumeRestartButton", resumePanel, -350.0f, 330.0f, words::StartAgain());
  resume->_rewardBtn = PopupButton("ResumeContinueButton", resumePanel, 0.0f, 330.0f, words::ContinueGame());
  resume->_cancelBtn = PopupButton("ResumeCancelButton", resumePanel, 350.0f, 330.0f, words::Cancel());
  BackOnEscape(resume->_cancelBtn.get());
  // Going on with the saved game takes the same path as the chapter panel's continue line. The
  // reference is copied into the callback and checked when it runs.
  resume->_loadGameLevel = [progress = controller->_progress] {
    if (auto* p = progress.get()) p->StartFromChapter(game::ChapterNumber::Continue);
  };
  resume->gameObject().SetActive(false);
  controller->_resumePopup = resume;
  // The link runs both ways: the chapter panel opens this popup before a new game, and the popup
  // continues through the chapter panel. It can be made only now, when both exist.
  controller->_progress->_askBeforeNewGame = [popup = engine::Ref<game::ResumePopup>(resume)] {
    if (auto* p = popup.get()) p->Show();
  };

  // The invitation to rate, once a run from the end of chapter one on.
  engine::RectTransform& ratePanel = Popup("RateUsPopup", root, words::RateTitle(), words::RateBody());
  auto* rate = ratePanel.transform().parent()->gameObject().AddComponent<game::RateUsPopup>();
  // Two buttons 440 wide at -230 and 230 leave a gap of 20 between them.
  rate->_rateBtn = PopupButton("RateUsRateButton", ratePanel, -230.0f, 440.0f, words::Rate());
  rate->_cancelBtn = PopupButton("RateUsLaterButton", ratePanel, 230.0f, 440.0f, words::Later());
  BackOnEscape(rate->_cancelBtn.get());
  // Both platform fields get the same store page.
  rate->_andUrl = options.storePage;
  rate->_iosUrl = options.storePage;
  rate->gameObject().SetActive(false);
  // Attached after the popup has been wired and hidden, so the first invitation finds it ready. It
  // sits on the menu object because it is the menu's opening that should trigger it.
  menu.gameObject().AddComponent<RateInvitation>()->popup = rate;

  // First-visit popups: the privacy notice under the fear-ward introduction, which the menu shows
  // last and so is the one on top for the keys too.
  engine::RectTransform& privacyPanel = Popup("PrivacyPopup", root, words::PrivacyTitle(), words::PrivacyBody());
  auto* privacy = privacyPanel.transform().parent()->gameObject().AddComponent<game::PrivatePolicyPopup>();
  auto accept = TextButton("AcceptPrivacyButton", &privacyPanel.transform(), {0.5f, 0.0f}, {-230.0f, 40.0f},
                           {440.0f, 84.0f}, words::Accept(), nullptr, 50, TextAnchor::MiddleCenter);
  Follow(accept.label, words::Accept());
  auto later = TextButton("ClosePrivacyButton", &privacyPanel.transform(), {0.5f, 0.0f}, {230.0f, 40.0f},
                          {440.0f, 84.0f}, words::Later(), nullptr, 50, TextAnchor::MiddleCenter);
  Follow(later.label, words::Later());
  // Esc stands for "later", so leaving by the key never counts as accepting.
  BackOnEscape(later.button);
  privacy->gotIt = accept.button;
  // Completes the corner link made earlier: it gets the popup's root object, shade included.
  auto* policy = privacyLink.button->gameObject().AddComponent<game::PolicyBtn>();
  policy->popup = &privacy->gameObject();
  privacy->_closeBtn = later.button;
  privacy->gameObject().SetActive(false);
  controller->privatePolicyPopup = privacy;
  engine::RectTransform& wardPanel = Popup("FearWardIntro", root, words::FearWardTitle(), words::FearWardBody());
  auto* intro = wardPanel.transform().parent()->gameObject().AddComponent<game::FearWardFirstPopup>();
  auto gotIt = TextButton("FearWardGotItButton", &wardPanel.transform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 84.0f},
                          words::GotIt(), nullptr, 50, TextAnchor::MiddleCenter);
  Follow(gotIt.label, words::GotIt());
  // The popup has a single button, so Esc and a click do the same.
  BackOnEscape(gotIt.button);
  intro->gotItBtn = gotIt.button;
  intro->gameObject().SetActive(false);
  controller->fearwardFirstPopup = intro;

}

}  // namespace content::menu
