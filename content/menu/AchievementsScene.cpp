/*
 * Builds the achievements screen in code: a shade over the menu, a framed panel with a title, a
 * clipped scrolling list and a close button. BuildAchievementList lays out the objects first and
 * then hands the ones that matter to the AchievementUI component on the screen's root. The rows
 * are not built here: that component is given AchievementRow as a factory, with the content object
 * to hold them. Each row comes out blank and without a parent, carrying an AchievemenItem that
 * points at its own texts, icon and bar.
 */
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/Texts.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/achievements/ui/AchievemenItem.h"
#include "game/achievements/ui/AchievementUI.h"

namespace content::menu {

using engine::TextAnchor;

namespace {

// The 104-high icon is centred in this height, which leaves 14 above and below it.
constexpr float kRowHeight = 132.0f;
constexpr float kListWidth = 1320.0f;

// One row of the list: icon, name, description, and the bar of a counting achievement.
engine::GameObject* AchievementRow() {
  // No parent yet: whoever calls the factory places the row in the list.
  engine::RectTransform& row = Box("Row", nullptr, {0.5f, 1.0f}, {0.0f, 0.0f}, {kListWidth, kRowHeight});
  Solid(row, engine::Color{1.0f, 1.0f, 1.0f, 0.04f})->raycastTarget = false;
  auto* item = row.gameObject().AddComponent<game::AchievemenItem>();
  engine::RectTransform& icon = Box("Icon", &row.transform(), {0.0f, 0.5f}, {16.0f, 0.0f}, {104.0f, 104.0f});
  item->_icon = icon.gameObject().AddComponent<engine::Image>();
  item->_icon->preserveAspect = true;
  item->_icon->raycastTarget = false;
  engine::RectTransform& name = Box("Name", &row.transform(), {0.0f, 1.0f}, {144.0f, -12.0f}, {780.0f, 54.0f});
  item->_name = AddText(name, "", 40, TextAnchor::MiddleLeft, palette::kInk, TypewriterFont());
  engine::RectTransform& description = Box("Description", &row.transform(), {0.0f, 0.0f}, {144.0f, 12.0f}, {1140.0f, 58.0f});
  item->_description = AddText(description, "", 28, TextAnchor::MiddleLeft, palette::kDim);
  engine::RectTransform& barRect = Box("Progress", &row.transform(), {1.0f, 1.0f}, {-24.0f, -36.0f}, {300.0f, 12.0f});
  Solid(barRect, engine::Color{0.22f, 0.2f, 0.19f, 1.0f})->raycastTarget = false;
  auto* bar = barRect.gameObject().AddComponent<engine::Slider>();
  // The bar only displays progress, so it takes no input, and its images let the pointer through.
  bar->SetInteractable(false);
  engine::RectTransform& fillArea = Fill("ProgressFillArea", &barRect.transform());
  engine::RectTransform& fill = Fill("ProgressFill", &fillArea.transform());
  Solid(fill, palette::kBlood)->raycastTarget = false;
  bar->SetFillRect(&fill);
  item->_progrees = bar;
  engine::RectTransform& count = Box("ProgressText", &row.transform(), {1.0f, 1.0f}, {-340.0f, -18.0f}, {200.0f, 48.0f});
  item->_progressText = AddText(count, "", 30, TextAnchor::MiddleRight, palette::kDim);
  return &row.gameObject();
}

}  // namespace

void BuildAchievementList(engine::GameObject& canvasObject) {
  // Above the main menu it is loaded over.
  engine::Canvas* canvas = MenuCanvas(canvasObject, 50);
  engine::RectTransform& screen = Fill("AchievementList", &canvas->transform());
  Solid(screen, palette::kShade);
  Modal(screen);
  auto* list = screen.gameObject().AddComponent<game::AchievementUI>();

  // The panel is 80 wider than the list, 40 on each side. From the top, the viewport covers 130 to
  // 870 of the 1000, and the close button starts at 886.
  engine::RectTransform& panel = Box("AchievementsPanel", &screen.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                     {kListWidth + 80.0f, 1000.0f});
  Frame(panel);
  engine::RectTransform& title = Box("AchievementsTitle", &panel.transform(), {0.5f, 1.0f}, {0.0f, -24.0f}, {1200.0f, 90.0f});
  AddLocalizedText(title, words::Achievements(), 72, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());

  engine::RectTransform& viewport = Box("AchievementsViewport", &panel.transform(), {0.5f, 1.0f}, {0.0f, -130.0f},
                                        {kListWidth, 740.0f});
  // A clear image draws nothing but gives the viewport a surface for the pointer, so the list can
  // be dragged between its rows too.
  Solid(viewport, engine::Color::Clear());
  viewport.gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
  // The content starts with no height and the layout group grows it downwards from its top edge.
  // Six rows of 132 with five gaps of 10 come to 842, more than the viewport's 740, so the list
  // then scrolls.
  engine::RectTransform& content = Box("AchievementsContent", &viewport.transform(), {0.5f, 1.0f}, {0.0f, 0.0f},
                                       {kListWidth, 0.0f});
  auto* layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 10.0f;
  layout->fitHeightToContent = true;
  scroll->SetContent(&content);
  scroll->SetViewport(&viewport);

  auto close = TextButton("CloseAchievementsButton", &panel.transform(), {0.5f, 0.0f}, {0.0f, 30.0f}, {420.0f, 84.0f},
                          words::Close(), nullptr, 50, TextAnchor::MiddleCenter);
  // The button was made without a label record, so Follow is what ties its caption to the
  // localized words.
  Follow(close.label, words::Close());
  BackOnEscape(close.button);

  list->_achievementsItemPrefab = [] { return AchievementRow(); };
  list->_content = &content.gameObject();
  list->_hideBtn = close.button;
  list->_scroll = scroll;
}

}  // namespace content::menu
