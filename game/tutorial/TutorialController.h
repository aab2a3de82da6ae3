#pragma once
// The first-play hints: move, look around, the task list, what can be picked up, used or hidden
// in, the item viewer, the noise doors make, hiding; and, on their own marks, the lamp and the
// first scrap of a code note. Hints are objects of the level that the tutorial only shows and
// hides. It starts when the opening cut-scene ends and ends when the player uses `_involveDoor`.
#include <string>

#include "engine/core/Object.h"
#include "game/ui/UIController.h"

namespace engine {
class Button;
class Joystick;
class LookPad;
}  // namespace engine

namespace game {

class HideComponent;
class InventoryUIController;
class InvolveComponent;
class PickUpComponent;
class PlayerController;
class PlayerInteraction;

class TutorialController : public InGameTutorial {
 public:
  void Awake() override;
  void OnDestroy() override;
  void StartTutorial() override;

  bool Running() const { return _running; }

  // Scene data.
  engine::Ref<PlayerController> _playerController;
  engine::Ref<PlayerInteraction> _playerInteraction;
  engine::Ref<InventoryUIController> _inventoryUiController;
  engine::Ref<InvolveComponent> _involveDoor;
  engine::Ref<engine::GameObject> _helpCodePart;
  engine::Ref<engine::GameObject> _helpLamp;
  engine::Ref<engine::GameObject> _helpJoystik;
  engine::Ref<engine::GameObject> _helpRotate;
  engine::Ref<engine::GameObject> _helpNoize;
  engine::Ref<engine::GameObject> _helpTask;
  engine::Ref<engine::GameObject> _helpInteract;
  engine::Ref<engine::GameObject> _helpPickUp;
  engine::Ref<engine::GameObject> _helpHide;
  engine::Ref<engine::GameObject> _helpItem;
  engine::Ref<engine::GameObject> _helpOnHide;
  engine::Ref<engine::Button> _taskBtn;
  engine::Ref<engine::Joystick> _moveBtn;
  engine::Ref<engine::LookPad> _rotateBtn;

 private:
  void ShowFor(const engine::Ref<engine::GameObject>& hint, float seconds, const char* name);
  void Show(const engine::Ref<engine::GameObject>& hint, bool shown);
  void EndTutorial();
  void OnMoved();
  void OnRotated();
  void OnHaveInteraction();
  void OnInteractionLost();
  void OnPickedUp(PickUpComponent* pickUp);
  void OnUsed(InvolveComponent* involve);
  void OnHidden(HideComponent* hide);
  void OnLampFound();
  void OnCodePartFound();
  PlayerController* Player() const;
  PlayerInteraction* Probe() const;

  bool _codePartHelpDone = false;
  bool _moved = false;
  bool _rotated = false;
  bool _helpInteractDone = false;
  bool _helpPickUpDone = false;
  bool _helpHideDone = false;
  bool _running = false;
  bool _lampSubscribed = false;
  bool _codePartSubscribed = false;
};

}  // namespace game
