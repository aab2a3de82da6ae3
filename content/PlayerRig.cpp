#include "content/PlayerRig.h"

#include "content/PlayerCamera.h"
#include "content/WorldTap.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/player/PlayerInteraction.h"
#include "game/player/PlayerRotate.h"
#include "game/ui/EffectUIController.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/ui/UIController.h"

namespace content {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// --- Hands and camera animation ---

std::shared_ptr<const engine::AnimationClip> HoldClip(const std::string& name, const Vector3& from, const Vector3& to,
                                                      float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, engine::WrapMode::ClampForever);
  clip->AddPositionKey("", 0.0f, from);
  clip->AddPositionKey("", seconds, to);
  return clip;
}

// The lamp hand rises into view when "Activate" goes on and sinks when it goes off.
std::shared_ptr<const engine::AnimatorController> LampHandController() {
  static const auto controller = [] {
    const Vector3 down{-0.28f, -0.55f, 0.45f}, up{-0.28f, -0.28f, 0.5f};
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool("Activate");
    c->AddState("Lowered", HoldClip("LampHandLowered", down, down, 0.1f));
    c->AddState("Raise", HoldClip("LampHandRaise", down, up, 0.35f));
    c->AddState("Lower", HoldClip("LampHandLower", up, down, 0.5f));
    c->AddTransition("Lowered", "Raise").If("Activate");
    c->AddTransition("Raise", "Lower").IfNot("Activate");
    c->AddTransition("Lower", "Raise").If("Activate");
    return c;
  }();
  return controller;
}

// The picking hand reaches forward and back on "PickUp".
std::shared_ptr<const engine::AnimatorController> PickHandController() {
  static const auto controller = [] {
    const Vector3 rest{0.3f, -0.5f, 0.4f}, reach{0.2f, -0.25f, 0.75f};
    auto clip = std::make_shared<engine::AnimationClip>("PickUpReach", 0.8f);
    clip->AddPositionKey("", 0.0f, rest);
    clip->AddPositionKey("", 0.35f, reach);
    clip->AddPositionKey("", 0.8f, rest);
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("PickUp");
    c->AddState("Rest", HoldClip("PickHandRest", rest, rest, 0.1f));
    c->AddState("PickUp", clip);
    c->AddAnyStateTransition("PickUp").If("PickUp");
    return c;
  }();
  return controller;
}

// The view falls to the floor on "Death".
std::shared_ptr<const engine::AnimatorController> CameraController() {
  static const auto controller = [] {
    auto fall = std::make_shared<engine::AnimationClip>("DeathFall", 0.9f, engine::WrapMode::ClampForever);
    fall->AddPositionKey("", 0.0f, {0.0f, 0.6f, 0.0f});
    fall->AddPositionKey("", 0.9f, {0.0f, -0.7f, 0.1f});
    fall->AddEulerKey("", 0.0f, {0.0f, 0.0f, 0.0f});
    fall->AddEulerKey("", 0.9f, {-20.0f, 0.0f, 70.0f});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("Death");
    c->AddState("Alive");
    c->AddState("Dead", fall);
    c->AddAnyStateTransition("Dead").If("Death");
    return c;
  }();
  return controller;
}

engine::SharedMaterial Skin() {
  static const auto m = engine::Material::Create("PlayerSkin", {0.78f, 0.6f, 0.5f, 1.0f});
  return m;
}

void Visual(GameObject* go, engine::SharedMesh mesh, engine::SharedMaterial material) {
  go->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material))->castShadows = false;
}

// --- HUD pieces ---

std::shared_ptr<const engine::Sprite> Picture(const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                              std::uint8_t a = 220) {
  return engine::Sprite::Create(name, engine::Texture::Solid(4, 4, r, g, b, a));
}

engine::RectTransform& Widget(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                              Vector2 size) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, parent);
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

engine::Text* Label(engine::RectTransform& parent, const std::string& text, int size) {
  engine::RectTransform& rect = engine::RectTransform::Create(parent.gameObject().name() + "Label", &parent.transform());
  rect.Stretch();
  auto* label = rect.gameObject().AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  return label;
}

engine::Button* ButtonWidget(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                             Vector2 size, std::shared_ptr<const engine::Sprite> picture, const std::string& text) {
  engine::RectTransform& rect = Widget(name, parent, anchor, position, size);
  rect.gameObject().AddComponent<engine::Image>()->sprite = std::move(picture);
  auto* button = rect.gameObject().AddComponent<engine::Button>();
  if (!text.empty()) Label(rect, text, 28);
  return button;
}

