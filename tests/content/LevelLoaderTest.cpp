// Level files: what a file says is what the scene holds, whatever the order of its objects, and
// every mistake an author can make is named with its place in the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/LevelScenes.h"
#include "content/level/KindRegistry.h"
#include "content/level/Level.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace content::level;
using engine::GameObject;
using engine::Vector3;

// A component that refers to others, to see references set before the scene wakes.
class Pointer : public engine::Component {
 public:
  // Keeps what target held at the moment of waking. A reference filled in later would leave this
  // null while target itself looked right.
  void Awake() override { targetAtAwake = target.get(); }
  engine::Ref<GameObject> target;
  engine::Ref<engine::Light> light;
  std::vector<engine::Transform*> route;
  GameObject* targetAtAwake = nullptr;
};

// Wakes record their order.
std::vector<std::string>& Woken() {
  // The list lives as long as the program, so a test that reads it must clear it before loading
  // its level.
  static std::vector<std::string> names;
  return names;
}
// One class serves two kinds, "Waker" and "ServiceWaker", which differ only in when they wake.
class Waker : public engine::Component {
 public:
  void Awake() override { Woken().push_back(gameObject().name()); }
};

// A figure that makes a child "Tip", and one that hangs a marker under whatever it is aimed at.
struct TipSpec {};
// The object may be one that another figure makes while building, so it can only be filled in once
// that figure is done.
struct AimSpec {
  GameObject* at = nullptr;
};

// The game's kinds and the test's own.
const KindRegistry& TestKinds() {
  // Built on first use and shared by all the tests; it is constant afterwards, so no test can
  // change the kinds for another.
  static const KindRegistry kinds = [] {
    KindRegistry r;
    // The level texts below also use Light, MeshRenderer, AudioSource and others of the game's
    // kinds, which have to be in the same registry.
    r.AddGameKinds();
    r.Component<Pointer>("Pointer", "Points at things.")
        .Field("target", &Pointer::target)
        .Field("light", &Pointer::light)
        .Field("route", &Pointer::route);
    r.Component<Waker>("Waker", "Records its wake.");
    r.Component<Waker>("ServiceWaker", "Records its wake, before the rest.").WakesFirst();
    // Children declares the name that Build then creates. The two must agree, as other objects
    // refer to the child by a path such as "Target/Tip".
    r.Figure<TipSpec>("Tipped", "Makes a child Tip.")
        .Children({"Tip"})
        .Build([](GameObject& go, const TipSpec&, BuildContext&) { GameObject::Create("Tip", &go.transform()); });
    // Build uses the pointer without a check and relies on Required to have it filled.
    r.Figure<AimSpec>("Aim", "Hangs a child Marker under what it is aimed at.")
        .Required("at", &AimSpec::at)
        .Build([](GameObject&, const AimSpec& s, BuildContext&) { GameObject::Create("Marker", &s.at->transform()); });
    return r;
  }();
  return kinds;
}

// Takes a level text through reading, building and one frame. Problems from both reading and
// building gather in `problems`, which the tests print or examine after Load returns. Files that a
// level names as its base or import must be put in place with Write before Load.
class LevelLoaderTest : public testing_support::EngineTest {
 protected:
  // Reads `text` as the file "level.json" in a folder of the test's own.
  std::shared_ptr<const LevelPlan> Read(const std::string& text) {
    // Starts from an empty list, so the first problem found belongs to this text and not to an
    // earlier read.
    problems = Problems();
    // The text is passed in directly and level.json is not written to disk; its path gives
    // problems their file name and tells where a relative base is looked for.
    return ReadLevelText((dir.path() / "level.json").string(), text, problems, LevelOptions{&TestKinds(), {}});
  }
  // Reads and builds it as the scene "Level"; false when either failed.
  bool Load(const std::string& text) {
    auto plan = Read(text);
    // A text that cannot be read ends here, before a scene is registered or loaded, with the
    // reasons left in `problems`.
    if (!plan) return false;
    bool built = false;
    // The builder refers to locals of this call, so it is good only until Load returns; each Load
    // registers a new one under the same name.
    engine::SceneManager::Register("Level", [&](engine::Scene&) { built = BuildLevel(*plan, problems); });
    engine::SceneManager::LoadScene("Level");
    Frames(1);
    return built;
  }
  void Write(const std::string& name, const std::string& text) {
    // A name such as "house/Looks.json" needs its folder first, since opening a stream does not
    // create one.
    std::filesystem::create_directories((dir.path() / name).parent_path());
    std::ofstream(dir.path() / name) << text;
  }
  static Vector3 At(const char* name) { return GameObject::Find(name)->transform().position(); }

