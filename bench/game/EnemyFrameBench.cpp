// One frame of the test arena with the Butcher and the player: chasing (the path to the player
// is planned again every chase frame) with the probe, the fear check and physics running, and
// on patrol.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/ButcherFigure.h"
#include "content/SwingDoor.h"
#include "content/TestArena.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/enemy/EnemyController.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include "game/player/PlayerRotate.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float g = content::TestArena::kGroundY;

struct Arena {
  std::unique_ptr<engine::Engine> engine;
  game::EnemyController* enemy = nullptr;
  GameObject* player = nullptr;
};

engine::Animator* Hands(GameObject* go) {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* t : {"Death", "PickUp", "Up"}) c->AddTrigger(t);
    for (const char* b : {"Activate", "Hide"}) c->AddBool(b);
    return c;
  }();
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetController(controller);
  return animator;
}

GameObject* RootNamed(engine::Scene& scene, const char* name) {
  for (GameObject* root : scene.GetRootGameObjects())
    if (root->name() == name) return root;
  return nullptr;
}

// The arena with the player standing in RoomB in the Butcher's view (chase), or far out of his
// sight and hearing (patrol).
std::unique_ptr<Arena> MakeArena(bool chase) {
  auto arena = std::make_unique<Arena>();
  engine::Log::SetStderrEnabled(false);
  arena->engine = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 1});
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  engine::DataDirectory::Install(engine::DataDirectory(std::filesystem::temp_directory_path() / "fivelocks-bench-game"));
  GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();

  engine::SceneManager::Register("BenchArena", [&, chase](engine::Scene& scene) {
    content::BuildTestArena(scene);
    content::FitSwingDoor(RootNamed(scene, "ArenaDoor"));
    GameObject::Create("UIController")->AddComponent<game::UIController>()->_freezeOnStart = false;

    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    // Chase: on top of the crate, where the Butcher sees the player but can never come close
    // (the path ends beside the crate, found again every frame). Patrol: far above the house,
    // beyond sight and hearing.
    player->transform().SetPosition(chase ? Vector3(11.5f, g + 2.0f, 3.0f) : Vector3(12.0f, 60.0f, 12.0f));
    GameObject* camera = GameObject::Create("Camera", &player->transform());
    camera->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    GameObject* hand = GameObject::Create("LeftHand", &camera->transform());
    auto* mover = player->AddComponent<engine::FirstPersonController>();
    mover->SetGravity(0.0f);
    player->AddComponent<game::PlayerInteraction>()->_camera = engine::Ref<GameObject>(camera);
    player->AddComponent<game::PlayerRotate>()->_camera = engine::Ref<GameObject>(camera);
    player->AddComponent<game::PlayerFear>();
    auto* hands = player->AddComponent<game::PlayerAnimations>();
    hands->_lamp = engine::Ref<GameObject>(GameObject::Create("Lamp", &hand->transform()));
    hands->_leftHand = engine::Ref<engine::Animator>(Hands(hand));
    hands->_rightHand = engine::Ref<engine::Animator>(Hands(GameObject::Create("RightHand", &camera->transform())));
    hands->_cameraAnimator = engine::Ref<engine::Animator>(Hands(camera));
    auto* audio = player->AddComponent<game::PlayerAudioController>();
    audio->_audioSource = engine::Ref<engine::AudioSource>(player->AddComponent<engine::AudioSource>());
    audio->_audioSource2 = engine::Ref<engine::AudioSource>(player->AddComponent<engine::AudioSource>());
    audio->_audioSource3 = engine::Ref<engine::AudioSource>(player->AddComponent<engine::AudioSource>());
    audio->_audioSourceMusic = engine::Ref<engine::AudioSource>(player->AddComponent<engine::AudioSource>());
    audio->_breathSound = engine::AudioClip::Silent("breath", 3.0f);
    audio->_heartSound = engine::AudioClip::Silent("heart", 1.0f);
    auto* controller = player->AddComponent<game::PlayerController>();
    arena->player = player;

    content::ButcherOptions options;
    options.position = {10.5f, g, 1.5f};
    for (const char* name : {"Patrol1", "Patrol2", "Patrol3"}) options.route.push_back(&RootNamed(scene, name)->transform());
    arena->enemy = content::BuildButcher(options)->GetComponent<game::EnemyController>();
    arena->enemy->SetPlayer(controller);
  });
  engine::SceneManager::LoadScene("BenchArena");
  arena->engine->RunFrames(2);
  if (chase) {
    // Runs after the player without ever striking: the chase goes on for as long as we measure.
    arena->enemy->ChangeDeadDistance(0.0f);
    for (int i = 0; i < 600 && (!arena->enemy->IsDetectPlayer() || arena->enemy->DelayDetecting()); ++i)
      arena->engine->RunFrames(1);
  } else {
    arena->engine->RunFrames(30);
  }
  return arena;
}

void BM_ArenaFrameChasing(benchmark::State& state) {
  auto arena = MakeArena(true);
  if (!arena->enemy->IsDetectPlayer()) state.SkipWithError("the Butcher does not see the player");
  for (auto _ : state) arena->engine->Tick(1.0f / 60.0f);
  state.counters["chasing"] = arena->enemy->IsDetectPlayer() ? 1.0 : 0.0;
}
BENCHMARK(BM_ArenaFrameChasing)->Unit(benchmark::kMicrosecond);

void BM_ArenaFramePatrolling(benchmark::State& state) {
  auto arena = MakeArena(false);
  for (auto _ : state) arena->engine->Tick(1.0f / 60.0f);
  state.counters["chasing"] = arena->enemy->IsDetectPlayer() ? 1.0 : 0.0;
}
BENCHMARK(BM_ArenaFramePatrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
