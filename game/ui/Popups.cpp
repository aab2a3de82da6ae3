/*
 * Three dialogs tie their buttons to their own methods in Awake, using themselves as the
 * subscription owner, and drop those subscriptions by owner in OnDestroy. Showing and hiding only
 * switches the game object's active state. ExitPopup passes the answer to the callback given to
 * Show. Both restart paths of ResumePopup end in LoadGameLevel, and RateUsPopup decides from
 * stored keys whether it appears at all.
 */
#include "game/ui/Popups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Enums.h"
#include "game/progress/Keys.h"

namespace game {

void ExitPopup::Awake() {
  // A button left unset is skipped. The lambdas capture this popup, so the owner given here must
  // match the one OnDestroy passes, or a later click would call into a destroyed object.
  if (auto* b = _yesBtn.get()) b->onClick.Subscribe([this] { YesClick(); }, this);
  if (auto* b = _noBtn.get()) b->onClick.Subscribe([this] { Hide(); }, this);
}

void ExitPopup::OnDestroy() {
  for (auto* b : {_yesBtn.get(), _noBtn.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void ExitPopup::Show(std::function<void(bool)> callback) {
  _result = std::move(callback);
  gameObject().SetActive(true);
}

void ExitPopup::YesClick() {
  if (_result) _result(true);
}

void ExitPopup::Hide() {
  // The callback is called through a local copy, which stays alive even if the call replaces
  // _result, for example by calling Show again.
  if (auto result = _result) result(false);
  gameObject().SetActive(false);
}

void ResumePopup::Awake() {
  if (auto* b = _restartBtn.get()) b->onClick.Subscribe([this] { RestartGame(); }, this);
  if (auto* b = _rewardBtn.get()) b->onClick.Subscribe([this] { RestartCheckPoint(); }, this);
  if (auto* b = _cancelBtn.get()) b->onClick.Subscribe([this] { Hide(); }, this);
}

void ResumePopup::OnDestroy() {
  for (auto* b : {_restartBtn.get(), _rewardBtn.get(), _cancelBtn.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void ResumePopup::Show() {
  gameObject().SetActive(true);
  engine::Log::Info("activate button for ads if available");
  ActivateBtn();
}

void ResumePopup::LoadGameLevel() {
  // The hook takes precedence; without one, the Loading scene is loaded directly.
  if (_loadGameLevel)
    _loadGameLevel();
  else
    engine::SceneManager::LoadScene(NameOf(ScenesName::Loading));
}

void ResumePopup::RestartGame() {
  // The progress keys go before the load starts, so the level that comes up cannot read the old
  // chapter state.
  for (std::string_view key : keys::ChapterKeys) engine::Prefs::DeleteKey(key);
  engine::Prefs::DeleteKey(keys::ShownChaperBtn);
  LoadGameLevel();
}

void ResumePopup::RestartCheckPoint() {
  engine::Log::Info("show ads watch video to restart");
  // Unlike RestartGame, this path leaves the chapter keys alone, so progress survives the reload
  // that follows 0.1 s later.
  StartRoutine(LoadLater());
}

engine::Routine ResumePopup::LoadLater() {
  co_await engine::Wait(0.1);
  LoadGameLevel();
}

void ResumePopup::Hide() { gameObject().SetActive(false); }

void ResumePopup::ActivateBtn() {
  if (auto* b = _rewardBtn.get()) {
    b->SetInteractable(true);
    if (auto* image = b->GetComponent<engine::Image>(); image && _rewardActive.Sprite()) image->sprite = _rewardActive.Sprite();
  }
  if (auto* l = _loadingGo.get()) l->SetActive(false);
}

void ResumePopup::DeactivateBtn() {
  if (auto* b = _rewardBtn.get()) {
    b->SetInteractable(false);
    if (auto* image = b->GetComponent<engine::Image>(); image && _rewardUnActive.Sprite()) image->sprite = _rewardUnActive.Sprite();
  }
  if (auto* l = _loadingGo.get()) l->SetActive(true);
}

void RateUsPopup::Awake() {
  if (auto* b = _rateBtn.get()) b->onClick.Subscribe([this] { Rate(); }, this);
  if (auto* b = _cancelBtn.get()) b->onClick.Subscribe([this] { Hide(); }, this);
}

void RateUsPopup::OnDestroy() {
  for (auto* b : {_rateBtn.get(), _cancelBtn.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void RateUsPopup::Show() {
  // The popup needs ShowRateUs to be stored and both Rated and RateShown to be absent. RateShown
  // is written just before the popup appears, so a second call returns here for as long as that
  // key exists.
  if (!engine::Prefs::HasKey(keys::ShowRateUs) || engine::Prefs::HasKey(keys::Rated) ||
      engine::Prefs::HasKey(keys::RateShown))
    return;
  engine::Prefs::SetString(keys::RateShown, "True");
  gameObject().SetActive(true);
}

void RateUsPopup::Rate() {
  engine::Prefs::SetString(keys::Rated, "");
  const bool android = engine::Device::platform() == engine::PlatformKind::Android;
  engine::Application::OpenURL(android ? _andUrl : _iosUrl);
  Hide();
}

void RateUsPopup::Hide() { gameObject().SetActive(false); }

}  // namespace game
