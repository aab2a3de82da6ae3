/*
 * Builds the skin templates and hands them to the controller that puts one on. DressButcher makes
 * an inactive holder; one function per skin calls Skin for a template with its tints and hidden
 * parts, then hangs meshes on it through the Pieces it gets back. Positions are written for the
 * head of the primitive figure and pass through Fit, so the same numbers serve a smaller or turned
 * head. The controller comes last, once the templates it lists exist.
 */
#include "content/ButcherSkins.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/world/SkinController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;
using game::ItemId;

// The pieces are laid out on the figure of primitive parts (its head's middle and top, metres
// on the "Body" joint) and carried over to the head they are worn on.
constexpr float kHead = 1.07f;
// Must stay equal to the default crown of ButcherHead: Fit carries exactly that height to the
// crown of the worn head, so a hat written as kCrown plus an offset stays on top.
constexpr float kCrown = 1.25f;
const ButcherHead kFigureHead{};

engine::SharedMaterial Paint(const char* name, const Vector4& color, float glow = 0.0f) {
  auto m = engine::Material::Create(name, color);
  if (glow > 0.0f) m->SetEmission(Vector3(color), glow);
  return m;
}

// The head a skin's pieces are placed on, turned the way its face looks: sideways and forward they
// follow the span of its eyes, up to its crown and down to its chin; every piece keeps its shape,
// sized by the eyes' span.
struct Fit {
  // A reference, so a Fit is good only while the head given to DressButcher lives; the Pieces that
  // carry it are locals of the skin functions.
  const ButcherHead& head;
  float size() const { return head.eyeSpan / kFigureHead.eyeSpan; }
  engine::Quaternion turn() const { return engine::Quat::LookRotation(head.facing); }
  // Takes the point's offset from the figure's eyes, scales it, turns it to the face and adds it
  // to the worn head's eyes. For the figure's own head both scales are 1.
  Vector3 At(const Vector3& p) const {
    const float dy = p.y - kFigureHead.eyes.y;
    // Above the eyes the figure has 1.25 - 1.082 = 0.168 to the crown, below them 0.192 to the
    // chin. On a head whose crown is 0.14 above its eyes, a piece at kCrown gets 0.168 * 0.14 /
    // 0.168 = 0.14, exactly its crown.
    const float up = dy >= 0.0f ? (head.crown - head.eyes.y) / (kFigureHead.crown - kFigureHead.eyes.y)
                                : (head.eyes.y - head.chin) / (kFigureHead.eyes.y - kFigureHead.chin);
    const Vector3 local{(p.x - kFigureHead.eyes.x) * size(), dy * up, (p.z - kFigureHead.eyes.z) * size()};
    return head.eyes + turn() * local;
  }
};

struct Pieces {
  GameObject& skin;
  Fit fit;
  void operator()(const char* name, engine::SharedMesh mesh, const engine::SharedMaterial& material, const Vector3& at,
                  const Vector3& euler = Vector3(0.0f), const Vector3& scale = Vector3(1.0f)) const {
    GameObject* go = GameObject::Create(name, &skin.transform());
    go->transform().SetLocalPosition(fit.At(at));
    // The piece's own tilt applies first and the face's turn after it, so a hat that leans
    // sideways leans to the side of the face wherever the head looks.
    go->transform().SetLocalRotation(fit.turn() * engine::Quat::Euler(euler));
    go->transform().SetLocalScale(scale * fit.size());
    go->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
  }
};

// The Butcher's materials by what they cover: the primitive figure's names, then the modelled
// body's, each with the gain its colour is given there (a texture already darkens it).
struct Covered {
  std::string material;
  float gain;
};
// Keyed by the primitive figure's names, which the skins use for their tints. Skin writes one tint
// per entry, so a template names the materials of both bodies at once.
const std::map<std::string, std::vector<Covered>>& MaterialsOf() {
  static const std::map<std::string, std::vector<Covered>> names = {
      {"ButcherSkin", {{"ButcherSkin", 1.0f}, {"Face", 1.25f}, {"Hands", 1.25f}}},
      {"ButcherShirt", {{"ButcherShirt", 1.0f}, {"Shirt", 2.0f}}},
      {"ButcherApron", {{"ButcherApron", 1.0f}, {"Apron", 1.1f}}},
  };
  return names;
}

// The modelled body's parts a skin covers up.
const std::vector<std::string> kUnderHat = {"Cap"};
// A full mask takes the hair and face away as well; under a hat only the cap goes.
const std::vector<std::string> kUnderMask = {"Cap", "Hair", "Face"};

