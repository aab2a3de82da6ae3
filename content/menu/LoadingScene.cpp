/*
 * Builds the loading screen: a black cover with a caption, a progress bar, a line for the tap
 * prompt, a ghost mode note and an invisible button over everything. BuildLoadingScreen only makes
 * and joins the parts. The LodingScreenUIController on the screen gets the bar, texts and button,
 * and a LoadingController on an object of its own drives the screen through it.
 */
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/Texts.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/LoadingController.h"
#include "game/scenes/LodingScreenUIController.h"

namespace content::menu {

using engine::TextAnchor;

void BuildLoadingScreen(engine::GameObject& canvasObject) {
  // Above the game level's screens, which load underneath it.
  engine::Canvas* canvas = MenuCanvas(canvasObject, 100);
  engine::RectTransform& screen = Fill("LoadingScreen", &canvas->transform());
  Solid(screen, engine::Color::Black());
  auto* group = screen.gameObject().AddComponent<engine::CanvasGroup>();
  // The group's alpha covers all the screen's children, so the whole screen starts out invisible.
  group->alpha = 0.0f;

  engine::RectTransform& loading = Box("LoadingImage", &screen.transform(), {0.5f, 0.5f}, {0.0f, 60.0f}, {800.0f, 90.0f});
  AddLocalizedText(loading, words::Loading(), 64, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());

  engine::RectTransform& barRect = Box("LoadingBar", &screen.transform(), {0.5f, 0.5f}, {0.0f, -40.0f}, {900.0f, 14.0f});
  Solid(barRect, engine::Color{0.2f, 0.18f, 0.17f, 1.0f})->raycastTarget = false;
  auto* bar = barRect.gameObject().AddComponent<engine::Slider>();
  bar->SetInteractable(false);
  engine::RectTransform& fillArea = Fill("LoadingBarFillArea", &barRect.transform());
  engine::RectTransform& fill = Fill("LoadingBarFill", &fillArea.transform());
  Solid(fill, palette::kBlood)->raycastTarget = false;
  bar->SetFillRect(&fill);
  bar->SetMinValue(0.0f);
  // The bar runs from 0 to 100, so progress is given as a percentage, not as a fraction.
  bar->SetMaxValue(100.0f);

  // The prompt is centred on the same spot as the bar, 40 below the middle.
  engine::RectTransform& tap = Box("TapText", &screen.transform(), {0.5f, 0.5f}, {0.0f, -40.0f}, {1600.0f, 80.0f});
  engine::Text* tapText = AddText(tap, "", 46, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());

  engine::RectTransform& ghost = Box("GhostModeText", &screen.transform(), {0.5f, 0.0f}, {0.0f, 120.0f}, {1600.0f, 80.0f});
  AddLocalizedText(ghost, words::GhostMode(), 36, TextAnchor::MiddleCenter, palette::kBlood);

  // The whole screen takes the tap once the level is in.
  engine::RectTransform& tapArea = Fill("ContinueButton", &screen.transform());
  // The clear image is the button's hit area. It is created last, so it lies over the texts and
  // the bar.
  Solid(tapArea, engine::Color::Clear());
  auto* continueButton = tapArea.gameObject().AddComponent<engine::Button>();

  auto* ui = screen.gameObject().AddComponent<game::LodingScreenUIController>();
  ui->_progressBar = bar;
  ui->_continueBtn = continueButton;
  ui->_loadingImg = &loading.gameObject();
  ui->_tapTxt = tapText;
  ui->_tapLocalizated = words::TapToContinue();

  // This sits beside the screen, not inside it, so switching the screen's object off leaves the
  // controller active.
  auto* controller = engine::GameObject::Create("LoadingController", &canvas->transform())->AddComponent<game::LoadingController>();
  controller->_uiController = ui;
  controller->GhostModeText = &ghost.gameObject();
}

}  // namespace content::menu
