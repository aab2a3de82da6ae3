/*
 * Shows the privacy notice and handles its two ways out, which differ in whether the acceptance is
 * stored in PlayerData. A separate button component opens a popup object by switching it on.
 */
#include "game/ui/menu/PrivatePolicyPopup.h"

#include "engine/core/Log.h"
#include "game/progress/PlayerData.h"
#include "game/services/AdService.h"

namespace game {

void PrivatePolicyPopup::Awake() {
  if (auto* b = gotIt.get()) b->onClick.Subscribe([this] { ClosePopup(); }, this);
  if (auto* b = _closeBtn.get()) b->onClick.Subscribe([this] { ClosePopupDefault(); }, this);
}

void PrivatePolicyPopup::OnDestroy() {
  if (auto* b = gotIt.get()) b->onClick.UnsubscribeOwner(this);
  if (auto* b = _closeBtn.get()) b->onClick.UnsubscribeOwner(this);
}

void PrivatePolicyPopup::Show() { gameObject().SetActive(true); }

// The game shows no advertising: the service records the consent and starts, nothing else.
void PrivatePolicyPopup::GiveConsent() {
  // The consent is set before the service starts, so it is in place during initialization.
  AdService::SetUserConsent(true);
  AdService::Initialize();
  engine::Log::Info("Advertising consent given");
}

void PrivatePolicyPopup::ClosePopup() {
  GiveConsent();
  // With no player data the popup still closes, but no acceptance is recorded.
  if (auto* data = PlayerData::Instance()) data->SetPrivacyPolicyAccepted(true);
  gameObject().SetActive(false);
}

void PrivatePolicyPopup::ClosePopupDefault() {
  gameObject().SetActive(false);
  GiveConsent();
}

void PolicyBtn::Start() {
  // The button is looked up on this component's own object; without one, ShowPopup can still be
  // called from code.
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe([this] { ShowPopup(); }, this);
}

void PolicyBtn::ShowPopup() {
  if (auto* p = popup.get()) p->SetActive(true);
}

}  // namespace game