// Makes the template object of one skin and returns the tool that adds meshes to it. A tint whose
// name MaterialsOf does not know is passed on as it is, with no gain.
Pieces Skin(GameObject& holder, const ButcherHead& head, ItemId id, std::vector<std::pair<std::string, Vector4>> tints,
            const std::vector<std::string>& hides = {}) {
  std::vector<std::pair<std::string, Vector4>> all;
  for (const auto& [part, color] : tints) {
    const auto it = MaterialsOf().find(part);
    if (it == MaterialsOf().end()) {
      all.emplace_back(part, color);
      continue;
    }
    for (const Covered& covered : it->second) {
      // A fresh copy for each material, so one gain does not build on another. Santa's shirt red
      // of 0.55 stays 0.55 on ButcherShirt and becomes 1.1 on Shirt; alpha is left alone.
      Vector4 c = color;
      c.r *= covered.gain;
      c.g *= covered.gain;
      c.b *= covered.gain;
      all.emplace_back(covered.material, c);
    }
  }
  GameObject* go = GameObject::Create("Skin" + std::string(game::ItemIdName(id)), &holder.transform());
  auto* skin = go->AddComponent<game::SkinObject>(id);
  skin->_attachTo = "Body";
  skin->_tints = std::move(all);
  if (head.modelled) skin->_hide = hides;
  return Pieces{*go, Fit{head}};
}

void Clown(GameObject& holder, const ButcherHead& head) {
  const Pieces piece =
      Skin(holder, head, ItemId::EvilClown, {{"ButcherSkin", {0.92f, 0.9f, 0.88f, 1.0f}}, {"ButcherShirt", {0.42f, 0.1f, 0.48f, 1.0f}}},
           kUnderHat);
  // At 1.07 - 0.04 = 1.03 the nose is below the eyes, so the chin's scale places it; the wig and
  // hat, above them, follow the crown's.
  piece("ClownNose", engine::Mesh::Sphere(0.045f), Paint("ClownRed", {0.85f, 0.05f, 0.05f, 1.0f}, 0.4f), {0.0f, kHead - 0.04f, 0.2f});
  const auto wig = Paint("ClownWig", {0.95f, 0.45f, 0.05f, 1.0f});
  piece("ClownWigL", engine::Mesh::Sphere(0.1f), wig, {-0.16f, kHead + 0.06f, -0.02f});
  piece("ClownWigR", engine::Mesh::Sphere(0.1f), wig, {0.16f, kHead + 0.06f, -0.02f});
  piece("ClownHat", engine::Mesh::Cylinder(0.06f, 0.12f), Paint("ClownHat", {0.1f, 0.6f, 0.2f, 1.0f}), {0.05f, kCrown + 0.05f, 0.0f}, {0, 0, 15});
}

void Pumpkin(GameObject& holder, const ButcherHead& head) {
  const Pieces piece = Skin(holder, head, ItemId::JackOLantern, {{"ButcherShirt", {0.3f, 0.17f, 0.08f, 1.0f}}}, kUnderMask);
  piece("PumpkinHead", engine::Mesh::Sphere(0.25f), Paint("Pumpkin", {0.9f, 0.42f, 0.05f, 1.0f}), {0.0f, kHead + 0.02f, 0.02f}, {},
        {1.12f, 0.9f, 1.0f});
  piece("PumpkinStem", engine::Mesh::Cylinder(0.03f, 0.1f), Paint("Stem", {0.2f, 0.35f, 0.1f, 1.0f}), {0.0f, kCrown + 0.03f, 0.02f});
  const auto candle = Paint("CandleGlow", {1.0f, 0.8f, 0.2f, 1.0f}, 3.0f);
  piece("PumpkinEyeL", engine::Mesh::Box({0.07f, 0.05f, 0.02f}), candle, {-0.08f, kHead + 0.06f, 0.24f});
  piece("PumpkinEyeR", engine::Mesh::Box({0.07f, 0.05f, 0.02f}), candle, {0.08f, kHead + 0.06f, 0.24f});
  piece("PumpkinMouth", engine::Mesh::Box({0.2f, 0.04f, 0.02f}), candle, {0.0f, kHead - 0.07f, 0.24f});
}

void PlagueDoctor(GameObject& holder, const ButcherHead& head) {
  const Vector4 black{0.07f, 0.07f, 0.08f, 1.0f};
  const Pieces piece = Skin(holder, head, ItemId::PlagueDoctor,
                            {{"ButcherShirt", black}, {"ButcherApron", {0.12f, 0.1f, 0.09f, 1.0f}}, {"ButcherSkin", {0.8f, 0.76f, 0.7f, 1.0f}}},
                            kUnderHat);
  const auto felt = Paint("DoctorFelt", black);
  piece("DoctorBrim", engine::Mesh::Cylinder(0.3f, 0.02f), felt, {0.0f, kCrown - 0.01f, 0.0f});
  piece("DoctorCrown", engine::Mesh::Cylinder(0.15f, 0.18f), felt, {0.0f, kCrown + 0.09f, 0.0f});
  piece("DoctorBeak", engine::Mesh::Capsule(0.045f, 0.34f), Paint("Bone", {0.86f, 0.82f, 0.72f, 1.0f}), {0.0f, kHead - 0.04f, 0.27f},
        {80, 0, 0});
}

