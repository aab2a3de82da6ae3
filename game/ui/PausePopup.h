#pragma once
// The level's pause popup, standing in for the options panel: resume, the way back to the main
// menu, and the subtitles switch. It pauses the game while shown.
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIController.h"

namespace game {

class PausePopup : public InGameOptions {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Show() override;
  void Hide() override;
  bool IsShown() const override;

  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::Button> _resumeButton;
  engine::Ref<engine::Button> _mainMenuButton;
  engine::Ref<engine::Toggle> _subtitlesToggle;
  // The click its controls make, like the options panel's.
  std::shared_ptr<const engine::AudioClip> _buttonClick;
};

}  // namespace game
