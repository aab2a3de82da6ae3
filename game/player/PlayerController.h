#pragma once
// The player's hub, one per level. It gathers the player's own parts (probe, look, hands, voice,
// fear), relays what the probe finds to the rest of the game as events, drives the in-game
// buttons through the UI controller, and handles the lamp, noise, death, teleporting, scripted
// turns of the view, the controls and hiding.
#include <functional>

#include "engine/core/Event.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FirstPersonController.h"
#include "game/core/Enums.h"
#include "game/core/SceneSingelton.h"
#include "game/core/TuningTargets.h"
#include "game/world/Item.h"
#include "game/ui/SpriteAnimationController.h"
#include "engine/core/GameObject.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include "game/player/PlayerRotate.h"


namespace game {

class AchievementsSystem;
class AudioVoices;
class EventTrigger;
class HideComponent;
class InvolveComponent;
class PickUpComponent;
class PlayerAnimations;
class PlayerAudioController;
class PlayerFear;
class PlayerInteraction;
class PlayerRotate;

class PlayerController : public SceneSingelton<PlayerController>, public IPlayerTuning {
 public:
  // After the probe, before the enemy.
  int ExecutionOrder() const override { return -200; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Interact();
  void MakeNoize(bool vibrate);
  void Death(DeathType deathType);
  void SwitchLampState();
  void FindLamp();
  void LoseLamp();
  void LampGassState(bool empty, SpriteAnimationController* picture);
  void CodePartFound() { OnCodePartFound.Invoke(); }
  void AddFound(const ItemPtr& item);
  void DellItem(const ItemPtr& item);
  void MakeVoice(AudioVoices& voices);
  void EnableControls();
  void DisableControls();
  void RotateTo(const engine::Vector3& point, std::function<void()> callback);
  void RotateVerticalTo(const engine::Vector3& point, std::function<void()> callback);
  void TeleportToPoint(const engine::Transform& point);
  void ChangeSpeed(float speed) override;
  void ChangeInteractionDistance(float distance) override;
  void Hide(HideComponent* hideObject);
  void UnHide();

  HideComponent* HidenObject() const { return _hidenObject.get(); }
  bool LampActivated() const;
  bool LampFound = false;
  // 1 between 1 and 4.5 metres of height, 2 above, 0 below.
  int InFloorCount() const;
  bool IsDead() const { return _dead; }
  // What killed the player (meaningful once IsDead); a player dies once.
  DeathType DeathCause() const { return _deathCause; }
  PlayerAudioController* AudioController() const { return _playerAudioController.get(); }
  PlayerFear* GetPlayerFear() const { return _playerFear.get(); }
  PlayerInteraction* Interaction() const { return _playerInteraction.get(); }
  PlayerRotate* Rotate() const { return _playerRotate.get(); }
  PlayerAnimations* Animations() const { return _playerAnimations.get(); }
  engine::FirstPersonController* Movement() const { return _movement.get(); }
  engine::GameObject* CameraObject() const { return _camera.get(); }

  engine::Event<InvolveComponent*> OnInvolve;
  engine::Event<PickUpComponent*> OnPickUp;
  engine::Event<HideComponent*> OnHide;
  engine::Event<bool> OnLampStateChanged;
  engine::Event<> OnLampFound;
  engine::Event<> OnCodePartFound;
  engine::Event<EventTrigger*> OnEventTriggerEnter;
  engine::Event<EventTrigger*> OnEventTriggerExit;

  // Scene data: the picture shown when the empty lamp is switched.
  engine::Ref<SpriteAnimationController> _lampNecessary;

 private:
  void InitFromConfig();
  void OnSensitivityChanged(float value);
  // Handlers of the probe's and the hands' events.
  void Involve(InvolveComponent* involve);
  void PickUp(PickUpComponent* pickUp);
  void Hiden(HideComponent* hide) { OnHide.Invoke(hide); }
  void EventTriggerEnter(EventTrigger* trigger) { OnEventTriggerEnter.Invoke(trigger); }
  void EventTriggerExit(EventTrigger* trigger) { OnEventTriggerExit.Invoke(trigger); }
  void HaveInteraction();
  void LostInteraction();
  void NeedRequired(SpriteAnimationController* picture);
  void LampStateChanged(bool state) { OnLampStateChanged.Invoke(state); }
  engine::Routine ShowUnHideButtonLater();

  engine::Ref<engine::GameObject> _camera;
  engine::Vector3 _cameraStartPoint{0.0f};
  engine::Ref<PlayerInteraction> _playerInteraction;
  engine::Ref<PlayerRotate> _playerRotate;
  engine::Ref<HideComponent> _hidenObject;
  engine::Ref<engine::FirstPersonController> _movement;
  engine::Ref<engine::CharacterController> _characterCollider;
  engine::Ref<PlayerAnimations> _playerAnimations;
  engine::Ref<PlayerAudioController> _playerAudioController;
  engine::Ref<PlayerFear> _playerFear;
  bool _lampGassEmpty = false;
  AchievementsSystem* _achievementsSystem = nullptr;
  bool _dead = false;
  bool _stickWasActive = false;
  DeathType _deathCause = DeathType::Butcher;
};

}  // namespace game
