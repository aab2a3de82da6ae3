#pragma once
// The host that every scene, component and routine runs in. One frame (Tick) runs, in order:
//   pending scene loads and unloads → systems' FrameBegin (input) → Start of new components →
//   Update → routines → systems' AfterUpdate (navigation, animation) → systems' Physics (moves,
//   trigger enter/leave) → LateUpdate → destruction of what was destroyed → systems' FrameEnd
//   (stored-settings flush, sound).
// Rendering is the application's business after Tick returns.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeKey.h"

namespace engine {

class Component;
class GameObject;

struct EngineOptions {
  std::uint32_t seed = 1;
};

// A part of the host with work to do at fixed points of the frame. Owned by the engine.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FrameBegin() {}
  virtual void AfterUpdate() {}
  virtual void Physics() {}
  virtual void FrameEnd() {}
  // Called when the engine shuts down, before any scene is torn down.
  virtual void Shutdown() {}
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that the static facades (Time, Random, SceneManager, …) talk to: the most
  // recently created one that is still alive.
  static Engine& Current();
  static Engine* CurrentOrNull();
  // Grows by one with every engine created in this process.
  std::uint64_t generation() const { return generation_; }

  // One frame that lasted `realDeltaSeconds` of real time.
  void Tick(float realDeltaSeconds);
  // Fixed-step frames, as the headless loop runs them.
  void RunFrames(int frames, float stepSeconds = 1.0f / 60.0f);
  // Frames of `stepSeconds` until `realSeconds` of real time have passed.
  void RunFor(float realSeconds, float stepSeconds = 1.0f / 60.0f);

  TimeState& time() { return time_; }
  RandomSource& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }

  // The system of type T, created on first use when T is default-constructible.
  template <class T>
  T& System();
  template <class T>
  T* FindSystem() const;
  template <class T>
  T& AddSystem(std::unique_ptr<T> system);

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  Event<>& onQuit() { return onQuit_; }

  // Components added between Begin and End get Awake/OnEnable only at End (nesting allowed).
  void BeginDeferredAwake();
  void EndDeferredAwake();

  // Internal bookkeeping used by GameObject, Component and SceneManager.
  struct SceneState;
  SceneState& scenes() { return *scenes_; }
  void ComponentAttached(Component& c);
  void ObjectActivated(GameObject& go);
  void ComponentEnabledChanged(Component& c, bool nowActive);
  void QueueDestroy(GameObject* go, Component* c);
  void QueueDelayedDestroy(GameObject* go, double atGameTime);
  void TearDown(GameObject& go);
  bool inFrame() const { return inFrame_; }

 private:
  void ForEachSystem(void (EngineSystem::*phase)());
  void ActivateComponent(Component& c);
  void RunStarts();
  void RunUpdates(unsigned bit);
  void FlushDestroyQueue();
  void RemoveFromTickLists(Component& c);

  std::uint64_t generation_;
  TimeState time_;
  RandomSource random_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneState> scenes_;

  // In creation order; keyed by type without RTTI (System<T>() is called many times a frame).
  std::vector<std::pair<detail::TypeKey, std::unique_ptr<EngineSystem>>> systems_;

  // Components that tick, by execution order; null slots are compacted after the pass.
  std::map<int, std::vector<Component*>> updaters_;
  std::map<int, std::vector<Component*>> lateUpdaters_;
  bool tickListsDirty_ = false;
  std::vector<Ref<Component>> startPending_;
  std::vector<Ref<Component>> awakePending_;
  int deferAwake_ = 0;

  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<std::pair<Ref<GameObject>, double>> delayedDestroy_;

  Event<> onQuit_;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  Engine* previous_ = nullptr;
};

template <class T>
T* Engine::FindSystem() const {
  for (const auto& [key, sys] : systems_)
    if (key == detail::KeyOf<T>()) return static_cast<T*>(sys.get());
  return nullptr;
}

template <class T>
T& Engine::AddSystem(std::unique_ptr<T> system) {
  T& ref = *system;
  systems_.emplace_back(detail::KeyOf<T>(), std::move(system));
  return ref;
}

template <class T>
T& Engine::System() {
  if (T* existing = FindSystem<T>()) return *existing;
  if constexpr (std::is_default_constructible_v<T>) {
    return AddSystem(std::make_unique<T>());
  } else {
    static_assert(std::is_default_constructible_v<T>, "add this system with AddSystem first");
  }
}

}  // namespace engine