engine::Animator* PulseAnimator(GameObject* go, const char* trigger, const char* otherTrigger = nullptr) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddTrigger(trigger);
  // A second trigger the widget is sent, which plays nothing of its own.
  if (otherTrigger) c->AddTrigger(otherTrigger);
  auto pulse = std::make_shared<engine::AnimationClip>(std::string(trigger) + "Pulse", 0.3f);
  pulse->AddScaleKey("", 0.0f, {1.4f, 1.4f, 1.0f});
  pulse->AddScaleKey("", 0.3f, {1.0f, 1.0f, 1.0f});
  c->AddState("Idle");
  c->AddState("Pulse", pulse);
  c->AddAnyStateTransition("Pulse").If(trigger);
  auto* animator = go->AddComponent<engine::Animator>(std::move(c));
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  return animator;
}

}  // namespace

PlayerSounds PlayerSounds::Silent() {
  PlayerSounds s;
  s.breath = engine::AudioClip::Silent("breath", 3.0f);
  s.heart = engine::AudioClip::Silent("heartbeat", 1.2f);
  for (auto* list : {&s.pickUpEn, &s.pickUpRu, &s.lockedEn, &s.lockedRu, &s.stuckEn, &s.stuckRu})
    for (int i = 0; i < 2; ++i) list->push_back(engine::AudioClip::Silent("voice", 1.2f));
  return s;
}

PlayerSounds PlayerSounds::Load(const std::filesystem::path& dir) {
  PlayerSounds s = Silent();
  auto load = [&](Clip& slot, const std::string& relative) {
    if (auto clip = engine::AudioClip::Load(dir / relative)) slot = std::move(clip);
  };
  load(s.breath, "sounds/breath.ogg");
  load(s.heart, "sounds/heartbeat.ogg");
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1) + ".ogg";
    load(s.pickUpEn[i], "voices/en/player_pickup_" + n);
    load(s.pickUpRu[i], "voices/ru/player_pickup_" + n);
    load(s.lockedEn[i], "voices/en/player_locked_" + n);
    load(s.lockedRu[i], "voices/ru/player_locked_" + n);
    load(s.stuckEn[i], "voices/en/player_stuck_" + n);
    load(s.stuckRu[i], "voices/ru/player_stuck_" + n);
  }
  return s;
}

PlayerRigParts BuildPlayerRig(const PlayerRigOptions& options) {
  GameObject* player = GameObject::Create("Player");
  player->transform().SetPositionAndRotation(options.position, engine::Quat::Euler(0.0f, options.yawDegrees, 0.0f));
  return BuildPlayerRig(*player, options);
}

