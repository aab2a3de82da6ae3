/*
 * Drives two independent screen decorations. Tarakan loops through a single `_timer`: a random
 * wait, a run of 3 seconds, then the next wait; a tap on a live one plays the death and starts the
 * loop over. Random2DMovement walks to a random point near its start and picks another on getting
 * close.
 */
#include "game/scares/Tarakan.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/MonoHelper.h"

namespace game {

namespace {
engine::Vector2 InsideUnitCircle() {
  const float angle = engine::Random::Range(0.0f, 6.2831853f);
  // The square root spreads points evenly over the disc's area: a draw of 0.25 gives radius 0.5,
  // and the circle of that radius holds a quarter of the area.
  const float radius = std::sqrt(engine::Random::Range(0.0f, 1.0f));
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}
}  // namespace

void Tarakan::Awake() { _source = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>()); }

void Tarakan::OnEnable() {
  RunDelay();
  if (engine::Animator* path = _movement.get()) {
    path->SetTrigger("RUN");
    // Speed 0 holds the path still until RUN gives it a speed.
    path->speed = 0.0f;
  }
}

void Tarakan::Tappable(bool tappable) {
  if (auto* graphic = GetComponent<engine::Graphic>()) graphic->raycastTarget = tappable;
}

void Tarakan::RunDelay() {
  // A wait still pending from before is replaced, so enabling again does not leave two loops
  // running.
  StopRoutine(_timer);
  const float wait = engine::Random::Range(1.0f, 8.0f);
  _timer = StartRoutine(MonoHelper::Delay([this] { RUN(); }, wait));
}

void Tarakan::RUN() {
  _isLive = true;
  _isRun = true;
  Tappable(true);
  if (engine::Animator* path = _movement.get()) path->speed = engine::Random::Range(0.8f, 1.2f);
  if (engine::Animator* body = _tarakan.get()) body->SetTrigger("RUN");
  if (engine::Animator* path = _movement.get()) path->SetTrigger("RUN");
  _timer = StartRoutine(MonoHelper::Delay([this] { RunDelay(); }, 3.0f));
}

void Tarakan::OnPointerDown(engine::PointerEventData& /*data*/) { Die(); }

void Tarakan::Die() {
  // Makes a second tap on the same roach do nothing: no second sound and no restarted wait.
  if (!_isLive) return;
  _isLive = false;
  _isRun = false;
  if (engine::AudioSource* source = _source.get(); source && !_smashs.empty())
    source->PlayOneShot(_smashs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_smashs.size())))]);
  Tappable(false);
  if (engine::Animator* body = _tarakan.get()) body->SetTrigger("DIE");
  if (engine::Animator* path = _movement.get()) path->speed = 0.0f;
  // Must come before RunDelay: it drops the timer that ends the run, and in the reverse order it
  // would cancel the new wait too.
  StopAllRoutines();
  RunDelay();
}

void Random2DMovement::Start() {
  const engine::Vector3 local = transform().localPosition();
  _startPoint = {local.x, local.y};
  _randomPoint = _startPoint + InsideUnitCircle();
}

void Random2DMovement::Update() {
  const engine::Vector3 local = transform().localPosition();
  engine::Vector2 at{local.x, local.y};
  const engine::Vector2 toTarget = _randomPoint - at;
  // Compares squares, so the target counts as reached within about 0.32 units. The next one is
  // measured from the start point, not from here, which keeps the wandering from drifting away.
  if (toTarget.x * toTarget.x + toTarget.y * toTarget.y < 0.1f)
    _randomPoint = _startPoint + InsideUnitCircle() * _sizeMultiplayer + _offset;
  const engine::Vector2 way = _randomPoint - at;
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  const float step = _speed * engine::Time::deltaTime();
  // The step is capped at the distance left: with 0.5 to go per frame and 0.2 remaining, the
  // factor is 1 and the point lands on the target. The length check avoids dividing by zero.
  if (length > 0.0f) at += way * (std::min(step, length) / length);
  transform().SetLocalPosition({at.x, at.y, 0.0f});
}

}  // namespace game
