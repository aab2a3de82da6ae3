// Kinds for the pieces a house is built of: solid boxes, floors, walls with openings, ramps,
// furniture blocks and doorways. Each piece is solid (a box collider), counts for navigation
// (floor, or an obstacle) and is drawn with its material.
#include <cmath>

#include "content/Builders.h"
#include "content/Rooms.h"
#include "content/SwingDoor.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "content/level/kinds/MaterialSwap.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelLoader.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"

namespace content::level {

// The array's length is written out, so a further surface needs the 5 raised as well. Too small a
// number does not compile, while too large a one leaves an entry with an empty name at the end.
template <>
struct EnumNames<SolidKind> {
  static constexpr std::array<std::pair<std::string_view, SolidKind>, 5> values{{
      {"Floor", SolidKind::Floor},
      {"Wall", SolidKind::Wall},
      {"Ramp", SolidKind::Ramp},
      {"Furniture", SolidKind::Furniture},
      {"Obstacle", SolidKind::Obstacle},
  }};
};

template <>
struct RecordFields<WallOpening> {
  // The lambda runs once, on the first call, and each later call returns the same object, so
  // callers may keep the reference. BuildWall sorts openings by offset itself, so a level may list
  // them in any order.
  static const Record<WallOpening>& Get() {
    static const Record<WallOpening> r = [] {
      Record<WallOpening> out;
      out.Add("offset", &WallOpening::offset, "metres from the wall's start to the opening's near side", true);
      out.Add("width", &WallOpening::width, "metres");
      out.Add("height", &WallOpening::height, "metres above the wall's base; a lintel fills the rest");
      return out;
    }();
    return r;
  }
};

// Here height counts from the sill, while a WallOpening's height counts from the wall's base. A
// window with sill 0.9 and height 1.2 therefore ends 2.1 above the floor.
template <>
struct RecordFields<RoomOpening> {
  static const Record<RoomOpening>& Get() {
    static const Record<RoomOpening> r = [] {
      Record<RoomOpening> out;
      out.Add("wall", &RoomOpening::wall, "the edge it is in: from corner N of the outline to the next", true);
      out.Add("offset", &RoomOpening::offset, "metres from the edge's first corner to the opening", true);
      out.Add("width", &RoomOpening::width, "metres");
      out.Add("height", &RoomOpening::height, "metres, above the sill");
      out.Add("sill", &RoomOpening::sill, "metres above the floor; 0 for a doorway");
      out.Add("frame", &RoomOpening::frame, "a wooden frame around it");
      return out;
    }();
    return r;
  }
};

template <>
struct RecordFields<RoomStairs> {
  static const Record<RoomStairs>& Get() {
    static const Record<RoomStairs> r = [] {
      Record<RoomStairs> out;
      out.Add("at", &RoomStairs::at, "[x, z] of the middle of the first step's front", true);
      out.Add("yaw", &RoomStairs::yaw, "the way up, degrees (0 = +z)");
      out.Add("width", &RoomStairs::width, "metres");
      out.Add("run", &RoomStairs::run, "metres, level", true);
      out.Add("rise", &RoomStairs::rise, "metres, up", true);
      out.Add("steps", &RoomStairs::steps);
      out.Add("from", &RoomStairs::from, "metres above the floor where the flight starts (a landing); a flight "
              "standing above the floor is drawn as a stepped slab, open below");
      return out;
    }();
    return r;
  }
};

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The size is the full extent of the box along each axis, not half of it, and center moves the box
// away from the object's origin.
struct SolidSpec {
  SolidKind surface = SolidKind::Obstacle;
  Vector3 size{1.0f};
  Vector3 center{0.0f};
  engine::SharedMaterial material;
};

// The second component of size is the extent along z, since a Vector2 has no z. Build hands it to
// MakeSolid as the box's third dimension.
struct FloorSpec {
  Vector2 size{1.0f, 1.0f};
  float thickness = 0.2f;
  engine::SharedMaterial material;
};

// There is no length field: BuildWall derives both length and direction from "to", whose y
// component is the local z. The default of (1, 0) is a wall one metre long along +x.
struct WallSpec {
  Vector2 to{1.0f, 0.0f};
  float height = 2.4f;
  float thickness = 0.2f;
  std::vector<WallOpening> openings;
  engine::SharedMaterial material;
};

// The run is the level distance, not the length of the slope. BuildRamp works out the slab's
// length from run and rise together.
struct RampSpec {
  float width = 1.0f;
  float run = 1.0f;
  float rise = 1.0f;
  float thickness = 0.2f;
  engine::SharedMaterial material;
};

struct FurnitureSpec {
  Vector3 size{1.0f};
  SolidKind surface = SolidKind::Furniture;
  engine::SharedMaterial material;
  bool visible = true;
};

struct SwingSpec {
  float openDegrees = 100.0f;
  float seconds = 0.8f;
  std::shared_ptr<const engine::AudioClip> openSound;
  std::shared_ptr<const engine::AudioClip> closeSound;
};

// The width is that of the whole opening, shared between the leaves. Some members count only
// beside another: replace is read only when there is a model, and jammed and lock only when there
// is a swing.
struct DoorSpec {
  float width = 1.0f;
  float height = 2.2f;
  float reach = 0.6f;
  engine::SharedMaterial material;
  int leaves = 1;
  std::optional<AssetFile> model;
  std::vector<MaterialSwap> replace;
  std::optional<SwingSpec> swing;
  bool jammed = false;
  engine::Ref<game::InvolveLock> lock;
};

// Position and rotation are set as local values under the parent, so the builders below can
// calculate in their object's own frame and the pieces follow wherever that object is placed.
GameObject* Child(GameObject& parent, const std::string& name, const Vector3& at,
                  const engine::Quaternion& rotation = engine::Quat::identity) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalRotation(rotation);
  return go;
}

