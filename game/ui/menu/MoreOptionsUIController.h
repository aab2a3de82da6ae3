#pragma once
// The options panel's controls beyond the original's, each applied at once and stored: the music
// and sound volumes, inverted look, toggle or hold sprint, field of view, head-bob, subtitles,
// full screen and the 3D view's resolution scale (a fixed value, or automatic).
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class MoreOptionsUIController : public engine::Component {
 public:
  void Awake() override;
  // Each time the panel opens it shows the stored values (a key may have changed one: F11).
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;
  void Refresh();

  engine::Ref<engine::Slider> _musicLevel;   // 0…20
  engine::Ref<engine::Slider> _soundsLevel;  // 0…20
  engine::Ref<engine::Toggle> _invertLook;
  engine::Ref<engine::Toggle> _sprintToggle;
  engine::Ref<engine::Slider> _fieldOfView;  // degrees, whole
  engine::Ref<engine::Text> _fieldOfViewValue;
  engine::Ref<engine::Toggle> _headBob;
  engine::Ref<engine::Toggle> _subtitles;
  engine::Ref<engine::Toggle> _fullScreen;
  engine::Ref<engine::Slider> _renderScale;  // percent, whole
  engine::Ref<engine::Text> _renderScaleValue;
  engine::Ref<engine::Toggle> _autoScale;

 private:
  void ShowValues();
  bool _showing = false;  // values being put on the controls, not chosen
};

// Tabs over the options' pages: one page shows at a time.
class OptionsTabs : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Show(std::size_t page);
  std::size_t shown() const { return _shown; }

  std::vector<engine::Ref<engine::Button>> _tabs;
  std::vector<engine::Ref<engine::GameObject>> _pages;

 private:
  std::size_t _shown = 0;
};

}  // namespace game
