#pragma once
// Remembers the scene in which the options were last closed, so the main menu can tell whether
// the player came back from a game level.
#include <string>

#include "game/core/CrossSceneSingelton.h"

namespace game {

class SceneNameSaver : public CrossSceneSingelton<SceneNameSaver> {
 public:
  // Stores the active scene's name and logs "Scene<name> saved.".
  void SaveCurrentSceneName();
  // The stored name; empty while nothing was saved.
  std::string PreviosScene() const;

 private:
  std::string _previosScene;
};

}  // namespace game