  testing_support::TempDir dir;
  Problems problems;
};

// Objects refer to each other in both directions of the file, through a template and by path.
constexpr const char* kRoundTrip = R"({
  "materials": {"Brass": {"color": [0.5, 0.4, 0.2], "smoothness": 0.7}},
  "templates": {
    "Lamp": {
      "components": {"Light": {"range": 3}},
      "children": [{"name": "Shade", "position": [0, 0.2, 0],
                    "components": {"MeshRenderer": {"mesh": {"shape": "Cylinder"}, "material": "Brass"}}}]
    }
  },
  "objects": [
    {"name": "Guard", "position": [1, 0, 0], "components": {
      "Pointer": {"target": "Desk", "light": "DeskLamp", "route": ["Desk/DeskLamp/Shade", "./Eye", "Room"]}
    }, "children": [{"name": "Eye", "position": [0, 1.7, 0]}]},
    {"name": "Desk", "parent": "Room", "position": [2, 0, 3], "yaw": 90, "children": [
      {"name": "DeskLamp", "template": "Lamp", "position": [0, 1, 0], "components": {"Light": {"intensity": 2}}}
    ]},
    {"name": "Room", "position": [10, 0, 0], "scale": 2, "tag": "Indoors", "active": false}
  ]
})";

// Sounds of the same file are decoded once and shared: a house of doors holds one creak.
TEST_F(LevelLoaderTest, ObjectsPlayingTheSameSoundFileShareOneDecodedClip) {
  ASSERT_TRUE(Load(R"({"objects": [
    {"name": "DoorA", "components": {"AudioSource": {"clip": "sounds/door_open.ogg"}}},
    {"name": "DoorB", "components": {"AudioSource": {"clip": "sounds/door_open.ogg"}}},
    {"name": "Lock", "components": {"AudioSource": {"clip": "sounds/lock_click.ogg"}}}
  ]})")) << problems.ToString();
  auto clipOf = [](const char* name) { return GameObject::Find(name)->GetComponent<engine::AudioSource>()->clip(); };
  // Checked first because the next line dereferences the clip, and because two null clips would
  // pass as shared.
  ASSERT_NE(clipOf("DoorA"), nullptr);
  EXPECT_GT(clipOf("DoorA")->length(), 0.1f) << "the file itself, not a silent stand-in";
  EXPECT_EQ(clipOf("DoorA"), clipOf("DoorB"));
  // A different file must get its own clip, so sharing goes by file and is not one clip for every
  // source.
  EXPECT_NE(clipOf("DoorA"), clipOf("Lock"));
}

