/*
 * Chooses one skin template, recolours and hides parts of the model to suit it, then hangs a copy
 * of the template on the model or on one of its bones. The choice comes from the stored records,
 * read afresh on each call of SetSkin. Recoloured materials are copies kept in `_tinted`, so the
 * materials they came from keep their colour.
 */
#include "game/world/SkinController.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "game/world/ItemDataController.h"

namespace game {

void SkinController::SetSkin() {
  SkinObject* chosen = nullptr;
  for (const auto& ref : _skins) {
    SkinObject* skin = ref.get();
    if (!skin) continue;
    // The first skin that still exists is the fallback. The loop does not stop at a match, so of
    // several records in use the last in the list wins.
    if (!chosen) chosen = skin;
    if (auto info = ItemDataController::GetItemInfo(skin->GetItemId()); info && info->_isUse) chosen = skin;
  }
  if (!chosen) return;
  const engine::Transform& from = chosen->transform();
  // The template's local pose is read here and set again on the copy, which then sits relative to
  // its new parent as the template did to its own.
  const engine::Vector3 position = from.localPosition();
  const engine::Quaternion rotation = from.localRotation();
  const engine::Vector3 scale = from.localScale();
  engine::Transform* parent = &transform();
  if (!chosen->_attachTo.empty()) {
    engine::GameObject* bone = nullptr;
    gameObject().Visit([&](engine::GameObject& go) {
      if (!bone && go.name() == chosen->_attachTo) bone = &go;
      // Returning false after the first match ends the search; later objects of the same name are
      // not considered.
      return !bone;
    });
    if (bone) parent = &bone->transform();
  }
  // Tint and Hide run before the copy exists, so they do not reach the renderers it brings along.
  Tint(*chosen);
  Hide(*chosen);
  engine::GameObject* copy = engine::Instantiate(chosen->gameObject(), parent);
  copy->transform().SetLocalPosition(position);
  copy->transform().SetLocalRotation(rotation);
  copy->transform().SetLocalScale(scale);
  copy->SetActive(true);
  _worn = engine::Ref<SkinObject>(copy->GetComponent<SkinObject>());
}

engine::SharedMaterial SkinController::Tinted(const SkinObject& skin, const engine::SharedMaterial& material) {
  if (!material) return material;
  for (const auto& [name, color] : skin._tints) {
    if (material->name() != name) continue;
    // Renderers that shared the material share its recoloured copy too.
    auto& copy = _tinted[material.get()];
    // The map lookup leaves an empty pointer the first time a material is met; only then is the
    // copy made and coloured.
    if (!copy) {
      copy = std::make_shared<engine::Material>(*material);
      copy->SetColor(color);
    }
    return copy;
  }
  // A material without a tint comes back as it was, so the renderer's list keeps its length and
  // order.
  return material;
}

void SkinController::Hide(const SkinObject& skin) {
  if (skin._hide.empty()) return;
  const auto hidden = [&skin](const engine::SharedMaterial& material) {
    return material && std::find(skin._hide.begin(), skin._hide.end(), material->name()) != skin._hide.end();
  };
  for (engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    if (hidden(renderer->sharedMaterial())) renderer->SetEnabled(false);
  for (engine::SkinnedMeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    if (hidden(renderer->sharedMaterial())) renderer->SetEnabled(false);
}

void SkinController::Tint(const SkinObject& skin) {
  if (skin._tints.empty()) return;
  for (engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    std::vector<engine::SharedMaterial> materials = renderer->sharedMaterials();
    for (engine::SharedMaterial& material : materials) material = Tinted(skin, material);
    renderer->SetSharedMaterials(std::move(materials));
  }
  // A body drawn bent by its bones is recoloured the same way.
  for (engine::SkinnedMeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    renderer->SetSharedMaterial(Tinted(skin, renderer->sharedMaterial()));
}

}  // namespace game
