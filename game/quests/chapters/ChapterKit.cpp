/*
 * Small helpers the chapter classes call to steer the enemy, the player and scene objects. The
 * enemy, the player, the mode holder and the achievements are looked up again on each call and
 * tested before use, so a chapter can call in without guards of its own. The helpers keep no state
 * between calls.
 */
#include "game/quests/chapters/ChapterKit.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/core/MonoHelper.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"

namespace game::QuestSystems::kit {

EnemyController* Enemy() { return EnemyController::Instance(); }
PlayerController* Player() { return PlayerController::Instance(); }

bool NormalMode() {
  auto* mode = EnemyBehaviourController::instance();
  return !mode || mode->CurrentState() == ButcherBehaviourEnum::Normal;
}

void EnemyRoute(engine::GameObject* parent) {
  if (auto* enemy = Enemy(); enemy && parent) enemy->ChangeWayPoints(Quest::_getEnemyPoints(&parent->transform()), true);
}

void EnemyHome(engine::GameObject* parent) {
  if (auto* enemy = Enemy(); enemy && parent) {
    const auto points = Quest::_getEnemyPoints(&parent->transform());
    // Only the first point counts here, and front() on an empty vector is undefined, so a parent
    // that yields no points leaves the enemy where it stands.
    if (!points.empty()) enemy->ChangePosition(points.front());
  }
}

void EnemyHearingByMode() {
  if (auto* enemy = Enemy()) enemy->ChangeNoizeDetecting(NormalMode());
}

void Achieve(AchievementID id) {
  if (auto* achievements = AchievementsSystem::Instance()) achievements->SetCompleted(id);
}

bool Stored(std::string_view key) { return engine::Prefs::HasKey(key); }
void Store(std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); }

// The object is switched on before its systems are played. A chapter starts its effect when the
// symbol is placed and asks again in EndQuest with unlessPlaying set, so an effect still running
// is not restarted.
void PlayParticles(engine::GameObject* effect, bool unlessPlaying) {
  if (!effect) return;
  effect->SetActive(true);
  for (auto* system : effect->GetComponentsInChildren<engine::ParticleSystem>())
    if (!unlessPlaying || !system->isPlaying()) system->Play();
}

engine::GameObject* ObjectOf(const PickUp& step) { return step.SceneObject.get(); }
engine::GameObject* ObjectOf(const engine::Ref<engine::GameObject>& object) { return object.get(); }

engine::GameObject* LockOf(InvolveDoor* door) {
  if (!door) return nullptr;
  if (InvolveLock* lock = door->Lock()) return &lock->gameObject();
  return &door->gameObject();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.get()) go->SetActive(active);
}

void Destroy(engine::GameObject* object) {
  if (object) engine::Destroy(object);
}

// A null pointer is not skipped: it takes a place in the list as an empty reference, so the list
// is as long as the input.
FindList Targets(std::vector<engine::GameObject*> objects) {
  auto list = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
  for (engine::GameObject* go : objects) list->emplace_back(go);
  return list;
}

void RestartFearIfActive() {
  if (auto* player = Player())
    if (auto* fear = player->GetPlayerFear(); fear && fear->IsFearActivated()) fear->StartCheckFear();
}

engine::RoutineHandle Later(engine::Component& owner, float seconds, std::function<void()> action) {
  return owner.StartRoutine(MonoHelper::Delay(std::move(action), seconds));
}

}  // namespace game::QuestSystems::kit
