/*
 * Builds a level plan in a scratch engine and returns its mistakes as text: the build's own
 * problems when building fails, otherwise the findings of the scene data check, each prefixed with
 * the file and the object's path.
 */
#include "content/LevelDataCheck.h"

#include "content/level/Level.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/quests/SceneDataCheck.h"

namespace content {

namespace {

std::string PathOf(const engine::GameObject& go) {
  std::string path = go.name();
  // Climbs the parents and puts each name in front: Lid under Box under Room gives Room/Box/Lid.
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace

std::vector<std::string> CheckLevelData(const level::LevelPlan& plan, const std::string& file) {
  std::vector<std::string> out;
  engine::Engine scratch;
  // Has to come before the build, which creates the objects.
  scratch.BeginDeferredAwake();
  level::Problems problems;
  if (!level::BuildLevel(plan, problems)) {
    for (const level::Problem& p : problems.list()) out.push_back(p.ToString());
    return out;
  }
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  const std::vector<engine::GameObject*> roots = scene ? scene->GetRootGameObjects() : std::vector<engine::GameObject*>{};
  for (const game::SceneDataProblem& p : game::CheckSceneData(roots))
    out.push_back(file + ": " + (p.object ? PathOf(*p.object) : std::string("?")) + ": " + p.text);
  return out;
}

}  // namespace content
