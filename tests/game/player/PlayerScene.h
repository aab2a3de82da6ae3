#pragma once
// A small level for the player's tests: a floor, the player rig (body with the mover, probe, look,
// fear, hands and voice; a camera child at eye height), the HUD with its buttons, and a frozen
// enemy standing far away. Objects are placed by the test inside the builder or afterwards.
#include <cctype>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/Text.h"
#include "game/enemy/EnemyController.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include "game/player/PlayerRotate.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/OptionsEvents.h"
#include "game/ui/UIController.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/PlayerAnimators.h"
#include "tests/support/TempDir.h"

namespace player_test {

using testing_support::CaseName;

using engine::GameObject;
using engine::Vector3;

inline GameObject* Box(const std::string& name, const Vector3& center, const Vector3& size, engine::Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetPosition(center);
  go->AddComponent<engine::BoxCollider>(size);
  return go;
}

inline std::shared_ptr<const engine::Sprite> NamedSprite(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

using testing_support::AnimatorOn;

struct Rig {
  GameObject* player = nullptr;
  GameObject* camera = nullptr;
  game::PlayerController* controller = nullptr;
  game::PlayerInteraction* probe = nullptr;
  game::PlayerRotate* rotate = nullptr;
  game::PlayerFear* fear = nullptr;
  game::PlayerAnimations* hands = nullptr;
  game::PlayerAudioController* audio = nullptr;
  engine::FirstPersonController* mover = nullptr;
  GameObject* leftHand = nullptr;
  GameObject* rightHand = nullptr;
  GameObject* lamp = nullptr;
  game::UIController* ui = nullptr;
  game::GameScreenUIController* screen = nullptr;
  engine::Button* interactButton = nullptr;
  engine::Button* lampButton = nullptr;
  GameObject* moveStick = nullptr;
  game::EnemyController* enemy = nullptr;
};

// The player stands with its body's origin one metre above the floor (its capsule's centre).
inline Rig BuildRig(const Vector3& playerAt = {0.0f, 1.0f, 0.0f}) {
  Rig r;
  Box("Floor", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* screen = GameObject::Create("GameScreen", &canvas->transform());
  r.screen = screen->AddComponent<game::GameScreenUIController>();
  auto button = [&](const char* name) {
    GameObject* go = GameObject::Create(name, &screen->transform());
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
  };
  r.interactButton = button("InteractButton");
  r.lampButton = button("LampButton");
  r.moveStick = GameObject::Create("MoveStick", &screen->transform());
  GameObject* noise = GameObject::Create("NoiseIndicator", &screen->transform());
  r.screen->_screen = screen;
  r.screen->_interactButton = r.interactButton;
  r.screen->_lampButton = r.lampButton;
  r.screen->_moveControle = r.moveStick;
  r.screen->_noizeIndicator = AnimatorOn(noise);
  r.screen->_pickUpBtnImg = NamedSprite("pick up");
  r.screen->_actionBtnImg = NamedSprite("action");
  r.screen->_hideBtnImg = NamedSprite("hide");
  r.screen->_unHideBtnImg = NamedSprite("unhide");
  r.screen->_lampEnableImg = NamedSprite("lamp off");
  r.screen->_lampDisableImg = NamedSprite("lamp on");

  GameObject* ui = GameObject::Create("UIController");
  r.ui = ui->AddComponent<game::UIController>();
  r.ui->_freezeOnStart = false;
  r.ui->_gameScreenUIController = r.screen;
  // An inventory strip whose slots are bare buttons: the player's pick-ups show up in it.
  GameObject* strip = GameObject::Create("Inventory", &screen->transform());
  auto* inventory = strip->AddComponent<game::InventoryUIController>();
  inventory->_screen = strip;
  inventory->_inventoryItemsParent = strip;
  inventory->_inventoryItemPrefabs = {[] {
    GameObject* slot = GameObject::Create("Slot");
    slot->AddComponent<engine::Image>();
    slot->AddComponent<engine::Button>();
    return slot;
  }};
  r.ui->_inventoryUIController = inventory;

  r.player = GameObject::Create("Player");
  r.player->SetTag("Player");
  r.player->transform().SetPosition(playerAt);
  r.camera = GameObject::Create("Camera", &r.player->transform());
  r.camera->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
  r.leftHand = GameObject::Create("LeftHand", &r.camera->transform());
  r.rightHand = GameObject::Create("RightHand", &r.camera->transform());
  r.lamp = GameObject::Create("Lamp", &r.leftHand->transform());
  r.mover = r.player->AddComponent<engine::FirstPersonController>();
  r.probe = r.player->AddComponent<game::PlayerInteraction>();
  r.probe->_camera = r.camera;
  r.rotate = r.player->AddComponent<game::PlayerRotate>();
  r.rotate->_camera = r.camera;
  r.fear = r.player->AddComponent<game::PlayerFear>();
  r.hands = r.player->AddComponent<game::PlayerAnimations>();
  r.hands->_lamp = r.lamp;
  r.hands->_leftHand = AnimatorOn(r.leftHand);
  r.hands->_rightHand = AnimatorOn(r.rightHand);
  r.hands->_cameraAnimator = AnimatorOn(r.camera);
  r.audio = r.player->AddComponent<game::PlayerAudioController>();
  r.audio->_audioSource = r.player->AddComponent<engine::AudioSource>();
  r.audio->_audioSource2 = r.player->AddComponent<engine::AudioSource>();
  r.audio->_audioSource3 = r.player->AddComponent<engine::AudioSource>();
  r.audio->_audioSourceMusic = r.player->AddComponent<engine::AudioSource>();
  r.audio->_breathSound = engine::AudioClip::Silent("breath", 3.0f);
  r.audio->_heartSound = engine::AudioClip::Silent("heart", 1.0f);
  r.controller = r.player->AddComponent<game::PlayerController>();

  GameObject* enemy = GameObject::Create("Enemy");
  enemy->transform().SetPosition({40.0f, 0.0f, 40.0f});
  r.enemy = enemy->AddComponent<game::EnemyController>();
  return r;
}

// Builds the rig (and whatever `extra` adds) as one scene, so that every reference is in place
// before the objects wake.
class PlayerSceneTest : public testing_support::GameSceneTest {
 protected:

  void Load(std::function<void()> extra = nullptr, const Vector3& playerAt = {0.0f, 1.0f, 0.0f}) {
    engine::SceneManager::Register("PlayerTest", [this, extra, playerAt](engine::Scene&) {
      rig = BuildRig(playerAt);
      if (extra) extra();
    });
    engine::SceneManager::LoadScene("PlayerTest");
    Frames(1);  // built, woken and started
    rig.enemy->Deactivate();
  }

  // Holds the movement stick at `stick` for `frames` frames.
  void Stick(const engine::Vector2& stick, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::InputAxes::Set("Horizontal", stick.x);
      engine::InputAxes::Set("Vertical", stick.y);
      Frames(1);
    }
  }

  // Points the camera at a world point (the body turns to face it, the camera pitches).
  void LookAt(const Vector3& point) {
    rig.player->transform().LookAt({point.x, rig.player->transform().position().y, point.z});
    rig.camera->transform().LookAt(point);
  }

  Rig rig;
};

}  // namespace player_test
