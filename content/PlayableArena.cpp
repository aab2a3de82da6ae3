/*
 * Furnishes the test arena into a playable scene: pieces found by name become hiding places, then
 * the lamp, the fear zone, the HUD, the player and the enemy are added. The order counts towards
 * the end: the HUD and the player must both exist before they are connected, and the enemy is
 * given the player's controller. A small script component, added last, listens to the player's
 * events to hand over the lamp and show its hint.
 */
#include "content/PlayableArena.h"

#include "content/Builders.h"
#include "content/ButcherFigure.h"
#include "content/PlayerRig.h"
#include "content/SwingDoor.h"
#include "content/TestArena.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemy/EnemyController.h"
#include "game/player/FearZone.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerController.h"
#include "game/localization/Localization.h"
#include "game/ui/UIController.h"
#include "game/world/PickUpComponent.h"

namespace content {

namespace {

// Floor heights of the lower and the upper storey; positions below are written relative to them,
// so g + 1.0 is one metre above the lower floor.
constexpr float g = TestArena::kGroundY;
constexpr float u = TestArena::kUpperY;

// Looks at top-level objects and answers the first with that name, or null. The builder skips a
// piece of furniture that is not found.
GameObject* Root(engine::Scene& scene, const std::string& name) {
  for (GameObject* root : scene.GetRootGameObjects())
    if (root->name() == name) return root;
  return nullptr;
}

// The mesh goes on a child object, so `offset` can shift the look without moving the object that
// carries the collider and the behaviour.
void Visual(GameObject* go, engine::SharedMesh mesh, const engine::Vector4& color, const Vector3& offset = {}) {
  GameObject* look = GameObject::Create(go->name() + "Look", &go->transform());
  look->transform().SetLocalPosition(offset);
  look->AddComponent<engine::MeshRenderer>(std::move(mesh), engine::Material::Create(go->name() + "Paint", color));
}

// A piece of the arena's furniture becomes a hiding place; the probe sees it by its own collider.
game::HideComponent* HidingPlace(GameObject* furniture, game::HidenObjectName kind, const Vector3& size,
                                 const Vector3& in, const Vector3& out, float outYaw) {
  // A collider already there is kept and `size` goes unused. Otherwise the box is raised by half
  // its height, because the furniture's origin is at its foot: the bed's 0.6 m gives a centre at
  // 0.3 and a box from 0 to 0.6.
  if (!furniture->GetComponent<engine::Collider>()) {
    auto* box = furniture->AddComponent<engine::BoxCollider>(size);
    box->SetCenter({0.0f, size.y * 0.5f, 0.0f});
  }
  auto* hide = furniture->AddComponent<game::HideComponent>(kind);
  hide->_hideInPoint = Point(furniture->name() + "HideIn", in, nullptr, outYaw);
  hide->_HideOutPoint = Point(furniture->name() + "HideOut", out, nullptr, outYaw);
  return hide;
}

// The locker's door swings shut while "Hide" is on.
std::shared_ptr<const engine::AnimatorController> LockerDoorController() {
  // Built on the first call and shared from then on.
  static const auto controller = [] {
    auto swing = [](const char* name, float from, float to) {
      auto clip = std::make_shared<engine::AnimationClip>(name, 0.4f, engine::WrapMode::ClampForever);
      clip->AddEulerKey("", 0.0f, {0.0f, from, 0.0f});
      clip->AddEulerKey("", 0.4f, {0.0f, to, 0.0f});
      return clip;
    };
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool("Hide");
    // Both keys hold -100 degrees, so the door stands open until "Hide" is first switched on.
    c->AddState("Open", swing("LockerOpen", -100.0f, -100.0f));
    c->AddState("Closing", swing("LockerClose", -100.0f, 0.0f));
    c->AddState("Opening", swing("LockerOpening", 0.0f, -100.0f));
    c->AddTransition("Open", "Closing").If("Hide");
    c->AddTransition("Closing", "Opening").IfNot("Hide");
    // Nothing leads back to "Open": after the first use the door goes between Closing and Opening.
    // Opening ends at -100 degrees, the pose of "Open", and ClampForever holds it there.
    c->AddTransition("Opening", "Closing").If("Hide");
    return c;
  }();
  return controller;
}

// What the house's chapter script and tutorial do with the lamp, for the arena that has neither:
// hands the lamp to the player when it is picked up, and the first time says what it is for.
class ArenaScript : public engine::Component {
 public:
  void Start() override {
    auto* player = game::PlayerController::Instance();
    if (!player) return;
    // Subscribed with `this` as owner, which is what lets OnDestroy take both handlers off again.
    player->OnPickUp.Subscribe(
        [](game::PickUpComponent* pickUp) {
          auto* p = game::PlayerController::Instance();
          if (p && pickUp && pickUp->GetItem()->GetItemType() == game::ItemType::Lamp) p->FindLamp();
        },
        this);
    player->OnLampFound.Subscribe(
        [] {
          if (auto* ui = game::UIController::Instance())
            ui->EnableHelp(true, 0.0f, 4.0f,
                           game::IsEnglish() ? "The lamp keeps the statue's darkness harmless: light it with the lamp button"
                                             : "Лампа делает тьму статуи безопасной: зажгите её кнопкой лампы");
        },
        this);
  }
  // The player may already be gone when the scene is torn down, so the instance is looked up again
  // instead of being kept from Start.
  void OnDestroy() override {
    if (auto* player = game::PlayerController::Instance()) {
      player->OnPickUp.UnsubscribeOwner(this);
      player->OnLampFound.UnsubscribeOwner(this);
    }
  }
};

}  // namespace

void BuildPlayableArena(engine::Scene& scene, const PlayableArenaOptions& options) {
  BuildTestArena(scene);
  if (GameObject* door = Root(scene, "ArenaDoor")) FitSwingDoor(door);

  if (GameObject* bed = Root(scene, "Bed")) {
    // The points are in arena coordinates. The yaw turns the player from the hiding spot towards
    // the way out: 90 along +X for the bed (x 1.2 to 2.4), 0 along +Z for the table, 180 along -Z
    // for the locker.
    HidingPlace(bed, game::HidenObjectName::Bad, {1.2f, 0.6f, 2.0f}, {1.2f, g + 0.3f, 6.6f}, {2.4f, g + 1.0f, 6.6f}, 90.0f);
    Visual(bed, engine::Mesh::Bed({1.2f, 0.6f, 2.0f}), {0.45f, 0.36f, 0.3f, 1.0f});
  }
  if (GameObject* table = Root(scene, "Table")) {
    HidingPlace(table, game::HidenObjectName::Table, {1.6f, 0.8f, 0.9f}, {5.0f, g + 0.3f, 3.0f}, {5.0f, g + 1.0f, 4.2f}, 0.0f);
    Visual(table, engine::Mesh::Table({1.6f, 0.8f, 0.9f}), {0.4f, 0.27f, 0.16f, 1.0f});
  }
  if (GameObject* locker = Root(scene, "Locker")) {
    HidingPlace(locker, game::HidenObjectName::Shelf, {0.8f, 2.0f, 0.6f}, {9.2f, g + 1.0f, 7.45f}, {9.2f, g + 1.0f, 6.4f}, 180.0f);
    Visual(locker, engine::Mesh::Locker({0.8f, 2.0f, 0.6f}), {0.35f, 0.4f, 0.42f, 1.0f});
    GameObject* hinge = GameObject::Create("LockerDoor", &locker->transform());
    // The hinge is at the left edge (half of the 0.8 m width) and 1 cm in front of the front face
    // at -0.3. The door panel is shifted by 0.4 from it, so it turns about its edge and not its
    // middle.
    hinge->transform().SetLocalPosition({-0.4f, 0.0f, -0.31f});
    hinge->AddComponent<engine::Animator>(LockerDoorController());
    Visual(hinge, engine::Mesh::Box({0.8f, 1.95f, 0.03f}), {0.3f, 0.34f, 0.36f, 1.0f}, {0.4f, 1.0f, 0.0f});
  }

  // The lamp waits on the table in the first room.
  GameObject* lamp = GameObject::Create("LampPickUp");
  // The table is 0.8 m high and the collider 0.3 m, so a centre at 0.95 puts its underside at 0.8,
  // right on the table top.
  lamp->transform().SetPosition({5.3f, g + 0.95f, 3.0f});
  lamp->AddComponent<engine::BoxCollider>(Vector3{0.25f, 0.3f, 0.25f});
  lamp->AddComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Silent("pickup", 0.4f));
  lamp->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(game::ItemType::Lamp, "An oil lamp", "Масляная лампа"));
  Visual(lamp, engine::Mesh::Cylinder(0.08f, 0.25f, 12), {0.55f, 0.42f, 0.2f, 1.0f});

  // A fear statue guards the dark corner upstairs.
  GameObject* zone = TriggerVolume("FearZone", {10.3f, u + 1.2f, 11.8f}, {1.0f, 1.0f, 1.0f});
  // The scale stays at one and the zone's size is given to the collider instead, so the statue
  // below, a child of the zone, is not stretched. Around the centre (10.3, 11.8) the box covers x
  // 8.6 to 12 and z 10 to 13.6.
  zone->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  zone->AddComponent<engine::BoxCollider>(Vector3{3.4f, 2.4f, 3.6f})->SetIsTrigger(true);
  auto* fear = zone->AddComponent<game::FearZone>();
  // The same silent gasp fills both language lists.
  fear->_playerVoices = game::AudioVoices({engine::AudioClip::Silent("gasp", 1.0f)}, {engine::AudioClip::Silent("gasp", 1.0f)});
  auto* whisper = zone->AddComponent<engine::AudioSource>();
  whisper->SetClip(engine::AudioClip::Silent("whispers", 6.0f));
  whisper->loop = true;
  GameObject* statue = GameObject::Create("FearStatue", &zone->transform());
  // Set as a world position although the statue is the zone's child; it stands inside the zone,
  // near its far corner.
  statue->transform().SetPosition({9.1f, u, 13.3f});
  // Raised by half of the 1.7 m height, so the capsule stands on the floor.
  Visual(statue, engine::Mesh::Capsule(0.3f, 1.7f), {0.25f, 0.25f, 0.27f, 1.0f}, {0.0f, 0.85f, 0.0f});
  auto* glow = statue->AddComponent<engine::Light>(engine::LightType::Point, Vector3{0.6f, 0.1f, 0.1f}, 0.6f, 3.0f);
  (void)glow;

  const HudParts hud = BuildHud(options.freezeOnStart);
  PlayerRigOptions rig;
  // The rig's origin is 1 m above the player's feet, so the spawn point on the floor is raised by
  // that much. Without a spawn object the rig's default position stays.
  if (GameObject* spawn = Root(scene, "PlayerSpawn")) rig.position = spawn->transform().position() + Vector3{0.0f, 1.0f, 0.0f};
  if (options.assetDirectory) rig.sounds = PlayerSounds::Load(*options.assetDirectory);
  PlayerRigParts player = BuildPlayerRig(rig);
  ConnectHud(hud, player);

  ButcherOptions butcher;
  if (GameObject* spawn = Root(scene, "EnemySpawn")) butcher.position = spawn->transform().position();
  // He walks up and down the second room, far enough from the closed door not to open it on his
  // own; the player goes to meet him, or makes enough noise to fetch him.
  butcher.route.push_back(&Point("ButcherWalkSouth", {12.5f, g, 1.2f})->transform());
  // The two points lie 5.6 m apart along Z. The route holds pointers to their transforms, so these
  // objects have to stay as long as he walks it.
  butcher.route.push_back(&Point("ButcherWalkNorth", {12.5f, g, 6.8f})->transform());
  if (options.assetDirectory) butcher.sounds = ButcherSounds::Load(*options.assetDirectory);
  GameObject* enemy = BuildButcher(butcher);
  enemy->GetComponent<game::EnemyController>()->SetPlayer(player.controller);

  // Its Start looks for the player's instance and subscribes to nothing when there is none, so the
  // rig has to be in the scene by then.
  GameObject::Create("ArenaScript")->AddComponent<ArenaScript>();
}

void RegisterPlayableArena(const PlayableArenaOptions& options) {
  // The options are captured by value, since the scene is built later, when it loads.
  engine::SceneManager::Register(kPlayableArenaScene, [options](engine::Scene& scene) { BuildPlayableArena(scene, options); });
}

}  // namespace content
