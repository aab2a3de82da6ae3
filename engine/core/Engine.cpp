/*
 * Runs the frame and the life cycle of components: attaching or activating leads to
 * ActivateComponent, which calls Awake and OnEnable and queues Start; RunStarts and RunUpdates
 * take over from there, and FlushDestroyQueue ends it. The flags awoken_, onEnableCalled_ and
 * started_ on each component keep the callbacks paired and the one-time ones from repeating.
 * Callbacks may add, disable or destroy things at nearly any point, so lists are moved aside,
 * walked by index or held through Refs that turn null once their target is gone.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
Engine* current = nullptr;
std::atomic<std::uint64_t> generations{0};
}  // namespace

Scene& Engine::SceneState::CreationTarget() {
  // A scene under construction takes new objects first, then the active one. If there is neither,
  // an empty scene is made and marked loaded at once, because components in a scene that isn't
  // loaded are not activated.
  if (buildTarget) return *buildTarget;
  if (!active) {
    loaded.push_back(std::make_unique<Scene>("Untitled", nextHandle++));
    active = loaded.back().get();
    active->loaded_ = true;
  }
  return *active;
}

Scene& Engine::SceneState::Persistent() {
  if (!persistent) {
    persistent = std::make_unique<Scene>(SceneManager::kPersistentSceneName, nextHandle++);
    persistent->loaded_ = true;
  }
  return *persistent;
}

Engine::Engine(EngineOptions options)
    : generation_(++generations), random_(options.seed), scenes_(std::make_unique<SceneState>()) {
  previous_ = current;
  current = this;
}

Engine::~Engine() {
  // Systems first let go of what they hold in the scenes, then every scene is torn down
  // with the usual callbacks, the persistent one last.
  ForEachSystem(&EngineSystem::Shutdown);
  // OnDisable and OnDestroy look up the engine through Current(), so it has to be this one while
  // its scenes go, even if a newer engine exists.
  current = this;
  auto& s = *scenes_;
  for (auto it = s.loaded.rbegin(); it != s.loaded.rend(); ++it) {
    const auto roots = (*it)->GetRootGameObjects();
    for (GameObject* root : roots) TearDown(*root);
  }
  s.loaded.clear();
  s.building.clear();
  if (s.persistent) {
    const auto roots = s.persistent->GetRootGameObjects();
    for (GameObject* root : roots) TearDown(*root);
    s.persistent.reset();
  }
  routines_.Clear();
  // Systems are freed after the scenes, so component callbacks during the teardown can still find
  // them.
  systems_.clear();
  current = previous_;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

void Engine::BeginDeferredAwake() { ++deferAwake_; }

void Engine::EndDeferredAwake() {
  if (--deferAwake_ > 0) return;
  deferAwake_ = 0;
  // The list is moved out first because an Awake may attach more components; with the depth back
  // at 0 those are activated at once. Entries whose object is still inactive are dropped here and
  // get their Awake through ObjectActivated.
  auto pending = std::move(awakePending_);
  awakePending_.clear();
  for (auto& ref : pending)
    if (Component* c = ref.get(); c && c->owner_->activeInHierarchy() && c->owner_->scene().isLoaded())
      ActivateComponent(*c);
}

void Engine::ComponentAttached(Component& c) {
  // Slots are taken on attaching, so within one ExecutionOrder value the order of attaching
  // decides. The value is read only here; a later change has no effect. RunUpdates passes over the
  // component until its Start has run.
  if (c.tickMask_ & detail::kTickUpdate) updaters_[c.ExecutionOrder()].push_back(&c);
  if (c.tickMask_ & detail::kTickLateUpdate) lateUpdaters_[c.ExecutionOrder()].push_back(&c);
  if (deferAwake_ > 0) {
    awakePending_.emplace_back(&c);
    return;
  }
  if (c.owner_->activeInHierarchy() && c.owner_->scene().isLoaded()) ActivateComponent(c);
}

void Engine::ActivateComponent(Component& c) {
  if (c.IsDestroying()) return;
  if (!c.awoken_) {
    // Set before the call, so an Awake that activates its own object again doesn't run twice.
    c.awoken_ = true;
    c.Awake();
  }
  // Everything is checked afresh because Awake may have disabled or destroyed the component or
  // deactivated its object.
  if (c.enabled_ && !c.onEnableCalled_ && !c.IsDestroying() && c.owner_->activeInHierarchy()) {
    c.onEnableCalled_ = true;
    c.OnEnable();
    // Switching off and on before the first Start queues the component again; RunStarts ignores
    // the extra entries.
    if (!c.started_) startPending_.emplace_back(&c);
  }
}

void Engine::ObjectActivated(GameObject& root) {
  if (!root.scene().isLoaded()) return;
  root.Visit(
      [&](GameObject& go) {
        if (!go.activeSelf()) return false;
        // By index, since an Awake may add components to this same object and move the list.
        for (std::size_t i = 0; i < go.components_.size(); ++i) {
          Component& c = *go.components_[i];
          if (deferAwake_ > 0 && !c.awoken_) continue;  // the deferred batch takes it
          ActivateComponent(c);
        }
        return true;
      },
      true);
}

void Engine::ComponentEnabledChanged(Component& c, bool nowActive) {
  if (nowActive) {
    ActivateComponent(c);
  } else if (c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    c.OnDisable();
  }
}

void Engine::QueueDestroy(GameObject* go, Component* c) {
  // Marking happens right away, which bars further activation, but the memory stays until
  // FlushDestroyQueue, so code later in the frame can still touch the object.
  if (go) go->MarkDestroying();
  if (c) c->MarkDestroying();
  destroyQueue_.push_back(PendingDestroy{Ref<GameObject>(go), Ref<Component>(c)});
}

void Engine::QueueDelayedDestroy(GameObject* go, double atGameTime) {
  delayedDestroy_.emplace_back(Ref<GameObject>(go), atGameTime);
}

void Engine::RemoveFromTickLists(Component& c) {
  auto clear = [&](std::map<int, std::vector<Component*>>& lists) {
    // Slots are nulled, not erased, so a pass under way keeps its positions; RunUpdates sweeps
    // them out afterwards.
    for (auto& [order, list] : lists)
      for (auto& slot : list)
        if (slot == &c) slot = nullptr;
  };
  if (c.tickMask_ & detail::kTickUpdate) clear(updaters_);
  if (c.tickMask_ & detail::kTickLateUpdate) clear(lateUpdaters_);
  tickListsDirty_ = true;
}

void Engine::TearDown(GameObject& root) {
  // Disable everything, then destroy everything, then free it: callbacks may still look at
  // their neighbours while the subtree goes.
  std::vector<GameObject*> subtree;
  root.Visit(
      [&](GameObject& go) {
        subtree.push_back(&go);
        go.MarkDestroying();
        return true;
      },
      true);
  for (GameObject* go : subtree)
    for (auto& c : go->components_)
      if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
      }
  for (GameObject* go : subtree)
    for (auto& c : go->components_) {
      routines_.StopAll(c.get());
      if (c->awoken_) c->OnDestroy();
      c->MarkDestroying();
    }
  for (GameObject* go : subtree)
    for (auto& c : go->components_) {
      // Handles expire only after the last OnDestroy, so until then Refs between neighbours in the
      // subtree still resolve.
      RemoveFromTickLists(*c);
      c->ExpireHandles();
    }
  for (GameObject* go : subtree) go->ExpireHandles();

  // Unlink the root, then free the subtree (children are owned by the scene, not the parent).
  Scene* scene = root.scene_;
  if (root.transform_.parent_) {
    root.transform_.DetachFromParent();
  } else {
    auto& roots = scene->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
  }
  for (GameObject* go : subtree) {
    go->transform_.children_.clear();
    auto& owned = go->scene_->owned_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == go; });
    if (it != owned.end()) {
      // Taken out before the erase, so the destructor runs when the scene's list is whole again.
      std::unique_ptr<GameObject> keep = std::move(*it);
      owned.erase(it);
      // `keep` frees the object here.
    }
  }
}

void Engine::FlushDestroyQueue() {
  // Due times are in scaled game time, so delayed destruction waits while timeScale is 0.
  const double now = time_.time;
  for (auto& [ref, at] : delayedDestroy_)
    if (ref && at <= now) Destroy(ref.get());
  std::erase_if(delayedDestroy_, [&](const auto& d) { return !d.first || d.second <= now; });

  // Destroying may queue more (an OnDestroy that destroys something else): drain until empty.
  while (!destroyQueue_.empty()) {
    // Callbacks push onto destroyQueue_, so the batch being walked has to be a separate list.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& d : queue) {
      // An object queued twice, or queued after a parent that is already torn down, gives null
      // here and its entry does nothing.
      if (GameObject* go = d.object.get()) {
        TearDown(*go);
      } else if (Component* c = d.component.get()) {
        GameObject& owner = *c->owner_;
        if (c->onEnableCalled_) {
          c->onEnableCalled_ = false;
          c->OnDisable();
        }
        routines_.StopAll(c);
        if (c->awoken_) c->OnDestroy();
        RemoveFromTickLists(*c);
        c->ExpireHandles();
        auto& list = owner.components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
          std::unique_ptr<Component> keep = std::move(*it);
          list.erase(it);
          owner.ComponentsChanged();
        }
      }
    }
  }
}

void Engine::RunStarts() {
  // Components enabled by a Start land in the fresh list and start next frame.
  auto pending = std::move(startPending_);
  startPending_.clear();
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (!c || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      startPending_.push_back(ref);  // starts once it is enabled again
      continue;
    }
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates(unsigned bit) {
  auto& lists = bit == detail::kTickUpdate ? updaters_ : lateUpdaters_;
  for (auto& [order, list] : lists) {
    // The count is fixed up front, so components attached during the pass wait for a later one,
    // and indexing survives a list that grows.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = list[i];
      if (!c || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
      if (bit == detail::kTickUpdate)
        c->Update();
      else
        c->LateUpdate();
    }
  }
  if (tickListsDirty_) {
    for (auto* l : {&updaters_, &lateUpdaters_})
      for (auto& [order, list] : *l) std::erase(list, nullptr);
    tickListsDirty_ = false;
  }
}

void SceneManagerProcessRequests(Engine& engine);

void Engine::Tick(float realDeltaSeconds) {
  Engine* saved = current;
  current = this;
  inFrame_ = true;

  const float real = std::max(0.0f, realDeltaSeconds);
  // A long hitch is cut to maximumDeltaTime for both clocks. With 0.5 s real, a maximum of 0.1 and
  // timeScale 0.5, unscaledTime grows by 0.1 and time by 0.05.
  const float step = std::min(real, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = step;
  time_.deltaTime = step * time_.timeScale;
  time_.unscaledTime += step;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  SceneManagerProcessRequests(*this);
  ForEachSystem(&EngineSystem::FrameBegin);
  RunStarts();
  RunUpdates(detail::kTickUpdate);
  routines_.Tick();
  ForEachSystem(&EngineSystem::AfterUpdate);
  ForEachSystem(&EngineSystem::Physics);
  RunUpdates(detail::kTickLateUpdate);
  // Destruction precedes FrameEnd, so that phase, sound included, no longer meets what was
  // destroyed this frame.
  FlushDestroyQueue();
  ForEachSystem(&EngineSystem::FrameEnd);

  inFrame_ = false;
  current = saved;
}

// Growing the list moves only the owning pointers, not the systems, so the running one stays
// valid. The new system joins at the end and still gets this phase.
void Engine::ForEachSystem(void (EngineSystem::*phase)()) {
  // By index: a system may create another one (System<T>() on first use) during its phase.
  for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i].second.get()->*phase)();
}

void Engine::RunFrames(int frames, float stepSeconds) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Tick(stepSeconds);
}

void Engine::RunFor(float realSeconds, float stepSeconds) {
  // Half a step is taken off so that rounding can't add a frame: 1 s in steps of 0.25 ends at
  // 0.875, which gives four frames. Time counts as Tick caps it, so a step above maximumDeltaTime
  // takes more frames.
  const double end = time_.unscaledTime + realSeconds - stepSeconds * 0.5;
  while (time_.unscaledTime < end && !quitRequested_) Tick(stepSeconds);
}

}  // namespace engine
