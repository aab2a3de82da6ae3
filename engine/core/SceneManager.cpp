/*
 * Queues scene loads and unloads and carries them out at the start of a frame, so the scene list
 * does not change in the middle of the caller's work. A load first runs its builder into a scene
 * kept in the building list, then moves that scene to the loaded list, wakes its objects and
 * raises sceneLoaded. A plain load does both in one pass, while an asynchronous one activates on
 * the next pass. All state belongs to the current engine, which SceneOps and the static functions
 * share.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Engine::SceneState& State() { return Engine::Current().scenes(); }
}  // namespace

// The loading steps, with access to the scene internals.
struct SceneOps {
  static void ActivateScene(Engine& engine, Scene& scene);
  static void UnloadNow(Engine& engine, Scene* scene);
  static Scene* Build(Engine& engine, const std::string& name);
  static void Activate(Engine& engine, Scene* scene, LoadSceneMode mode);
  static void Complete(const std::shared_ptr<AsyncOperation>& op);
  static void SetProgress(AsyncOperation& op, float p) { op.progress_ = p; }
};

void SceneOps::ActivateScene(Engine& engine, Scene& scene) {
  scene.loaded_ = true;
  // Awake and OnEnable for everything the builder made, object by object in scene order.
  for (GameObject* root : std::vector<GameObject*>(scene.GetRootGameObjects())) {
    if (!root->activeSelf()) continue;
    engine.ObjectActivated(*root);
  }
}

void SceneOps::UnloadNow(Engine& engine, Scene* scene) {
  auto& s = engine.scenes();
  // Copied because tearing down a root may change the scene's own list.
  const auto roots = scene->GetRootGameObjects();
  for (GameObject* root : roots) engine.TearDown(*root);
  auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](const auto& p) { return p.get() == scene; });
  if (it == s.loaded.end()) return;
  // Keeps the scene alive until the function returns, so sceneUnloaded listeners receive a valid
  // reference although the scene has already left the loaded list.
  std::unique_ptr<Scene> keep = std::move(*it);
  s.loaded.erase(it);
  keep->loaded_ = false;
  // The oldest remaining scene takes over as active, or none if the list is empty.
  if (s.active == scene) s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
  s.sceneUnloaded.Invoke(*keep);
}

Scene* SceneOps::Build(Engine& engine, const std::string& name) {
  auto& s = engine.scenes();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) return nullptr;
  s.building.push_back(std::make_unique<Scene>(name, s.nextHandle++));
  Scene* scene = s.building.back().get();
  // Saved and restored so that a build started inside another one hands the target back to the
  // outer scene.
  Scene* savedTarget = s.buildTarget;
  s.buildTarget = scene;
  const SceneBuilder builder = it->second;  // a builder may register scenes
  builder(*scene);
  s.buildTarget = savedTarget;
  return scene;
}

// The scene must still be in the building list, where Build put it. In Single mode the old scenes
// are unloaded only now, after the new one has been built. The new scene becomes active before its
// objects wake, so their first callbacks already see it as the active scene.
void SceneOps::Activate(Engine& engine, Scene* scene, LoadSceneMode mode) {
  auto& s = engine.scenes();
  auto it = std::find_if(s.building.begin(), s.building.end(), [&](const auto& p) { return p.get() == scene; });
  std::unique_ptr<Scene> owned = std::move(*it);
  s.building.erase(it);
  if (mode == LoadSceneMode::Single) {
    while (!s.loaded.empty()) UnloadNow(engine, s.loaded.back().get());
  }
  s.loaded.push_back(std::move(owned));
  if (mode == LoadSceneMode::Single || !s.active) s.active = scene;
  ActivateScene(engine, *scene);
  s.sceneLoaded.Invoke(*scene, mode);
}


// Runs at the start of every frame: the requests made before this frame move one step.
void SceneManagerProcessRequests(Engine& engine) {
  auto& s = engine.scenes();
  // Each pass takes one request off the front, so fixing the count here leaves requests added
  // meanwhile, and asynchronous loads put back below, for the next frame.
  std::size_t count = s.pending.size();
  for (std::size_t i = 0; i < count && !s.pending.empty(); ++i) {
    auto req = std::move(s.pending.front());
    s.pending.pop_front();
    using Kind = Engine::SceneState::Request::Kind;
    if (req.kind == Kind::Unload) {
      // The scene is looked up again because it may have gone since the request; the operation
      // completes either way.
      if (Scene* scene = SceneManager::GetSceneByName(req.name)) SceneOps::UnloadNow(engine, scene);
      if (req.op) SceneOps::Complete(req.op);
      continue;
    }
    if (!req.built) {
      req.built = SceneOps::Build(engine, req.name);
      if (!req.built) continue;
      if (req.op) {
        // Built now, activated on the next frame.
        SceneOps::SetProgress(*req.op, 0.9f);
        // An asynchronous load built in frame 10 reports 0.9 and returns to the queue; in frame 11
        // req.built is set, so it skips the build and is activated.
        s.pending.push_back(std::move(req));
        continue;
      }
    }
    SceneOps::Activate(engine, req.built, req.mode);
    if (req.op) SceneOps::Complete(req.op);
  }
}

void SceneOps::Complete(const std::shared_ptr<AsyncOperation>& op) {
  // Both fields are set before the event, so listeners see a finished operation.
  op->progress_ = 1.0f;
  op->done_ = true;
  op->completed.Invoke(*op);
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
  State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
  return State().builders.count(std::string(name)) > 0;
}

// Only queues the request: the scene is neither built nor findable by name when this returns. An
// unregistered name is logged and nothing is queued.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return;
  }
  State().pending.push_back({Engine::SceneState::Request::Kind::Load, std::string(name), mode, nullptr, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  State().pending.push_back({Engine::SceneState::Request::Kind::Load, std::string(name), mode, op, nullptr});
  return op;
}

// Answers null when no loaded scene has that name. The mode in the request is a filler that
// unloading does not read.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (!GetSceneByName(name)) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  State().pending.push_back(
      {Engine::SceneState::Request::Kind::Unload, std::string(name), LoadSceneMode::Additive, op, nullptr});
  return op;
}

Scene* SceneManager::GetActiveScene() { return State().active; }

// Accepts only scenes in the loaded list, so a scene still being built is refused and the active
// one stays.
bool SceneManager::SetActiveScene(Scene* scene) {
  auto& s = State();
  for (auto& p : s.loaded)
    if (p.get() == scene) {
      s.active = scene;
      return true;
    }
  return false;
}

// If the same scene was loaded twice, the one loaded first is found.
Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& p : State().loaded)
    if (p->name() == name) return p.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& p : State().loaded) out.push_back(p.get());
  return out;
}

int SceneManager::sceneCount() { return static_cast<int>(State().loaded.size()); }

std::vector<Scene*> SceneManager::SearchOrder() {
  std::vector<Scene*> out = LoadedScenes();
  // The persistent scene comes last and is left out until it exists.
  if (auto& p = State().persistent) out.push_back(p.get());
  return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Passing a child moves its whole hierarchy, because the root is what changes scene.
  Transform* root = object->transform().root();
  GameObject& go = root->gameObject();
  Scene& persistent = State().Persistent();
  if (&go.scene() == &persistent) return;
  // The old root list must be edited before MoveToScene, while scene_ still names the old scene;
  // otherwise the object would stay listed there as a root.
  auto& roots = go.scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), &go), roots.end());
  go.MoveToScene(&persistent);
  persistent.roots_.push_back(&go);
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return State().sceneLoaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return State().sceneUnloaded; }

}  // namespace engine