// Walks along the wall from 0 to its length with a cursor, making a full-height piece up to each
// opening, a lintel above it, and one last piece to the end. Every piece is turned by the same
// yaw, so a "to" of (0, 1) gives -90 degrees and points the pieces' +x at +z.
void BuildWall(GameObject& wall, const WallSpec& s) {
  const float length = std::hypot(s.to.x, s.to.y);
  // The segments' +x runs along the wall.
  const auto along = engine::Quat::Euler(0.0f, std::atan2(-s.to.y, s.to.x) * engine::Mathf::Rad2Deg, 0.0f);
  // The spec is const, so a copy is sorted. The cursor only moves forward properly when the
  // openings come in order of their offset.
  std::vector<WallOpening> sorted = s.openings;
  std::sort(sorted.begin(), sorted.end(), [](const WallOpening& a, const WallOpening& b) { return a.offset < b.offset; });
  const std::string& name = wall.name();
  auto segment = [&](const std::string& part, float from, float to, float bottom, float top) {
    // Pieces of a millimetre or less are dropped, as are negative ones. This covers an opening at
    // the wall's very start or end, two that touch, and one as high as the wall, which needs no
    // lintel. The number is still used up: with an opening at offset 0 there is no Part0 and the
    // next piece is Part1.
    if (to - from <= 1e-3f || top - bottom <= 1e-3f) return;
    // Distances from and to are measured along the wall, so the middle must be turned into the
    // object's frame before it can serve as a local position. The height is unaffected, as the
    // turn is about y.
    const Vector3 middle = along * Vector3((from + to) * 0.5f, (bottom + top) * 0.5f, 0.0f);
    MakeSolid(*Child(wall, part, middle, along), SolidKind::Wall, engine::Vec3::zero, {to - from, top - bottom, s.thickness},
              s.material);
  };
  float cursor = 0.0f;
  int n = 0;
  for (const WallOpening& o : sorted) {
    // For a wall 5 long and 2.4 high with an opening at offset 1, width 1 and height 2.1, Part0
    // covers 0 to 1, Lintel0 covers 1 to 2 between heights 2.1 and 2.4, and the closing Part1
    // covers 2 to 5.
    segment(name + "_Part" + std::to_string(n), cursor, o.offset, 0.0f, s.height);
    segment(name + "_Lintel" + std::to_string(n), o.offset, o.offset + o.width, o.height, s.height);
    cursor = o.offset + o.width;
    ++n;
  }
  // By now n equals the number of openings. Without openings this single Part0 is the whole wall.
  segment(name + "_Part" + std::to_string(n), cursor, length, 0.0f, s.height);
}

