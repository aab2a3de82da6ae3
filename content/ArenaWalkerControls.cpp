/*
 * Turns input axes into walking and looking. Awake finds the mover, SetView supplies the object
 * that pitches, and Update uses both: yaw turns the whole body, pitch only the view.
 */
#include "content/ArenaWalkerControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/ui/InputAxes.h"

namespace content {

void ArenaWalkerControls::SetView(engine::Transform* view) { view_ = view ? &view->gameObject() : nullptr; }

void ArenaWalkerControls::Awake() { mover_ = GetComponent<engine::FirstPersonController>(); }

void ArenaWalkerControls::Update() {
  using engine::InputAxes;
  if (auto* mover = mover_.get())
    mover->SetMoveInput({InputAxes::Get("Horizontal"), InputAxes::Get("Vertical")});
  const float step = engine::Time::deltaTime() * rotationSpeed;
  const float h = InputAxes::Get("H");
  const float y = InputAxes::Get("Y");
  if (h != 0.0f) transform().Rotate(engine::Vec3::up, h * step, engine::Space::World);
  if (y != 0.0f && view_) {
    // The pitch is kept as a running angle, so it can be clamped before the view's rotation is set
    // from it.
    pitch_ = engine::Mathf::Clamp(pitch_ - y * step, -pitchLimit, pitchLimit);
    view_->transform().SetLocalRotation(engine::Quat::Euler(pitch_, 0.0f, 0.0f));
  }
}

}  // namespace content
