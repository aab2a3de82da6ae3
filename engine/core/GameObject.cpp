/*
 * Keeps three records in step for a game object: the owning pointer in its scene's owned_, its
 * place among the scene's roots or its parent's children, and whether it is active through its
 * ancestors. Create sets up the first two, and Reparent changes them with the help of MoveToScene.
 * SetActive and Reparent both read the effective active state before the change and hand it to
 * PropagateActive, which acts only on a difference. Attach drops the cached type answers before it
 * tells the engine, so a query made from that call finds the new component.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : transform_(*this), scene_(scene) {
  SetName(std::move(name));
}

GameObject::~GameObject() = default;

// The scene's owned_ list keeps the object alive; the returned pointer is only borrowed. A parent
// decides the scene, and the object enters either its children or the scene's roots, not both.
GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Current();
  Scene& scene = parent ? parent->gameObject().scene() : engine.scenes().CreationTarget();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), &scene));
  GameObject* go = owned.get();
  scene.owned_.push_back(std::move(owned));
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    go->transform_.MarkDirty();
  } else {
    scene.roots_.push_back(go);
  }
  return go;
}

GameObject* GameObject::Find(std::string_view name) {
  std::vector<Scene*> scenes = SceneManager::LoadedScenes();
  if (auto* p = Engine::Current().scenes().persistent.get()) scenes.push_back(p);
  GameObject* found = nullptr;
  for (Scene* s : scenes)
    for (GameObject* root : s->GetRootGameObjects()) {
      root->Visit(
          [&](GameObject& go) {
            // Answering false only skips a subtree, so siblings are still visited after a match.
            // This check keeps a later one from replacing the first.
            if (found) return false;
            if (go.name() == name && !go.IsDestroying()) found = &go;
            return !found;
          },
          false);
      if (found) return found;
    }
  return nullptr;
}

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes. For a child under an inactive parent both readings are false, so
  // switching it on changes the flag and nothing else.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(wasActive);
}

void GameObject::PropagateActive(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  if (wasActive == nowActive) return;
  Engine& engine = Engine::Current();
  if (nowActive) {
    engine.ObjectActivated(*this);
  } else {
    // Everything below that was active goes with it.
    Visit(
        [&](GameObject& go) {
          // A descendant whose own flag is off was already inactive, with everything below it, so
          // its subtree is skipped. This object is exempt because SetActive has just cleared its
          // flag.
          if (!go.activeSelf_ && &go != this) return false;
          for (std::size_t i = 0; i < go.components_.size(); ++i) {
            Component& c = *go.components_[i];
            engine.routines().StopAll(&c);
            if (c.onEnableCalled_) {
              // Cleared before the call, so that a deactivation from inside OnDisable does not
              // call it a second time.
              c.onEnableCalled_ = false;
              c.OnDisable();
            }
          }
          return true;
        },
        true);
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> c, unsigned tickMask, detail::Cloner cloner) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->tickMask_ = tickMask;
  raw->cloner_ = cloner;
  components_.push_back(std::move(c));
  ComponentsChanged();
  Engine::Current().ComponentAttached(*raw);
  return raw;
}

const std::vector<detail::ComponentMatch>& GameObject::Matches(detail::TypeKey type,
                                                               void* (*cast)(Component*)) const {
  for (const auto& [key, matches] : typeQueries_)
    if (key == type) return *matches;
  // An empty answer is cached as well, so a type the object lacks costs one scan until the
  // components change.
  auto matches = std::make_unique<std::vector<detail::ComponentMatch>>();
  for (const auto& c : components_)
    if (void* as = cast(c.get())) matches->push_back({c.get(), as});
  typeQueries_.emplace_back(type, std::move(matches));
  return *typeQueries_.back().second;
}

void GameObject::ComponentsChanged() {
  // ForEachComponent compares this number after each visit and returns before it touches a list
  // freed by the clear below.
  ++componentsVersion_;
  typeQueries_.clear();
}

void GameObject::Reparent(Transform* newParent) {
  const bool wasActive = activeInHierarchy();
  Scene* oldScene = scene_;
  if (transform_.parent_) {
    transform_.DetachFromParent();
  } else {
    auto& roots = scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
  }
  Scene* newScene = newParent ? &newParent->gameObject().scene() : oldScene;
  if (newScene != oldScene) MoveToScene(newScene);
  if (newParent) {
    transform_.parent_ = newParent;
    newParent->children_.push_back(&transform_);
  } else {
    scene_->roots_.push_back(this);
  }
  PropagateActive(wasActive);
}

void GameObject::MoveToScene(Scene* target) {
  // Ownership of the whole subtree moves along.
  Visit(
      [&](GameObject& go) {
        auto& from = go.scene_->owned_;
        auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &go; });
        if (it != from.end()) {
          // The pointer moves, not the object, so raw pointers to it stay valid.
          target->owned_.push_back(std::move(*it));
          from.erase(it);
        }
        go.scene_ = target;
        return true;
      },
      true);
}

// Yields the size of the root list when this object is not a root.
std::size_t GameObject::RootIndex() const {
  const auto& roots = scene_->roots_;
  return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  bool handled = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.enabled() || c.IsDestroying()) continue;
    // The |= does not short-circuit, so later components get the message even after one has
    // handled it.
    handled |= c.HandleMessage(name, arg);
  }
  return handled;
}

void Destroy(GameObject* object) {
  if (!object || object->IsDestroying()) return;
  Engine::Current().QueueDestroy(object, nullptr);
}

void Destroy(Component* component) {
  if (!component || component->IsDestroying()) return;
  Engine::Current().QueueDestroy(nullptr, component);
}

void Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0.0f) {
    Destroy(object);
    return;
  }
  Engine& e = Engine::Current();
  // At time 12 with a delay of 2.5 the deadline is 14.5.
  e.QueueDelayedDestroy(object, e.time().time + delaySeconds);
}

}  // namespace engine

namespace engine {

GameObject* CloneComponents(std::vector<std::pair<GameObject*, GameObject*>>& pairs, CloneContext& ctx) {
  for (auto& [src, dst] : pairs)
    for (std::size_t i = 0; i < src->components_.size(); ++i) {
      const Component& c = *src->components_[i];
      Component* copy = c.cloner_ ? c.cloner_(c, *dst) : nullptr;
      // The null entry that Instantiate put in the map for this component then stays null.
      if (!copy) {
        Log::Warning("Instantiate: a component of '" + src->name() + "' cannot be copied and was left out");
        continue;
      }
      ctx.map[&c] = copy;
    }
  return pairs.empty() ? nullptr : pairs.front().second;
}

}  // namespace engine
