// Kinds for the engine's own components: lights, colliders, meshes, sounds, navigation.
#include "content/PropControllers.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "content/level/kinds/MaterialSwap.h"
#include "content/level/kinds/MeshShape.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelLoader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/VisibilityRoom.h"
#include "engine/nav/NavDoorway.h"
#include "engine/nav/NavMeshStatic.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace content::level {

// The names a level file may use for a light's type, next to the value each stands for. The type
// field of the Light kind below is of this enum, so a light type left out of the table has no name
// to be written by.
template <>
struct EnumNames<engine::LightType> {
  // The 3 has to match the number of entries. Too small a count does not compile, while too large
  // a one pads the table with an empty name paired with the enum's zero value.
  static constexpr std::array<std::pair<std::string_view, engine::LightType>, 3> values{{
      {"Point", engine::LightType::Point},
      {"Spot", engine::LightType::Spot},
      {"Directional", engine::LightType::Directional},
  }};
};

// Navigation areas by name.
enum class NavAreaName { Walkable, NotWalkable, Door };
// Level files name an area through this local enum, and AreaOf turns it into the engine's number.
// A new area therefore needs three edits: the enumerator, an entry here with the array size
// raised, and a case in AreaOf.
template <>
struct EnumNames<NavAreaName> {
  static constexpr std::array<std::pair<std::string_view, NavAreaName>, 3> values{{
      {"Walkable", NavAreaName::Walkable},
      {"NotWalkable", NavAreaName::NotWalkable},
      {"Door", NavAreaName::Door},
  }};
};

// The names accepted by the Animator kind's "controller" argument. The chosen value goes to
// ControllerOf, so a controller added here must be one that function can supply.
template <>
struct EnumNames<PropController> {
  static constexpr std::array<std::pair<std::string_view, PropController>, 2> values{{
      {"LockerDoor", PropController::LockerDoor},
      {"BedLift", PropController::BedLift},
  }};
};

namespace {

// Maps each named area to the integer the navigation code takes. The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a name added without a case.
int AreaOf(NavAreaName name) {
  switch (name) {
    case NavAreaName::Walkable: return engine::NavArea::Walkable;
    case NavAreaName::NotWalkable: return engine::NavArea::NotWalkable;
    case NavAreaName::Door: return engine::NavArea::Door;
  }
  // Reached only by a value outside the cases above; such an area counts as walkable floor.
  return engine::NavArea::Walkable;
}


// What a level says about one model. The Model kind fills it in, its Check looks at the file name,
// and its Build reads the rest. When both are given, "material" wins over "replace"; with neither,
// the parts keep the materials they were loaded with.
struct ModelSpec {
  AssetFile file;
  engine::SharedMaterial material;
  std::vector<MaterialSwap> replace;
  bool castShadows = true;
};

// A local box for NavMeshStatic and NavDoorway.
struct LocalBox {
  // Both members reach the engine together, so a box written with a size alone is centred on the
  // object's origin: size [2, 0.1, 3] spans x from -1 to 1 and z from -1.5 to 1.5.
  engine::Vector3 center{0.0f};
  engine::Vector3 size{1.0f};
};

}  // namespace

template <>
struct RecordFields<LocalBox> {
  static const Record<LocalBox>& Get() {
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference. The lambda lets the fields be added to a mutable record before it becomes const.
    static const Record<LocalBox> r = [] {
      Record<LocalBox> out;
      out.Add("center", &LocalBox::center, "local, metres");
      out.Add("size", &LocalBox::size, "metres", true);
      return out;
    }();
    return r;
  }
};