PlayerRigParts BuildPlayerRig(GameObject& player, const PlayerRigOptions& options) {
  PlayerRigParts r;
  r.player = &player;
  r.player->SetTag("Player");

  r.camera = GameObject::Create("Camera", &r.player->transform());
  r.camera->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
  r.effects = AddPlayerCamera(*r.camera);
  auto* cameraAnimator = r.camera->AddComponent<engine::Animator>(CameraController());

  GameObject* leftHand = GameObject::Create("LeftHand", &r.camera->transform());
  leftHand->transform().SetLocalPosition({-0.28f, -0.55f, 0.45f});
  Visual(leftHand, engine::Mesh::Box({0.09f, 0.09f, 0.26f}), Skin());
  auto* leftAnimator = leftHand->AddComponent<engine::Animator>(LampHandController());
  GameObject* lamp = GameObject::Create("Lamp", &leftHand->transform());
  lamp->transform().SetLocalPosition({0.0f, 0.08f, 0.12f});
  static const auto brass = engine::Material::Create("LampBrass", {0.55f, 0.42f, 0.2f, 1.0f});
  auto glass = engine::Material::Create("LampGlass", {1.0f, 0.85f, 0.55f, 1.0f});
  glass->SetEmission({1.0f, 0.8f, 0.45f}, 2.0f);
  Visual(lamp, engine::Mesh::Cylinder(0.04f, 0.13f, 12), brass);
  GameObject* flame = GameObject::Create("LampGlow", &lamp->transform());
  flame->transform().SetLocalPosition({0.0f, 0.02f, 0.0f});
  Visual(flame, engine::Mesh::Sphere(0.035f, 6, 10), glass);
  // The lamp lights where the player looks: a warm spot along the view.
  GameObject* beam = GameObject::Create("LampLight", &r.camera->transform());
  beam->transform().SetParent(&lamp->transform(), true);
  beam->transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
  auto* light = beam->AddComponent<engine::Light>(engine::LightType::Spot, Vector3{1.0f, 0.82f, 0.55f}, 2.2f, 14.0f);
  light->spotAngle = 75.0f;
  light->shadows = true;

  GameObject* rightHand = GameObject::Create("RightHand", &r.camera->transform());
  rightHand->transform().SetLocalPosition({0.3f, -0.5f, 0.4f});
  Visual(rightHand, engine::Mesh::Box({0.09f, 0.09f, 0.26f}), Skin());
  auto* rightAnimator = rightHand->AddComponent<engine::Animator>(PickHandController());

  auto* mover = r.player->AddComponent<engine::FirstPersonController>();
  (void)mover;
  auto* probe = r.player->AddComponent<game::PlayerInteraction>();
  probe->_camera = r.camera;
  probe->_layerMask = options.probeMask;
  auto* rotate = r.player->AddComponent<game::PlayerRotate>();
  rotate->_camera = r.camera;
  r.player->AddComponent<game::PlayerFear>();
  auto* hands = r.player->AddComponent<game::PlayerAnimations>();
  hands->_lamp = lamp;
  hands->_leftHand = leftAnimator;
  hands->_rightHand = rightAnimator;
  hands->_cameraAnimator = cameraAnimator;

  auto* audio = r.player->AddComponent<game::PlayerAudioController>();
  auto source = [&] { return r.player->AddComponent<engine::AudioSource>(); };
  audio->_audioSource = source();
  audio->_audioSource2 = source();
  audio->_audioSource3 = source();
  audio->_audioSourceMusic = source();
  const PlayerSounds& s = options.sounds;
  audio->_breathSound = s.breath;
  audio->_heartSound = s.heart;
  audio->_pickUpVoices = game::AudioVoices(s.pickUpEn, s.pickUpRu);
  audio->_lockedVoices = game::AudioVoices(s.lockedEn, s.lockedRu);
  audio->_stuckVoices = game::AudioVoices(s.stuckEn, s.stuckRu);

  r.controller = r.player->AddComponent<game::PlayerController>();
  return r;
}

void TapProbe(GameObject& player, const Vector3& origin, const Vector3& direction) {
  if (auto* probe = player.GetComponent<game::PlayerInteraction>()) probe->Tap(origin, direction);
}

HudParts HudOf(game::UIController& ui) {
  HudParts h;
  h.ui = &ui;
  h.screen = ui._gameScreenUIController.get();
  h.effects = ui._effectUIController.get();
  if (h.screen)
    if (engine::Transform* pad = h.screen->transform().Find("LookPad")) h.lookPad = &pad->gameObject();
  return h;
}

