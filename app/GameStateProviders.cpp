#include "app/GameStateProviders.h"

#include "app/automation/StateProviders.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/FirstPersonController.h"
#include "game/core/Enums.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveDoor.h"

namespace app {

namespace {

std::string ItemName(const game::ItemPtr& item) {
  engine::GameObject* go = item ? item->GO() : nullptr;
  return go ? go->name() : std::string(item ? item->Identificator() : "");
}

std::optional<automation::PlayerState> Player() {
  auto* player = game::PlayerController::Instance();
  if (!player) return std::nullopt;
  automation::PlayerState s;
  s.position = player->transform().position();
  const engine::Transform& view = player->CameraObject() ? player->CameraObject()->transform() : player->transform();
  s.forward = view.forward();
  s.eye = view.position();
  s.hidden = player->HidenObject() != nullptr;
  s.lamp = player->LampActivated();
  s.dead = player->IsDead();
  auto* mover = player->Movement();
  s.controls = mover && mover->isActiveAndEnabled();
  if (auto* ui = game::UIController::Instance())
    for (const auto& item : ui->InventoryItems()) s.inventory.push_back(ItemName(item));
  if (auto* probe = player->Interaction())
    for (const auto& item : probe->FoundItems()) s.found.push_back(ItemName(item));
  if (auto* fear = player->GetPlayerFear()) s.fear = std::string(game::NameOf(fear->CurrentFearState()));
  if (player->IsDead()) s.deathCause = std::string(game::NameOf(player->DeathCause()));
  return s;
}

std::optional<automation::EnemyState> Enemy() {
  auto* enemy = game::EnemyController::Instance();
  if (!enemy) return std::nullopt;
  automation::EnemyState s;
  s.position = enemy->transform().position();
  // Ghost mode is the one that blinds the enemy when it is created.
  s.mode = std::string(game::NameOf(enemy->IsBlind() ? game::ButcherBehaviourEnum::Ghost : game::ButcherBehaviourEnum::Normal));
  s.sees = enemy->IsDetectPlayer();
  s.frozen = enemy->IsFreezed();
  s.searching = enemy->HavePassiveDestination();
  s.idle = enemy->IdleStance;
  s.forward = enemy->transform().forward();
  s.reactionPause = enemy->DelayDetecting();
  if (engine::Transform* point = enemy->CurrentWayPoint()) s.routePoint = point->gameObject().name();
  s.sawHiding = enemy->IsWatchHiding();
  if (s.sawHiding) s.sawHidingFrom = enemy->WatchingDistance();
  return s;
}

std::vector<automation::DoorState> Doors() {
  std::vector<automation::DoorState> doors;
  for (game::InvolveDoor* door : engine::SceneManager::FindObjectsOfType<game::InvolveDoor>(true)) {
    automation::DoorState s;
    s.name = door->gameObject().name();
    s.open = door->IsOpened();
    s.locked = !door->HaveInvolvePermission() || door->HaveLock();
    s.jammed = door->IsJammed();
    doors.push_back(std::move(s));
  }
  return doors;
}

std::optional<automation::UiState> Ui() {
  auto* ui = game::UIController::Instance();
  auto* screen = ui ? ui->_gameScreenUIController.get() : nullptr;
  if (!screen) return std::nullopt;
  automation::UiState s;
  if (screen->IsShown()) s.visible.push_back("GameScreen");
  if (screen->_helpPopup && screen->_helpPopup->activeInHierarchy() && screen->_popupText) s.message = screen->_popupText->text;
  if (screen->_massageText && screen->_massageText->gameObject().activeInHierarchy()) s.message = screen->_massageText->text;
  return s;
}

}  // namespace

void RegisterGameStateProviders() {
  automation::StateProviders::SetPlayer(Player);
  automation::StateProviders::SetEnemy(Enemy);
  automation::StateProviders::SetDoors(Doors);
  automation::StateProviders::SetUi(Ui);
}

}  // namespace app