void BuildRamp(GameObject& ramp, const RampSpec& s) {
  // A run of 4 and a rise of 3 give a pitch of about 36.9 degrees and a slab 5 long, with its
  // middle at height 1.5 and 2 along z.
  const float pitch = std::atan2(s.rise, s.run) * engine::Mathf::Rad2Deg;
  // The slab's middle sits on the middle of the walking surface, tilted so that its +z climbs.
  GameObject* slab = Child(ramp, ramp.name() + "_Slope", {0.0f, s.rise * 0.5f, s.run * 0.5f}, engine::Quat::Euler(-pitch, 0.0f, 0.0f));
  // The box is lowered by half its thickness along the slab's own tilted y, so its top face, not
  // its middle, runs from the foot to the upper end.
  MakeSolid(*slab, SolidKind::Ramp, {0.0f, -s.thickness * 0.5f, 0.0f}, {s.width, s.thickness, std::hypot(s.run, s.rise)},
            s.material);
}

// A door model hung on each leaf in place of its plain box, stretched to fill the leaf.
void DressLeaves(GameObject& door, const AssetFile& file, const std::vector<MaterialSwap>& replace, float leafWidth,
                 float height, BuildContext& build) {
  const engine::SharedModel model = engine::LoadModelCached(file.path, build.AssetPath(""));
  // A model that cannot be loaded is reported against its place in the level, and the door keeps
  // its plain boxes, which are hidden only after a model has been placed.
  if (!model) {
    build.Problem(file.source, file.offset, "\"" + file.path + "\" cannot be read as a model (see the log)");
    return;
  }
  const Vector3 size = model->bounds.max - model->bounds.min;
  // Width and height are divisors in the scale below, so a model flat in either is not used. Depth
  // is not divided by and needs no test.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // These paths must match the children MakeDoorParts creates. A door with one leaf has no
  // HingeRight, so that lookup finds nothing and is passed over.
  for (const char* hinge : {"Hinge/Leaf", "HingeRight/Leaf"}) {
    engine::Transform* leaf = door.transform().Find(hinge);
    if (!leaf) continue;
    engine::GameObject* placed = engine::InstantiateModel(*model, "Model", leaf);
    // The model stands on its base, centred; the leaf's origin is its middle. Half its depth:
    // a door's model is thicker than the leaf that collides.
    placed->transform().SetLocalPosition({0.0f, -height * 0.5f, 0.0f});
    // A model 1.0 wide and 2.0 high on a leaf 0.8 by 2.2 is scaled by 0.8 and 1.1, so its
    // proportions may change.
    placed->transform().SetLocalScale({leafWidth / size.x, height / size.y, 0.5f});
    // Materials are matched by name on every renderer of the placed model. The name is read again
    // for each swap, so the order of the list matters: A to B followed by B to C ends with C.
    placed->Visit([&](engine::GameObject& part) {
      for (auto* r : part.GetComponents<engine::MeshRenderer>())
        for (const MaterialSwap& swap : replace)
          if (r->sharedMaterial() && r->sharedMaterial()->name() == swap.from) r->SetSharedMaterial(swap.to);
      return true;
    });
    // Only the drawing of the plain box is switched off. The leaf itself stays, so the door
    // collides as before.
    if (auto* box = leaf->gameObject().GetComponent<engine::MeshRenderer>()) box->SetEnabled(false);
  }
}

}  // namespace

// This stands outside the unnamed namespace because a specialization must be declared in a
// namespace enclosing its template. It must also come before the Doorway kind below, which has a
// SwingSpec field.
template <>
struct RecordFields<SwingSpec> {
  static const Record<SwingSpec>& Get() {
    static const Record<SwingSpec> r = [] {
      Record<SwingSpec> out;
      out.Add("openDegrees", &SwingSpec::openDegrees, "how far the hinge turns (positive: toward the door's -z side)");
      out.Add("seconds", &SwingSpec::seconds, "how long one swing takes");
      out.Add("openSound", &SwingSpec::openSound);
      out.Add("closeSound", &SwingSpec::closeSound);
      return out;
    }();
    return r;
  }
};