namespace kinds {

// Adds the kinds to the registry, called through the kAll table. A Field writes straight to a
// public member, and a Setter is used where the value must pass through a method or be converted
// first. Model alone is a Figure: it is read into a spec of its own and then builds several
// objects rather than one component.
void RegisterEngineKinds(KindRegistry& kinds) {
  using engine::Vector3;

  kinds.Component<engine::Light>("Light", "A light at the object, shining along its forward (+z) when it has a direction.")
      .Field("type", &engine::Light::type)
      .Field("color", &engine::Light::color, "linear RGB")
      .Field("intensity", &engine::Light::intensity)
      .Field("range", &engine::Light::range, "metres; no light beyond it")
      .Field("spotAngle", &engine::Light::spotAngle, "full cone angle, degrees")
      .Field("spotSoftness", &engine::Light::spotSoftness, "fraction of the cone over which the beam fades, 0..1")
      .Field("flicker", &engine::Light::flicker, "0 steady … 1 a bulb that falters deeply")
      .Field("flickerSpeed", &engine::Light::flickerSpeed, "about how many changes a second while it falters");

  // Size, centre and trigger go through the collider's setters instead of member pointers, so the
  // collider's own code handles each value. The sphere and capsule below follow the same pattern.
  kinds.Component<engine::BoxCollider>("BoxCollider", "A solid box, or a trigger volume.")
      .Setter<Vector3>("size", [](engine::BoxCollider& c, Vector3&& v) { c.SetSize(v); }, "metres, local axes", true)
      .Setter<Vector3>("center", [](engine::BoxCollider& c, Vector3&& v) { c.SetCenter(v); }, "local, metres")
      .Setter<bool>("trigger", [](engine::BoxCollider& c, bool&& v) { c.SetIsTrigger(v); }, "a volume to walk into");

  kinds.Component<engine::SphereCollider>("SphereCollider", "A solid sphere, or a trigger volume.")
      .Setter<float>("radius", [](engine::SphereCollider& c, float&& v) { c.SetRadius(v); }, "metres", true)
      .Setter<Vector3>("center", [](engine::SphereCollider& c, Vector3&& v) { c.SetCenter(v); }, "local, metres")
      .Setter<bool>("trigger", [](engine::SphereCollider& c, bool&& v) { c.SetIsTrigger(v); });

  kinds.Component<engine::CapsuleCollider>("CapsuleCollider", "A solid upright capsule, or a trigger volume.")
      .Setter<float>("radius", [](engine::CapsuleCollider& c, float&& v) { c.SetRadius(v); }, "metres")
      .Setter<float>("height", [](engine::CapsuleCollider& c, float&& v) { c.SetHeight(v); }, "metres, in all")
      .Setter<Vector3>("center", [](engine::CapsuleCollider& c, Vector3&& v) { c.SetCenter(v); }, "local, metres")
      .Setter<bool>("trigger", [](engine::CapsuleCollider& c, bool&& v) { c.SetIsTrigger(v); });

  // The mesh is generated by MakeMesh while the level is being read, with its segment and ring
  // counts already clamped there. "material" and "color" both end in SetSharedMaterial, so if a
  // level gives both, the one applied last stays.
  kinds.Component<engine::MeshRenderer>("MeshRenderer", "A shape made in code, drawn with a material (or a plain colour).")
      .Setter<MeshShape>("mesh", [](engine::MeshRenderer& r, MeshShape&& s) { r.SetMesh(MakeMesh(s)); }, "", true)
      .Setter<engine::SharedMaterial>(
          "material", [](engine::MeshRenderer& r, engine::SharedMaterial&& m) { r.SetSharedMaterial(std::move(m)); },
          "a material of the level")
      .Setter<engine::Vector4>(
          "color",
          [](engine::MeshRenderer& r, engine::Vector4&& c) {
            // The paint is named after its object, so an object called "Shelf" gets a material
            // called "ShelfPaint". Renaming the object in the level renames the material too.
            r.SetSharedMaterial(engine::Material::Create(r.gameObject().name() + "Paint", c));
          },
          "a plain material of its own, instead of \"material\"")
      .Field("castShadows", &engine::MeshRenderer::castShadows);

  // Check tests the file name, then Build loads the model, places it under the object and repaints
  // its parts. The name "Model" passed to InstantiateModel must stay the same as the one in the
  // Children list, since both speak of the same child.
  kinds.Figure<ModelSpec>("Model",
                          "A model from a glTF binary file under assets/, placed as the object's child \"Model\" "
                          "(drawn only: give its collision as boxes).")
      .Required("file", &ModelSpec::file, "a .glb file under assets/ (models/bed_iron.glb)")
      .Field("material", &ModelSpec::material, "a material of the level for every part, instead of the model's own")
      .Field("replace", &ModelSpec::replace, "single materials of the model drawn with materials of the level")
      .Field("castShadows", &ModelSpec::castShadows)
      .Children({"Model", "*"})
      .Check([](const ModelSpec& s) {
        // Only the name is tested here; whether the file can be read shows in Build. The
        // comparison is case-sensitive: "models/bed_iron.glb" passes, while "bed_iron.GLB" and
        // "bed_iron.gltf" are each reported against the "file" field.
        std::vector<FieldProblem> out;
        if (std::filesystem::path(s.file.path).extension() != ".glb") out.push_back({"file", "a model is a .glb file"});
        return out;
      })
      .Build([](engine::GameObject& go, const ModelSpec& s, BuildContext& build) {
        const engine::SharedModel model = engine::LoadModelCached(s.file.path, build.AssetPath(""));
        // An unreadable model is reported at the place in the level where its file was written,
        // and the object is left without its "Model" child. The return has to come before the
        // dereference below.
        if (!model) {
          build.Problem(s.file.source, s.file.offset, "\"" + s.file.path + "\" cannot be read as a model (see the log)");
          return;
        }
        engine::GameObject* placed = engine::InstantiateModel(*model, "Model", &go.transform());
        // Picks the material for one part: the level's single "material" if given, else the first
        // swap whose "from" equals the part's material name, else the part's own. With a swap from
        // "white-door" to DoorWood, a "white-door" part turns to DoorWood and a "glass" part stays
        // as it is. Of two swaps with the same "from", the earlier one counts.
        const auto paint = [&](const engine::SharedMaterial& own) {
          if (s.material) return s.material;
          // A renderer may have no material and so no name to compare; the null test must come
          // before name(). Such a part matches no swap and keeps its null material.
          for (const MaterialSwap& swap : s.replace)
            if (own && own->name() == swap.from) return swap.to;
          return own;
        };
        // Goes through the placed objects and treats plain and skinned renderers alike, so that
        // animated models are repainted as well as still ones.
        placed->Visit([&](engine::GameObject& part) {
          for (auto* r : part.GetComponents<engine::MeshRenderer>()) {
            // The renderer's current material is read before it is replaced, because its name
            // decides the swap. castShadows is overwritten as well, with true when the level does
            // not mention it.
            r->SetSharedMaterial(paint(r->sharedMaterial()));
            r->castShadows = s.castShadows;
          }
          for (auto* r : part.GetComponents<engine::SkinnedMeshRenderer>()) {
            r->SetSharedMaterial(paint(r->sharedMaterial()));
            r->castShadows = s.castShadows;
          }
          return true;
        });
      });

  kinds.Component<engine::AudioSource>("AudioSource", "A sound source at the object.")
      .Setter<std::shared_ptr<const engine::AudioClip>>(
          "clip", [](engine::AudioSource& s, std::shared_ptr<const engine::AudioClip>&& c) { s.SetClip(std::move(c)); })
      .Field("volume", &engine::AudioSource::volume)
      .Field("pitch", &engine::AudioSource::pitch)
      .Field("loop", &engine::AudioSource::loop)
      .Field("playOnAwake", &engine::AudioSource::playOnAwake)
      .Field("spatialBlend", &engine::AudioSource::spatialBlend, "0 flat, 1 from where it stands")
      .Field("minDistance", &engine::AudioSource::minDistance, "metres")
      .Field("maxDistance", &engine::AudioSource::maxDistance, "metres");

  // The controller is an argument rather than a field because AddComponent needs it at
  // construction. Make reads the parsed name from the arguments and hands ControllerOf's result to
  // the new Animator.
  kinds.Component<engine::Animator>("Animator", "Plays one of the animation controllers made in code for props.")
      .Arg<PropController>("controller", PropController::LockerDoor, "LockerDoor or BedLift", true)
      .Make([](engine::GameObject& go, const Args& a) {
        return go.AddComponent<engine::Animator>(ControllerOf(a.Get<PropController>("controller")));
      });

  kinds.Component<engine::VisibilityRoom>("VisibilityRoom",
                                          "A box around one room, walls included: what stands in a room the camera "
                                          "cannot see into through open portals is not drawn, and its bulbs light only it.")
      .Required("size", &engine::VisibilityRoom::size, "metres, in the object's space")
      .Field("center", &engine::VisibilityRoom::center, "local, metres");

  // A portal needs both rooms and a size, while "open" may be left to the component's default. Its
  // room references are bound directly to the component's members.
  kinds.Component<engine::VisibilityPortal>("VisibilityPortal",
                                            "A box around an opening (a doorway, a window, a stair well) joining two "
                                            "VisibilityRooms: the camera sees from one into the other through it.")
      .Required("size", &engine::VisibilityPortal::size, "metres, in the object's space, with some depth")
      .Field("center", &engine::VisibilityPortal::center, "local, metres")
      .Required("roomA", &engine::VisibilityPortal::roomA)
      .Required("roomB", &engine::VisibilityPortal::roomB)
      .Field("open", &engine::VisibilityPortal::open, "false: a shut opening hides what lies beyond");

  // Has no fields of its own: what goes into the bake is decided by the NavMeshStatic components,
  // so obstacles and floors are changed there.
  kinds.Component<engine::NavMeshSurface>("NavMeshSurface", "The scene's navigation mesh, baked from its NavMeshStatic shapes.");

  // The area name is converted by AreaOf before it reaches the component. A "box" passes centre
  // and size in one call, so leaving out the centre sets it to zero rather than keeping an earlier
  // one.
  kinds.Component<engine::NavMeshStatic>("NavMeshStatic", "The object's colliders (or a box) as floor or obstacle for the bake.")
      .Setter<NavAreaName>("area", [](engine::NavMeshStatic& s, NavAreaName&& a) { s.SetArea(AreaOf(a)); })
      .Setter<LocalBox>("box", [](engine::NavMeshStatic& s, LocalBox&& b) { s.SetBox(b.center, b.size); },
                        "in place of the colliders");

  // The volume must reach past the wall on both sides. For a wall 0.2 m thick and an agent of
  // radius 0.3 m, that is a depth of at least 0.2 + 2 × 0.3 = 0.8 m.
  kinds.Component<engine::NavDoorway>("NavDoorway", "The floor of a doorway, closed to paths while its door says so.")
      .Setter<LocalBox>("volume", [](engine::NavDoorway& d, LocalBox&& b) { d.SetVolume(b.center, b.size); },
                        "reaching across the wall and the agent's radius either side", true);
}

}  // namespace kinds

}  // namespace content::level
