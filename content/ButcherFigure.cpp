/*
 * Builds the butcher in code: his body, his animation clips and state machine, his sounds and the
 * components that make him an enemy. The body comes from models/butcher.glb when assets are given
 * and its joints are all found, and from primitive shapes otherwise. Both bodies use the same
 * joint names, because the clips address joints by path from the Model object that carries the
 * Animator. BuildButcher assembles the full enemy, while BuildButcherFigure makes only a dressed,
 * animated body. The clips and the controller are built once and shared by all figures.
 */
#include "content/ButcherFigure.h"

#include <algorithm>
#include <map>
#include <utility>

#include "content/ButcherSkins.h"
#include "engine/core/Engine.h"
#include "game/world/SkinController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelLoader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioVoices.h"
#include "game/core/Enums.h"
#include "game/enemy/EnemyAnimationEvent.h"
#include "game/enemy/EnemyAnimations.h"
#include "game/enemy/EnemyAudioController.h"
#include "game/enemy/EnemyController.h"

namespace content {

using engine::AnimationClip;
using engine::GameObject;
using engine::Quat::Euler;
using engine::Transform;
using engine::Vector3;

namespace {

// ---------------------------------------------------------------------------------------------
// Body

struct Palette {
  // These Create calls run for each Palette, so a body builder makes one and passes its members
  // around; two figures do not go through a common static set.
  engine::SharedMaterial skin = engine::Material::Create("ButcherSkin", {0.55f, 0.42f, 0.36f, 1.0f});
  engine::SharedMaterial shirt = engine::Material::Create("ButcherShirt", {0.22f, 0.2f, 0.18f, 1.0f});
  engine::SharedMaterial trousers = engine::Material::Create("ButcherTrousers", {0.12f, 0.11f, 0.1f, 1.0f});
  engine::SharedMaterial apron = engine::Material::Create("ButcherApron", {0.62f, 0.58f, 0.5f, 1.0f});
  engine::SharedMaterial blood = engine::Material::Create("ButcherBlood", {0.32f, 0.03f, 0.02f, 1.0f});
  engine::SharedMaterial boots = engine::Material::Create("ButcherBoots", {0.07f, 0.06f, 0.05f, 1.0f});
  engine::SharedMaterial steel = engine::Material::Create("CleaverSteel", {0.62f, 0.64f, 0.66f, 1.0f});
  engine::SharedMaterial wood = engine::Material::Create("CleaverHandle", {0.25f, 0.15f, 0.08f, 1.0f});
  engine::SharedMaterial eyes = engine::Material::Create("ButcherEyes", {0.1f, 0.0f, 0.0f, 1.0f});
  Palette() {
    steel->SetSmoothness(0.85f);
    blood->SetSmoothness(0.6f);
    // A dull glint in the dark: the eyes are what the player sees first.
    eyes->SetEmission({0.9f, 0.12f, 0.05f}, 0.6f);
  }
};

GameObject* Node(const std::string& name, Transform* parent, const Vector3& localPosition,
                 const Vector3& localEuler = Vector3(0.0f)) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(localPosition);
  go->transform().SetLocalRotation(Euler(localEuler));
  return go;
}

GameObject* Part(const std::string& name, Transform* parent, engine::SharedMesh mesh,
                 const engine::SharedMaterial& material, const Vector3& localPosition,
                 const Vector3& localEuler = Vector3(0.0f), const Vector3& scale = Vector3(1.0f)) {
  GameObject* go = Node(name, parent, localPosition, localEuler);
  // Children inherit this scale. The head is stretched to 1.12 in height, so the jaw and eyes hung
  // on it are stretched and moved with it.
  go->transform().SetLocalScale(scale);
  auto* renderer = go->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
  renderer->castShadows = true;
  return go;
}

// A limb hanging from its pivot: the pivot turns, the mesh hangs below it.
GameObject* Limb(const std::string& name, Transform* parent, const Vector3& pivot, float radius, float length,
                 const engine::SharedMaterial& material) {
  GameObject* joint = Node(name, parent, pivot);
  // For radius 0.13 and length 0.55 the mesh's middle lies 0.21 below the pivot, not 0.275. The
  // half radius lifts the rounded end over the pivot, which keeps the joint covered when it bends.
  Part(name + "Mesh", &joint->transform(), engine::Mesh::Capsule(radius, length), material,
       {0.0f, -length * 0.5f + radius * 0.5f, 0.0f});
  return joint;
}

// The object names here are the clips' joint paths, such as "Body/ShoulderR/ElbowR", so renaming
// or reparenting one leaves its keys without a target. The legs hang from the model and not from
// Body, so leaning or lowering Body leaves the feet where they are.
void BuildBody(Transform* model) {
  const Palette p;
  // Legs: heavy, in dark trousers and boots.
  for (int side = -1; side <= 1; side += 2) {
    const std::string s = side < 0 ? "L" : "R";
    GameObject* hip = Limb("Hip" + s, model, {0.17f * side, 1.02f, 0.0f}, 0.13f, 0.55f, p.trousers);
    GameObject* knee = Limb("Knee" + s, &hip->transform(), {0.0f, -0.5f, 0.0f}, 0.11f, 0.5f, p.trousers);
    Part("Boot" + s, &knee->transform(), engine::Mesh::Box({0.2f, 0.12f, 0.34f}), p.boots, {0.0f, -0.5f, 0.06f});
  }

  // The height 1.02 must agree with the one MakeClip writes into each position key for Body.
  GameObject* body = Node("Body", model, {0.0f, 1.02f, 0.0f});
  Transform* b = &body->transform();
  Part("Torso", b, engine::Mesh::Box({0.66f, 0.72f, 0.4f}), p.shirt, {0.0f, 0.48f, 0.0f});
  // The scaled depth is 0.3 × 0.7 = 0.21, and with the 0.02 offset the belly reaches z 0.23,
  // exactly the back of the apron (0.245 less half of 0.03). A deeper belly would poke into it.
  Part("Belly", b, engine::Mesh::Sphere(0.3f), p.shirt, {0.0f, 0.25f, 0.02f}, {}, {1.1f, 0.9f, 0.7f});
  Part("Neck", b, engine::Mesh::Cylinder(0.1f, 0.14f), p.skin, {0.0f, 0.9f, 0.0f});
  GameObject* head = Part("Head", b, engine::Mesh::Sphere(0.16f), p.skin, {0.0f, 1.06f, 0.02f}, {}, {1.0f, 1.12f, 1.0f});
  Part("Jaw", &head->transform(), engine::Mesh::Box({0.22f, 0.1f, 0.2f}), p.skin, {0.0f, -0.1f, 0.04f});
  Part("EyeL", &head->transform(), engine::Mesh::Sphere(0.025f), p.eyes, {-0.06f, 0.02f, 0.14f});
  Part("EyeR", &head->transform(), engine::Mesh::Sphere(0.025f), p.eyes, {0.06f, 0.02f, 0.14f});
  // The apron from the chest to the knees, with its stains.
  GameObject* apron = Part("Apron", b, engine::Mesh::Box({0.6f, 1.0f, 0.03f}), p.apron, {0.0f, 0.22f, 0.245f});
  // A stain 0.01 thick centred at 0.02 starts at 0.015, the apron's front face, so it stands out
  // from the cloth and is not buried in it.
  Part("ApronStain1", &apron->transform(), engine::Mesh::Box({0.22f, 0.18f, 0.01f}), p.blood, {0.1f, 0.1f, 0.02f});
  Part("ApronStain2", &apron->transform(), engine::Mesh::Box({0.14f, 0.26f, 0.01f}), p.blood, {-0.15f, -0.25f, 0.02f});
  Part("ApronStrap", b, engine::Mesh::Box({0.5f, 0.04f, 0.42f}), p.apron, {0.0f, 0.62f, 0.0f});

  // Arms: thick, bare forearms; the cleaver in the right hand.
  Limb("ShoulderL", b, {-0.42f, 0.78f, 0.0f}, 0.11f, 0.62f, p.shirt);
  // The right arm is split because the clips bend ElbowR. No clip bends a left elbow, so the left
  // arm is one piece.
  GameObject* shoulderR = Limb("ShoulderR", b, {0.42f, 0.78f, 0.0f}, 0.11f, 0.34f, p.shirt);
  GameObject* elbow = Limb("ElbowR", &shoulderR->transform(), {0.0f, -0.32f, 0.0f}, 0.095f, 0.32f, p.skin);
  GameObject* hand = Part("Hand", &elbow->transform(), engine::Mesh::Sphere(0.075f), p.skin, {0.0f, -0.33f, 0.0f});
  // The quarter turn about x lays the cleaver's y axis, along which handle and blade are built, on
  // the hand's z axis.
  GameObject* cleaver = Node("Cleaver", &hand->transform(), {0.0f, -0.02f, 0.06f}, {90.0f, 0.0f, 0.0f});
  Part("CleaverHandle", &cleaver->transform(), engine::Mesh::Cylinder(0.022f, 0.16f), p.wood, {0.0f, 0.0f, 0.0f});
  Part("CleaverBlade", &cleaver->transform(), engine::Mesh::Box({0.02f, 0.26f, 0.16f}), p.steel, {0.0f, -0.2f, 0.05f});
  // At 0.022 it is slightly thicker than the 0.02 blade, so its sides stand a millimetre proud and
  // do not coincide with the steel.
  Part("CleaverBloodEdge", &cleaver->transform(), engine::Mesh::Box({0.022f, 0.1f, 0.02f}), p.blood, {0.0f, -0.26f, 0.13f});
}

// The skinned body: the joints the clips move stand where the file's nodes put them (fitted to
// the body it holds); the body's parts bend with them. Eyes and cleaver are made here.
const char* const kJointPaths[] = {"Body", "Body/ShoulderL", "Body/ShoulderR", "Body/ShoulderR/ElbowR",
                                   "Body/ShoulderR/ElbowR/Hand", "Body/EyeL", "Body/EyeR", "HipL",
                                   "HipL/KneeL", "HipR", "HipR/KneeR"};

// The node's path from the model's root, by names ("Body/ShoulderR").
std::string NodePath(const engine::Model& body, int node) {
  std::string path = body.nodes[node].name;
  // The path takes in every ancestor, so the joints must start at the top level of the file. A
  // wrapper node above "Body" would change each path and the joint check would fail.
  for (int p = body.nodes[node].parent; p >= 0; p = body.nodes[p].parent) path = body.nodes[p].name + "/" + path;
  return path;
}

// His head as the file models it, on his "Body" joint: the eyes' nodes, the face and hair (not
// the cap, which a hat replaces) for its top, and the face ahead of the eyes for the chin.
ButcherHead HeadOf(const engine::Model& body, const std::map<std::string, int>& nodeOf) {
  // Call this only after the joint check: the at() lookups throw if "Body" or an eye is missing.
  ButcherHead head;
  head.modelled = true;
  // The eyes' positions are already relative to Body, their parent, while mesh vertices are not,
  // so this is subtracted from each vertex to bring both into the same space.
  const Vector3 bodyAt = body.nodes[nodeOf.at("Body")].position;
  const Vector3 left = body.nodes[nodeOf.at("Body/EyeL")].position;
  const Vector3 right = body.nodes[nodeOf.at("Body/EyeR")].position;
  head.eyes = (left + right) * 0.5f;
  head.eyeSpan = glm::distance(left, right);
  // Square to the line from eye to eye, level, and forward.
  const Vector3 across = right - left;
  // For eyes 0.07 apart along x this gives (0, 0, 0.07), which normalises to (0, 0, 1). A result
  // pointing to negative z is flipped, so swapped eyes still give forward. If the eyes coincide
  // seen from above, the length test fails and the default facing stays.
  Vector3 facing{-across.z, 0.0f, across.x};
  if (glm::length(facing) > 1e-4f) head.facing = glm::normalize(facing.z < 0.0f ? -facing : facing);
  // Starting values that any real vertex beats. If no face or hair is found, both comparisons
  // after the loop fail and the head keeps its default crown and chin.
  float crown = -1e9f, chin = 1e9f;
  for (const engine::ModelPart& piece : body.parts) {
    if (piece.material < 0 || !piece.mesh) continue;
    const std::string& name = body.materials[piece.material]->name();
    // The pieces are recognised by exact material name, so renaming a material in the model
    // removes it from the measurement.
    if (name != "Face" && name != "Hair") continue;
    for (const Vector3& p : piece.mesh->positions) {
      const Vector3 at = p - bodyAt;
      crown = std::max(crown, at.y);
      // Only points ahead of the eyes count, so face-coloured skin on the neck or behind the jaw
      // does not pull the chin down. The crown takes any face or hair vertex.
      if (name == "Face" && glm::dot(at - head.eyes, head.facing) > 0.0f) chin = std::min(chin, at.y);
    }
  }
  if (crown > head.eyes.y) head.crown = crown;
  if (chin < head.eyes.y) head.chin = chin;
  return head;
}

// Both false returns come before anything is created or head is written, so the caller can build
// the primitive body on the same model object.
bool BuildSkinnedBody(Transform* model, const std::filesystem::path& assets, ButcherHead& head) {
  const engine::SharedModel body = engine::LoadModelCached("models/butcher.glb", assets);
  if (!body) return false;
  // One node is drawn: if several have both a skin and parts, the last one in the file is used.
  int meshNode = -1;
  for (std::size_t i = 0; i < body->nodes.size(); ++i)
    if (body->nodes[i].skin >= 0 && !body->nodes[i].parts.empty()) meshNode = static_cast<int>(i);
  std::map<std::string, int> nodeOf;
  for (std::size_t i = 0; i < body->nodes.size(); ++i) nodeOf[NodePath(*body, static_cast<int>(i))] = static_cast<int>(i);
  for (const char* path : kJointPaths) {
    // One missing path, or no skinned mesh at all, rejects the whole file, since a half-matched
    // skeleton would leave some clip keys with nothing to move.
    if (!nodeOf.count(path) || meshNode < 0) {
      engine::Log::Warning(std::string("butcher: models/butcher.glb has no joint ") + path + "; built of primitives");
      return false;
    }
  }
  head = HeadOf(*body, nodeOf);
  const Palette p;
  std::map<int, Transform*> joints;
  // The list names parents before their children, which the joints.at(parent) lookup relies on; a
  // child listed first would throw.
  for (const char* path : kJointPaths) {
    const int n = nodeOf[path];
    const int parent = body->nodes[n].parent;
    Transform* under = parent >= 0 ? joints.at(parent) : model;
    // Only the position is taken from the file, so each joint starts unrotated and unscaled.
    joints[n] = &Node(body->nodes[n].name, under, body->nodes[n].position)->transform();
  }
  // substr(5) cuts the five characters of "Body/", giving the names "EyeLGlow" and "EyeRGlow".
  for (const char* eye : {"Body/EyeL", "Body/EyeR"})
    Part(std::string(eye).substr(5) + "Glow", joints[nodeOf[eye]], engine::Mesh::Sphere(0.011f, 6, 10), p.eyes, {});
  Transform* hand = joints[nodeOf["Body/ShoulderR/ElbowR/Hand"]];
  // The cleaver is a rigid child of the hand joint and follows the arm without being part of the
  // skin.
  GameObject* cleaver = Node("Cleaver", hand, {0.0f, -0.09f, 0.03f}, {90.0f, 0.0f, 0.0f});
  Part("CleaverHandle", &cleaver->transform(), engine::Mesh::Cylinder(0.02f, 0.14f), p.wood, {0.0f, 0.0f, 0.0f});
  Part("CleaverBlade", &cleaver->transform(), engine::Mesh::Box({0.012f, 0.24f, 0.15f}), p.steel, {0.0f, -0.19f, 0.045f});
  Part("CleaverBloodEdge", &cleaver->transform(), engine::Mesh::Box({0.014f, 0.09f, 0.02f}), p.blood, {0.0f, -0.24f, 0.115f});

  const engine::ModelNode& mesh = body->nodes[meshNode];
  const engine::ModelSkin& skin = body->skins[mesh.skin];
  std::vector<engine::Ref<Transform>> bones;
  // The bone list must keep the order of skin.joints, because the vertex weights and the inverse
  // bind matrices refer to bones by that index. A joint that was not created gets an empty entry;
  // leaving it out would shift all the later ones.
  for (int j : skin.joints) {
    const auto it = joints.find(j);
    bones.emplace_back(it == joints.end() ? nullptr : it->second);
  }
  GameObject* holder = GameObject::Create("BodyMesh", model);
  // Each part has its own material and so becomes its own object, named after that material, while
  // all of them share one set of bones. The materials belong to the cached model, so a change to
  // one reaches other figures built from it.
  for (int part : mesh.parts) {
    const engine::ModelPart& piece = body->parts[part];
    const engine::SharedMaterial material =
        piece.material >= 0 ? body->materials[piece.material] : engine::Material::Create("ButcherBody");
    GameObject* go = GameObject::Create(material->name(), &holder->transform());
    auto* renderer = go->AddComponent<engine::SkinnedMeshRenderer>(piece.mesh, material);
    renderer->bones = bones;
    renderer->bindPoses = skin.inverseBindMatrices;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Clips

using Pose = std::map<std::string, Vector3>;  // joint path → local Euler angles

// Times are seconds from the clip's start. The poses in MakeClips all grow from Rest, so each key
// gives a value for each joint in that set.
struct Key {
  float time;
  Pose pose;
  float bodyRise = 0.0f;  // metres the body is raised (or lowered) at this key
};

std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, engine::WrapMode wrap,
                                        const std::vector<Key>& keys) {
  auto clip = std::make_shared<AnimationClip>(name, length, wrap);
  for (const Key& key : keys) {
    for (const auto& [path, euler] : key.pose) clip->AddEulerKey(path, key.time, euler);
    // The height is absolute, so a bodyRise of -0.25 puts Body at 0.77. The skinned model's Body
    // node should also stand at 1.02, or a playing clip would move it away from its place in the
    // file.
    clip->AddPositionKey("Body", key.time, {0.0f, 1.02f + key.bodyRise, 0.0f});
  }
  return clip;
}

// The neutral stance: every joint that any clip moves, at rest.
Pose Rest() {
  // The zeros matter: they give a clip a key for a joint it does not bend, instead of leaving that
  // joint unmentioned after another clip has moved it. A joint newly used by any clip belongs in
  // this list too.
  return {{"Body", {}},        {"Body/ShoulderL", {}}, {"Body/ShoulderR", {-10, 0, 0}},
          {"Body/ShoulderR/ElbowR", {-20, 0, 0}}, {"HipL", {}}, {"HipL/KneeL", {}},
          {"HipR", {}},        {"HipR/KneeR", {}}};
}

// The pose is taken by value, so the one passed in stays as it was. A change replaces the joint's
// angles and does not add to them: Body 55 on top of a pose with Body 25 gives 55.
Pose With(Pose pose, std::initializer_list<std::pair<const std::string, Vector3>> changes) {
  for (const auto& [path, euler] : changes) pose[path] = euler;
  return pose;
}

// A stride: `swing` degrees each way at the hips, the arms against the legs, a knee bend on the
// back swing, the body leaning `lean` degrees forward.
Pose Stride(float swing, float lean, int phase) {
  // Phase 0 with swing 24 gives HipL -24 with KneeL 28.8, and HipR 24 with KneeR 0; the shoulders
  // get 19.2 and -19.6, the right one swinging about its rest of -10. Phase 1 mirrors the legs.
  // With swing 0 both phases give the same upright pose, keeping only the lean.
  const float s = phase == 0 ? swing : -swing;
  return With(Rest(), {{"Body", {lean, 0, 0}},
                       {"HipL", {-s, 0, 0}},
                       {"HipR", {s, 0, 0}},
                       {"HipL/KneeL", {s > 0 ? s * 1.2f : 0.0f, 0, 0}},
                       {"HipR/KneeR", {s < 0 ? -s * 1.2f : 0.0f, 0, 0}},
                       {"Body/ShoulderL", {s * 0.8f, 0, 0}},
                       {"Body/ShoulderR", {-10 - s * 0.4f, 0, 0}}});
}

std::map<std::string, std::shared_ptr<AnimationClip>> MakeClips() {
  using engine::WrapMode;
  // The map keys double as state names: MakeController looks clips up by them through ButcherClip.
  std::map<std::string, std::shared_ptr<AnimationClip>> clips;

  // A looping clip ends on the pose and height it began with, otherwise the body would jump at
  // each repeat.
  clips["Idle"] = MakeClip("Idle", 2.4f, WrapMode::Loop,
                           {{0.0f, Rest(), 0.0f},
                            {1.2f, With(Rest(), {{"Body", {3, 0, 0}}, {"Body/ShoulderL", {4, 0, 3}}}), -0.015f},
                            {2.4f, Rest(), 0.0f}});

  const float walk = 1.2f;
  // The two strides stand at 0 and 0.6 seconds. Between them the legs pass each other and the body
  // rises 3 cm.
  auto patrol = MakeClip("Patrol", walk, WrapMode::Loop,
                         {{0.0f, Stride(24, 4, 0), 0.0f},
                          {walk * 0.25f, Stride(0, 4, 0), 0.03f},
                          {walk * 0.5f, Stride(24, 4, 1), 0.0f},
                          {walk * 0.75f, Stride(0, 4, 1), 0.03f},
                          {walk, Stride(24, 4, 0), 0.0f}});
  // The footfalls come at 0.024 and 0.624 seconds, just after each stride key and clear of the
  // loop's seam. The names are plain strings, so a receiver has to spell them exactly like this.
  patrol->AddEvent(walk * 0.02f, "LeftFoodWalk");
  patrol->AddEvent(walk * 0.52f, "RightFoodWalk");
  clips["Patrol"] = patrol;

  const float run = 0.7f;
  auto runClip = MakeClip("Run", run, WrapMode::Loop,
                          {{0.0f, Stride(42, 14, 0), 0.0f},
                           {run * 0.25f, Stride(0, 14, 0), 0.07f},
                           {run * 0.5f, Stride(42, 14, 1), 0.0f},
                           {run * 0.75f, Stride(0, 14, 1), 0.07f},
                           {run, Stride(42, 14, 0), 0.0f}});
  // At run length 0.7 the steps fall at 0.021 and 0.371 seconds, again just after the stride keys
  // at 0 and 0.35.
  runClip->AddEvent(run * 0.03f, "LeftFoodRun");
  runClip->AddEvent(run * 0.53f, "RightFoodRun");
  clips["Run"] = runClip;

  // Attacks land at 0.65 s, when the game raises the hit.
  clips["AttackBackhand"] = MakeClip(
      "AttackBackhand", 1.2f, WrapMode::Once,
      {{0.0f, Rest()},
       {0.4f, With(Rest(), {{"Body", {0, -30, 0}}, {"Body/ShoulderR", {-90, -70, 0}}, {"Body/ShoulderR/ElbowR", {-70, 0, 0}}})},
       {0.65f, With(Rest(), {{"Body", {5, 35, 0}}, {"Body/ShoulderR", {-85, 60, 0}}, {"Body/ShoulderR/ElbowR", {-5, 0, 0}}})},
       {1.2f, Rest()}});
  // The arm is raised by 0.4 seconds, comes down within the next quarter second, and takes the
  // remaining 0.55 to return to rest.
  clips["AttackDownward"] = MakeClip(
      "AttackDownward", 1.2f, WrapMode::Once,
      {{0.0f, Rest()},
       {0.4f, With(Rest(), {{"Body", {-8, 0, 0}}, {"Body/ShoulderR", {-170, 0, 0}}, {"Body/ShoulderR/ElbowR", {-60, 0, 0}}})},
       {0.65f, With(Rest(), {{"Body", {20, 0, 0}}, {"Body/ShoulderR", {-50, 0, 0}}, {"Body/ShoulderR/ElbowR", {-5, 0, 0}}})},
       {1.2f, Rest()}});

  // Pull-outs: both hands reach into the hiding place and drag back.
  const Pose reach = With(Rest(), {{"Body", {25, 0, 0}}, {"Body/ShoulderL", {-85, 0, 0}}, {"Body/ShoulderR", {-85, 0, 0}},
                                   {"Body/ShoulderR/ElbowR", {-10, 0, 0}}});
  const Pose drag = With(Rest(), {{"Body", {-5, 0, 0}}, {"Body/ShoulderL", {-40, 0, 0}}, {"Body/ShoulderR", {-40, 0, 0}},
                                  {"Body/ShoulderR/ElbowR", {-80, 0, 0}}, {"HipL", {-20, 0, 0}}, {"HipL/KneeL", {25, 0, 0}}});
  // Two neighbouring keys with the same pose make a hold: he reaches from 0.5 to 1.0 and keeps the
  // dragging pose from 1.3 to the end.
  clips["GetOutOfLocker"] = MakeClip("GetOutOfLocker", 1.6f, WrapMode::Once,
                                     {{0.0f, Rest()}, {0.5f, reach}, {1.0f, reach}, {1.3f, drag}, {1.6f, drag}});
  // The arms keep the reaching angles; only the body's lean and the knees are replaced.
  const Pose stoop = With(reach, {{"Body", {55, 0, 0}}, {"HipL/KneeL", {35, 0, 0}}, {"HipR/KneeR", {35, 0, 0}}});
  // The stoop drops the body by 0.2, and the drag key has no bodyRise, so he is back at full
  // height by 0.6 seconds.
  clips["GetOutOfBad"] = MakeClip("GetOutOfBad", 1.2f, WrapMode::Once,
                                  {{0.0f, Rest()}, {0.2f, stoop, -0.2f}, {0.6f, drag}, {1.2f, drag}});

  // Caught: the leg held, the body dropped and twisting, the arms thrown up.
  const Pose caught = With(Rest(), {{"Body", {20, 15, -8}}, {"Body/ShoulderL", {-120, 0, -30}}, {"Body/ShoulderR", {-110, 0, 30}},
                                    {"HipR", {-30, 0, 0}}, {"HipR/KneeR", {60, 0, 0}}, {"HipL/KneeL", {30, 0, 0}}});
  // This ends on the same pose and height at which Trapped begins and ends and LeaveTrap starts,
  // so the three can follow one another without a jump. Change "caught" or its -0.25 in all of
  // them together.
  clips["HitTrap"] = MakeClip("HitTrap", 0.5f, WrapMode::Once, {{0.0f, Rest()}, {0.5f, caught, -0.25f}});
  clips["Trapped"] = MakeClip("Trapped", 1.0f, WrapMode::Loop,
                              {{0.0f, caught, -0.25f},
                               {0.5f, With(caught, {{"Body", {24, -15, 8}}}), -0.22f},
                               {1.0f, caught, -0.25f}});
  clips["LeaveTrap"] = MakeClip("LeaveTrap", 0.9f, WrapMode::Once, {{0.0f, caught, -0.25f}, {0.9f, Rest()}});

  const Pose rage = With(Rest(), {{"Body", {-10, 0, 0}}, {"Body/ShoulderL", {-150, 0, -25}}, {"Body/ShoulderR", {-160, 0, 25}}});
  // The controller gives Angry no exit of its own, so the loop runs until one of the any-state
  // triggers takes over.
  clips["Angry"] = MakeClip("Angry", 0.8f, WrapMode::Loop,
                            {{0.0f, rage}, {0.4f, With(rage, {{"Body", {-4, 8, 0}}, {"Body/ShoulderR", {-140, 0, 35}}})}, {0.8f, rage}});
  return clips;
}

const std::map<std::string, std::shared_ptr<AnimationClip>>& Clips() {
  // Built on first use and kept, so the controller's states and outside callers of ButcherClip get
  // the same clip objects.
  static const auto clips = MakeClips();
  return clips;
}

std::shared_ptr<engine::AnimatorController> MakeController() {
  auto c = std::make_shared<engine::AnimatorController>("Butcher");
  for (const char* b : {"Patroling", "Run", "LeaveTrap"}) c->AddBool(b);
  // Each trigger has the name of the state it starts; the any-state loop below depends on that.
  for (const char* t : {"GetOutOfLocker", "GetOutOfBad", "HitTrap", "Angry", "AttackBackhand", "AttackDownward"})
    c->AddTrigger(t);
  // A name without a matching entry in MakeClips would give its state a null clip.
  for (const char* s : {"Idle", "Patrol", "Run", "AttackBackhand", "AttackDownward", "GetOutOfLocker", "GetOutOfBad",
                        "HitTrap", "Trapped", "LeaveTrap", "Angry"})
    c->AddState(s, ButcherClip(s));
  c->SetDefaultState("Idle");

  // Locomotion follows the two bools.
  c->AddTransition("Idle", "Run").If("Run");
  // With both bools set he ends up in Run whichever way he goes: Patrol also leaves for Run, and
  // Run cannot be left while its bool is on.
  c->AddTransition("Idle", "Patrol").If("Patroling");
  c->AddTransition("Patrol", "Run").If("Run");
  c->AddTransition("Patrol", "Idle").IfNot("Patroling");
  // The two ways out of Run exclude each other through Patroling, so exactly one is open once Run
  // is off.
  c->AddTransition("Run", "Patrol").IfNot("Run").If("Patroling");
  c->AddTransition("Run", "Idle").IfNot("Run").IfNot("Patroling");

  // The one-off actions interrupt anything.
  for (const char* t : {"AttackBackhand", "AttackDownward", "GetOutOfLocker", "GetOutOfBad", "HitTrap", "Angry"})
    c->AddAnyStateTransition(t).If(t);

  // An attack plays through and returns to the stance the bools ask for.
  for (const char* a : {"AttackBackhand", "AttackDownward"}) {
    c->AddTransition(a, "Run").ExitTime(1.0f).If("Run");
    c->AddTransition(a, "Patrol").ExitTime(1.0f).If("Patroling");
    // This one has no condition and would hold even when the others do, so it comes last, as the
    // fallback for both bools being off.
    c->AddTransition(a, "Idle").ExitTime(1.0f);
  }
  // Caught: struggle until told to leave the trap, then walk or stand.
  c->AddTransition("HitTrap", "Trapped").ExitTime(1.0f);
  // There is no exit time here, so LeaveTrap can cut the catch short. A bool stays set until it is
  // cleared; if it is still on at the next HitTrap, the struggle is skipped.
  c->AddTransition("HitTrap", "LeaveTrap").If("LeaveTrap");
  c->AddTransition("Trapped", "LeaveTrap").If("LeaveTrap");
  // Run has no direct way in from here; it is reached through Patrol or Idle.
  c->AddTransition("LeaveTrap", "Patrol").ExitTime(1.0f).If("Patroling");
  c->AddTransition("LeaveTrap", "Idle").ExitTime(1.0f);
  // The pull-outs hold their last pose: the level ends with them.
  return c;
}

// ---------------------------------------------------------------------------------------------
// Sound

ButcherSounds::Clip Placeholder(const std::string& name, float seconds) { return engine::AudioClip::Silent(name, seconds); }

game::AudioVoices Voices(const std::vector<ButcherSounds::Clip>& en, const std::vector<ButcherSounds::Clip>& ru) {
  return game::AudioVoices(en, ru);
}

}  // namespace

// Fills each slot with a silent clip of a set length, so the figure works without sound files. The
// set sizes chosen here also decide how many files Load looks for.
ButcherSounds ButcherSounds::Silent() {
  ButcherSounds s;
  for (int i = 1; i <= 4; ++i) s.footSteps.push_back(Placeholder("footstep_" + std::to_string(i), 0.35f));
  s.hits = {Placeholder("hit", 0.6f), Placeholder("cleaver_swing", 0.5f)};
  s.getOut = {Placeholder("butcher_getout_1", 1.4f), Placeholder("butcher_getout_2", 1.6f)};
  for (auto* lang : {&s.trapEn, &s.trapRu}) *lang = {Placeholder("butcher_trap_1", 1.8f)};
  for (auto* lang : {&s.detectEn, &s.detectRu})
    *lang = {Placeholder("butcher_detect_1", 1.5f), Placeholder("butcher_detect_2", 1.7f), Placeholder("butcher_detect_3", 1.4f)};
  for (auto* lang : {&s.attackEn, &s.attackRu})
    *lang = {Placeholder("butcher_attack_1", 1.2f), Placeholder("butcher_attack_2", 1.3f)};
  return s;
}

ButcherSounds ButcherSounds::Load(const std::filesystem::path& assetDirectory) {
  // Starting from the silent set means a missing or unreadable file simply leaves its placeholder
  // in place.
  ButcherSounds s = Silent();
  const auto load = [&](ButcherSounds::Clip& slot, const std::filesystem::path& relative) {
    const std::filesystem::path file = assetDirectory / relative;
    std::error_code ec;
    // The overload with an error code does not throw; if the check itself fails, it reports false
    // and the slot stays silent.
    if (!std::filesystem::exists(file, ec)) return;
    if (auto clip = engine::AudioClip::Load(file)) slot = std::move(clip);
  };
  const auto loadSet = [&](std::vector<ButcherSounds::Clip>& set, const std::string& folder, const std::string& stem) {
    // File numbers start at 1, so slot 0 takes footstep_1.ogg. With four slots, a footstep_5.ogg
    // is not looked for unless Silent gains a slot.
    for (std::size_t i = 0; i < set.size(); ++i) load(set[i], folder + stem + std::to_string(i + 1) + ".ogg");
  };
  loadSet(s.footSteps, "sounds/", "footstep_");
  // The two hits have separate file names, so they are loaded by index and rely on Silent having
  // made exactly these slots.
  load(s.hits[0], "sounds/hit.ogg");
  load(s.hits[1], "sounds/cleaver_swing.ogg");
  // The pull-out sounds have a single set, filled from the English folder, unlike the voices below
  // that come in two languages.
  loadSet(s.getOut, "voices/en/", "butcher_getout_");
  loadSet(s.trapEn, "voices/en/", "butcher_trap_");
  loadSet(s.trapRu, "voices/ru/", "butcher_trap_");
  loadSet(s.detectEn, "voices/en/", "butcher_detect_");
  loadSet(s.detectRu, "voices/ru/", "butcher_detect_");
  loadSet(s.attackEn, "voices/en/", "butcher_attack_");
  loadSet(s.attackRu, "voices/ru/", "butcher_attack_");
  return s;
}

// The same controller goes to each figure, and it is handed out as const so that one figure cannot
// rewire the others.
std::shared_ptr<const engine::AnimatorController> ButcherAnimatorController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = MakeController();
  return controller;
}

