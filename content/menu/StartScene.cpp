#include "content/menu/MenuScenes.h"
#include "engine/core/SceneManager.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/scenes/ApplicationStartPoint.h"

namespace content::menu {

void BuildStartScene(engine::Scene&) {
  // The mode holder first: it survives every scene change from here on.
  engine::GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();
  engine::GameObject::Create("StartPoint")->AddComponent<game::ApplicationStartPoint>();
}

}  // namespace content::menu
