#pragma once
// The restart after a death: the death screen's restart-chapter button waits 5 seconds before it
// can be used, then reloads the level through the loading screen with the chapter keys as they
// are, so play resumes at the start of the chapter in which the player died.
#include "engine/core/Object.h"
#include "game/core/SceneSingelton.h"

namespace game {

class SaveGameProgress : public SceneSingelton<SaveGameProgress> {
 public:
  static constexpr float kButtonDelay = 5.0f;  // seconds of game time

  void Awake() override { InitSingelton(); }

  void OnGameOver();
  void ResumeGame();

  // The scene the restart reloads through: the loading scene when the build has one, else the
  // level itself (levels played on their own, as the tests and the arenas do).
  static void ReloadLevel();

 private:
  engine::Routine EnableButtonLater();

  engine::RoutineHandle ignoreLoading;
};

}  // namespace game