TEST_F(LevelLoaderTest, AFileBecomesItsObjectsWithTheirReferencesSetBeforeTheyWake) {
  ASSERT_TRUE(Load(kRoundTrip)) << problems.ToString();

  // Desk goes under Room, which leaves Guard and Room as the roots, in the order of the file, so
  // Room is the last.
  GameObject* room = engine::SceneManager::GetActiveScene()->GetRootGameObjects().back();
  ASSERT_EQ(room->name(), "Room");
  EXPECT_FALSE(room->activeSelf());
  EXPECT_EQ(room->tag(), "Indoors");
  // Desk is Room's child, placed in Room's space (scaled by 2).
  engine::Transform* desk = room->transform().Find("Desk");
  ASSERT_NE(desk, nullptr);
  // Room stands at x 10 with scale 2, so Desk's local x of 2 lands at 10 + 2 * 2 = 14, and its
  // local z of 3 at 6.
  EXPECT_NEAR(desk->position().x, 14.0f, 1e-4f);
  EXPECT_NEAR(desk->position().z, 6.0f, 1e-4f);
  EXPECT_NEAR(desk->forward().x, 1.0f, 1e-4f) << "yaw 90 turns +z to +x";

  engine::Transform* lamp = desk->Find("DeskLamp");
  ASSERT_NE(lamp, nullptr);
  auto* light = lamp->gameObject().GetComponent<engine::Light>();
  ASSERT_NE(light, nullptr);
  // The instance writes only intensity, so the two Light entries must be merged field by field:
  // replacing the whole component would lose the template's range of 3.
  EXPECT_FLOAT_EQ(light->range, 3.0f) << "from the template";
  EXPECT_FLOAT_EQ(light->intensity, 2.0f) << "the instance's own value wins";
  auto* shade = lamp->Find("Shade")->gameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(shade, nullptr);
  ASSERT_NE(shade->sharedMaterial(), nullptr);
  // Shade comes from the template and names its material there, so 0.7 shows that Brass was also
  // found for objects made from a template.
  EXPECT_FLOAT_EQ(shade->sharedMaterial()->smoothness(), 0.7f);

  auto* pointer = GameObject::Find("Guard")->GetComponent<Pointer>();
  ASSERT_NE(pointer, nullptr);
  // Guard is written before Desk and names it without a path, though Desk ends up as a child of
  // Room.
  EXPECT_EQ(pointer->target.get(), &desk->gameObject());
  // Equal to the final target, so the reference was already in place when Awake ran.
  EXPECT_EQ(pointer->targetAtAwake, &desk->gameObject());
  EXPECT_EQ(pointer->light.get(), light);
  // Stops the test before the indexing below if an entry was dropped.
  ASSERT_EQ(pointer->route.size(), 3u);
  // The route is written in three ways: a path from a named object, "./" for a child of the object
  // itself, and a bare name. Their order in the list is kept.
  EXPECT_EQ(pointer->route[0], lamp->Find("Shade"));
  EXPECT_EQ(pointer->route[1]->gameObject().name(), "Eye");
  // Room is inactive and can be referred to all the same.
  EXPECT_EQ(pointer->route[2], &room->transform());
}

TEST_F(LevelLoaderTest, TheOrderOfObjectsInTheFileChangesNothing) {
  // The same level with its objects written the other way round.
  std::string reversed = kRoundTrip;
  // The blocks are found by their exact text, indent included, so a change to the layout of
  // kRoundTrip has to be matched here.
  const auto guard = reversed.find("    {\"name\": \"Guard\"");
  const auto room = reversed.find("    {\"name\": \"Room\"");
  // This is the line break before the bracket that closes "objects"; searching from Room skips the
  // brackets of earlier lists.
  const auto end = reversed.find("\n  ]", room);
  // Room's block goes first and the stretch from Guard through Desk follows. The 2 taken off is
  // the comma and line break that stood before Room, as the last object may have no comma after
  // it.
  std::string objects = reversed.substr(room, end - room) + ",\n" +
                        reversed.substr(guard, room - guard - 2);  // without the comma before Room
  reversed.replace(guard, end - guard, objects);
  ASSERT_TRUE(Load(reversed)) << problems.ToString() << reversed;
  auto* pointer = GameObject::Find("Guard")->GetComponent<Pointer>();
  ASSERT_NE(pointer, nullptr);
  ASSERT_NE(pointer->light.get(), nullptr);
  EXPECT_EQ(pointer->targetAtAwake, pointer->target.get());
  // Desk is attached to Room just as before, although its parent is now written ahead of it.
  EXPECT_EQ(pointer->target->transform().parent()->gameObject().name(), "Room");
  EXPECT_EQ(pointer->route.size(), 3u);
}

