#pragma once
// The achievement list of the "Achievements" scene: one row per achievement made from a row
// template, completed ones first. It is built hidden once the service hands it the list, and
// sorts its rows (which refresh themselves) each time it is shown.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/achievements/IAchievementUI.h"
#include "game/achievements/ui/AchievemenItem.h"

namespace game {

class AchievementUI : public engine::Component, public IAchievementUI {
 public:
  void OnEnable() override;
  void OnDestroy() override;
  // The arrows or the d-pad scroll the list while it is the panel on top.
  void Update() override;

  engine::EventToken SubscribeHideBtnClick(std::function<void()> handler, const void* owner) override;
  void UnsubscribeHideBtnClick(const void* owner) override;
  void Init(const std::vector<std::shared_ptr<IAchievementAbout>>& achievementAbout) override;
  void Shown() override;
  void Hide() override;
  void UpdateInfo() override;
  void AddAchievement(std::shared_ptr<IAchievementAbout> achievementAbout) override;
  void DellAchievement(const std::string& id) override;

  // Completed rows first, each group in list order, from where the first row stands.
  void Sort();

  // Scene references. The template makes one row (an object with an AchievemenItem).
  engine::Prefab _achievementsItemPrefab;
  engine::Ref<engine::GameObject> _content;
  engine::Ref<engine::Button> _hideBtn;
  engine::Ref<engine::ScrollRect> _scroll;

  const std::vector<engine::Ref<AchievemenItem>>& items() const { return _achievementItems; }
  bool IsShown() const { return gameObject().activeSelf(); }

  engine::Event<> OnHideBtnClick;

 private:
  std::vector<engine::Ref<AchievemenItem>> _achievementItems;
  bool _wired = false;
};

}  // namespace game
