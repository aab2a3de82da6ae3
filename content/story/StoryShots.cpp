/*
 * Turns the unscaled clock into a shot number and moves its own object there, with Show doing work
 * only when the number changes.
 */
#include "content/story/StoryShots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace content {

void StoryShots::Start() { Show(0); }

void StoryShots::Update() {
  if (shots.empty() || seconds <= 0.0f) return;
  const int last = static_cast<int>(shots.size()) - 1;
  // With seconds = 2 and three shots, 5.0 gives floor(2.5) = 2; later times clamp to 2, so the
  // last shot stays.
  Show(std::clamp(static_cast<int>(std::floor(engine::Time::unscaledTime() / seconds)), 0, last));
}

void StoryShots::Show(int shot) {
  // current_ starts at -1, so the first Show(0) gets past the equality test.
  if (shot == current_ || shot < 0 || shot >= static_cast<int>(shots.size())) return;
  current_ = shot;
  // A set may serve several shots: the others are put away first, then this one's shown.
  engine::Transform* set = shot < static_cast<int>(sets.size()) ? sets[static_cast<std::size_t>(shot)] : nullptr;
  for (engine::Transform* other : sets)
    if (other && other != set) other->gameObject().SetActive(false);
  if (set) set->gameObject().SetActive(true);
  if (const engine::Transform* at = shots[static_cast<std::size_t>(shot)])
    transform().SetPositionAndRotation(at->position(), at->rotation());
}

}  // namespace content
