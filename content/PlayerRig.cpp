/*
 * Puts together the first-person player in code: a camera, two animated hands, a glowing lantern,
 * the body and the components that move, probe and sound, and ties it to the HUD. The rig and the
 * HUD are built separately, each returning a set of pointers to its parts; ConnectHud then joins
 * the two sets, so it comes after both. The animation clips set local positions outright, so their
 * start keys have to agree with where the rig places the camera and the hands.
 */
#include "content/PlayerRig.h"

#include "content/GameUi.h"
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
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelLoader.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FirstPersonController.h"
#include "game/player/CameraOptions.h"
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
#include "game/ui/PointersController.h"
#include "game/ui/Subtitles.h"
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
  // Moves in a straight line from `from` to `to` and stays there, as ClampForever holds the last
  // key. With both ends equal it is a still pose.
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, engine::WrapMode::ClampForever);
  clip->AddPositionKey("", 0.0f, from);
  clip->AddPositionKey("", seconds, to);
  return clip;
}

// The lamp hand rises into view when "Activate" goes on and sinks when it goes off.
std::shared_ptr<const engine::AnimatorController> LampHandController() {
  static const auto controller = [] {
    // `down` is also where the rig first places the left hand, so the animation starts without a
    // jump. Raising lifts the hand 0.27 m and pushes it 5 cm forward.
    const Vector3 down{-0.28f, -0.55f, 0.45f}, up{-0.28f, -0.28f, 0.5f};
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool("Activate");
    c->AddState("Lowered", HoldClip("LampHandLowered", down, down, 0.1f));
    c->AddState("Raise", HoldClip("LampHandRaise", down, up, 0.35f));
    c->AddState("Lower", HoldClip("LampHandLower", up, down, 0.5f));
    c->AddTransition("Lowered", "Raise").If("Activate");
    c->AddTransition("Raise", "Lower").IfNot("Activate");
    // "Lowered" is just the starting state: once used, the hand goes between Raise and Lower, each
    // beginning where the other ends.
    c->AddTransition("Lower", "Raise").If("Activate");
    return c;
  }();
  return controller;
}

// The picking hand reaches forward and back on "PickUp".
std::shared_ptr<const engine::AnimatorController> PickHandController() {
  static const auto controller = [] {
    // `rest` has to equal the right hand's position in the rig.
    const Vector3 rest{0.3f, -0.5f, 0.4f}, reach{0.2f, -0.25f, 0.75f};
    auto clip = std::make_shared<engine::AnimationClip>("PickUpReach", 0.8f);
    clip->AddPositionKey("", 0.0f, rest);
    clip->AddPositionKey("", 0.35f, reach);
    // The reach ends where it began, in the pose of "Rest", so the state needs no transition back.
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
    // Starts at the camera's height in the rig, 0.6. The feet are 1 m below the origin, so the end
    // at -0.7 leaves the eyes 0.3 m above the floor, rolled 70 degrees to the side.
    fall->AddPositionKey("", 0.0f, {0.0f, 0.6f, 0.0f});
    fall->AddPositionKey("", 0.9f, {0.0f, -0.7f, 0.1f});
    fall->AddEulerKey("", 0.0f, {0.0f, 0.0f, 0.0f});
    fall->AddEulerKey("", 0.9f, {-20.0f, 0.0f, 70.0f});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("Death");
    // Has no clip, so no key moves the camera before death. No transition leads out of "Dead"
    // either.
    c->AddState("Alive");
    c->AddState("Dead", fall);
    c->AddAnyStateTransition("Dead").If("Death");
    return c;
  }();
  return controller;
}

// One material for both fists, made on the first call.
engine::SharedMaterial Skin() {
  static const auto m = engine::Material::Create("PlayerSkin", {0.78f, 0.6f, 0.5f, 1.0f});
  return m;
}

// The lamp's spot starts inside the lantern and casts shadows; parts around it that cast shadows
// too would block its light.
void Visual(GameObject* go, engine::SharedMesh mesh, engine::SharedMaterial material) {
  go->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material))->castShadows = false;
}

engine::SharedMaterial Sleeve() {
  static const auto m = engine::Material::Create("PlayerSleeve", {0.16f, 0.13f, 0.11f, 1.0f});
  return m;
}

