#pragma once
// Small scenes for the world objects' tests: objects with a box collider, an animator that
// records its triggers and bools, and a sound source; counters of the player's noise.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/PlayerNoize.h"
#include "game/ui/UIController.h"
#include "game/world/Item.h"
#include "game/world/PickUpComponent.h"
#include "tests/support/GameSceneFixture.h"

namespace world_test {

using engine::GameObject;
using engine::Vector3;

// An animator whose controller knows the parameters the world objects use.
inline std::shared_ptr<engine::AnimatorController> PropController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* trigger : {"Destroy", "Close", "Open"}) controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
  controller->AddParameter("Reading", engine::AnimatorParameterType::Bool);
  controller->AddState("Idle", nullptr);
  return controller;
}

inline std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
  return engine::AudioClip::Silent(name, seconds);
}

// An object with a collider, an animator and a sound source, ready for an interactable.
inline GameObject* Prop(const std::string& name, const Vector3& at = Vector3(0.0f)) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  go->AddComponent<engine::BoxCollider>(Vector3(1.0f));
  go->AddComponent<engine::Animator>(PropController());
  go->AddComponent<engine::AudioSource>()->SetClip(Clip(name + "Sound"));
  return go;
}

inline game::PickUpComponent* PickUpAt(const std::string& name, game::ItemType type = game::ItemType::Key) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<engine::BoxCollider>(Vector3(0.2f));
  return go->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(type));
}

class WorldTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game::PlayerNoize::OnMakeNoize().Subscribe([this](bool) { ++noises; });
  }

  // The level's UI hub without its panels: what it is asked to show stays readable.
  static game::UIController* MakeUi() {
    auto* ui = GameObject::Create("UI")->AddComponent<game::UIController>();
    ui->_freezeOnStart = false;
    return ui;
  }

  int noises = 0;
};

}  // namespace world_test
