#pragma once
// What the five chapters share: the enemy and the player as the scene has them, the behaviour
// mode's say on hearing, achievements, stored marks, particle effects and small timed calls.
// Everything here does nothing when the part it needs is missing from the scene.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Enums.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestPart.h"

namespace game {
class EnemyController;
class InvolveDoor;
class PlayerController;
}  // namespace game

namespace game::QuestSystems::kit {

using AchievementID = game::Achievements::AchievementID;

EnemyController* Enemy();
PlayerController* Player();

// True when the run plays against a real enemy (the Normal behaviour mode, or no mode holder at
// all, as in a level started on its own); the ghost modes answer false.
bool NormalMode();

// The enemy patrols the points under `parent`, choosing the next at random.
void EnemyRoute(engine::GameObject* parent);
// The enemy is put at the first point under `parent`.
void EnemyHome(engine::GameObject* parent);
// Noise detection on in the Normal mode, off in the ghost modes.
void EnemyHearingByMode();

void Achieve(AchievementID id);
bool Stored(std::string_view key);
void Store(std::string_view key, std::string_view value = "");

// Shows the effect's object and plays every particle system in it (`unlessPlaying`: leaves an
// effect already playing alone).
void PlayParticles(engine::GameObject* effect, bool unlessPlaying = false);

// The object a step shows, and the lock hanging on a step's door (the door itself without one).
engine::GameObject* ObjectOf(const PickUp& step);
engine::GameObject* LockOf(InvolveDoor* door);
engine::GameObject* ObjectOf(const engine::Ref<engine::GameObject>& object);

void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
void Destroy(engine::GameObject* object);

// A hint list of several objects.
FindList Targets(std::vector<engine::GameObject*> objects);

// Restarts the player's fear checking when it is running.
void RestartFearIfActive();

// Calls `action` after `seconds` of game time, as long as `owner` lives.
engine::RoutineHandle Later(engine::Component& owner, float seconds, std::function<void()> action);

}  // namespace game::QuestSystems::kit
