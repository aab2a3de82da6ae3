/*
 * Builds small skinned glTF models in memory and checks what the loader, the instantiated scene
 * objects and the model cache make of them. A builder collects accessors, materials and nodes,
 * each call handing back the index that later calls use as a link, and then packs the result into
 * .glb bytes. One shared arm model feeds most tests, so its vertex positions, weights and joint
 * offsets are the source of the numbers expected further down. Those expectations negate X,
 * because the engine's frame mirrors glTF's. The remaining tests cover refused image paths,
 * unreadable input and reloading through a file on disk.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelLoader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Writes small glTF binaries the way an exporter would: right-handed, counter-clockwise triangles.
class GlbBuilder {
 public:
  // Starts with one empty buffer and one default scene, since accessors append to buffer 0 and
  // callers fill scene 0's root list.
  GlbBuilder() {
    g.asset.version = "2.0";
    g.buffers.emplace_back();
    g.scenes.emplace_back();
    g.defaultScene = 0;
  }

  // Appends the values to the shared buffer with a view and accessor of their own, and returns the
  // accessor's index. The count is in elements, not in values: twelve floats read as VEC3 are a
  // count of 4. Nothing checks that the count, type and component type agree with T.
  template <class T>
  int Accessor(const std::vector<T>& values, int type, int componentType, int count, bool normalized = false) {
    // Zero padding starts each view on a multiple of 4, because glTF wants accessor data aligned
    // to its component size. After 6 bytes of triangle indices, for example, two zeros come before
    // the next view.
    auto& data = g.buffers[0].data;
    while (data.size() % 4) data.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);
    g.bufferViews.push_back(view);
    tinygltf::Accessor a;
    a.bufferView = static_cast<int>(g.bufferViews.size()) - 1;
    a.type = type;
    a.componentType = componentType;
    a.count = static_cast<std::size_t>(count);
    a.normalized = normalized;
    // The range is far wider than any data here, so a loader that took its bounds from it would
    // fail the exact bounds check in the first test. Float normals match this condition too and
    // get the same range.
    if (type == TINYGLTF_TYPE_VEC3 && componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
      // Exporters must give the positions' range.
      a.minValues = {-1e9, -1e9, -1e9};
      a.maxValues = {1e9, 1e9, 1e9};
    }
    g.accessors.push_back(a);
    return static_cast<int>(g.accessors.size()) - 1;
  }

  // Adds one image and one texture per call, even for a repeated uri, so each returned index leads
  // to exactly the uri given.
  int Texture(const std::string& uri) {
    tinygltf::Image image;
    image.uri = uri;
    g.images.push_back(image);
    tinygltf::Texture t;
    t.source = static_cast<int>(g.images.size()) - 1;
    g.textures.push_back(t);
    return static_cast<int>(g.textures.size()) - 1;
  }

  // An index of -1 is glTF's "no texture". Roughness is fixed at 0.25, which the loader is
  // expected to turn into a smoothness of 0.75.
  int Material(const std::string& name, std::vector<double> color, int texture = -1, int normal = -1) {
    tinygltf::Material m;
    m.name = name;
    m.pbrMetallicRoughness.baseColorFactor = std::move(color);
    m.pbrMetallicRoughness.baseColorTexture.index = texture;
    m.pbrMetallicRoughness.roughnessFactor = 0.25;
    m.normalTexture.index = normal;
    g.materials.push_back(m);
    return static_cast<int>(g.materials.size()) - 1;
  }

  // An empty translation leaves the node at its parent's origin, and a mesh of -1 makes it a plain
  // joint or group. Parent links are not set here: the caller fills in the children lists from the
  // returned indices.
  int Node(const std::string& name, std::vector<double> translation = {}, int mesh = -1) {
    tinygltf::Node n;
    n.name = name;
    n.translation = std::move(translation);
    n.mesh = mesh;
    g.nodes.push_back(n);
    return static_cast<int>(g.nodes.size()) - 1;
  }

  // The writer embeds every image; a model here names its images by uri, so those are put back
  // and the JSON packed into a .glb by hand (the buffer travels as a data uri inside it).
  std::vector<unsigned char> Bytes() {
    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    writer.WriteGltfSceneToStream(&g, out, false, false);
    nlohmann::json json = nlohmann::json::parse(out.str());
    // The uri is copied over as it stands, with no check, which lets a test put paths in the file
    // that lead out of the model's folder.
    for (std::size_t i = 0; i < g.images.size(); ++i) json["images"][i] = {{"uri", g.images[i].uri}};
    // The chunk must fill whole 4-byte words. Spaces are used since they are legal after JSON
    // text, where zero bytes would not be.
    std::string text = json.dump();
    while (text.size() % 4) text.push_back(' ');
    std::vector<unsigned char> glb;
    // Writes the low byte first, as the format demands whatever the host's byte order: 0x46546C67
    // goes out as 67 6C 54 46, which reads "glTF".
    const auto u32 = [&](std::uint32_t v) {
      for (int k = 0; k < 4; ++k) glb.push_back(static_cast<unsigned char>(v >> (8 * k)));
    };
    u32(0x46546C67);  // "glTF"
    u32(2);
    // The total counts the 12-byte file header, the 8-byte chunk header and the padded text, so
    // 1000 bytes of JSON give 1020. The next word counts the text alone.
    u32(static_cast<std::uint32_t>(12 + 8 + text.size()));
    u32(static_cast<std::uint32_t>(text.size()));
    u32(0x4E4F534A);  // "JSON"
    glb.insert(glb.end(), text.begin(), text.end());
    return glb;
  }

  // Public so that tests can add meshes, skins and links the helper methods do not cover.
  tinygltf::Model g;
};

// A two-bone arm in glTF's frame: a quad on the upper arm (textured, normal-mapped, skinned)
// and a triangle of another material, under a root node "Arm" with joints "Shoulder" → "Elbow".
std::vector<unsigned char> SkinnedArm(const std::string& textureUri = "textures/arm.png") {
  GlbBuilder b;
  // Corners run upper left, lower left, lower right, upper right. The first triangle's edges
  // (0,-1,0) and (1,-1,0) have a cross product along +Z, which agrees with the normals.
  const std::vector<float> positions = {0.5f, 2.0f, 0.0f, 0.5f, 1.0f, 0.0f, 1.5f, 1.0f, 0.0f, 1.5f, 2.0f, 0.0f};
  const std::vector<float> normals = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
  const std::vector<float> uvs = {0, 0, 0, 1, 1, 1, 1, 0};
  // Four joint slots per vertex, counted in the skin's joint list and not in nodes. Vertex 0
  // belongs to the shoulder, 1 and 2 to the elbow, and 3 to both.
  const std::vector<std::uint8_t> joints = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
  // Un-normalised on purpose: the loader makes each vertex's weights add up to 1.
  const std::vector<float> weights = {2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0};
  const std::vector<std::uint16_t> quad = {0, 1, 2, 0, 2, 3};
  const std::vector<std::uint16_t> tri = {0, 1, 2};
  tinygltf::Primitive skin;
  skin.attributes["POSITION"] = b.Accessor(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, 4);
  skin.attributes["NORMAL"] = b.Accessor(normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, 4);
  skin.attributes["TEXCOORD_0"] = b.Accessor(uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT, 4);
  skin.attributes["JOINTS_0"] = b.Accessor(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 4);
  skin.attributes["WEIGHTS_0"] = b.Accessor(weights, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT, 4);
  skin.indices = b.Accessor(quad, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 6);
  // The two texture calls may run in either order, which does no harm because each passes on the
  // index it returned itself.
  skin.material = b.Material("Sleeve", {0.5, 0.25, 0.125, 1.0}, b.Texture(textureUri), b.Texture("textures/arm_normal.png"));
  skin.mode = TINYGLTF_MODE_TRIANGLES;
  // The copy keeps the same attribute accessors, so both primitives read one set of vertices. Just
  // the indices and the material are replaced.
  tinygltf::Primitive patch = skin;
  patch.indices = b.Accessor(tri, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 3);
  patch.material = b.Material("Patch", {1.0, 1.0, 1.0, 1.0});
  tinygltf::Mesh mesh;
  mesh.name = "ArmMesh";
  mesh.primitives = {skin, patch};
  b.g.meshes.push_back(mesh);

  const int root = b.Node("Arm");
  // Translations are relative to the parent: the elbow's world position is (0,2,0) + (1,-1,0) =
  // (1,1,0). The inverse bind matrices below use these world positions and must change along with
  // them.
  const int shoulder = b.Node("Shoulder", {0.0, 2.0, 0.0});
  const int elbow = b.Node("Elbow", {1.0, -1.0, 0.0});
  const int body = b.Node("Body", {}, 0);
  b.g.nodes[root].children = {shoulder, body};
  b.g.nodes[shoulder].children = {elbow};
  // Refers to the skin by index before it exists; it becomes skin 0 when it is pushed further
  // down.
  b.g.nodes[body].skin = 0;
  b.g.scenes[0].nodes = {root};
  // Inverse bind matrices: the joints' world matrices at rest are plain translations.
  std::vector<float> ibm;
  for (const Vector3 t : {Vector3(0.0f, 2.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)}) {
    const Matrix4 m = glm::translate(Matrix4(1.0f), -t);
    // Both glm and glTF store matrices column by column, so k / 4 picks the column and k % 4 the
    // row. The shoulder's -2 in Y comes out at k = 13, which is column 3, row 1.
    for (int k = 0; k < 16; ++k) ibm.push_back(m[k / 4][k % 4]);
  }
  tinygltf::Skin s;
  s.name = "ArmSkin";
  s.joints = {shoulder, elbow};
  s.inverseBindMatrices = b.Accessor(ibm, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT, 2);
  b.g.skins.push_back(s);
  std::vector<unsigned char> bytes = b.Bytes();
  return bytes;
}

class ModelLoaderTest : public testing_support::EngineTest {};

TEST_F(ModelLoaderTest, ReadsNodesPartsMaterialsAndSkinIntoTheEnginesFrame) {
  const ModelLoadResult r = LoadModelFromMemory(SkinnedArm(), "models/arm.glb");
  ASSERT_TRUE(r) << r.error;
  const Model& m = *r.model;

  ASSERT_EQ(m.nodes.size(), 4u);
  EXPECT_EQ(m.nodes[0].name, "Arm");
  // With parents ahead of children, one forward pass over the list can place every node.
  for (std::size_t i = 1; i < m.nodes.size(); ++i) EXPECT_LT(m.nodes[i].parent, static_cast<int>(i)) << "parents first";
  const int elbow = m.FindNode("Elbow");
  ASSERT_GE(elbow, 0);
  EXPECT_EQ(m.nodes[m.nodes[elbow].parent].name, "Shoulder");
  // glTF's +X is the engine's -X.
  EXPECT_EQ(m.nodes[elbow].position, Vector3(-1.0f, -1.0f, 0.0f));

  // One part per primitive, named by material; the second shares the vertices.
  ASSERT_EQ(m.parts.size(), 2u);
  EXPECT_EQ(m.parts[0].name, "ArmMesh_Sleeve");
  EXPECT_EQ(m.parts[1].name, "ArmMesh_Patch");
  const MeshData& quad = *m.parts[0].mesh;
  // Modelled at (1.5, 1, 0): X alone changes sign. The texture coordinates below stay as written,
  // with no flip of V.
  EXPECT_EQ(quad.positions[2], Vector3(-1.5f, 1.0f, 0.0f));
  EXPECT_EQ(quad.uvs[1], Vector2(0.0f, 1.0f));
  // Triangles still face the way their normals point after the mirror.
  for (std::size_t t = 0; t < quad.indices.size(); t += 3) {
    // Negating X alone would turn the first triangle's cross product to -Z, against its normal of
    // +Z. The check therefore passes only if the loader also reverses the winding.
    const Vector3 a = quad.positions[quad.indices[t]], b = quad.positions[quad.indices[t + 1]],
                  c = quad.positions[quad.indices[t + 2]];
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), quad.normals[quad.indices[t]]), 0.0f) << "triangle " << t / 3;
  }

  const Material& sleeve = *m.materials[m.parts[0].material];
  EXPECT_EQ(sleeve.name(), "Sleeve");
  EXPECT_EQ(sleeve.color(), Vector4(0.5f, 0.25f, 0.125f, 1.0f));
  EXPECT_FLOAT_EQ(sleeve.smoothness(), 0.75f);
  EXPECT_EQ(sleeve.texturePath(), "models/textures/arm.png") << "beside the model, relative as the model was named";
  EXPECT_EQ(sleeve.normalMapPath(), "models/textures/arm_normal.png");
  ASSERT_EQ(quad.tangents.size(), 4u) << "a normal-mapped part gets tangents";
  // u grows along glTF's +X, which is the engine's -X.
  EXPECT_NEAR(quad.tangents[0].x, -1.0f, 1e-5f);

  ASSERT_EQ(m.skins.size(), 1u);
  // The skin's joints are indices into the model's own node list, so they have to follow any
  // reordering of the nodes.
  EXPECT_EQ(m.nodes[m.skins[0].joints[1]].name, "Elbow");
  ASSERT_TRUE(quad.skinned());
  // The file holds 2,0,0,0 for this vertex and 1,1,0,0 for vertex 3; dividing by the sums 2 and 2
  // gives the values expected.
  EXPECT_EQ(quad.weights[0], Vector4(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(quad.weights[3], Vector4(0.5f, 0.5f, 0.0f, 0.0f));
  // X ran from 0.5 to 1.5 in the file. Mirroring swaps the ends as well as the signs, giving -1.5
  // to -0.5.
  EXPECT_EQ(m.bounds.min, Vector3(-1.5f, 1.0f, 0.0f));
  EXPECT_EQ(m.bounds.max, Vector3(-0.5f, 2.0f, 0.0f));
}

TEST_F(ModelLoaderTest, APlacedSkinnedModelBendsWithItsJoints) {
  const ModelLoadResult r = LoadModelFromMemory(SkinnedArm(), "arm.glb");
  ASSERT_TRUE(r) << r.error;
  GameObject* arm = InstantiateModel(*r.model, "Arm");
  // The path is searched from the new object's children, and the model's own root node is also
  // called "Arm". The model's nodes therefore hang one level below the object that was asked for.
  Transform* shoulder = arm->transform().Find("Arm/Shoulder");
  ASSERT_NE(shoulder, nullptr);
  Transform* body = arm->transform().Find("Arm/Body");
  ASSERT_NE(body, nullptr);
  // Two parts on one node: a child per part.
  ASSERT_EQ(body->childCount(), 2u);
  auto* skin = body->Find("ArmMesh_Sleeve")->gameObject().GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  ASSERT_TRUE(skin->valid());
  EXPECT_EQ(skin->sharedMaterial()->name(), "Sleeve");

  // At rest every vertex is where it was modelled.
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(glm::distance(skin->SkinnedPosition(i), skin->mesh()->positions[i]), 0.0f, 1e-5f) << i;
  // Raising the shoulder 1 m carries the vertex it alone holds along, and half of the shared one.
  shoulder->SetLocalPosition(shoulder->localPosition() + Vector3(0.0f, 1.0f, 0.0f));
  // Vertex 0 rests at (-0.5, 2, 0) in the engine's frame, so a rise of 1 puts it at Y = 3.
  EXPECT_NEAR(glm::distance(skin->SkinnedPosition(0), Vector3(-0.5f, 3.0f, 0.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(skin->SkinnedPosition(3), Vector3(-1.5f, 3.0f, 0.0f)), 0.0f, 1e-5f)
      << "the elbow is the shoulder's child, so both halves rise";
  // Moving only the elbow drags its own vertex fully and the shared one halfway.
  Transform* elbow = shoulder->Find("Elbow");
  elbow->SetLocalPosition(elbow->localPosition() + Vector3(0.0f, 0.0f, 2.0f));
  // The shoulder stays raised from the step before, so Z alone is compared. The weights 1, 0.5 and
  // 0 on the elbow turn its 2 m into 2, 1 and 0.
  EXPECT_NEAR(skin->SkinnedPosition(1).z, 2.0f, 1e-5f);
  EXPECT_NEAR(skin->SkinnedPosition(3).z, 1.0f, 1e-5f);
  EXPECT_NEAR(skin->SkinnedPosition(0).z, 0.0f, 1e-5f);
}

TEST_F(ModelLoaderTest, ImageUrisThatLeaveTheModelsFolderAreRefused) {
  // Covers climbing out directly, an absolute path, a uri with a scheme, and a climb hidden behind
  // a subfolder: "textures/../../up.png" goes one level down and two up.
  for (const std::string uri : {"../../secrets.png", "/etc/passwd", "file:///etc/passwd", "textures/../../up.png"}) {
    const ModelLoadResult r = LoadModelFromMemory(SkinnedArm(uri), "models/arm.glb");
    // A refused image costs the model only that texture. The load still succeeds, and the normal
    // map of the same material is kept.
    ASSERT_TRUE(r) << uri << ": " << r.error;
    EXPECT_EQ(r.model->materials[0]->texturePath(), "") << uri;
    EXPECT_EQ(r.model->materials[0]->normalMapPath(), "models/textures/arm_normal.png") << uri;
    const bool said = std::any_of(r.warnings.begin(), r.warnings.end(), [](const std::string& w) {
      return w.find("leaves the model's folder") != std::string::npos;
    });
    EXPECT_TRUE(said) << uri;
  }
}

TEST_F(ModelLoaderTest, BrokenFilesAnswerAnErrorNamingTheFile) {
  // The first half keeps the header intact, so its length field promises about twice the bytes
  // that are there.
  std::vector<unsigned char> arm = SkinnedArm();
  // The glTF header's total length, cut short so the binary chunk overruns it.
  std::vector<unsigned char> truncated(arm.begin(), arm.begin() + static_cast<long>(arm.size() / 2));

  // An index past the vertices.
  GlbBuilder b;
  const std::vector<float> positions = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  // Three vertices allow indices 0 to 2, so 7 points beyond them. The container and JSON are well
  // formed, which brings the loader as far as checking the mesh itself.
  const std::vector<std::uint16_t> bad = {0, 1, 7};
  tinygltf::Primitive p;
  p.attributes["POSITION"] = b.Accessor(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, 3);
  p.indices = b.Accessor(bad, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 3);
  p.mode = TINYGLTF_MODE_TRIANGLES;
  tinygltf::Mesh mesh;
  mesh.primitives = {p};
  b.g.meshes.push_back(mesh);
  b.g.scenes[0].nodes = {b.Node("Tri", {}, 0)};

  const struct {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* says;
  } cases[] = {
      {"empty", {}, "not a readable glTF binary"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a readable glTF binary"},
      {"truncated", truncated, "not a readable glTF binary"},
      {"bad index", b.Bytes(), "index past its vertices"},
  };
  // An error has to carry both the name the caller gave and the reason, since bytes in memory have
  // no path of their own to report.
  for (const auto& c : cases) {
    const ModelLoadResult r = LoadModelFromMemory(c.bytes, "models/broken.glb");
    EXPECT_FALSE(r) << c.name;
    EXPECT_NE(r.error.find("models/broken.glb"), std::string::npos) << c.name << ": " << r.error;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << c.name << ": " << r.error;
  }
  const ModelLoadResult missing = LoadModel("nowhere.glb", "/nonexistent");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("cannot open"), std::string::npos) << missing.error;
}

TEST_F(ModelLoaderTest, TheCacheReadsAFileOnceAndRetriesAFailure) {
  testing_support::TempDir dir;
  const std::vector<unsigned char> bytes = SkinnedArm();
  // Opening the stream empties the old file, and leaving the lambda closes it, so the data is on
  // disk before the next load reads it.
  const auto write = [&](const std::vector<unsigned char>& data) {
    std::ofstream out(dir.path() / "arm.glb", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  };
  // A single byte is no model, so the first load fails. Reusing the same name and folder
  // afterwards shows whether that failure was kept.
  write({'x'});
  EXPECT_EQ(LoadModelCached("arm.glb", dir.path()), nullptr);
  write(bytes);
  const SharedModel first = LoadModelCached("arm.glb", dir.path());
  ASSERT_NE(first, nullptr) << "a failure is not remembered";
  // Compares pointers: a second read of the file would have produced an equal model at another
  // address.
  EXPECT_EQ(LoadModelCached("arm.glb", dir.path()), first);
}

}  // namespace
