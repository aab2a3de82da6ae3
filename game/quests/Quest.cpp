/*
 * Helpers shared by the quests: shutting doors, adding task lines, spawning objects, naming what
 * to find and labelling steps. Missing doors, steps and task lines are tolerated, so incomplete
 * scene data does not stop a quest.
 */
#include "game/quests/Quest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/player/SecondSight.h"
#include "game/world/InvolveDoor.h"

namespace game::QuestSystems {

void Quest::CloseDoors() {
  // Doors already shut are left alone, since the call below is the one for opening as well as
  // closing.
  for (const auto& ref : _closingDoors)
    if (InvolveDoor* door = ref.get(); door && door->IsOpened()) door->OpenCloseDoor();
}

void Quest::AddTasks() {
  for (const LocalizatedText& text : _taskTexts) AddTaskText(text);
}

engine::GameObject* Quest::Spawn(engine::GameObject& templateObject, engine::Transform* parent) {
  engine::GameObject* copy = engine::Instantiate(templateObject, parent);
  // Zeroing the local pose puts the copy exactly on its parent, whatever offset the template had.
  copy->transform().SetLocalPosition(engine::Vector3(0.0f));
  copy->transform().SetLocalRotation(engine::Quat::identity);
  return copy;
}

void Quest::SetFindObject(engine::GameObject* obj) {
  auto list = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
  // A null object still gives a list of one entry, an empty reference, so the list's size alone
  // does not prove there is something to find.
  list->emplace_back(obj);
  SetFindObject(std::move(list));
}

void Quest::SetFindObject(FindList objs) {
  // Stored before the sight is told, so a look-up during that call sees the new list.
  _currentFindingObjs = std::move(objs);
  if (auto* sight = SecondSight::Instance()) sight->AvalibleFindObjects();
}

std::vector<engine::Transform*> Quest::_getEnemyPoints(engine::Transform* parent) {
  std::vector<engine::Transform*> points;
  if (!parent) return points;
  parent->gameObject().Visit(
      [&](engine::GameObject& go) {
        // The visit includes the parent itself, which only groups the points and is not one of
        // them.
        if (&go != &parent->gameObject()) points.push_back(&go.transform());
        return true;
      },
      false);
  return points;
}

void Quest::LabelSteps() {
  for (const auto& [name, step] : Steps())
    if (step) step->_label = _id + "." + name;
}

const LocalizatedText& Quest::Task(std::size_t index) const {
  // Static, because a reference is returned and must outlive the call. With two task lines, index
  // 2 logs an error and yields this empty text.
  static const LocalizatedText none;
  if (index < _taskTexts.size()) return _taskTexts[index];
  engine::Log::Error("Quest " + _id + " has no task line " + std::to_string(index));
  return none;
}

}  // namespace game::QuestSystems
