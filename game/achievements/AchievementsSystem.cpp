#include "game/achievements/AchievementsSystem.h"

#include "engine/core/SceneManager.h"
#include "game/achievements/AchievementsDefauldController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/scenes/ScenesService.h"

namespace game {

void AchievementsSystem::Awake() { StartUp(); }

void AchievementsSystem::StartUp() {
  const auto scene = NameOf(ScenesName::Achievements);
  if (engine::SceneManager::GetSceneByName(scene)) return;
  _achievementsController = std::make_shared<AchievementsDefauldController>();
  // A build without the list scene (the arenas' tests) keeps the controller as it is: it still
  // records everything reported.
  if (!engine::SceneManager::IsRegistered(scene)) return;
  ScenesService::LoadScene(ScenesName::Achievements, nullptr, [] {
    if (auto* self = Instance()) self->Controller().Init();
    // The menu it belongs on was left while it loaded (a game started at once): its
    // achievements are taken, the screen goes.
    if (!engine::SceneManager::GetSceneByName(NameOf(ScenesName::MainMenu)))
      ScenesService::UnLoadScene(ScenesName::Achievements);
  });
}

IAchievementsController& AchievementsSystem::Controller() {
  if (!_achievementsController) _achievementsController = std::make_shared<AchievementsDefauldController>();
  return *_achievementsController;
}

AchievementsDefauldController* AchievementsSystem::defaultController() const {
  return dynamic_cast<AchievementsDefauldController*>(_achievementsController.get());
}

bool AchievementsSystem::EarnsAchievements() {
  auto* mode = EnemyBehaviourController::instance();
  // Without a mode holder the run is a normal one (the holder only exists to switch to ghosts).
  return !mode || mode->CurrentState() == ButcherBehaviourEnum::Normal;
}

void AchievementsSystem::ChangeCompletness(std::string_view id, double progress) {
  Controller().ChangeCompletness(id, progress);
}
void AchievementsSystem::SetCompleted(std::string_view id) { Controller().SetCompleted(id); }
bool AchievementsSystem::GetAchiementCompletness(std::string_view id) { return Controller().GetAchiementCompletness(id); }
double AchievementsSystem::GetAchiementProgress(std::string_view id) { return Controller().GetAchiementProgress(id); }

void AchievementsSystem::SetCompleted(AchievementID id) {
  if (EarnsAchievements()) SetCompleted(NameOf(id));
}

void AchievementsSystem::ChangeCompletness(AchievementID id, double progress) {
  if (EarnsAchievements()) ChangeCompletness(NameOf(id), progress);
}

bool AchievementsSystem::GetAchiementCompletness(AchievementID id) { return GetAchiementCompletness(NameOf(id)); }
double AchievementsSystem::GetAchiementProgress(AchievementID id) { return GetAchiementProgress(NameOf(id)); }

void AchievementsSystem::ShownUI() { Controller().ShownUI(); }
void AchievementsSystem::HideUI() { Controller().HideUI(); }

}  // namespace game