TEST_F(LevelLoaderTest, AFigureWaitsForTheChildrenOfAnotherAndServicesWakeFirst) {
  // Wakes recorded by an earlier test in the same process would otherwise spoil the exact
  // comparison below.
  Woken().clear();
  // The aim is written before the figure whose child it names; the service is written last.
  ASSERT_TRUE(Load(R"({"objects": [
    {"name": "Gun", "components": {"Aim": {"at": "Target/Tip"}, "Waker": {}}},
    {"name": "Target", "components": {"Tipped": {}}},
    {"name": "Hub", "components": {"ServiceWaker": {}}}
  ]})")) << problems.ToString();
  // The marker can hang under Tip only if Target's figure was built before Gun's, against their
  // order in the file.
  EXPECT_NE(GameObject::Find("Target")->transform().Find("Tip/Marker"), nullptr);
  // Hub is written last but wakes first because its kind is marked WakesFirst. Target has no waker
  // and so is not in the list.
  EXPECT_EQ(Woken(), (std::vector<std::string>{"Hub", "Gun"}));
}

// A level built on another in a folder of its own: that file's imports are found beside it, and
// its materials serve the level built on it.
TEST_F(LevelLoaderTest, ABaseInAnotherFolderFindsItsImportsBesideIt) {
  // Floor.json imports this file by its bare name. None of that name lies beside level.json, so
  // looking there instead of in house/ would fail.
  Write("house/Looks.json", R"({"materials": {"Brass": {"color": [0.6, 0.5, 0.2]}}})");
  Write("house/Floor.json", R"({"import": ["Looks.json"], "objects": [
    {"name": "Lamp", "components": {"MeshRenderer": {"mesh": {"shape": "Box"}, "material": "Brass"}}}
  ]})");
  // Knob's material is defined neither here nor in the base itself but in what the base imports,
  // so it has to come through two files.
  ASSERT_TRUE(Load(R"({"base": "house/Floor.json", "objects": [
    {"name": "Knob", "components": {"MeshRenderer": {"mesh": {"shape": "Sphere"}, "material": "Brass"}}}
  ]})")) << problems.ToString();
  for (const char* name : {"Lamp", "Knob"})
    EXPECT_EQ(GameObject::Find(name)->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name(), "Brass") << name;
}

// One faulty text with the first problem it must give. The name labels the case in the test
// output.
struct BadLevel {
  const char* name;
  const char* text;
  // Both count from 1. A wrong value is placed at the value, an unknown or repeated key at the
  // key, and a missing field at the opening brace of what lacks it. In wrong_vector, column 29 is
  // the bracket of [1, 2].
  int line, column;
  const char* says;  // part of the message
  // Left out, it demands a problem that names no object, as for a text that cannot be parsed.
  const char* object = "";
};

class LevelErrorTest : public LevelLoaderTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(LevelErrorTest, IsNamedWithItsPlaceAndTheLevelIsNotBuilt) {
  const BadLevel& c = GetParam();
  EXPECT_FALSE(Load(c.text));
  // Ends the test here when nothing was reported, since front() on an empty list is undefined.
  ASSERT_FALSE(problems.empty());
  // Only the first problem is compared; a case may report more after it.
  const Problem& p = problems.list().front();
  EXPECT_EQ(p.at.line, c.line) << p.ToString();
  EXPECT_EQ(p.at.column, c.column) << p.ToString();
  EXPECT_NE(p.message.find(c.says), std::string::npos) << p.ToString();
  EXPECT_EQ(p.objectPath, c.object) << p.ToString();
  EXPECT_EQ(p.file, (dir.path() / "level.json").string());
  // Each text has an object named "A", so finding none shows that not even the sound parts of a
  // faulty file reach the scene.
  EXPECT_EQ(GameObject::Find("A"), nullptr) << "nothing of the level was built";
}