// A forearm in a coat sleeve, reaching from below the view to a fist at `fist` (in the hand's
// space). The sleeve's cuff ends a little behind the fist.
void Arm(GameObject* hand, const Vector3& fist, const Vector3& elbow) {
  GameObject* knuckles = GameObject::Create("Fist", &hand->transform());
  knuckles->transform().SetLocalPosition(fist);
  knuckles->transform().SetLocalScale({0.9f, 0.8f, 1.25f});
  Visual(knuckles, engine::Mesh::Sphere(0.045f, 8, 12), Skin());

  const Vector3 along = fist - elbow;
  // `fist` and `elbow` must differ, as the direction is divided by this length below.
  const float length = engine::Length(along);
  GameObject* sleeve = GameObject::Create("Sleeve", &hand->transform());
  // The cylinder is 0.9 of the forearm long and centred at 0.45 of it, so it begins at the elbow
  // and stops a tenth short. For the right arm, about 0.37 m, that leaves some 4 cm to the fist's
  // centre.
  sleeve->transform().SetLocalPosition(elbow + along * 0.45f);
  // The cylinder stands along +Y: turn it onto the forearm's line.
  sleeve->transform().SetLocalRotation(engine::Quat::FromToRotation({0.0f, 1.0f, 0.0f}, along / length));
  Visual(sleeve, engine::Mesh::Cylinder(0.045f, length * 0.9f, 14), Sleeve());
}

// The kerosene lantern the player carries: the house's camping lantern model, held by its bail,
// its glass glowing warm. Without the model file (tests without assets) a brass can and a flame.
void LanternBody(GameObject* lamp, const std::filesystem::path& assets) {
  auto glass = engine::Material::Create("LampGlass", {0.9f, 0.62f, 0.32f, 1.0f});
  glass->SetEmission({1.0f, 0.55f, 0.2f}, 0.8f);
  auto flameColour = engine::Material::Create("LampFlame", {1.0f, 0.85f, 0.55f, 1.0f});
  flameColour->SetEmission({1.0f, 0.8f, 0.45f}, 2.5f);
  engine::SharedModel model;
  // An empty path means no assets. The model then stays null and the plain can is built, as it is
  // when the file does not exist.
  if (!assets.empty() && std::filesystem::exists(assets / "models/lamp_camping.glb"))
    model = engine::LoadModelCached("models/lamp_camping.glb", assets);
  if (model) {
    // 0.37 m tall as modelled, its origin at the foot; shrunk to a hand lantern and hung so
    // that the glass sits where the flame burns.
    constexpr float kScale = 0.6f;
    GameObject* placed = engine::InstantiateModel(*model, "Model", &lamp->transform());
    // The glass is 0.225 m up in the model. Scaled by 0.6 that is 0.135 m, and lowering the model
    // by it brings the glass to the lamp's origin, where the flame is placed. The whole lantern
    // becomes about 0.22 m tall.
    placed->transform().SetLocalPosition({0.0f, -0.225f * kScale, 0.0f});
    placed->transform().SetLocalScale({kScale, kScale, kScale});
    placed->Visit([&](GameObject& part) {
      for (auto* r : part.GetComponents<engine::MeshRenderer>()) {
        r->castShadows = false;
        // The glass is recognised by its material's name in the model file; with another name
        // there it would keep the model's own look. The material is exchanged on this renderer and
        // not edited, since the model is cached.
        if (r->sharedMaterial() && r->sharedMaterial()->name() == "Frosted_Glass") r->SetSharedMaterial(glass);
      }
      return true;
    });
  } else {
    static const auto brass = engine::Material::Create("LampBrass", {0.55f, 0.42f, 0.2f, 1.0f});
    Visual(lamp, engine::Mesh::Cylinder(0.04f, 0.13f, 12), brass);
  }
  GameObject* flame = GameObject::Create("LampGlow", &lamp->transform());
  // Narrowed sideways to make the ball an upright flame. It is added for the model and the can
  // alike.
  flame->transform().SetLocalScale({0.6f, 1.0f, 0.6f});
  Visual(flame, engine::Mesh::Sphere(0.02f, 6, 10), flameColour);
}

}  // namespace

