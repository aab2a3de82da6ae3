/*
 * Links a component to its owner and the running engine: tag and transform queries go to the game
 * object, activation changes and routines to Engine. The owner pointer starts null, so those
 * queries need an attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Only the Object part and the enabled flag are copied. The copy starts without owner, Awake or
// message handlers, so it goes through its own life cycle and must register its handlers again.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake the flag alone is enough, since Engine::ActivateComponent reads it later.
  if (!owner_ || !awoken_ || IsDestroying()) return;
  Engine::Current().ComponentEnabledChanged(*this, enabled && owner_->activeInHierarchy());
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    Log::Error("Routine couldn't be started because the game object '" + (owner_ ? owner_->name() : "") +
               "' is inactive!");
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (Engine* e = Engine::CurrentOrNull()) e->routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::CurrentOrNull()) e->routines().StopAll(this);
}

bool Component::IsRunning(RoutineHandle handle) const {
  Engine* e = Engine::CurrentOrNull();
  return e && e->routines().IsRunning(handle);
}

void Component::OnMessage(std::string name, std::function<void(const MessageArg&)> handler) {
  messages_.emplace_back(std::move(name), std::move(handler));
}

bool Component::HandleMessage(std::string_view name, const MessageArg& arg) {
  bool handled = false;
  for (std::size_t i = 0; i < messages_.size(); ++i) {
    if (messages_[i].first != name) continue;
    // The handler is copied and the loop goes by index because a handler may call OnMessage, which
    // can move the whole list.
    auto handler = messages_[i].second;
    handler(arg);
    handled = true;
  }
  return handled;
}

}  // namespace engine