void Santa(GameObject& holder, const ButcherHead& head) {
  const auto white = Paint("SantaWhite", {0.93f, 0.93f, 0.9f, 1.0f});
  const Pieces piece = Skin(holder, head, ItemId::EvilSanta,
                            {{"ButcherShirt", {0.55f, 0.05f, 0.05f, 1.0f}}, {"ButcherApron", {0.85f, 0.84f, 0.8f, 1.0f}}}, kUnderHat);
  piece("SantaHat", engine::Mesh::Cylinder(0.14f, 0.18f), Paint("SantaRed", {0.6f, 0.04f, 0.04f, 1.0f}), {0.0f, kCrown + 0.04f, -0.02f},
        {-12, 0, 0});
  piece("SantaBrim", engine::Mesh::Cylinder(0.17f, 0.05f), white, {0.0f, kCrown - 0.04f, 0.0f});
  piece("SantaPompom", engine::Mesh::Sphere(0.05f), white, {0.0f, kCrown + 0.15f, -0.06f});
  // Deep enough to cover the mouth of a face that stands out more than the figure's.
  piece("SantaBeard", engine::Mesh::Sphere(0.13f), white, {0.0f, kHead - 0.15f, 0.15f}, {}, {1.0f, 1.0f, 0.8f});
}

void Krampus(GameObject& holder, const ButcherHead& head) {
  const Pieces piece = Skin(holder, head, ItemId::Krampus,
                            {{"ButcherSkin", {0.28f, 0.13f, 0.1f, 1.0f}}, {"ButcherShirt", {0.17f, 0.11f, 0.07f, 1.0f}}}, kUnderHat);
  const auto horn = Paint("Horn", {0.12f, 0.1f, 0.08f, 1.0f});
  // The horns mirror each other: x and the roll about Z change sign together, so a change to one
  // belongs in both.
  piece("HornL", engine::Mesh::Capsule(0.035f, 0.36f), horn, {-0.11f, kCrown + 0.08f, -0.03f}, {-20, 0, 28});
  piece("HornR", engine::Mesh::Capsule(0.035f, 0.36f), horn, {0.11f, kCrown + 0.08f, -0.03f}, {-20, 0, -28});
  // Centred at 0.87 and 0.16 long, it reaches from 0.95 down to 0.79, past the chin at 0.89.
  piece("KrampusTongue", engine::Mesh::Box({0.05f, 0.16f, 0.02f}), Paint("Tongue", {0.7f, 0.1f, 0.15f, 1.0f}), {0.0f, kHead - 0.2f, 0.17f});
}

void Scrooge(GameObject& holder, const ButcherHead& head) {
  const Pieces piece = Skin(holder, head, ItemId::Scrooge,
                            {{"ButcherShirt", {0.3f, 0.3f, 0.32f, 1.0f}}, {"ButcherApron", {0.2f, 0.2f, 0.22f, 1.0f}}}, kUnderHat);
  const auto silk = Paint("TopHat", {0.05f, 0.05f, 0.06f, 1.0f});
  piece("TopHatBrim", engine::Mesh::Cylinder(0.2f, 0.02f), silk, {0.0f, kCrown - 0.01f, 0.0f});
  piece("TopHatCrown", engine::Mesh::Cylinder(0.12f, 0.28f), silk, {0.0f, kCrown + 0.14f, 0.0f});
  piece("Spectacles", engine::Mesh::Box({0.18f, 0.03f, 0.01f}), Paint("Brass", {0.7f, 0.55f, 0.2f, 1.0f}), {0.0f, kHead + 0.02f, 0.17f});
}

}  // namespace

// The templates go under `butcher`, the controller on `model`. A new skin needs its own function
// and a call here, before the controller's list is filled.
void DressButcher(GameObject& butcher, GameObject& model, const ButcherHead& head) {
  GameObject* holder = GameObject::Create("Skins", &butcher.transform());
  holder->SetActive(false);
  // The plain butcher is a template too, with no tints, pieces or hidden parts, so he can be
  // chosen like the rest.
  Skin(*holder, head, ItemId::Main, {});
  Clown(*holder, head);
  Pumpkin(*holder, head);
  PlagueDoctor(*holder, head);
  Santa(*holder, head);
  Krampus(*holder, head);
  Scrooge(*holder, head);
  // The controller dresses him when it wakes: it must know the skins by then, whether or not the
  // Butcher is being built as part of a scene.
  engine::Engine& engine = engine::Engine::Current();
  engine.BeginDeferredAwake();
  auto* controller = model.AddComponent<game::SkinController>();
  // Collected from the holder's children, so a skin added above gets into the list by itself; a
  // child without a SkinObject is skipped.
  for (engine::Transform* t : holder->transform().children())
    if (auto* skin = t->gameObject().GetComponent<game::SkinObject>()) controller->_skins.emplace_back(skin);
  engine.EndDeferredAwake();
}

}  // namespace content
