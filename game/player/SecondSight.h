#pragma once
// The hint ("second sight"): one button that marks, with on-screen pointers, the objects the
// current quest step wants found, until the player takes or uses one of them. Advertising is off,
// so the hint is granted at once whenever it is available (once the task list has been opened).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SceneSingelton.h"
#include "game/ui/PointersController.h"
#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"

namespace game {

class SecondSight : public SceneSingelton<SecondSight> {
 public:
  void Awake() override;

  // A quest step has set new objects to find.
  void AvalibleFindObjects();
  // The hint button.
  void Outline();
  void OnRewardWatched();
  void AddOutlineObj(const std::vector<engine::Ref<engine::GameObject>>& objects);
  void SetOutlineObjects(engine::GameObject* object);
  // One hinted object was taken or used: every mark goes.
  void UnOutline(engine::GameObject* object);
  void DisableOutlining();
  void OnOpenTaskManager();
  void OnCloseTaskManager() {}
  void ActivateSecondSightButton();
  void DeactivateSecondSightButton();

  // The objects marked now.
  std::vector<engine::GameObject*> Marked() const;
  bool AvalibleFindObjectsFlag() const { return _avalibleFindObjects; }

 private:
  std::vector<engine::Ref<engine::GameObject>> _objs;
  bool _avalibleRewardVideo = false;
  bool _avalibleFindObjects = false;
};

// Put on each object to be found: taking or using the object removes the hint's marks.
class SecondSightHelper : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void UnOutline();
  void ExternalUnOutline() { UnOutline(); }
  void DestroyPointer();
  void AddPointer(Pointer* pointer);
  Pointer* GetPointer() const { return _pointer.get(); }

 private:
  engine::Ref<InvolveComponent> _involve;
  engine::Ref<PickUpComponent> _pickUp;
  engine::Ref<Pointer> _pointer;
};

}  // namespace game