// Returns null for a name with no clip, so a caller must check before using the result.
std::shared_ptr<const AnimationClip> ButcherClip(const std::string& stateName) {
  const auto& clips = Clips();
  const auto it = clips.find(stateName);
  return it == clips.end() ? nullptr : it->second;
}

GameObject* BuildButcher(const ButcherOptions& options) {
  GameObject* root = GameObject::Create("Butcher");
  root->transform().SetPosition(options.position);
  root->transform().SetRotation(Euler(0.0f, options.yawDegrees, 0.0f));
  BuildButcher(*root, options);
  return root;
}

void BuildButcher(GameObject& butcher, const ButcherOptions& options) {
  GameObject* root = &butcher;
  root->SetTag(std::string(game::NameOf(game::TrackName::Enemy)));

  // Centred at half its height of 2.1, the capsule stands on the root's origin, which is therefore
  // at his feet.
  auto* collider = root->AddComponent<engine::CapsuleCollider>(0.4f, 2.1f);
  collider->SetCenter({0.0f, 1.05f, 0.0f});
  // He moves on his own: trigger volumes (traps, story triggers) notice him.
  root->AddComponent<engine::Rigidbody>();

  auto* agent = root->AddComponent<engine::NavMeshAgent>();
  agent->SetAcceleration(12.0f);
  agent->SetAngularSpeed(240.0f);
  agent->SetStoppingDistance(0.3f);

  // Voice and footsteps sound from where he stands.
  auto* voice = root->AddComponent<engine::AudioSource>();
  auto* steps = root->AddComponent<engine::AudioSource>();
  // Full spatial blend makes both sources positional. There are two so that a footstep and a voice
  // line can sound at the same time.
  for (auto* source : {voice, steps}) {
    source->spatialBlend = 1.0f;
    source->minDistance = 1.5f;
    source->maxDistance = 25.0f;
  }
  auto* audio = root->AddComponent<game::EnemyAudioController>();
  audio->SetSources(voice, steps);
  const ButcherSounds& s = options.sounds;
  audio->_footSteps = s.footSteps;
  audio->_hitSound = s.hits;
  audio->_getOutClips = s.getOut;
  audio->_intoTrapVoice = Voices(s.trapEn, s.trapRu);
  audio->_detectPlayerVoices = Voices(s.detectEn, s.detectRu);
  audio->_attackPlayerVoices = Voices(s.attackEn, s.attackRu);

  GameObject* model = GameObject::Create("Model", &root->transform());
  ButcherHead head;
  // The primitive body is used both when no asset folder is given and when the model is rejected.
  if (!options.bodyAssets || !BuildSkinnedBody(&model->transform(), *options.bodyAssets, head)) {
    // Clears any measurements, so the clothes are fitted to the primitive head and not to a model
    // that was not used.
    head = {};
    BuildBody(&model->transform());
  }
  // Dressing follows the body because it takes the finished model and the head measured from it.
  DressButcher(*root, *model, head);
  // The Animator sits on Model and not on the root, because clip paths start at its children
  // "Body", "HipL" and "HipR".
  auto* animator = model->AddComponent<engine::Animator>();
  animator->SetController(ButcherAnimatorController());
  model->AddComponent<game::EnemyAnimations>();
  model->AddComponent<game::EnemyAnimationEvent>();

  // Added last, so the agent, audio and animation components are already on him when this one
  // wakes.
  auto* enemy = root->AddComponent<game::EnemyController>();
  enemy->SetRaycastMask(options.raycastMask);
  enemy->SetWayPoints(options.route);
}

