/*
 * Awake gives the renderer a copy of its material, Start subscribes to language changes and draws
 * once, and each later change runs Show again. Show writes into the renderer's shared material, so
 * the copy must come first, or other objects using that material would change too.
 */
#include "game/world/Inscription.h"

#include "game/localization/Localization.h"

namespace game {

void Inscription::Awake() {
  _sprite = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
  // The sign's picture changes with the language: it draws with a material of its own.
  if (auto* renderer = _sprite.get(); renderer && renderer->sharedMaterial())
    renderer->SetSharedMaterial(std::make_shared<engine::Material>(*renderer->sharedMaterial()));
}

void Inscription::Start() {
  if (auto* localization = Localization::Instance()) {
    localization->OnChangeLocalization.Subscribe([this] { Show(); }, this);
    _subscribed = true;
  }
  Show();
}

// The subscribed lambda holds a raw this, so it has to be removed before the component is gone.
void Inscription::OnDestroy() {
  if (!_subscribed) return;
  if (auto* localization = Localization::Instance()) localization->OnChangeLocalization.UnsubscribeOwner(this);
}

void Inscription::Show() {
  auto* renderer = _sprite.get();
  if (!renderer || !renderer->sharedMaterial()) return;
  const auto& sprite = _localizatedSprite.Sprite();
  renderer->sharedMaterial()->SetTexture(sprite && sprite->texture ? sprite->texture->path : std::string());
}

}  // namespace game
