/*
 * Holds the functions through which the application reports game state, in one registry shared by
 * the whole process. The setters store a function, the getters hand out references to what is
 * stored, and the state dump calls it when it builds a section.
 */
#include "app/automation/StateProviders.h"

namespace automation {

namespace {

// An empty std::function tests false, and that is how readers see that no provider is set; passing
// an empty one to a setter therefore unregisters it.
struct Registry {
  StateProviders::QuestProvider quest;
  StateProviders::PlayerProvider player;
  StateProviders::EnemyProvider enemy;
  StateProviders::UiProvider ui;
  StateProviders::DoorsProvider doors;
  StateProviders::RecordsProvider records;
  std::vector<StateProviders::ExtraProvider> extras;
};

// Built on first use, so registering works even during static initialisation.
Registry& Providers() {
  static Registry registry;
  return registry;
}

}  // namespace

void StateProviders::SetQuest(QuestProvider provider) { Providers().quest = std::move(provider); }
void StateProviders::SetPlayer(PlayerProvider provider) { Providers().player = std::move(provider); }
void StateProviders::SetEnemy(EnemyProvider provider) { Providers().enemy = std::move(provider); }
void StateProviders::SetUi(UiProvider provider) { Providers().ui = std::move(provider); }
void StateProviders::SetDoors(DoorsProvider provider) { Providers().doors = std::move(provider); }
void StateProviders::SetRecords(RecordsProvider provider) { Providers().records = std::move(provider); }
// Adds where the setters replace. Do not call it from inside an extra: the vector may reallocate
// while the dump is iterating over it.
void StateProviders::AddExtra(ExtraProvider provider) { Providers().extras.push_back(std::move(provider)); }
void StateProviders::Reset() { Providers() = Registry{}; }

const StateProviders::QuestProvider& StateProviders::quest() { return Providers().quest; }
const StateProviders::PlayerProvider& StateProviders::player() { return Providers().player; }
const StateProviders::EnemyProvider& StateProviders::enemy() { return Providers().enemy; }
const StateProviders::UiProvider& StateProviders::ui() { return Providers().ui; }
const StateProviders::DoorsProvider& StateProviders::doors() { return Providers().doors; }
const StateProviders::RecordsProvider& StateProviders::records() { return Providers().records; }
const std::vector<StateProviders::ExtraProvider>& StateProviders::extras() { return Providers().extras; }

}  // namespace automation
