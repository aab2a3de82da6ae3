#pragma once
// What the state dump shows of the game itself (quest, player, enemy, doors, interface), reported by
// whoever knows it. The game's own code cannot see the application layer, so the application
// registers these functions when it wires the game together; until then the dump falls back to
// what the engine alone can tell (see StateDump.h).
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace automation {

struct QuestStep {
  std::string name;                                // the step's field name in its chapter
  std::string kind;                                // "PickUp", "DoorKey", ...
  std::vector<std::pair<std::string, bool>> flags;  // its completion flags
};

struct QuestState {
  std::optional<std::string> current;  // the current quest's id, none when no quest runs
  int number = 0;                      // 1..5, 0 when none
  std::vector<std::string> tasks;      // the task lines shown, in the current language
  std::vector<QuestStep> steps;        // the current chapter's steps
  std::vector<std::string> found;      // the items the player has found, by object name
  std::vector<std::pair<std::string, std::string>> codes;  // generated codes by generator name
  std::vector<std::string> chapters;   // the chapter keys stored as done
};

struct PlayerState {
  engine::Vector3 position{0.0f};
  engine::Vector3 forward{0.0f, 0.0f, 1.0f};  // where the view looks (unit vector)
  std::optional<engine::Vector3> eye;          // where the view looks from; `position` when unset
  bool hidden = false;
  bool lamp = false;
  bool dead = false;
  bool controls = false;
  std::vector<std::string> inventory;
  std::vector<std::string> found;
  std::optional<std::string> fear;        // the fear machine's state ("inRelax", "InFear", …)
  std::optional<std::string> deathCause;  // what killed the player ("Butcher", …), none while alive
};

struct EnemyState {
  engine::Vector3 position{0.0f};
  std::string mode = "Normal";  // "Normal" or "Ghost"
  bool sees = false;
  bool frozen = false;
  bool searching = false;
  bool idle = false;
  engine::Vector3 forward{0.0f, 0.0f, 1.0f};  // where he faces (unit vector)
  bool reactionPause = false;                 // the pause between first seeing the player and acting
  std::optional<std::string> routePoint;      // the route point he walks to, none without a route
  bool sawHiding = false;                     // he watched the player hide
  float sawHidingFrom = 0.0f;                 // from how far, metres (0 unless sawHiding)
  std::optional<float> distance;              // metres from the player's body, none without a player
};

struct DoorState {
  std::string name;
  bool open = false;
  bool locked = false;  // it waits for an item, or a lock hangs on it
  bool jammed = false;
};

struct UiState {
  std::vector<std::string> visible;  // names of the shown panels and screens
  std::string message;               // the quest message or help text shown
};

class StateProviders {
 public:
  // A provider that answers nullopt means "nothing to report now" (no quest running, no player in
  // the loaded scenes); the dump then shows the fallback (quest, ui) or null (player, enemy).
  using QuestProvider = std::function<std::optional<QuestState>()>;
  using PlayerProvider = std::function<std::optional<PlayerState>()>;
  using EnemyProvider = std::function<std::optional<EnemyState>()>;
  using UiProvider = std::function<std::optional<UiState>()>;
  using DoorsProvider = std::function<std::vector<DoorState>()>;
  // Fills the `records` member: { "Name": { "_id": ..., ... } }.
  using RecordsProvider = std::function<void(nlohmann::ordered_json& records)>;
  // Fills members of its own into `members`, which the dump adds (more is welcome); a member
  // named like a documented one is left out, so a provider cannot break the documented shape.
  using ExtraProvider = std::function<void(nlohmann::ordered_json& members)>;

  static void SetQuest(QuestProvider provider);
  static void SetPlayer(PlayerProvider provider);
  static void SetEnemy(EnemyProvider provider);
  static void SetUi(UiProvider provider);
  static void SetDoors(DoorsProvider provider);
  static void SetRecords(RecordsProvider provider);
  static void AddExtra(ExtraProvider provider);
  // Forgets every provider (tests, and the app between runs).
  static void Reset();

  static const QuestProvider& quest();
  static const PlayerProvider& player();
  static const EnemyProvider& enemy();
  static const UiProvider& ui();
  static const DoorsProvider& doors();
  static const RecordsProvider& records();
  static const std::vector<ExtraProvider>& extras();
};

}  // namespace automation
