#pragma once
// Base of components that exist once per loaded scene and die with it (the player, the enemy,
// the quest system, the UI hub...). A subclass calls InitSingelton() first thing in Awake.
//
//   class EnemyController : public SceneSingelton<EnemyController> {
//     void Awake() override { InitSingelton(); ... }
//   };
//   if (auto* enemy = EnemyController::Instance()) enemy->Deactivate();
//
// Instance() never searches and never creates: it is empty until the component registered,
// and empty again once that component is destroyed (the scene went away).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/EngineGeneration.h"

namespace game {

template <class T>
class SceneSingelton : public engine::Component {
 public:
  static T* Instance() { return Registration().get(); }

 protected:
  // Registers the T component of this object's own game object.
  void InitSingelton() { Registration() = engine::Ref<T>(gameObject().template GetComponent<T>()); }

 private:
  static engine::Ref<T>& Registration() {
    const std::uint64_t generation = CurrentEngineGeneration();
    if (generation != _generation) {
      _generation = generation;
      _instance.reset();
    }
    return _instance;
  }

  static inline engine::Ref<T> _instance;
  static inline std::uint64_t _generation = 0;
};

}  // namespace game
