/*
 * Reflects the main camera's position across height 0 and captures from there: an eye at (2, 1.7,
 * 5) puts the probe at (2, -1.7, 5).
 */
#include "game/core/ProbeRef.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ReflectionProbe.h"

namespace game {

void ProbeRef::Awake() { _probe = GetComponent<engine::ReflectionProbe>(); }

void ProbeRef::Update() {
  engine::ReflectionProbe* probe = _probe.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!probe || !camera) return;
  const engine::Vector3 eye = camera->transform().position();
  probe->transform().SetPosition({eye.x, -eye.y, eye.z});
  probe->RenderProbe();
}

}  // namespace game
