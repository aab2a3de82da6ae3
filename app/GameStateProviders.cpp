/*
 * Copies what the live game objects hold into plain state structs and JSON for the automation
 * state dump. Registration hands over the functions themselves, and each looks up its objects
 * afresh when it is called, so no pointer is kept from one call to the next. A missing player,
 * enemy or UI gives no state at all, while quests and doors answer with whatever could be found.
 * The screens' extra details have no struct and are written straight into the dump's JSON under
 * their own member names.
 */
#include "app/GameStateProviders.h"

#include "app/automation/StateProviders.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/FirstPersonController.h"
#include "game/core/Enums.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"
#include "game/progress/PlayerData.h"
#include "game/quests/QuestSystem.h"
#include "game/achievements/AchievementsDefauldController.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/achievements/ui/AchievementUI.h"
#include "engine/ui/ModalScope.h"
#include "game/world/NumbericCodeGenerator.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/InputPrompt.h"
#include "game/ui/Subtitles.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveDoor.h"

namespace app {

namespace {

// The name of the item's game object comes first, then its identificator when it has no object; a
// null item gives an empty string.
std::string ItemName(const game::ItemPtr& item) {
  engine::GameObject* go = item ? item->GO() : nullptr;
  return go ? go->name() : std::string(item ? item->Identificator() : "");
}

std::optional<automation::PlayerState> Player() {
  auto* player = game::PlayerController::Instance();
  if (!player) return std::nullopt;
  automation::PlayerState s;
  s.position = player->transform().position();
  // The view is the camera's when there is one, else the player's own. Direction and eye position
  // are read from the same transform, so they describe one line of sight.
  const engine::Transform& view = player->CameraObject() ? player->CameraObject()->transform() : player->transform();
  s.forward = view.forward();
  s.eye = view.position();
  s.hidden = player->HidenObject() != nullptr;
  s.lamp = player->LampActivated();
  s.dead = player->IsDead();
  auto* mover = player->Movement();
  // True only when the movement component exists and is both active and enabled.
  s.controls = mover && mover->isActiveAndEnabled();
  if (auto* ui = game::UIController::Instance())
    for (const auto& item : ui->InventoryItems()) s.inventory.push_back(ItemName(item));
  // Found items come from the interaction component and the inventory from the UI, so either list
  // can be filled while the other is empty for want of its source.
  if (auto* probe = player->Interaction())
    for (const auto& item : probe->FoundItems()) s.found.push_back(ItemName(item));
  if (auto* fear = player->GetPlayerFear()) s.fear = std::string(game::NameOf(fear->CurrentFearState()));
  // The cause is given only for a dead player; for a living one the field keeps its initial value.
  if (player->IsDead()) s.deathCause = std::string(game::NameOf(player->DeathCause()));
  return s;
}

// Never answers nullopt: each part is filled from its own source, so stored chapters and door
// codes are reported even when no quest is running.
std::optional<automation::QuestState> Quest() {
  automation::QuestState s;
  // Having the key is what counts; the stored value is not looked at.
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
  // Null both without a quest system and without a current quest. In either case the id, number
  // and steps keep their initial values.
  game::QuestSystems::Quest* quest = quests ? quests->CurrentQuest() : nullptr;
  if (quest) {
    s.current = quest->ID();
    s.number = quests->CurrentChapterNumber();
    // A step name can be mapped to a null step, which is left out of the list.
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
  s.forward = enemy->transform().forward();
  s.reactionPause = enemy->DelayDetecting();
  // The route point, the hiding distance and the distance to the player are each set only when
  // their source exists or applies; otherwise they keep their initial values.
  if (engine::Transform* point = enemy->CurrentWayPoint()) s.routePoint = point->gameObject().name();
  s.sawHiding = enemy->IsWatchHiding();
  if (s.sawHiding) s.sawHidingFrom = enemy->WatchingDistance();
  // Measured straight between the two transforms, not along a path the enemy could walk.
  if (auto* player = game::PlayerController::Instance())
    s.distance = engine::Length(player->transform().position() - enemy->transform().position());
  return s;
}

std::vector<automation::DoorState> Doors() {
  std::vector<automation::DoorState> doors;
  for (game::InvolveDoor* door : engine::SceneManager::FindObjectsOfType<game::InvolveDoor>(true)) {
    automation::DoorState s;
    s.name = door->gameObject().name();
    s.open = door->IsOpened();
    // Either reason is enough: a door with permission that still has a lock counts as locked.
    // Jamming is reported apart, so a jammed door can show locked as false.
    s.locked = !door->HaveInvolvePermission() || door->HaveLock();
    s.jammed = door->IsJammed();
    doors.push_back(std::move(s));
  }
  return doors;
}

std::optional<automation::UiState> Ui() {
  auto* ui = game::UIController::Instance();
  if (!ui) return std::nullopt;
  automation::UiState s;
  s.visible = ui->VisiblePanels();
  s.message = ui->ShownMessage();
  return s;
}

// What the in-game screens show beyond the documented `ui` member: the journal's lines, the
// fear-ward count, the caption on screen, the interact button's prompt and the inventory's texts.
void Hud(nlohmann::ordered_json& members) {
  // Without a UI the whole `hud` member is absent, which a reader can tell from one that is there
  // with empty lists.
  auto* ui = game::UIController::Instance();
  if (!ui) return;
  nlohmann::ordered_json hud;
  hud["tasks"] = nlohmann::ordered_json::array();
  if (auto* tasks = ui->_taskUIController.get())
    for (const std::string& line : tasks->Lines()) hud["tasks"].push_back(line);
  // The count is left out when there is no player data, so a missing number is not mistaken for 0.
  // The subtitle and the prompt below are strings in either case, empty when nothing is shown.
  if (auto* data = game::PlayerData::Instance()) hud["fearWards"] = data->FearWardCount();
  auto* subtitles = engine::SceneManager::FindObjectOfType<game::SubtitleController>();
  hud["subtitle"] = subtitles ? subtitles->Shown() : std::string();
  std::string prompt;
  // Each link may be missing, and the button must be active in the hierarchy: the text of a hidden
  // button is not reported as a prompt.
  if (auto* screen = ui->_gameScreenUIController.get())
    if (auto* button = screen->_interactButton.get(); button && button->gameObject().activeInHierarchy())
      if (auto* p = button->GetComponentInChildren<game::InputPrompt>(true); p && p->_text) prompt = p->_text->text;
  hud["prompt"] = prompt;
  // What the item viewer says of each thing in the inventory (a note's code among it).
  hud["items"] = nlohmann::ordered_json::object();
  // Items are keyed by name, so two of the same name share one entry, which holds the later one's
  // description.
  for (const auto& item : ui->InventoryItems())
    if (item) hud["items"][ItemName(item)] = item->Description();
  members["hud"] = std::move(hud);
}

// The menus: the panel on top (the one the keys move over) and the achievements as the list
// screen shows them, completed ones first.
void Menu(nlohmann::ordered_json& members) {
  nlohmann::ordered_json menu;
  const engine::ModalScope* top = engine::ModalScope::Top();
  // The key is written even when no panel is on top, with JSON null as its value.
  menu["panel"] = top ? nlohmann::ordered_json(top->gameObject().name()) : nlohmann::ordered_json(nullptr);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Both sources below go through this one function, so the entries have the same fields wherever
  // they come from.
  auto row = [&](const game::IAchievementAbout& a) {
    list.push_back({{"id", a.IdIos()}, {"completed", a.Completed()}, {"progress", a.Progress()}});
  };
  // The screen is preferred because it knows the displayed order; the achievements service is
  // asked only when no screen exists, and then "achievementsShown" is left out.
  if (auto* screen = engine::SceneManager::FindObjectOfType<game::AchievementUI>(true)) {
    std::vector<game::AchievemenItem*> rows;
    for (const auto& item : screen->items())
      if (auto* r = item.get(); r && r->achievement()) rows.push_back(r);
    // The order of items() need not be the order on screen, which follows the sibling index: rows
    // with indexes 2, 0 and 1 are listed as 0, 1, 2. Null rows and rows without an achievement
    // were dropped above, so the pointers can be followed.
    std::sort(rows.begin(), rows.end(), [](const game::AchievemenItem* a, const game::AchievemenItem* b) {
      return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    for (auto* r : rows) row(*r->achievement());
    menu["achievementsShown"] = screen->IsShown();
  } else if (auto* service = game::AchievementsSystem::Instance()) {
    if (auto* controller = service->defaultController())
      for (const auto& a : controller->achievements()) row(*a);
  }
  menu["achievements"] = std::move(list);
  members["menu"] = std::move(menu);
}

}  // namespace

// Nothing is read from the game here, so this can be called before a player or an enemy exists.
void RegisterGameStateProviders() {
  automation::StateProviders::SetQuest(Quest);
  automation::StateProviders::SetPlayer(Player);
  automation::StateProviders::SetEnemy(Enemy);
  automation::StateProviders::SetDoors(Doors);
  automation::StateProviders::SetUi(Ui);
  automation::StateProviders::AddExtra(Hud);
  automation::StateProviders::AddExtra(Menu);
}

}  // namespace app