PlayerSounds PlayerSounds::Silent() {
  PlayerSounds s;
  s.breath = engine::AudioClip::Silent("breath", 3.0f);
  s.heart = engine::AudioClip::Silent("heartbeat", 1.2f);
  // Load replaces entries 0 and 1 of these lists by index, so each list must hold two clips here.
  for (auto* list : {&s.pickUpEn, &s.pickUpRu, &s.lockedEn, &s.lockedRu, &s.stuckEn, &s.stuckRu})
    for (int i = 0; i < 2; ++i) list->push_back(engine::AudioClip::Silent("voice", 1.2f));
  return s;
}

PlayerSounds PlayerSounds::Load(const std::filesystem::path& dir) {
  PlayerSounds s = Silent();
  // The slot changes only when the file loads; otherwise it keeps the silent clip, so a missing
  // sound leaves no null behind.
  auto load = [&](Clip& slot, const std::string& relative) {
    if (auto clip = engine::AudioClip::Load(dir / relative)) slot = std::move(clip);
  };
  load(s.breath, "sounds/breath.ogg");
  load(s.heart, "sounds/heartbeat.ogg");
  for (int i = 0; i < 2; ++i) {
    // Files count from 1 and the lists from 0: entry 0 of the English pick-up voices comes from
    // player_pickup_1.ogg.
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
  // This is the place of the rig's origin, not of the feet: to stand on a floor at height 0, y has
  // to be 1.
  player->transform().SetPositionAndRotation(options.position, engine::Quat::Euler(0.0f, options.yawDegrees, 0.0f));
  return BuildPlayerRig(*player, options);
}

// Fits out an object that already stands in the scene. Its place and turn are kept: the position
// and yaw in `options` are not read here.
PlayerRigParts BuildPlayerRig(GameObject& player, const PlayerRigOptions& options) {
  PlayerRigParts r;
  r.player = &player;
  r.player->SetTag("Player");

  r.camera = GameObject::Create("Camera", &r.player->transform());
  // Eye height is 1.6 m above the floor. The capsule's top is at 0.8 (centre -0.1 plus half of
  // 1.8), so the eyes are 0.2 m below it.
  r.camera->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
  r.effects = AddPlayerCamera(*r.camera);
  auto* cameraAnimator = r.camera->AddComponent<engine::Animator>(CameraController());

  GameObject* leftHand = GameObject::Create("LeftHand", &r.camera->transform());
  leftHand->transform().SetLocalPosition({-0.28f, -0.55f, 0.45f});
  auto* leftAnimator = leftHand->AddComponent<engine::Animator>(LampHandController());
  GameObject* lamp = GameObject::Create("Lamp", &leftHand->transform());
  lamp->transform().SetLocalPosition({0.0f, 0.08f, 0.12f});
  LanternBody(lamp, options.assetDirectory);
  // The fist closes on the lantern's bail, above its glass; the arm comes from below left.
  Arm(leftHand, {0.0f, 0.2f, 0.12f}, {-0.22f, 0.04f, -0.24f});
  // The lamp lights where the player looks: a warm spot along the view.
  GameObject* beam = GameObject::Create("LampLight", &r.camera->transform());
  // Under the lamp the beam rises and sinks with the hand. Neither the hand nor the lamp is
  // turned, so it still points along the view.
  beam->transform().SetParent(&lamp->transform(), true);
  beam->transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
  auto* light = beam->AddComponent<engine::Light>(engine::LightType::Spot, Vector3{1.0f, 0.82f, 0.55f}, 2.2f, 14.0f);
  light->spotAngle = 75.0f;
  light->shadows = true;

  GameObject* rightHand = GameObject::Create("RightHand", &r.camera->transform());
  rightHand->transform().SetLocalPosition({0.3f, -0.5f, 0.4f});
  Arm(rightHand, {0.0f, 0.0f, 0.1f}, {0.05f, -0.12f, -0.25f});
  auto* rightAnimator = rightHand->AddComponent<engine::Animator>(PickHandController());

  // The body: a capsule 1.8 m tall and 0.35 m round, its feet 1 m below the origin (on the
  // floor), so that it passes the house's 1 m doorways.
  r.player->AddComponent<engine::CharacterController>(0.35f, 1.8f)->SetCenter({0.0f, -0.1f, 0.0f});
  auto* mover = r.player->AddComponent<engine::FirstPersonController>();
  // The player's field of view and head-bob.
  r.camera->AddComponent<game::CameraOptions>()->_mover = mover;
  (void)mover;
  // TapProbe looks up this component on the player to pass taps on.
  auto* probe = r.player->AddComponent<game::PlayerInteraction>();
  probe->_camera = r.camera;
  probe->_layerMask = options.probeMask;
  auto* rotate = r.player->AddComponent<game::PlayerRotate>();
  rotate->_camera = r.camera;
  r.player->AddComponent<game::PlayerFear>();
  auto* hands = r.player->AddComponent<game::PlayerAnimations>();
  hands->_lamp = lamp;
  // The three animators have different parameters: "Activate" on the left hand, "PickUp" on the
  // right and "Death" on the camera.
  hands->_leftHand = leftAnimator;
  hands->_rightHand = rightAnimator;
  hands->_cameraAnimator = cameraAnimator;

  auto* audio = r.player->AddComponent<game::PlayerAudioController>();
  // Each call adds another source to the player, four in all, so a clip on one need not cut off a
  // clip on another.
  auto source = [&] { return r.player->AddComponent<engine::AudioSource>(); };
  audio->_audioSource = source();
  audio->_audioSource2 = source();
  audio->_audioSource3 = source();
  audio->_audioSourceMusic = source();
  const PlayerSounds& s = options.sounds;
  audio->_breathSound = s.breath;
  audio->_heartSound = s.heart;
  // The English list goes first and the Russian second, here and in the two lines below.
  audio->_pickUpVoices = game::AudioVoices(s.pickUpEn, s.pickUpRu);
  audio->_lockedVoices = game::AudioVoices(s.lockedEn, s.lockedRu);
  audio->_stuckVoices = game::AudioVoices(s.stuckEn, s.stuckRu);

  // Added last, when the components beside it are there and their fields are filled.
  r.controller = r.player->AddComponent<game::PlayerController>();
  return r;
}

// Does nothing when the object has no PlayerInteraction.
void TapProbe(GameObject& player, const Vector3& origin, const Vector3& direction) {
  if (auto* probe = player.GetComponent<game::PlayerInteraction>()) probe->Tap(origin, direction);
}

// Collects the parts of a HUD that is already built, starting from its UI controller. What is not
// found stays null, and ConnectHud skips the HUD parts that are null.
HudParts HudOf(game::UIController& ui) {
  HudParts h;
  h.ui = &ui;
  h.screen = ui._gameScreenUIController.get();
  h.effects = ui._effectUIController.get();
  if (h.screen) {
    if (engine::Transform* pad = h.screen->transform().Find("LookPad")) h.lookPad = &pad->gameObject();
    // The subtitles and pointers are siblings of the game screen, so they are looked up by name
    // under its parent.
    if (engine::Transform* canvas = h.screen->transform().parent()) {
      if (engine::Transform* s = canvas->Find("Subtitles")) h.subtitles = s->gameObject().GetComponent<game::SubtitleController>();
      if (engine::Transform* p = canvas->Find("Pointers")) h.pointers = p->gameObject().GetComponent<game::PointersController>();
    }
  }
  return h;
}

namespace {

// Filled by position in the order of HudParts, where the look pad comes before the subtitles,
// unlike in GameUiParts. The fear ward's refill button is not passed on.
HudParts PartsOf(const GameUiParts& ui) { return {ui.ui, ui.screen, ui.effects, ui.lookPad, ui.subtitles, ui.pointers}; }

}  // namespace

// With no hub the UI controller gets an object of its own, and the buttons click silently.
HudParts BuildHud(bool freezeOnStart) { return PartsOf(BuildGameUi(nullptr, freezeOnStart)); }

HudParts BuildHud(GameObject& hub, bool freezeOnStart, std::shared_ptr<const engine::AudioClip> click) {
  return PartsOf(BuildGameUi(&hub, freezeOnStart, std::move(click)));
}

// Gives the HUD what it needs from the player: the camera's screen effects, and the camera itself
// for subtitles and pointers. Tapping the world needs the look pad, the camera and the player
// together, as all three are dereferenced.
void ConnectHud(const HudParts& hud, const PlayerRigParts& player) {
  if (hud.effects) hud.effects->_noiseAndGrain = player.effects;
  if (hud.lookPad && player.camera && player.player) AddWorldTap(*hud.lookPad, *player.camera, *player.player);
  if (hud.subtitles) hud.subtitles->_camera = player.camera;
  if (hud.pointers) hud.pointers->_camera = player.camera;
}

}  // namespace content
