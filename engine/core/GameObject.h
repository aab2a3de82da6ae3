#pragma once
// A named object in a scene: a transform, a tag, a layer, an active flag and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeKey.h"

namespace engine {

class Component;
class Scene;
using MessageArg = std::variant<std::monostate, int, float, std::string>;

namespace detail {
enum TickBits : unsigned { kTickUpdate = 1u, kTickLateUpdate = 2u };
template <class T>
constexpr unsigned TickMaskOf();
using Cloner = Component* (*)(const Component& source, GameObject& target);
template <class T>
Component* CloneAs(const Component& source, GameObject& target);
// A component seen as one of the types it is (a base class or an interface it implements).
struct ComponentMatch {
  Component* component;
  void* as;  // the T* of the query, as void*
};
template <class T>
void* CastTo(Component* c);
}  // namespace detail

class GameObject final : public Object {
 public:
  // A new active object at the origin, in the scene that receives new objects (the scene being
  // built, else the active scene), or under `parent` (in its scene).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Looks in every loaded scene, in scene order, for an active object of this name.
  static GameObject* Find(std::string_view name);

  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // 0..31; out-of-range values are clamped.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first. Inactive descendants only on request;
  // an inactive object itself is searched too when includeInactive is set.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  // Calls visit(Component&, T&) for each component that is a T, in order, until it answers false.
  // Stops early when the visit adds or removes components of this object.
  template <class T, class F>
  void ForEachComponent(F&& visit) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the handlers registered under `name` on every enabled component of this object.
  // Answers whether any handled it.
  bool SendMessage(std::string_view name, const MessageArg& arg = {});

  // Visits this object and its descendants depth first; the visitor answers false to skip a subtree.
  template <class F>
  void Visit(F&& visitor, bool includeInactive = true);

 private:
  friend class Transform;
  friend class SceneManager;
  friend class Engine;
  friend class Component;
  friend void Destroy(GameObject*);
  explicit GameObject(std::string name, Scene* scene);

  Component* Attach(std::unique_ptr<Component> c, unsigned tickMask, detail::Cloner cloner);
  template <class T>
  friend Component* detail::CloneAs(const Component& source, GameObject& target);
  friend GameObject* CloneComponents(std::vector<std::pair<GameObject*, GameObject*>>& pairs, CloneContext& ctx);
  void Reparent(Transform* newParent);
  void MoveToScene(Scene* scene);
  std::size_t RootIndex() const;
  void PropagateActive(bool wasActive);
  // Which components are a T. Type queries run every frame (the probe asks what it hit, the UI
  // what it draws), so the answers are kept until the list of components changes.
  const std::vector<detail::ComponentMatch>& Matches(detail::TypeKey type, void* (*cast)(Component*)) const;
  void ComponentsChanged();

  Transform transform_;
  Scene* scene_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  std::vector<std::unique_ptr<Component>> components_;
  // Each answer has its own allocation, so that an answer being walked stays put while a visit
  // asks about another type.
  mutable std::vector<std::pair<detail::TypeKey, std::unique_ptr<std::vector<detail::ComponentMatch>>>> typeQueries_;
  std::uint32_t componentsVersion_ = 0;  // grows with every change of components_
};

// Copies the components of each source object onto its copy (used by Instantiate).
GameObject* CloneComponents(std::vector<std::pair<GameObject*, GameObject*>>& pairs, CloneContext& ctx);

// Marks an object (with its children) or a component for destruction at the end of the frame.
// Until then it still answers; afterwards every Ref to it reads as empty. Null does nothing.
void Destroy(GameObject* object);
void Destroy(Component* component);
// The same after `delaySeconds` of game time.
void Destroy(GameObject* object, float delaySeconds);

// A reference to a transform, which lives and dies with its game object: empty once the object
// is destroyed, and redirected to the copy when a template hierarchy is copied.
template <>
class Ref<Transform> {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(Transform* target) : owner_(target ? &target->gameObject() : nullptr) {}

  Transform* get() const {
    GameObject* owner = owner_.get();
    return owner ? &owner->transform() : nullptr;
  }
  Transform* operator->() const { return get(); }
  Transform& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { owner_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const Transform* b) { return a.get() == b; }

 private:
  Ref<GameObject> owner_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

namespace detail {
template <class T>
constexpr unsigned TickMaskOf() {
  unsigned mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kTickUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kTickLateUpdate;
  return mask;
}

template <class T>
Component* CloneAs(const Component& source, GameObject& target) {
  if constexpr (std::is_copy_constructible_v<T>) {
    auto copy = std::unique_ptr<Component>(new T(static_cast<const T&>(source)));
    return target.Attach(std::move(copy), TickMaskOf<T>(), &CloneAs<T>);
  } else {
    return nullptr;
  }
}
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T*>(Attach(std::move(c), detail::TickMaskOf<T>(), &detail::CloneAs<T>));
}

template <class T>
void* detail::CastTo(Component* c) {
  return static_cast<void*>(dynamic_cast<T*>(c));
}

template <class T>
T* GameObject::GetComponent() const {
  const auto& found = Matches(detail::KeyOf<T>(), &detail::CastTo<T>);
  return found.empty() ? nullptr : static_cast<T*>(found.front().as);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  const auto& found = Matches(detail::KeyOf<T>(), &detail::CastTo<T>);
  std::vector<T*> out;
  out.reserve(found.size());
  for (const auto& m : found) out.push_back(static_cast<T*>(m.as));
  return out;
}

template <class T, class F>
void GameObject::ForEachComponent(F&& visit) const {
  const std::uint32_t version = componentsVersion_;
  const auto& found = Matches(detail::KeyOf<T>(), &detail::CastTo<T>);
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (!visit(*found[i].component, *static_cast<T*>(found[i].as))) return;
    if (componentsVersion_ != version) return;
  }
}

template <class F>
void GameObject::Visit(F&& visitor, bool includeInactive) {
  if (!includeInactive && !activeSelf_) return;
  if (!visitor(*this)) return;
  // Index loop: a visitor may add children.
  for (std::size_t i = 0; i < transform_.childCount(); ++i)
    transform_.GetChild(i)->gameObject().Visit(visitor, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  T* found = nullptr;
  const_cast<GameObject*>(this)->Visit(
      [&](GameObject& go) {
        if (found) return false;
        found = go.GetComponent<T>();
        return !found;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  const_cast<GameObject*>(this)->Visit(
      [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
        return true;
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace engine