// Each text holds a single mistake, so the first problem is the one meant. In parent_circle the
// place is the second object's parent, where the circle closes; in component_missing the object
// "B" exists and only its Light is lacking.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelErrorTest,
    ::testing::Values(
        BadLevel{"malformed", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", 2, 16, "malformed file"},
        BadLevel{"not_closed", "{\"objects\": [\n  {\"name\": \"A\"}\n", 3, 1, "malformed file"},
        BadLevel{"unknown_kind", "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Ligth\": {}}}\n]}", 2, 32,
                 "unknown kind \"Ligth\" (did you mean \"Light\"?)", "A"},
        BadLevel{"missing_name", "{\"objects\": [\n  {\"name\": \"A\"},\n  {\"position\": [0, 0, 0]}\n]}", 3, 3,
                 "missing field \"name\""},
        BadLevel{"duplicate_name", "{\"objects\": [\n  {\"name\": \"A\"},\n  {\"name\": \"A\"}\n]}", 3, 12,
                 "another object is named \"A\" (line 2)", "A"},
        BadLevel{"dangling_reference",
                 "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Pointer\": {\"target\": \"Bee\"}}},\n"
                 "  {\"name\": \"B\"}\n]}",
                 2, 54, "no object named \"Bee\"", "A"},
        BadLevel{"dangling_path",
                 "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Pointer\": {\"target\": \"A/Eye\"}}}\n]}",
                 2, 54, "\"A\" has no child \"Eye\"", "A"},
        BadLevel{"wrong_type", "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Light\": {\"range\": \"far\"}}}\n]}",
                 2, 51, "expected a number, found a string", "A"},
        BadLevel{"wrong_vector", "{\"objects\": [\n  {\"name\": \"A\", \"position\": [1, 2]}\n]}", 2, 29,
                 "expected [x, y, z], found a list of 2", "A"},
        BadLevel{"unknown_enum",
                 "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Light\": {\"type\": \"Torch\"}}}\n]}", 2, 50,
                 "expected one of \"Point\" \"Spot\" \"Directional\", found \"Torch\"", "A"},
        BadLevel{"unknown_field",
                 "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Light\": {\"rnage\": 2}}}\n]}", 2, 42,
                 "unknown field \"rnage\" of kind Light (did you mean \"range\"?)", "A"},
        BadLevel{"missing_field", "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"BoxCollider\": {}}}\n]}",
                 2, 47, "missing field \"size\" of kind BoxCollider", "A"},
        BadLevel{"unknown_material",
                 "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Floor\": {\"size\": [1, 1], \"material\": \"Oak\"}}}\n]}",
                 2, 70, "no material named \"Oak\"", "A"},
        BadLevel{"key_twice", "{\"objects\": [\n  {\"name\": \"A\", \"name\": \"B\"}\n]}", 2, 17,
                 "\"name\" is written twice"},
        BadLevel{"parent_circle",
                 "{\"objects\": [\n  {\"name\": \"A\", \"parent\": \"B\"},\n  {\"name\": \"B\", \"parent\": \"A\"}\n]}", 3,
                 27, "\"A\" is inside this object", "B"},
        BadLevel{"asset_outside", "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"AudioSource\": {\"clip\": \"../x.ogg\"}}}\n]}",
                 2, 56, "must be a path inside the assets folder", "A"},
        BadLevel{"asset_missing",
                 "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"AudioSource\": {\"clip\": \"sounds/none.ogg\"}}}\n]}",
                 2, 56, "no file \"sounds/none.ogg\" in the assets folder", "A"},
        BadLevel{"component_missing",
                 "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Pointer\": {\"light\": \"B\"}}},\n"
                 "  {\"name\": \"B\"}\n]}",
                 2, 53, "\"B\" has no Light", "A"}),
    testing_support::CaseName());

}  // namespace
