/*
 * Turns the position of one captured pointer into a stick value and a knob offset. Pressing
 * captures the pointer, and other pointers are ignored until Release frees it. The value persists
 * between moves, so a finger held still keeps being published.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::OnEnable() {
  Release();
  EventSystem::Current().RegisterAxisSource(*this);
}

void Joystick::OnDisable() {
  Release();
  EventSystem::Current().UnregisterAxisSource(*this);
}

void Joystick::OnPointerDown(PointerEventData& data) {
  if (pointerId_ != kNoPointer) return;  // a second finger does not take the stick over
  pointerId_ = data.pointerId;
  Follow(data);
}

void Joystick::OnDrag(PointerEventData& data) {
  if (data.pointerId != pointerId_) return;
  Follow(data);
  onDrag.Invoke();
}

void Joystick::OnPointerUp(PointerEventData& data) {
  if (data.pointerId != pointerId_) return;
  Release();
}

void Joystick::Follow(const PointerEventData& data) {
  const auto* rt = GetComponent<RectTransform>();
  const Canvas* c = FindRootCanvas(gameObject());
  if (!rt || !c) return;
  const RectTransform::Frame f = rt->Resolve();
  const Vector2 radius = f.size * 0.5f;
  // A flat rectangle would make the division below fail.
  if (radius.x <= 0.0f || radius.y <= 0.0f) return;
  // Relative to the rectangle's centre, in the stick's own units.
  const Vector2 centreLocal = (Vector2(0.5f) - f.pivot) * f.size;
  Vector2 v = (rt->CanvasToLocal(c->ScreenToCanvas(data.position)) - centreLocal) / radius;
  const float length = glm::length(v);
  // With radius 50, a finger 60 right and 80 up gives (1.2, 1.6), length 2, which is pulled back
  // to (0.6, 0.8).
  if (length > 1.0f) v /= length;
  // The cut is not rescaled: with a dead zone of 0.2, a push of 0.19 gives 0 and one of 0.21 stays
  // 0.21.
  if (length < deadZone) v = Vector2(0.0f);
  value_ = v;
  if (RectTransform* knob = handle_.get()) knob->anchoredPosition = v * radius * handleRange;
}

void Joystick::Release() {
  pointerId_ = kNoPointer;
  value_ = Vector2(0.0f);
  if (RectTransform* knob = handle_.get()) knob->anchoredPosition = Vector2(0.0f);
}

void Joystick::PublishAxes() {
  InputAxes::Set(horizontalAxis, value_.x);
  InputAxes::Set(verticalAxis, value_.y);
}

}  // namespace engine
