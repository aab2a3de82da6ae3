#pragma once
// On-screen markers that follow world objects (the hint's pointers). Each marker is a copy of
// the pointer template under the controller. A marker stands over its target's position raised by
// 0.25 m, kept inside the canvas; while the target is behind the camera it stays where it was.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneSingelton.h"

namespace game {

class Pointer : public engine::Component {
 public:
  void Init(engine::GameObject* target) { Init(target, nullptr, nullptr); }
  void Init(engine::GameObject* target, engine::GameObject* camera, engine::Canvas* canvas);
  void LateUpdate() override;

  engine::GameObject* Target() const { return _snapGO.get(); }
  bool Inited() const { return _inited; }

 private:
  engine::Ref<engine::GameObject> _camera;
  engine::Ref<engine::Image> _snapImg;
  engine::Ref<engine::RectTransform> _snapRect;
  engine::Ref<engine::GameObject> _snapGO;
  engine::Ref<engine::Canvas> _canvas;
  float wight = 0.0f, higth = 0.0f;  // the canvas, canvas units, read once
  bool _inited = false;
};

class PointersController : public SceneSingelton<PointersController> {
 public:
  void Awake() override { InitSingelton(); }

  Pointer* CreatePointer(engine::GameObject* target);
  void DeletePointer(Pointer* pointer);
  void DeleteAllPointers();

  // The markers shown, oldest first.
  std::vector<Pointer*> Pointers() const;

  // Scene data: the marker template (an empty marker when not set), the camera the markers
  // project through and the canvas they are kept inside.
  engine::Ref<engine::GameObject> _pointerPrefab;
  engine::Ref<engine::GameObject> _camera;
  engine::Ref<engine::Canvas> _canvas;

 private:
  std::vector<engine::Ref<Pointer>> _pointers;
};

}  // namespace game
