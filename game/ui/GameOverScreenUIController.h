#pragma once
// The death panel: a second after the death the blood runs down the screen, a second later the
// panel offers a full restart, a restart of the current chapter (only when the run has one) and
// the way back to the main menu.
#include "engine/audio/AudioClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/localization/LocalizatedSprite.h"
#include "game/ui/SpriteAnimationController.h"

namespace game {

class GameOverScreenUIController : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void ShowWithBlood();
  void Hide();
  bool IsShown() const;
  void ActivateAdButton() { SetRestartChapterReady(true); }
  void DeactivateAdButton() { SetRestartChapterReady(false); }
  void EnabledAdButton(bool enabled);
  void RestartGame() { OnRestartGameButtonClick.Invoke(); }
  void RestartChapter() { OnRestartChapterButtonClick.Invoke(); }
  void BackToMenu();
  void LocalizationUpdate();

  bool RestartChapterReady() const { return _restartChapterBtnActive; }
  bool RestartChapterShown() const;

  engine::Event<> OnRestartGameButtonClick;
  engine::Event<> OnRestartChapterButtonClick;

  engine::Ref<engine::Button> _restartGameButton;
  engine::Ref<engine::Button> _restartChapterButtonStump;
  engine::Ref<engine::Image> _restartChapterButton;
  engine::Ref<engine::Button> _backToMenuButton;
  LocalizatedSprite _restartChapterDeactivate, _restartChapterActive;
  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::GameObject> _loadingGo;
  engine::Ref<engine::Image> _dieImg;
  LocalizatedSprite _die;
  engine::Ref<SpriteAnimationController> _bloodAnim;
  // The click the buttons make (the audio service plays it).
  std::shared_ptr<const engine::AudioClip> _buttonClick;

 private:
  engine::Routine DeathSequence();
  void SetRestartChapterImage();
  void SetRestartChapterReady(bool ready);

  bool _restartChapterBtnActive = false;
};

}  // namespace game
