#pragma once
// The in-game HUD: the interact button whose picture says what a touch will do, the lamp button,
// the noise indicator, the aiming dot, the item-needed picture, the help popup, the quest message
// and the saving indicators. Button presses leave through the four events below (the UI
// controller subscribes); every change comes in through the UI controller's relays.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SpriteAnimationController.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class SpriteAnimationController;

class GameScreenUIController : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool IsShown() const;

  void ShownInteractButton(SpritePtr sprite);
  void ShownActionButton() { ShownInteractButton(_actionBtnImg); }
  void ShownPickUpButton() { ShownInteractButton(_pickUpBtnImg); }
  void ShownHideButton() { ShownInteractButton(_hideBtnImg); }
  void ShownUnHideButton() { ShownInteractButton(_unHideBtnImg); }
  void HideInteractButton();

  void ShownLampButton();
  void HideLampButton();
  // `enable`: the lamp is now on.
  void ChangeLightButton(bool enable);

  void UIDotActivate();
  void UIDotDeactivate();
  void AnimateNoizeIndicator();

  void OnPlayerHide();
  void OnPlayerUnHide();

  void ShownMassage(std::string text, float preDelay);
  void ShownNecessary(SpriteAnimationController* anim);
  void EnableHelp(bool enable, const std::string& text);
  void ShowSaveIndecator(bool autoDeactivate, float time);
  void HideSaveIndecator();

  // Fear wards: the count shown on the button is the stored one, written when the HUD is made,
  // after each spent ward and by these two.
  void ShowFearWard();
  void UpdateFearWardCount();
  void HideFearWard() {}
  // The fear-ward button: stuns the Butcher for 5 s of game time (not in chapter one).
  void UseFearWard();
  // Dims the fear-ward button for as long as chapter one runs; the UI controller runs it.
  engine::Routine FearWardLock();
  void NoEnemyTextShow();
  bool FearWardBlocked() const { return _fearWardBlocked; }

  // Button handlers: each raises its event.
  void OpenOptions() { OnOptionsButtonClick.Invoke(); }
  void OpenQuestManager() { OnTaskMangeButtonClick.Invoke(); }
  void OnInteract() { OnInteractButtonClick.Invoke(); }
  void OnLampButton() { OnLampButtonClick.Invoke(); }

  engine::Event<> OnInteractButtonClick;
  engine::Event<> OnLampButtonClick;
  engine::Event<> OnTaskMangeButtonClick;
  engine::Event<> OnOptionsButtonClick;

  // Scene references, set by the level's builder.
  engine::Ref<engine::Button> _interactButton;
  engine::Ref<engine::Button> fearWardButton;
  engine::Ref<engine::Text> fearWardCount;
  engine::Ref<engine::Button> _lampButton;
  engine::Ref<engine::Button> _optionsButton;
  engine::Ref<engine::Button> _openTaskMangerButton;
  engine::Ref<engine::Animator> _noizeIndicator;
  engine::Ref<engine::Animator> _uiDot;
  engine::Ref<SpriteAnimationController> _necessary;
  engine::Ref<engine::GameObject> _moveControle;
  engine::Ref<engine::GameObject> _rotateControle;
  engine::Ref<engine::Text> _saveIndecator;
  engine::Ref<engine::Text> _saveGhostIndecator;
  engine::Ref<engine::GameObject> _helpPopup;
  engine::Ref<engine::Text> _popupText;
  engine::Ref<engine::Text> _massageText;
  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::Text> noEnemyText;
  SpritePtr _lampEnableImg, _lampDisableImg;
  SpritePtr _pickUpBtnImg, _actionBtnImg, _hideBtnImg, _unHideBtnImg;
  // The click the buttons make (the audio service plays it).
  std::shared_ptr<const engine::AudioClip> _buttonClick;

  // What the interact button shows now (null while hidden), for the state dump and tests.
  const SpritePtr& InteractSprite() const { return _interactSprite; }
  int NoizePulses() const { return _noizePulses; }

 private:
  engine::Routine ShownMassageDelayed(float displayTime, std::string text, float preDelay);
  engine::Routine ShownNecessaryDelayed(float time);
  engine::Routine HideSaveIndecatorAfter(float time);
  engine::Routine FearWardDelay(float duration);
  engine::Routine NoEnemyText();
  void SetFearWardAlpha(float alpha);
  void WireLampButton();
  static void SetActive(engine::Component* widget, bool active);

  engine::RoutineHandle _saveIndecatorCorutine;
  engine::RoutineHandle _massageCorutine;
  // A message that came while the screen was hidden (a chapter's title during a cut-scene), shown
  // once the screen is back, when its delay is over.
  std::optional<std::pair<std::string, double>> _pendingMassage;
  engine::RoutineHandle _necessaryCorutine;
  SpritePtr _interactSprite;
  int _noizePulses = 0;
  bool _dotOpened = false;
  bool _fearWardBlocked = false;
};

}  // namespace game
