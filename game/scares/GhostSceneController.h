#pragma once
// A ghost scene: its figures (the Ghosts among its children) fade in, move and fade out while its
// sounds play. A scene bound to a chapter (`_useInChapter`, a stored key) retires for good once
// that chapter is done; one that is not play-once can play again after it ends.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/world/AnimatedObject.h"

namespace game {

class Ghost;

class GhostSceneController : public AnimatedObject {
 public:
  void Awake() override;
  void Start() override;

  void Play() override;
  void Stop();
  bool Running() const { return _running; }

  // Scene data.
  float _sceneTime = 4.0f;
  std::string _useInChapter = "All";

 private:
  std::vector<engine::Ref<Ghost>> _ghosts;
  bool _running = false;
  // The sound source's own volume: the fade at the end of a scene lowers it to nothing, and a
  // scene played again must be heard again.
  float _volume = 1.0f;
  engine::RoutineHandle _fade;
};

// The volume that starts a ghost scene when the player walks in.
class ActivationGhostTrigger : public AnimatedObject {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void Play() override;

  engine::Ref<GhostSceneController> _ghostSceneController;
};

}  // namespace game
