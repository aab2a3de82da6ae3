#pragma once
// One row of the achievement list: icon (full colour once completed, dimmed before), name,
// description and, for an achievement that counts, a bar from 0 to its threshold. A row refreshes
// itself each time it is shown, and whenever its achievement changes while it is on screen.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievements/IAchievement.h"

namespace game {

class AchievemenItem : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void Init(std::shared_ptr<IAchievementAbout> achievementAbout);
  // Bar, texts (in the current language) and tint from the achievement as it is now.
  void UpdateInfo();

  const std::shared_ptr<IAchievementAbout>& achievement() const { return _achievementAbout; }
  bool inited() const { return _inited; }

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Slider> _progrees;
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _description;
  // Shows "3 / 7" beside the bar of a counting achievement (may be empty).
  engine::Ref<engine::Text> _progressText;
  engine::Color _activeColor = engine::Color::White();
  engine::Color _unActiveColor = engine::Color{0.35f, 0.35f, 0.35f, 0.8f};

 private:
  void Listen(bool on);

  bool _inited = false;
  std::shared_ptr<IAchievementAbout> _achievementAbout;
};

}  // namespace game
