#pragma once
// The Butcher as a scene object: a big man in a stained apron with a cleaver (the modelled body of
// models/butcher.glb, or a figure of primitive meshes without it), with his animation controller
// and clips (walk, run, idle, two attacks, two pull-outs, caught in a trap, leaving it, angry),
// footstep events from the walk and run clips, a voice source and a footstep source that sound
// from where he stands, his collider, his navigation agent and the EnemyController that drives it
// all.
//
// Object tree (names are stable; tests and the automation driver use them):
//   Butcher            tag "Enemy"; EnemyController, NavMeshAgent, EnemyAudioController,
//                      two AudioSources (voice, footsteps), CapsuleCollider, Rigidbody
//     Model            EnemyAnimations, Animator, EnemyAnimationEvent
//       Body           torso, belly, apron, head, shoulders; EyeL, EyeR
//         ShoulderL    arm; ShoulderR holds ElbowR → Hand → Cleaver
//       HipL, HipR     legs with KneeL / KneeR
//       BodyMesh       the skinned body's parts (Shirt, Hands, …), when he has one
// Units: metres, seconds, degrees. He stands about 2.1 m tall on his object's origin.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/progress/ItemId.h"

namespace engine {
class AnimationClip;
class AnimatorController;
class AudioClip;
}  // namespace engine

namespace content {

// The sounds the Butcher makes. Voice lines come in both languages.
struct ButcherSounds {
  using Clip = std::shared_ptr<const engine::AudioClip>;
  std::vector<Clip> footSteps;  // the first two are the alternate pair, the rest the main set
  std::vector<Clip> hits;
  std::vector<Clip> getOut;
  std::vector<Clip> trapEn, trapRu;
  std::vector<Clip> detectEn, detectRu;
  std::vector<Clip> attackEn, attackRu;

  // Placeholders of realistic lengths that keep the sound timing without any file (tests,
  // headless runs).
  static ButcherSounds Silent();
  // The project's sounds and voice lines from `assetDirectory` ("sounds/", "voices/en/",
  // "voices/ru/"); a missing file is replaced by its silent placeholder.
  static ButcherSounds Load(const std::filesystem::path& assetDirectory);
};

struct ButcherOptions {
  engine::Vector3 position{0.0f};
  float yawDegrees = 0.0f;
  std::vector<engine::Transform*> route;  // the patrol points
  int raycastMask = ~(1 << 2);            // every layer but "Ignore Raycast"
  ButcherSounds sounds = ButcherSounds::Silent();
  // Where models/butcher.glb is: with it he is a skinned human body (each body part its own
  // material: Shirt, Hands, Trousers, Boots, Face, Hair, Cap, Apron); without it, or when the file
  // cannot be read, the figure of primitive parts. The joints, names and clips are the same.
  std::optional<std::filesystem::path> bodyAssets;
};

// The animation controller of the Butcher's model (shared by every Butcher).
std::shared_ptr<const engine::AnimatorController> ButcherAnimatorController();
// One of its clips by state name ("Patrol", "Run", "AttackDownward"...), or null.
std::shared_ptr<const engine::AnimationClip> ButcherClip(const std::string& stateName);

// Builds the Butcher in the scene being built (or the active scene). Give him the player with
// EnemyController::SetPlayer once the player exists.
engine::GameObject* BuildButcher(const ButcherOptions& options);
// The same on an object already placed where he stands (its position and yaw are kept; those of
// the options are not used).
void BuildButcher(engine::GameObject& butcher, const ButcherOptions& options);

// His figure alone, idling in one skin, for showing him off (the shop): the "Model" with his body
// and clothes under `figure`; no collider, navigation, voice or will of his own.
void BuildButcherFigure(engine::GameObject& figure, game::ItemId skin,
                        const std::optional<std::filesystem::path>& bodyAssets);

}  // namespace content