namespace {

// The HUD with its UIController on `hubObject`, or on a new root made after the Canvas.
HudParts MakeHud(GameObject* hubObject, bool freezeOnStart) {
  HudParts h;
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  engine::RectTransform::Of(*canvasObject);
  engine::RectTransform& screenRect = engine::RectTransform::Create("GameScreen", &canvasObject->transform());
  screenRect.Stretch();
  GameObject* screenObject = &screenRect.gameObject();
  h.screen = screenObject->AddComponent<game::GameScreenUIController>();
  engine::Transform* screen = &screenObject->transform();

  // The look pad covers the right half; widgets drawn after it sit on top of it.
  engine::RectTransform& pad = Widget("LookPad", screen, {1.0f, 0.0f}, {0.0f, 0.0f}, {960.0f, 1080.0f});
  pad.gameObject().AddComponent<engine::Image>()->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  pad.gameObject().AddComponent<engine::LookPad>();
  h.lookPad = &pad.gameObject();

  engine::RectTransform& stick = Widget("MoveStick", screen, {0.0f, 0.0f}, {80.0f, 80.0f}, {320.0f, 320.0f});
  stick.gameObject().AddComponent<engine::Image>()->sprite = Picture("StickBase", 255, 255, 255, 40);
  auto* joystick = stick.gameObject().AddComponent<engine::Joystick>();
  engine::RectTransform& handle = Widget("MoveStickHandle", &stick.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
  handle.pivot = {0.5f, 0.5f};
  handle.gameObject().AddComponent<engine::Image>()->sprite = Picture("StickHandle", 255, 255, 255, 90);
  handle.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
  joystick->SetHandle(&handle);

  h.screen->_pickUpBtnImg = Picture("PickUp", 90, 160, 90);
  h.screen->_actionBtnImg = Picture("Use", 200, 160, 60);
  h.screen->_hideBtnImg = Picture("Hide", 80, 110, 190);
  h.screen->_unHideBtnImg = Picture("Leave", 150, 90, 190);
  h.screen->_lampEnableImg = Picture("LampOff", 90, 80, 60);
  h.screen->_lampDisableImg = Picture("LampOn", 250, 210, 120);
  // Each button also answers its action key or pad button (the window's one-frame axes).
  h.screen->_interactButton =
      ButtonWidget("InteractButton", screen, {1.0f, 0.0f}, {-120.0f, 260.0f}, {200.0f, 200.0f}, h.screen->_actionBtnImg, "");
  h.screen->_interactButton->actionAxis = "Interact";
  h.screen->_lampButton =
      ButtonWidget("LampButton", screen, {1.0f, 0.0f}, {-360.0f, 100.0f}, {150.0f, 150.0f}, h.screen->_lampEnableImg, "Lamp");
  h.screen->_lampButton->actionAxis = "Lamp";
  h.screen->_openTaskMangerButton = ButtonWidget("JournalButton", screen, {1.0f, 1.0f}, {-200.0f, -50.0f}, {120.0f, 90.0f},
                                                 Picture("Journal", 70, 60, 50, 200), "Tasks");
  h.screen->_openTaskMangerButton->actionAxis = "Journal";
  h.screen->_optionsButton = ButtonWidget("OptionsButton", screen, {1.0f, 1.0f}, {-50.0f, -50.0f}, {120.0f, 90.0f},
                                          Picture("Options", 70, 60, 50, 200), "Menu");
  h.screen->_optionsButton->actionAxis = "Options";

  engine::RectTransform& noise = Widget("NoiseIndicator", screen, {0.0f, 1.0f}, {60.0f, -60.0f}, {90.0f, 90.0f});
  noise.gameObject().AddComponent<engine::Image>()->sprite = Picture("Noise", 220, 60, 50, 160);
  noise.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
  h.screen->_noizeIndicator = PulseAnimator(&noise.gameObject(), "Noize");

  engine::RectTransform& dot = Widget("UIDot", screen, {0.5f, 0.5f}, {0.0f, 0.0f}, {12.0f, 12.0f});
  dot.gameObject().AddComponent<engine::Image>()->sprite = Picture("Dot", 255, 255, 255, 200);
  dot.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
  h.screen->_uiDot = PulseAnimator(&dot.gameObject(), "Increasing", "Decreasing");

  engine::RectTransform& necessary = Widget("Necessary", screen, {0.5f, 0.5f}, {0.0f, 160.0f}, {160.0f, 160.0f});
  necessary.gameObject().AddComponent<engine::Image>()->raycastTarget = false;
  h.screen->_necessary = necessary.gameObject().AddComponent<game::SpriteAnimationController>();

  engine::RectTransform& help = Widget("HelpPopup", screen, {0.5f, 1.0f}, {0.0f, -140.0f}, {900.0f, 120.0f});
  help.gameObject().AddComponent<engine::Image>()->sprite = Picture("HelpBack", 0, 0, 0, 150);
  h.screen->_helpPopup = &help.gameObject();
  h.screen->_popupText = Label(help, "", 30);
  help.gameObject().SetActive(false);

  engine::RectTransform& message = Widget("Message", screen, {0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 80.0f});
  auto* messageText = message.gameObject().AddComponent<engine::Text>();
  messageText->fontSize = 40;
  messageText->alignment = engine::TextAnchor::MiddleCenter;
  messageText->raycastTarget = false;
  h.screen->_massageText = messageText;
  h.screen->_moveControle = &stick.gameObject();
  h.screen->_screen = screenObject;

  GameObject* hub = hubObject ? hubObject : GameObject::Create("UIController");
  h.ui = hub->AddComponent<game::UIController>();
  h.ui->_freezeOnStart = freezeOnStart;
  h.ui->_gameScreenUIController = h.screen;
  h.effects = hub->AddComponent<game::EffectUIController>();
  h.ui->_effectUIController = h.effects;
  return h;
}

}  // namespace

HudParts BuildHud(bool freezeOnStart) { return MakeHud(nullptr, freezeOnStart); }

HudParts BuildHud(GameObject& hub, bool freezeOnStart) { return MakeHud(&hub, freezeOnStart); }

void ConnectHud(const HudParts& hud, const PlayerRigParts& player) {
  if (hud.effects) hud.effects->_noiseAndGrain = player.effects;
  if (hud.lookPad && player.camera && player.player) AddWorldTap(*hud.lookPad, *player.camera, *player.player);
}

}  // namespace content
