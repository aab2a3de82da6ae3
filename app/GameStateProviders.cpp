#include "app/GameStateProviders.h"

#include "app/automation/StateProviders.h"
#include "engine/core/GameObject.h"
#include "engine/physics/FirstPersonController.h"
#include "game/core/Enums.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteraction.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"
#include "game/quests/QuestSystem.h"
#include "game/world/NumbericCodeGenerator.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/UIController.h"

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
  return s;
}

std::optional<automation::QuestState> Quest() {
  automation::QuestState s;
  for (std::string_view chapter : game::keys::ChapterKeys)
    if (engine::Prefs::HasKey(chapter)) s.chapters.emplace_back(chapter);
  engine::SceneManager::ForEachObject(
      [&](engine::GameObject& go) {
        if (auto* generator = go.GetComponent<game::NumbericCodeGenerator>())
          s.codes.emplace_back(go.name(), generator->GeneratedCode());
      },
      true);
  if (auto* player = game::PlayerController::Instance())
    if (auto* probe = player->Interaction())
      for (const auto& item : probe->FoundItems()) s.found.push_back(ItemName(item));
  if (auto* ui = game::UIController::Instance())
    for (const auto& line : ui->TaskTexts()) s.tasks.push_back(line.ToString());
  auto* quests = game::QuestSystem::Instance();
  game::QuestSystems::Quest* quest = quests ? quests->CurrentQuest() : nullptr;
  if (quest) {
    s.current = quest->ID();
    s.number = quests->CurrentChapterNumber();
    for (const auto& [name, step] : quest->Steps())
      if (step) s.steps.push_back({name, step->Kind(), step->Flags()});
  }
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
  return s;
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
  automation::StateProviders::SetQuest(Quest);
  automation::StateProviders::SetPlayer(Player);
  automation::StateProviders::SetEnemy(Enemy);
  automation::StateProviders::SetUi(Ui);
}

}  // namespace app
