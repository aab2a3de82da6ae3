/*
 * Writes the target's world position every Update, or nothing while _target is empty.
 */
#include "game/core/TransformSnap.h"

namespace game {

void TransformSnap::Update() {
  if (engine::GameObject* target = _target.get()) transform().SetPosition(target->transform().position());
}

}  // namespace game