// The figure gets no tag, collider, agent, audio or enemy controller; it only stands there and
// animates.
void BuildButcherFigure(GameObject& figure, game::ItemId skin, const std::optional<std::filesystem::path>& bodyAssets) {
  // His clothes are chosen before his skin controller wakes, built in a scene or not.
  engine::Engine& engine = engine::Engine::Current();
  // From here until EndDeferredAwake new components do not wake, which leaves time to trim the
  // skin list. The two calls must stay paired, so an early return added between them would have to
  // end the deferral as well.
  engine.BeginDeferredAwake();
  GameObject* model = GameObject::Create("Model", &figure.transform());
  ButcherHead head;
  if (!bodyAssets || !BuildSkinnedBody(&model->transform(), *bodyAssets, head)) {
    head = {};
    BuildBody(&model->transform());
  }
  DressButcher(figure, *model, head);
  // Dressed in this one skin, whatever the records say.
  if (auto* controller = model->GetComponent<game::SkinController>())
    std::erase_if(controller->_skins, [skin](const engine::Ref<game::SkinObject>& s) { return !s || s->GetItemId() != skin; });
  // Nothing here sets a parameter, so the figure plays the default state, Idle.
  model->AddComponent<engine::Animator>()->SetController(ButcherAnimatorController());
  // The components made since the matching call wake now, when the skin controller's list holds
  // only the chosen skin.
  engine.EndDeferredAwake();
}

}  // namespace content
