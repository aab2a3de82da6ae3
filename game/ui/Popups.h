#pragma once
// The small questions that interrupt a run: confirming a full restart, the main menu's "restart
// or continue", and the one-time invitation to rate the game.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/localization/LocalizatedSprite.h"

namespace game {

// Yes/no before a full restart wipes the chapter progress.
class ExitPopup : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Show(std::function<void(bool)> callback);
  // Calls back with true; the popup stays shown (the caller loads a scene, which removes it).
  void YesClick();
  // Calls back with false, then hides the popup.
  void Hide();
  bool IsShown() const { return gameObject().activeInHierarchy(); }

  engine::Ref<engine::Button> _yesBtn;
  engine::Ref<engine::Button> _noBtn;

 private:
  std::function<void(bool)> _result;
};

// The main menu's question when progress exists: restart from chapter one or continue.
class ResumePopup : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Show();
  void RestartGame();
  void RestartCheckPoint();
  void Hide();
  void ActivateBtn();
  void DeactivateBtn();

  engine::Ref<engine::GameObject> _loadingGo;
  engine::Ref<engine::Button> _restartBtn;
  engine::Ref<engine::Button> _rewardBtn;
  LocalizatedSprite _rewardActive, _rewardUnActive;
  engine::Ref<engine::Button> _cancelBtn;
  // Loads the game level through the loading screen; the scene flow sets it (by default the
  // "Loading" scene replaces everything).
  std::function<void()> _loadGameLevel;

 private:
  engine::Routine LoadLater();
  void LoadGameLevel();
};

// The invitation to rate the game, shown at most once per run and never after rating.
class RateUsPopup : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Rate();
  void Hide();

  engine::Ref<engine::Button> _rateBtn;
  engine::Ref<engine::Button> _cancelBtn;
  std::string _andUrl;  // the store page on Android
  std::string _iosUrl;  // everywhere else
};

}  // namespace game
