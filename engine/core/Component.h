#pragma once
// Behaviour attached to a game object. The engine calls, in this order over an object's life:
//   Awake        once, when the object is first active (after its scene or template is built)
//   OnEnable     each time the component becomes active and enabled
//   Start        once, before its first Update
//   Update       every frame while active and enabled
//   LateUpdate   every frame, after physics
//   OnTriggerEnter / OnTriggerExit   when a trigger volume on or against this object is entered / left
//   OnDisable    each time it stops being active and enabled
//   OnDestroy    once, when destroyed (only if Awake ran)
// Override the callbacks you need; they are public so that the engine can tell, at compile time,
// which kinds need a per-frame call at all.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Argument carried by a named message (animation events, SendMessage).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Lower values update first; within one value, in the order components were enabled.
  virtual int ExecutionOrder() const { return 0; }

  // Timed routines owned by this component (see Routine.h). Starting one on an inactive object
  // logs an error and answers an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Named message handlers, called by GameObject::SendMessage (animation events use these).
  void OnMessage(std::string name, std::function<void(const MessageArg&)> handler);
  bool HandleMessage(std::string_view name, const MessageArg& arg);

  // Called on the copy after a template object was cloned, with every reference inside the
  // copied hierarchy already pointing at the copies.
  virtual void OnCloned() {}

 protected:
  Component(const Component& other);

 private:
  friend class GameObject;
  friend class Engine;
  friend GameObject* CloneComponents(std::vector<std::pair<GameObject*, GameObject*>>& pairs, CloneContext& ctx);
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // between OnEnable and OnDisable
  unsigned tickMask_ = 0;
  Component* (*cloner_)(const Component&, GameObject&) = nullptr;
  std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> messages_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return owner_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}
}  // namespace engine
