#pragma once
// A story trigger volume: the quests react when the tracked one (the player or the enemy) walks in
// or out. Its collider is a trigger on the same object. The player's probe reports a player-track
// volume; an enemy-track volume reports the enemy itself to the quest sequencer, then plays its
// animation trigger and sound.
#include <string>

#include "engine/core/Component.h"
#include "game/core/Enums.h"
#include "game/core/MonoHelper.h"

namespace game {

class EventTrigger : public engine::Component {
 public:
  EventTrigger() = default;
  explicit EventTrigger(TrackName track) : _trackName(track) {}

  void Awake() override { _monoHelper.Init(gameObject()); }
  void OnTriggerEnter(engine::Collider& other) override;

  TrackName GetTrackName() const { return _trackName; }

  // Scene data.
  TrackName _trackName = TrackName::Player;
  std::string _triggerName;

 private:
  MonoHelper _monoHelper;
};

}  // namespace game
