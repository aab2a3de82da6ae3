#pragma once
// A story trigger volume: the quests react when the tracked one (the player or the enemy) walks in
// or out. Its collider is a trigger on the same object.
#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace game {

class EventTrigger : public engine::Component {
 public:
  EventTrigger() = default;
  explicit EventTrigger(TrackName track) : _trackName(track) {}

  TrackName GetTrackName() const { return _trackName; }

 private:
  TrackName _trackName = TrackName::Player;
};

}  // namespace game
