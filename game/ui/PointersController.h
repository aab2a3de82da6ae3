#pragma once
// On-screen markers that follow world objects (the hint's pointers). Each marker is a copy of
// the pointer template under the controller that keeps its followed object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SceneSingelton.h"

namespace game {

class Pointer : public engine::Component {
 public:
  void Init(engine::GameObject* target) { _snapGO = engine::Ref<engine::GameObject>(target); }
  engine::GameObject* Target() const { return _snapGO.get(); }

 private:
  engine::Ref<engine::GameObject> _snapGO;
};

class PointersController : public SceneSingelton<PointersController> {
 public:
  void Awake() override { InitSingelton(); }

  Pointer* CreatePointer(engine::GameObject* target);
  void DeletePointer(Pointer* pointer);
  void DeleteAllPointers();

  // The markers shown, oldest first.
  std::vector<Pointer*> Pointers() const;

  // Scene data: the marker template (an empty marker when not set).
  engine::Ref<engine::GameObject> _pointerPrefab;

 private:
  std::vector<engine::Ref<Pointer>> _pointers;
};

}  // namespace game
