#pragma once
// A named object in a scene: a transform, a tag, a layer, an active flag and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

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

  Transform transform_;
  Scene* scene_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  std::vector<std::unique_ptr<Component>> components_;
};

// Copies the components of each source object onto its copy (used by Instantiate).
GameObject* CloneComponents(std::vector<std::pair<GameObject*, GameObject*>>& pairs, CloneContext& ctx);

// Marks an object (with its children) or a component for destruction at the end of the frame.
// Until then it still answers; afterwards every Ref to it reads as empty. Null does nothing.
void Destroy(GameObject* object);
void Destroy(Component* component);
// The same after `delaySeconds` of game time.
void Destroy(GameObject* object, float delaySeconds);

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
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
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

// A transform lives and dies with its object, so a Ref<Transform> follows the object.
template <>
struct RefOwner<Transform> {
  static const Object* Of(const Transform* target) { return &target->gameObject(); }
  static Transform* InCopy(Object* copy) { return &static_cast<GameObject*>(copy)->transform(); }
};

}  // namespace engine
