#pragma once
// Mistakes of a level's data that only show once its objects are built and referenced: a quest
// step whose scene objects are missing, a code slice reaching past the end of its code, a keypad
// whose length is not its code's, an item description with more placeholders than fillers. The
// level check reports them; when such a level is played anyway, each logs one error where it is
// used and the game goes on (the step is skipped, the slice is cut, the placeholder stays).
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct SceneDataProblem {
  engine::GameObject* object = nullptr;  // where the mistake is
  std::string text;
};

// Looks through every object under `roots` (inactive ones included).
std::vector<SceneDataProblem> CheckSceneData(const std::vector<engine::GameObject*>& roots);

}  // namespace game
