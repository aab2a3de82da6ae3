#pragma once
// Small scenes for the physics tests: boxes placed by centre and size, and a recorder of
// trigger callbacks.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace physics_test {

inline engine::GameObject* Box(const std::string& name, const engine::Vector3& center, const engine::Vector3& size,
                               int layer = 0) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform().SetPosition(center);
  go->SetLayer(layer);
  go->AddComponent<engine::BoxCollider>(size);
  return go;
}

// Records "enter:Other" / "exit:Other" for each trigger callback on its object.
class TriggerLog : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override { events.push_back("enter:" + other.gameObject().name()); }
  void OnTriggerExit(engine::Collider& other) override { events.push_back("exit:" + other.gameObject().name()); }
  std::vector<std::string> Take() {
    auto out = std::move(events);
    events.clear();
    return out;
  }
  std::vector<std::string> events;
};

}  // namespace physics_test
