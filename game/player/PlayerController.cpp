/*
 * Joins the player's parts: Awake finds the mover, hands, probe, rotation and audio and subscribes
 * to the probe and hands, so that what the player does reaches the UI, the inventory and the
 * voices. Start adds the enemy's hit, which leads to Death. Hiding arrives from HideComponent,
 * which calls Hide and UnHide here; they work as a pair, the second undoing what the first did to
 * mover, camera and rotation. References are tested before use, so a missing part costs just its
 * own effect.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/InputAxes.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/audio/VibrateController.h"
#include "game/core/ComplexityController.h"
#include "game/core/PlayerNoize.h"
#include "game/enemy/EnemyController.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include "game/player/PlayerRotate.h"
#include "game/progress/Keys.h"
#include "game/ui/SensitivityController.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"

namespace game {

namespace {

UIController* UI() { return UIController::Instance(); }

// The first match in Visit's order wins: once `found` is set, later calls return without replacing
// it. The root is passed over even if it bears the name, and the result is null when nothing
// matches.
engine::GameObject* FindCamera(engine::GameObject& root) {
  engine::GameObject* found = nullptr;
  root.Visit([&](engine::GameObject& go) {
    if (found) return false;
    if (&go != &root && go.name() == "Camera") found = &go;
    return !found;
  });
  return found;
}

}  // namespace

void PlayerController::Awake() {
  InitSingelton();
  _achievementsSystem = AchievementsSystem::Instance();
  if (auto* camera = FindCamera(gameObject())) {
    _camera = engine::Ref<engine::GameObject>(camera);
    // Read before anything here moves the camera; UnHide returns it to this local position.
    _cameraStartPoint = camera->transform().localPosition();
  }
  _playerInteraction = engine::Ref<PlayerInteraction>(GetComponent<PlayerInteraction>());
  _movement = engine::Ref<engine::FirstPersonController>(GetComponent<engine::FirstPersonController>());
  _characterCollider = engine::Ref<engine::CharacterController>(GetComponentInChildren<engine::CharacterController>(true));
  _playerAnimations = engine::Ref<PlayerAnimations>(GetComponentInChildren<PlayerAnimations>(true));
  _playerRotate = engine::Ref<PlayerRotate>(GetComponent<PlayerRotate>());
  _playerAudioController = engine::Ref<PlayerAudioController>(GetComponentInChildren<PlayerAudioController>(true));

  if (auto* hands = _playerAnimations.get())
    hands->OnLampStateChanged.Subscribe([this](bool on) { LampStateChanged(on); }, this);
  if (auto* probe = _playerInteraction.get()) {
    probe->OnInvolve.Subscribe([this](InvolveComponent* c) { Involve(c); }, this);
    probe->OnPickUp.Subscribe([this](PickUpComponent* c) { PickUp(c); }, this);
    probe->OnHide.Subscribe([this](HideComponent* c) { Hiden(c); }, this);
    probe->OnEventTriggerEnter.Subscribe([this](EventTrigger* t) { EventTriggerEnter(t); }, this);
    probe->OnEventTriggerExit.Subscribe([this](EventTrigger* t) { EventTriggerExit(t); }, this);
    probe->OnHaveIntaraction.Subscribe([this] { HaveInteraction(); }, this);
    probe->OnInteractionLost.Subscribe([this] { LostInteraction(); }, this);
    probe->OnNeedRequired.Subscribe([this](SpriteAnimationController* p) { NeedRequired(p); }, this);
  }
  _playerFear = engine::Ref<PlayerFear>(GetComponent<PlayerFear>());
  LoseLamp();
  TuningTargets::RegisterPlayer(this);
  // Comes after the lookups above: setters such as ChangeSpeed do nothing while their references
  // are empty, so difficulty values applied earlier would be lost.
  InitFromConfig();
  // The look starts at the stored sensitivity; the options panel's changes arrive by the event.
  // A stored value out of range (written by hand) is brought back into it.
  const float stored = SensitivityController::SensitivityVolume();
  // The finite test is needed because clamp lets a NaN through. A stored 1.7 becomes 1, while NaN
  // or infinity gives the default.
  OnSensitivityChanged(std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : SensitivityController::kDefaultSensitivity);
}

void PlayerController::OnEnable() {
  SensitivityController::OnSensitivityChanged().Subscribe([this](float v) { OnSensitivityChanged(v); }, this);
  // World objects (a dropped plate, a creaking door) make the player's noise through this request.
  PlayerNoize::OnMakeNoize().Subscribe([this](bool vibrate) { MakeNoize(vibrate); }, this);
}

void PlayerController::OnDisable() {
  SensitivityController::OnSensitivityChanged().UnsubscribeOwner(this);
  PlayerNoize::OnMakeNoize().UnsubscribeOwner(this);
}

// The hit event is subscribed once, in Start, and not in OnEnable, so it outlasts a disable and is
// removed only here.
void PlayerController::OnDestroy() {
  if (auto* enemy = EnemyController::Instance()) enemy->OnHitPlayer.UnsubscribeOwner(this);
}

// For a difficulty other than these three the player keeps the values already set.
void PlayerController::InitFromConfig() {
  switch (ComplexityController::Complexity()) {
    case GameQuality::Normal:
    case GameQuality::Hard:
    case GameQuality::Insane: ApplyComplexity(ComplexityController::CurrentTable(), *this); break;
    default: break;
  }
}

void PlayerController::Start() {
  if (auto* enemy = EnemyController::Instance())
    enemy->OnHitPlayer.Subscribe([this](DeathType type) { Death(type); }, this);
  if (auto* fear = _playerFear.get()) fear->StartCheckFear();
}

void PlayerController::Update() {
  auto* movement = _movement.get();
  // The on-screen stick (or the keys and pad that stand in for it) drives the mover. A stick let go
  // stops the mover once; while no stick is touched, whatever else steers the mover keeps it.
  const engine::Vector2 stick{engine::InputAxes::Get("Horizontal"), engine::InputAxes::Get("Vertical")};
  const bool stickActive = stick.x != 0.0f || stick.y != 0.0f;
  if (movement && (stickActive || _stickWasActive)) movement->SetMoveInput(stick);
  _stickWasActive = stickActive;
  // A switched-off mover takes the other branch, so hiding or dying in mid-sprint also ends the
  // breath. Both branches run frame after frame and rely on PlayBreath and StopBreath ignoring
  // repeats.
  if (movement && movement->isActiveAndEnabled() && movement->IsMaxSpeed()) {
    MakeNoize(false);
    if (auto* audio = _playerAudioController.get()) audio->PlayBreath(2.0f);
  } else if (auto* audio = _playerAudioController.get()) {
    audio->StopBreath();
  }
}

void PlayerController::OnSensitivityChanged(float value) {
  // Maps the option's 0 to 1 onto a speed of 0 to 10, so 0.35 gives 3.5.
  if (auto* rotate = _playerRotate.get()) rotate->_rotationSpeed = value * 10.0f;
}

void PlayerController::ChangeSpeed(float speed) {
  if (auto* movement = _movement.get()) movement->ChangeSpeed(speed);
}

void PlayerController::ChangeInteractionDistance(float distance) {
  if (auto* probe = _playerInteraction.get()) probe->ChangeInteractionDistance(distance);
}

// Tells the floor from the height alone. Both limits belong to the middle floor: 1.0 and 4.5 give
// 1, 0.9 gives 0 and 4.6 gives 2.
int PlayerController::InFloorCount() const {
  const float y = transform().position().y;
  if (y > 4.5f) return 2;
  if (y >= 1.0f) return 1;
  return 0;
}

bool PlayerController::LampActivated() const {
  // Without hands the lamp counts as off, so a FearZone treats the player as standing in the dark.
  auto* hands = _playerAnimations.get();
  return hands && hands->LampActive();
}

void PlayerController::Interact() {
  auto* probe = _playerInteraction.get();
  if (!probe) return;
  // The pick-up is looked up before the probe acts and the hiding place after it, so the later
  // test goes by what the probe holds once the interaction has run.
  if (probe->GetPickUpComponent())
    if (auto* hands = _playerAnimations.get()) hands->PickUp();
  probe->Interact();
  if (probe->GetHideComponent()) {
    if (auto* ui = UI()) ui->HideInteractButton();
    StartRoutine(ShowUnHideButtonLater());
  }
}

engine::Routine PlayerController::ShowUnHideButtonLater() {
  co_await engine::Wait(0.5);
  // The UI is looked up again, as it may have gone during the wait.
  if (auto* ui = UI()) ui->ShownUnHideButton();
}

// Shows one button at most, by a fixed rank: pick-up, then involve, then hide. A target that is
// both a pick-up and a hiding place therefore offers the pick-up. An involve target may bring its
// own picture in place of the general action button.
void PlayerController::HaveInteraction() {
  auto* ui = UI();
  auto* probe = _playerInteraction.get();
  if (!ui || !probe) return;
  ui->IncreaseUIDot();
  if (probe->GetPickUpComponent()) {
    ui->ShownPickUpButton();
  } else if (auto* involve = probe->GetInvolveComponent()) {
    if (involve->InvolveButtonSprite())
      ui->ShownInteractButton(involve->InvolveButtonSprite());
    else
      ui->ShownActionButton();
  } else if (probe->GetHideComponent()) {
    ui->ShownHideButton();
  }
}

void PlayerController::LostInteraction() {
  if (auto* ui = UI()) {
    ui->DecreaseUIDot();
    ui->HideInteractButton();
  }
}

void PlayerController::Involve(InvolveComponent* involve) {
  if (!involve) return;
  // A jammed object gets a remark and nothing more: the required item stays in the inventory and
  // OnInvolve is not raised.
  if (involve->IsJammed()) {
    if (auto* audio = _playerAudioController.get()) audio->StuckVoice();
    return;
  }
  if (auto* ui = UI()) ui->DellInventoryItem(involve->RequiredItem());
  OnInvolve.Invoke(involve);
}

void PlayerController::PickUp(PickUpComponent* pickUp) {
  if (!pickUp) return;
  const ItemPtr& item = pickUp->GetItem();
  // The lamp has its own button and stays out of the inventory, but it still gets the voice line
  // and the event. The item is read without a test, so a pick-up must carry one.
  if (item->GetItemType() != ItemType::Lamp)
    if (auto* ui = UI()) ui->AddInventoryItem(item);
  if (auto* audio = _playerAudioController.get()) audio->PickUpVoice();
  OnPickUp.Invoke(pickUp);
}

void PlayerController::NeedRequired(SpriteAnimationController* picture) {
  auto* audio = _playerAudioController.get();
  auto* probe = _playerInteraction.get();
  auto* involve = probe ? probe->GetInvolveComponent() : nullptr;
  if (audio) {
    // The object's own line comes before the general one for locked things. The picture of what is
    // needed is shown in either case, even with no audio at all.
    if (involve && involve->InvolveAudio().Audio())
      audio->Play(involve->InvolveAudio().Audio());
    else
      audio->LockedVoice();
  }
  if (auto* ui = UI()) ui->ShownNecessary(picture);
}

void PlayerController::SwitchLampState() {
  auto* ui = UI();
  // Tested before the switch, so with no gas this button shows what is needed and leaves the lamp
  // as it is.
  if (_lampGassEmpty) {
    if (ui) ui->ShownNecessary(_lampNecessary.get());
    return;
  }
  auto* hands = _playerAnimations.get();
  if (!hands) return;
  hands->SwitchLampState();
  // Reads the state after the switch, so the button shows the new one.
  if (ui) ui->ChangeLightButton(hands->LampActive());
}

// Raises OnLampFound for the first find alone, while the button is shown on each call. With no
// listener the find is logged as an error but still counts, so a listener that comes later is not
// told.
void PlayerController::FindLamp() {
  if (!LampFound) {
    if (OnLampFound.empty())
      engine::Log::Error("Lamp found action is null!");
    else
      OnLampFound.Invoke();
    LampFound = true;
  }
  if (auto* ui = UI()) ui->ShownLampButton();
}

// Hides the button and leaves LampFound alone, so a later FindLamp brings the button back without
// raising the event again.
void PlayerController::LoseLamp() {
  if (auto* ui = UI()) ui->HideLampButton();
}

void PlayerController::LampGassState(bool empty, SpriteAnimationController* picture) {
  _lampGassEmpty = empty;
  // A call without a picture keeps the earlier one, so the gas state can change on its own.
  if (picture) _lampNecessary = engine::Ref<SpriteAnimationController>(picture);
}

void PlayerController::AddFound(const ItemPtr& item) {
  if (!item) return;
  if (auto* ui = UI()) ui->AddInventoryItem(item);
  if (auto* probe = _playerInteraction.get()) probe->AddFoundItem(item);
}

void PlayerController::DellItem(const ItemPtr& item) {
  if (auto* ui = UI()) ui->DellInventoryItem(item);
}

void PlayerController::MakeVoice(AudioVoices& voices) {
  if (auto* audio = _playerAudioController.get()) audio->Play(voices);
}

// Alerts the enemy and shows the noise on screen; vibration is left to the caller, and Update
// passes false so that a sprint does not shake the phone on each frame.
void PlayerController::MakeNoize(bool vibrate) {
  if (auto* enemy = EnemyController::Instance()) enemy->OnMakeNoize();
  if (auto* ui = UI()) ui->AnimateNoizeIndecator();
  if (vibrate) VibrateController::Vibrate();
}

void PlayerController::EnableControls() {
  if (auto* ui = UI()) ui->ShownGamePlay();
  if (auto* movement = _movement.get()) movement->SetEnabled(true);
  if (auto* probe = _playerInteraction.get()) probe->SetEnabled(true);
}

void PlayerController::DisableControls() {
  if (auto* ui = UI()) ui->HideGamePlay();
  if (auto* movement = _movement.get()) movement->SetEnabled(false);
  if (auto* probe = _playerInteraction.get()) probe->SetEnabled(false);
  // Done by hand because the probe is now off: the enlarged dot and the button would otherwise
  // stay for a target the player can no longer use.
  LostInteraction();
}

void PlayerController::RotateTo(const engine::Vector3& point, std::function<void()> callback) {
  if (auto* rotate = _playerRotate.get()) rotate->RotateTo(point, std::move(callback));
}

void PlayerController::RotateVerticalTo(const engine::Vector3& point, std::function<void()> callback) {
  if (auto* rotate = _playerRotate.get()) rotate->RotateVerticalTo(point, std::move(callback));
}

void PlayerController::TeleportToPoint(const engine::Transform& point) {
  if (auto* movement = _movement.get()) {
    // Goes through the mover when there is one, and sets the transform directly only as a
    // fallback. Hide and UnHide make the same choice.
    movement->Teleport(point.position(), point.rotation());
    return;
  }
  transform().SetPositionAndRotation(point.position(), point.rotation());
}

void PlayerController::Death(DeathType deathType) {
  // One death per life: a second one (a fear zone's countdown running out after the Butcher's
  // blow) would show the game over, shake the phone and drop the view again.
  if (_dead) return;
  // With the mover off, CameraOptions ends its head-bob and leaves the camera to the death
  // animation.
  if (auto* movement = _movement.get()) movement->SetEnabled(false);
  const bool byStatue = deathType == DeathType::FearStatue;
  auto* hands = _playerAnimations.get();
  // A statue's victim falls after 1 s and the eyes follow at 1.25 s, which leaves time to see the
  // demon; other deaths use 0 and 0.25 s. Death in the bed skips this camera animation.
  if (hands && deathType != DeathType::Butcher_Bed) hands->Death(byStatue ? 1.0f : 0.0f);
  // Asked first, so that a lamp already off does not raise its event a second time.
  if (hands && hands->LampActive()) hands->DeactivateLamp();
  VibrateController::Vibrate();
  if (auto* ui = UI()) {
    ui->EyeAnimation(true, 1.0f, byStatue ? 1.25f : 0.25f);
    ui->GameOver(deathType);
  }
  _deathCause = deathType;
  _dead = true;
  // The key's presence is enough: once a trap hit is on record, a death from whatever cause
  // completes this achievement, provided it was not complete before.
  if (engine::Prefs::HasKey(keys::TrapHit) && _achievementsSystem &&
      !_achievementsSystem->GetAchiementCompletness(Achievements::AchievementID::GoGoGo))
    _achievementsSystem->SetCompleted(Achievements::AchievementID::GoGoGo);
}

void PlayerController::Hide(HideComponent* hideObject) {
  if (!hideObject) return;
  // Kept so that UnHide can ask the same object for its way out.
  _hidenObject = engine::Ref<HideComponent>(hideObject);
  if (auto* movement = _movement.get()) {
    // Cleared before the mover goes off, so that the player does not come out still marked as
    // sprinting.
    movement->SetIsMaxSpeed(false);
    movement->SetEnabled(false);
  }
  if (engine::Transform* in = hideObject->HideInPoint()) {
    if (auto* movement = _movement.get())
      movement->Teleport(in->position(), in->rotation());
    else
      transform().SetPositionAndRotation(in->position(), in->rotation());
    if (auto* camera = _camera.get()) camera->transform().SetPosition(in->position());
  }
  if (auto* ui = UI()) ui->OnPlayerHide();
  if (auto* hands = _playerAnimations.get()) hands->DeactivateLamp();
  if (auto* rotate = _playerRotate.get()) {
    // A scripted turn still under way must end before the limits apply, or it would go on turning
    // the hidden player.
    rotate->CancelRotateTo();
    rotate->LimitRotate(30.0f, 30.0f);
  }
  if (auto* audio = _playerAudioController.get()) audio->PlayHeart();
}

void PlayerController::UnHide() {
  HideComponent* hide = _hidenObject.get();
  // The player is moved before the mover is switched on again, so walking resumes at the way out.
  // Without an out point the player stays in place and the rest still runs.
  if (engine::Transform* out = hide ? hide->HideOutPoint() : nullptr) {
    if (auto* movement = _movement.get())
      movement->Teleport(out->position(), out->rotation());
    else
      transform().SetPositionAndRotation(out->position(), out->rotation());
  }
  // Undoes the world position that Hide gave the camera.
  if (auto* camera = _camera.get()) camera->transform().SetLocalPosition(_cameraStartPoint);
  if (auto* movement = _movement.get()) movement->SetEnabled(true);
  // Released after the out point has been used, since `hide` was read from it.
  _hidenObject.reset();
  if (auto* ui = UI()) ui->OnPlayerUnHide();
  if (auto* rotate = _playerRotate.get()) rotate->UnlimitRotate();
  if (auto* audio = _playerAudioController.get()) audio->StopHeart();
}

}  // namespace game
