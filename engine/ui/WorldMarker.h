#pragma once
// A UI element that follows a world object on screen (the hint's markers). After the frame's
// moves it projects the target's position plus an offset through Screen::WorldToScreenPoint
// and puts its pivot there, kept inside the canvas. While the target cannot be seen (behind the
// camera, or no renderer: the headless build) it stays where it was and visible() is false.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class WorldMarker : public Component {
 public:
  Ref<GameObject> target;
  Vector3 offset{0.0f};  // metres, world space
  bool clampToCanvas = true;

  bool visible() const { return visible_; }
  // Places the marker now (LateUpdate does this every frame).
  void Refresh();

  void LateUpdate() override { Refresh(); }

 private:
  bool visible_ = false;
};

}  // namespace engine
