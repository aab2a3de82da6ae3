/*
 * Turns progress reports by string id into changes on achievement models and has the changed ones
 * saved. Init replaces models made on demand with those of the loaded scene, loads their records
 * and hands the same objects to the list screen. Before that, Find falls back to the catalogue;
 * afterwards an unknown id gives null and its report is dropped.
 */
#include "game/achievements/AchievementsDefauldController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "game/achievements/Achievement.h"
#include "game/achievements/AchievementCatalog.h"
#include "game/achievements/ui/AchievementUI.h"

namespace game {

AchievementsDefauldController::~AchievementsDefauldController() {
  // The hide handler captures this controller, so it has to be removed before the controller goes.
  if (auto* ui = _ui.get()) ui->UnsubscribeHideBtnClick(this);
}

void AchievementsDefauldController::Init() {
  auto* container = engine::SceneManager::FindObjectOfType<AchievementsMonoBehaviourContainer>(true);
  // Leaving here keeps _inited false, so Find goes on making achievements from the catalogue.
  if (!container) {
    engine::Log::Warning("No achievements were found in the loaded scenes");
    return;
  }
  _ui = engine::SceneManager::FindObjectOfType<AchievementUI>(true);
  if (auto* ui = _ui.get()) ui->SubscribeHideBtnClick([this] { HideUI(); }, this);

  // Models made from the catalogue so far are let go. Their accepted changes were passed to
  // SaveAchievement, and the loading below reads the records again for the scene's models.
  _achievements.clear();
  for (Achievement* a : container->gameObject().GetComponentsInChildren<Achievement>(true))
    _achievements.push_back(a->shared());
  _inited = true;
  for (const auto& a : _achievements) _processing.SetSavedAchievement(a);

  if (auto* ui = _ui.get()) {
    // The copies of the pointers share the models, so the rows follow the very objects the game
    // reports to.
    std::vector<std::shared_ptr<IAchievementAbout>> about(_achievements.begin(), _achievements.end());
    ui->Init(about);
  }
}

void AchievementsDefauldController::ShownUI() {
  if (auto* ui = _ui.get()) ui->Shown();
}

void AchievementsDefauldController::HideUI() {
  if (auto* ui = _ui.get()) ui->Hide();
}

AchievementModel* AchievementsDefauldController::FromCatalog(std::string_view id) {
  for (const AchievementDefinition& d : AchievementCatalog()) {
    // Either form of the id matches an entry, whatever the platform.
    if (Achievements::NameOf(d.id) != id && d.idAndroid != id) continue;
    auto model = AchievementModel::FromCatalog(d.id);
    _achievements.push_back(model);
    _processing.SetSavedAchievement(model);
    // The list owns the model, and Init clears that list, so this pointer is for immediate use and
    // must not be kept.
    return model.get();
  }
  return nullptr;
}

AchievementModel* AchievementsDefauldController::Find(std::string_view id) {
  if (engine::Device::platform() == engine::PlatformKind::Android) {
    // The game may report by the IdIos name, so that is first turned into the Android id. An id
    // matching no IdIos is compared as it stands.
    std::string translated(id);
    for (const auto& a : _achievements)
      if (a->IdIos() == id) translated = a->IdAndroid();
    for (const auto& a : _achievements)
      if (a->IdAndroid() == translated) return a.get();
  } else {
    for (const auto& a : _achievements)
      if (a->IdIos() == id) return a.get();
  }
  return _inited ? nullptr : FromCatalog(id);
}

void AchievementsDefauldController::ChangeCompletness(std::string_view id, double progress) {
  AchievementModel* a = Find(id);
  // With progress at 3, a report of 2 stops here. A report of 3 goes on and is stopped by the
  // comparison below, unless it completes the achievement.
  if (!a || a->Completed() || progress < a->Progress()) return;
  const double before = a->Progress();
  a->SetProgress(progress);
  // The same value reported again (every frame the enemy keeps seeing the player) leaves the
  // record as it is.
  if (a->Progress() == before && !a->Completed()) return;
  _processing.SaveAchievement(*a);
}

void AchievementsDefauldController::SetCompleted(std::string_view id) {
  // Reporting the threshold itself sends this through the usual path, so events and saving happen
  // as for any report, and a completed achievement is left alone.
  if (AchievementModel* a = Find(id)) ChangeCompletness(id, a->CompleteProgress());
}

bool AchievementsDefauldController::GetAchiementCompletness(std::string_view id) {
  // A query can also create: before Init has taken the scene's achievements, Find may make the
  // model and load its record to answer.
  AchievementModel* a = Find(id);
  return a && a->Completed();
}

double AchievementsDefauldController::GetAchiementProgress(std::string_view id) {
  AchievementModel* a = Find(id);
  return a ? a->Progress() : 0.0;
}

}  // namespace game
