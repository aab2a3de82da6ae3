/*
 * Builds the achievement rows from a template, orders them by completion and shows or hides the
 * list by switching its own game object. A press on the hide button is only passed on through
 * OnHideBtnClick; the subscriber is the one that calls Hide. Rows are held as references that may
 * have become empty, so the loops test each one before use.
 */
#include "game/achievements/ui/AchievementUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/ModalScope.h"

namespace game {

void AchievementUI::OnEnable() { Sort(); }

void AchievementUI::Update() {
  engine::ScrollRect* scroll = _scroll.get();
  const engine::ModalScope* top = engine::ModalScope::Top();
  // Compares the objects themselves, so the keys act only while the top modal scope sits on this
  // very object; a panel opened above it takes them over.
  if (!scroll || !top || &top->gameObject() != &gameObject()) return;
  constexpr float kStep = 142.0f;  // about a row
  if (engine::InputAxes::Get("UiDown") != 0.0f) scroll->ScrollBy({0.0f, kStep});
  if (engine::InputAxes::Get("UiUp") != 0.0f) scroll->ScrollBy({0.0f, -kStep});
}

void AchievementUI::OnDestroy() {
  // The click handler captures this screen, so it is removed before the screen goes.
  if (auto* button = _hideBtn.get()) button->onClick.UnsubscribeOwner(this);
}

engine::EventToken AchievementUI::SubscribeHideBtnClick(std::function<void()> handler, const void* owner) {
  return OnHideBtnClick.Subscribe(std::move(handler), owner);
}

void AchievementUI::UnsubscribeHideBtnClick(const void* owner) { OnHideBtnClick.UnsubscribeOwner(owner); }

void AchievementUI::Init(const std::vector<std::shared_ptr<IAchievementAbout>>& achievementAbout) {
  for (const auto& about : achievementAbout) AddAchievement(about);
  // With _wired set, a second Init does not subscribe again; otherwise one press would invoke
  // OnHideBtnClick twice.
  if (auto* button = _hideBtn.get(); button && !_wired) {
    button->onClick.Subscribe([this] { OnHideBtnClick.Invoke(); }, this);
    _wired = true;
  }
  Hide();
}

void AchievementUI::Shown() { gameObject().SetActive(true); }
void AchievementUI::Hide() { gameObject().SetActive(false); }

void AchievementUI::UpdateInfo() {
  for (auto& item : _achievementItems)
    if (auto* row = item.get()) row->UpdateInfo();
  // An achievement may have been completed since the last sort, so the order is worked out again.
  Sort();
}

void AchievementUI::AddAchievement(std::shared_ptr<IAchievementAbout> achievementAbout) {
  if (!_achievementsItemPrefab) return;
  engine::GameObject* row = engine::Instantiate(_achievementsItemPrefab, _content ? &_content->transform() : nullptr);
  if (!row) return;
  row->transform().SetPosition(engine::Vector3(0.0f));
  row->transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  row->transform().SetLocalScale(engine::Vector3(1.0f));
  auto* item = row->GetComponent<AchievemenItem>();
  // A template without an AchievemenItem cannot show anything, so the new object is destroyed
  // instead of staying in the list as a bare row.
  if (!item) {
    engine::Destroy(row);
    return;
  }
  // Rows are told apart by what they show: "RowDuckAndCover".
  if (achievementAbout) row->SetName(row->name() + achievementAbout->IdIos());
  // The move empties the local pointer, so the name above has to be built first.
  item->Init(std::move(achievementAbout));
  _achievementItems.emplace_back(item);
}

void AchievementUI::DellAchievement(const std::string& id) {
  // On Android an id given in its IdIos form is translated through the rows, as the controller's
  // Find does; elsewhere it is used unchanged.
  std::string wanted = id;
  const bool android = engine::Device::platform() == engine::PlatformKind::Android;
  if (android)
    for (auto& item : _achievementItems)
      if (item && item->achievement() && item->achievement()->IdIos() == id) wanted = item->achievement()->IdAndroid();
  for (auto it = _achievementItems.begin(); it != _achievementItems.end(); ++it) {
    AchievemenItem* row = it->get();
    if (!row || !row->achievement()) continue;
    const std::string rowId = android ? row->achievement()->IdAndroid() : row->achievement()->IdIos();
    if (rowId != wanted) continue;
    // Erasing invalidates the iterator, so the row pointer was taken beforehand and the loop ends
    // here. One call removes at most one row.
    _achievementItems.erase(it);
    engine::Destroy(&row->gameObject());
    return;
  }
}

void AchievementUI::Sort() {
  std::vector<AchievemenItem*> rows;
  for (auto& item : _achievementItems)
    if (auto* row = item.get()) rows.push_back(row);
  if (rows.empty()) return;
  // The lowest sibling index among the rows marks where they begin, so objects standing before
  // them in the same parent keep their places.
  std::size_t index = rows.front()->transform().GetSiblingIndex();
  for (std::size_t i = 1; i < rows.size(); ++i) index = std::min(index, rows[i]->transform().GetSiblingIndex());
  // Starts from the list order, not the order on screen, and the stable split keeps it within both
  // groups: rows 1 to 4 with 2 and 4 completed become 2, 4, 1, 3.
  std::stable_partition(rows.begin(), rows.end(), [](AchievemenItem* row) {
    return row->achievement() && row->achievement()->Completed();
  });
  // Indices are handed out upwards from the first place: four rows starting at 2 get 2, 3, 4 and
  // 5.
  for (AchievemenItem* row : rows) row->transform().SetSiblingIndex(index++);
}

}  // namespace game
