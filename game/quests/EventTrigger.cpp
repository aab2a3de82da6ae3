/*
 * Lets only enemy-tagged colliders in enemy-track volumes through; with no quest system the
 * animation and sound still play, on each entry.
 */
#include "game/quests/EventTrigger.h"

#include "engine/physics/Collider.h"
#include "game/quests/QuestSystem.h"

namespace game {

void EventTrigger::OnTriggerEnter(engine::Collider& other) {
  if (_trackName != TrackName::Enemy || !other.CompareTag(NameOf(TrackName::Enemy))) return;
  if (auto* quests = QuestSystem::Instance()) quests->OnEventTriggerEnter(this);
  _monoHelper.PlayAnimation(_triggerName);
  _monoHelper.PlayAudio();
}

}  // namespace game
