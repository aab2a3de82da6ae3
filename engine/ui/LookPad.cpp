#include "engine/ui/LookPad.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/InputAxes.h"

namespace engine {

void LookPad::OnEnable() {
  Release();
  EventSystem::Current().RegisterAxisSource(*this);
}

void LookPad::OnDisable() {
  Release();
  EventSystem::Current().UnregisterAxisSource(*this);
}

void LookPad::OnPointerDown(PointerEventData& data) {
  if (pointerId_ != kNoPointer) return;
  pointerId_ = data.pointerId;
  pending_ = Vector2(0.0f);
}

void LookPad::OnDrag(PointerEventData& data) {
  if (data.pointerId != pointerId_) return;
  const Canvas* c = FindRootCanvas(gameObject());
  const float scale = c ? c->scaleFactor() : 1.0f;
  // Canvas units, so a swipe across half the screen turns as far on every screen size.
  pending_ += data.delta / scale;
  onDrag.Invoke();
}

void LookPad::OnPointerUp(PointerEventData& data) {
  if (data.pointerId != pointerId_) return;
  // Movement made in this frame before the finger lifted still counts once.
  pointerId_ = kNoPointer;
}

void LookPad::Release() {
  pointerId_ = kNoPointer;
  pending_ = Vector2(0.0f);
  value_ = Vector2(0.0f);
}

void LookPad::PublishAxes() {
  value_ = pending_ * sensitivity;
  pending_ = Vector2(0.0f);
  InputAxes::Set(horizontalAxis, value_.x);
  InputAxes::Set(verticalAxis, value_.y);
}

}  // namespace engine
