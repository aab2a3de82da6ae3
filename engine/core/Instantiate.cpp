/*
 * Makes instances of a hierarchy by running a builder or by copying a live object, with Awake held
 * back until the result is complete. The live copy goes in passes: CopyTree makes the objects and
 * records them in ctx.map and pairs, then come active flags, components, fixups and OnCloned. The
 * order matters, because later passes read what earlier ones recorded.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  // Returning before BeginDeferredAwake keeps the Begin and End calls paired.
  if (!prefab) return nullptr;
  Engine& engine = Engine::Current();
  engine.BeginDeferredAwake();
  GameObject* root = prefab();
  if (root && parent) root->transform().SetParent(parent, false);
  engine.EndDeferredAwake();
  return root;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  if (!prefab) return nullptr;
  Engine& engine = Engine::Current();
  engine.BeginDeferredAwake();
  GameObject* root = prefab();
  if (root) {
    if (parent) root->transform().SetParent(parent, false);
    root->transform().SetPositionAndRotation(position, rotation);
  }
  engine.EndDeferredAwake();
  return root;
}

namespace {

GameObject* CopyTree(GameObject& src, Transform* parent, CloneContext& ctx,
                     std::vector<std::pair<GameObject*, GameObject*>>& pairs) {
  GameObject* copy = GameObject::Create(src.name(), parent);
  copy->SetTag(src.tag());
  copy->SetLayer(src.layer());
  copy->transform().SetLocalPosition(src.transform().localPosition());
  copy->transform().SetLocalRotation(src.transform().localRotation());
  copy->transform().SetLocalScale(src.transform().localScale());
  ctx.map[&src] = copy;
  pairs.emplace_back(&src, copy);
  for (Transform* child : src.transform().children())
    CopyTree(child->gameObject(), &copy->transform(), ctx, pairs);
  return copy;
}

}  // namespace


GameObject* Instantiate(GameObject& original, Transform* parent) {
  Engine& engine = Engine::Current();
  CloneContext ctx;
  std::vector<std::pair<GameObject*, GameObject*>> pairs;
  engine.BeginDeferredAwake();
  GameObject* root = CopyTree(original, parent, ctx, pairs);
  // Flags are set while the copies have no components yet, so no OnDisable runs on them.
  root->SetActive(original.activeSelf());
  for (auto& [src, dst] : pairs)
    if (src != &original) dst->SetActive(src->activeSelf());
  // CloneComponents overwrites these entries, so one still null afterwards marks a component that
  // was left out.
  for (auto& [src, dst] : pairs)
    for (const auto& c : src->components()) ctx.map[c.get()] = nullptr;
  // Copy constructors take no context argument, so ctx is published through this static pointer.
  // Restoring the saved value gives an outer Instantiate its own context back.
  CloneContext* saved = CloneContext::current;
  CloneContext::current = &ctx;
  CloneComponents(pairs, ctx);
  CloneContext::current = saved;
  // Fixups wait until the map is filled, since one may need a component that was copied late.
  for (auto& fix : ctx.fixups) fix();
  for (auto& [src, dst] : pairs)
    for (const auto& c : dst->components()) c->OnCloned();
  engine.EndDeferredAwake();
  return root;
}

GameObject* Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  GameObject* root = Instantiate(original, parent);
  root->transform().SetPositionAndRotation(position, rotation);
  return root;
}

}  // namespace engine