namespace kinds {

// Each kind ties names in a level to members of a spec, then builds the object from the filled
// spec. The quoted names are what levels are written with, so changing one affects existing
// levels, though the compiler will not notice.
void RegisterBuildingKinds(KindRegistry& kinds) {
  kinds.Figure<SolidSpec>("Solid", "A solid box: floor, wall, ramp, furniture or obstacle for navigation.")
      .Field("surface", &SolidSpec::surface, "what navigation makes of it; floor and ramp are walked on")
      .Required("size", &SolidSpec::size, "metres")
      .Field("center", &SolidSpec::center, "local, metres")
      .Field("material", &SolidSpec::material)
      .Build([](GameObject& go, const SolidSpec& s, BuildContext&) { MakeSolid(go, s.surface, s.center, s.size, s.material); });

  kinds.Figure<FloorSpec>("Floor", "A floor slab whose top is at the object, centred on it.")
      .Required("size", &FloorSpec::size, "[x, z], metres")
      .Field("thickness", &FloorSpec::thickness, "metres, below the top")
      .Field("material", &FloorSpec::material)
      .Build([](GameObject& go, const FloorSpec& s, BuildContext&) {
        // The centre is half the thickness below the object, so the top lies at height 0. With a
        // thickness of 0.2 the slab spans -0.2 to 0.
        MakeSolid(go, SolidKind::Floor, {0.0f, -s.thickness * 0.5f, 0.0f}, {s.size.x, s.thickness, s.size.y}, s.material);
      });

  // The names of the pieces depend on the object's name and the number of openings, so the
  // children are declared with a wildcard instead of a fixed list.
  kinds.Figure<WallSpec>("Wall",
                         "A straight wall from the object to \"to\", standing on it, split around its openings into "
                         "children NAME_Part0.., NAME_Lintel0..")
      .Required("to", &WallSpec::to, "[x, z] of the wall's end, local, metres")
      .Field("height", &WallSpec::height, "metres")
      .Field("thickness", &WallSpec::thickness, "metres")
      .Field("openings", &WallSpec::openings, "doorways and windows along it")
      .Field("material", &WallSpec::material)
      .Children({"*"})
      .Build([](GameObject& go, const WallSpec& s, BuildContext&) { BuildWall(go, s); });

  kinds.Figure<RampSpec>("Ramp", "A walkable slab rising \"rise\" over \"run\" toward the object's +z from its foot (the object).")
      .Required("width", &RampSpec::width, "metres")
      .Required("run", &RampSpec::run, "metres")
      .Required("rise", &RampSpec::rise, "metres")
      .Field("thickness", &RampSpec::thickness, "metres")
      .Field("material", &RampSpec::material)
      .Children({"*"})
      .Build([](GameObject& go, const RampSpec& s, BuildContext&) { BuildRamp(go, s); });

  kinds.Figure<FurnitureSpec>("Furniture", "A solid block standing on the object: its collision box and navigation obstacle.")
      .Required("size", &FurnitureSpec::size, "metres")
      .Field("surface", &FurnitureSpec::surface, "Furniture or Obstacle")
      .Field("material", &FurnitureSpec::material)
      .Field("visible", &FurnitureSpec::visible, "false: only the box that collides, where a Model shows the piece")
      .Build([](GameObject& go, const FurnitureSpec& s, BuildContext&) {
        // Raising the centre by half the height puts the block's bottom at the object: a height of
        // 0.9 gives a centre at 0.45. This call must come before the renderer is looked up and
        // switched off.
        MakeSolid(go, s.surface, {0.0f, s.size.y * 0.5f, 0.0f}, s.size, s.material);
        if (!s.visible)
          if (auto* box = go.GetComponent<engine::MeshRenderer>()) box->SetEnabled(false);
      });

  // Some field names differ from their members in a way that is easily mixed up. "ceiling" is the
  // material and "hasCeiling" sets the member called ceiling; likewise "skirting" is the material
  // and "skirtingHeight" sets the member called skirting.
  kinds.Figure<RoomSpec>("Room",
                         "A room from its floor outline: floor, ceiling, walls with openings, skirting, door and "
                         "window frames and stairs, with colliders and navigation; uvs in metres. The object is "
                         "the floor's top. Children: Floor (Floor/Underside), Ceiling, Walls (their room sides; "
                         "Walls/Outside draws the rest, Walls/Wall<edge>_<n> are the solid pieces, "
                         "Walls/Threshold<edge>_<n> the floor through each doorway), "
                         "Thresholds, Skirting, Frames, Stairs (Stairs/Flight<n> are the slopes walked on).")
      .Required("outline", &RoomSpec::outline, "corners [x, z] in order, local; walls stand outside it")
      .Field("height", &RoomSpec::height, "metres, floor to ceiling")
      .Field("wallThickness", &RoomSpec::wallThickness, "metres")
      .Field("floorThickness", &RoomSpec::floorThickness, "metres, below the top")
      .Field("open", &RoomSpec::open, "edges without a wall: open to a neighbour, or built by it")
      .Field("openings", &RoomSpec::openings, "doorways and windows")
      .Field("stairs", &RoomSpec::stairs, "flights of steps inside the room")
      .Field("hasCeiling", &RoomSpec::ceiling, "false for a room open upwards (a stairwell)")
      .Field("underside", &RoomSpec::underside, "false: the floor's bottom is not drawn (a ceiling below hides it)")
      .Field("skirtingHeight", &RoomSpec::skirting, "metres; 0 for none")
      .Field("floor", &RoomSpec::floor, "material")
      .Field("wall", &RoomSpec::wall, "material")
      .Field("ceiling", &RoomSpec::ceilingMaterial, "material")
      .Field("skirting", &RoomSpec::skirtingMaterial, "material")
      .Field("frame", &RoomSpec::frameMaterial, "material of door and window frames")
      .Field("stairsMaterial", &RoomSpec::stairsMaterial, "material of the steps")
      .Children({"Floor", "Ceiling", "Walls", "Skirting", "Frames", "Stairs", "*"})
      .Check([](const RoomSpec& r) {
        std::vector<FieldProblem> out;
        for (auto& [field, message] : CheckRoom(r)) out.push_back({field, message});
        return out;
      })
      .Build([](GameObject& go, const RoomSpec& r, BuildContext&) { BuildRoom(go, r); });

  kinds.Figure<DoorSpec>("Doorway",
                         "A hinged leaf filling a wall opening, the object standing in the opening's middle on its "
                         "floor: Hinge → Leaf, and a NavDoorway reaching \"reach\" either side.")
      .Required("width", &DoorSpec::width, "metres")
      .Field("height", &DoorSpec::height, "metres")
      .Field("reach", &DoorSpec::reach, "metres either side of the wall that the doorway's floor covers")
      .Field("material", &DoorSpec::material, "of the leaf")
      .Field("leaves", &DoorSpec::leaves, "1, or 2 meeting in the middle (children HingeRight, HingeRight/Leaf)")
      .Field("model", &DoorSpec::model, "a .glb door drawn on each leaf, stretched to its width and height")
      .Field("replace", &DoorSpec::replace, "single materials of the model drawn with materials of the level")
      .Field("swing", &DoorSpec::swing, "makes it a working door (InvolveDoor) that swings open and shut")
      .Field("jammed", &DoorSpec::jammed, "a working door that nobody can move when the level starts")
      .Field("lock", &DoorSpec::lock, "a Lock hanging on the working door: it falls off when the door first opens")
      .Children({"Hinge", "Hinge/Leaf", "HingeRight", "HingeRight/Leaf", "NavDoorway"})
      .Check([](const DoorSpec& s) {
        std::vector<FieldProblem> out;
        // Only the ending is tested here, and it is case-sensitive, so ".GLB" is reported too.
        // Whether the file can be read is found out later, in DressLeaves.
        if (s.model && std::filesystem::path(s.model->path).extension() != ".glb")
          out.push_back({"model", "a model is a .glb file"});
        if (!s.swing && s.jammed) out.push_back({"jammed", "only a working door (\"swing\") can be jammed"});
        // Build divides the width by this number, so 0 must not get that far.
        if (s.leaves != 1 && s.leaves != 2) out.push_back({"leaves", "a door has 1 or 2 leaves"});
        return out;
      })
      .Build([](GameObject& go, const DoorSpec& s, BuildContext& build) {
        // The parts must exist first: DressLeaves looks the leaves up by name, and the swing is
        // fitted to the finished door. For two leaves and a width of 1.6, each model is stretched
        // to 0.8.
        MakeDoorParts(go, s.width, s.height, s.reach, s.material, s.leaves);
        if (s.model) DressLeaves(go, *s.model, s.replace, s.width / static_cast<float>(s.leaves), s.height, build);
        if (s.swing) {
          SwingDoorOptions options;
          options.openDegrees = s.swing->openDegrees;
          options.seconds = s.swing->seconds;
          options.openSound = s.swing->openSound;
          options.closeSound = s.swing->closeSound;
          // The lock and the jam are set on the InvolveDoor returned here, so neither takes effect
          // on a doorway without a swing.
          game::InvolveDoor* door = FitSwingDoor(&go, options);
          if (s.lock) door->SetLock(s.lock.get());
          if (s.jammed) door->Jam();
        }
      });
}

}  // namespace kinds

}  // namespace content::level
