#pragma once
// The player as a scene object, and the in-game HUD, for any level that holds a player.
//
// Player tree (names are stable; tests and the automation driver use them):
//   Player         tag "Player"; FirstPersonController (with its capsule), PlayerInteraction,
//                  PlayerRotate, PlayerFear, PlayerAnimations, PlayerAudioController with its four
//                  sources, PlayerController
//     Camera       eye height 0.6 m above the body's origin (the capsule's centre); Camera, tag
//                  "MainCamera", ScreenEffects; its Animator plays the death fall
//       LeftHand   holds Lamp (with LampLight, a spot light along the view); Animator ("Activate")
//       RightHand  the picking hand; Animator ("PickUp")
// HUD tree: the level's whole interface, see GameUi.h.
// Units: metres. The body's origin is 1 m above the floor it stands on.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class ScreenEffects;
}  // namespace engine

namespace game {
class EffectUIController;
class GameScreenUIController;
class PlayerController;
class PointersController;
class SubtitleController;
class UIController;
}  // namespace game

namespace content {

// The player's sounds. Voice lines come in both languages.
struct PlayerSounds {
  using Clip = std::shared_ptr<const engine::AudioClip>;
  Clip breath, heart;
  std::vector<Clip> pickUpEn, pickUpRu, lockedEn, lockedRu, stuckEn, stuckRu;
  // Placeholders of realistic lengths that keep the timing without any file.
  static PlayerSounds Silent();
  // From `assetDirectory` ("sounds/", "voices/en/", "voices/ru/"); a missing file keeps its
  // silent placeholder.
  static PlayerSounds Load(const std::filesystem::path& assetDirectory);
};

struct PlayerRigOptions {
  engine::Vector3 position{0.0f, 1.0f, 0.0f};  // the body's origin
  float yawDegrees = 0.0f;
  // Layers the probe's ray sees.
  int probeMask = ~(1 << 2);
  PlayerSounds sounds = PlayerSounds::Silent();
  // Where the lantern's model is read from; empty: the hands are drawn without models.
  std::filesystem::path assetDirectory;
};

struct PlayerRigParts {
  engine::GameObject* player = nullptr;
  engine::GameObject* camera = nullptr;
  game::PlayerController* controller = nullptr;
  engine::ScreenEffects* effects = nullptr;
};

struct HudParts {
  game::UIController* ui = nullptr;
  game::GameScreenUIController* screen = nullptr;
  game::EffectUIController* effects = nullptr;
  engine::GameObject* lookPad = nullptr;
  game::SubtitleController* subtitles = nullptr;
  game::PointersController* pointers = nullptr;
};

PlayerRigParts BuildPlayerRig(const PlayerRigOptions& options);
// The same on an object already placed where the body stands (its pose is kept; the options'
// position and yaw are not used).
PlayerRigParts BuildPlayerRig(engine::GameObject& player, const PlayerRigOptions& options);
// Build the HUD before the player: the player talks to it from the moment it wakes.
// `freezeOnStart`: the level waits for the loading screen to let time run.
HudParts BuildHud(bool freezeOnStart);
// The same with the UIController on `hub` (the Canvas is a new root object).
HudParts BuildHud(engine::GameObject& hub, bool freezeOnStart, std::shared_ptr<const engine::AudioClip> click = nullptr);
// The parts of a HUD built before, found from its UIController.
HudParts HudOf(game::UIController& ui);
// The player's camera gives the HUD's eye lids and fear noise, and turns taps on the view into
// the probe's rays.
void ConnectHud(const HudParts& hud, const PlayerRigParts& player);
// A touch on the view along the ray, for the player's probe (taking a pick-up by tapping it).
void TapProbe(engine::GameObject& player, const engine::Vector3& origin, const engine::Vector3& direction);

}  // namespace content
