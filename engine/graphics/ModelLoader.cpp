/*
 * Turns the bytes of a binary glTF file into a Model in the engine's frame. tinygltf parses the
 * container with its disk access switched off, then Reader converts materials, meshes, nodes and
 * skins in that order, since each step uses results of earlier ones. Positions, rotations and
 * matrices pass through the Mirror functions, and triangle order and tangent handedness are turned
 * to match. Problems that spoil the model end the load with an error text, while lesser ones
 * become warnings. LoadModelCached adds a shared cache on top.
 */
#include "engine/graphics/ModelLoader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

// glTF is right-handed (+X left of an asset seen from its front); the engine is left-handed with
// +X right. Mirroring x maps one onto the other: points and directions negate x, rotations negate
// their y and z, matrices are conjugated by the mirror, and every triangle turns around so that
// it still faces outwards.
Vector3 Mirror(const Vector3& v) { return {-v.x, v.y, v.z}; }
// A mirror reverses the sense of turns about axes lying in its plane: a quarter turn about Y
// becomes one the other way, while a turn about X stays as it was. The constructor takes w first.
Quaternion Mirror(const Quaternion& q) { return Quaternion(q.w, q.x, -q.y, -q.z); }
// The mirror is its own inverse, so Mirror(a * b) equals Mirror(a) * Mirror(b), and chains of node
// and bind matrices still multiply correctly after conversion.
Matrix4 Mirror(const Matrix4& m) {
  const Matrix4 s = glm::scale(Matrix4(1.0f), Vector3(-1.0f, 1.0f, 1.0f));
  return s * m * s;
}

// tinygltf reads nothing from disk on its own: the .glb arrives as bytes, and image files are
// left for the window to load by path.
bool NoFile(const std::string&, void*) { return false; }
// Paths are handed back unexpanded, so nothing is looked up in the environment or the home folder.
std::string SamePath(const std::string& path, void*) { return path; }
bool NoRead(std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }
// Claims success without looking at the bytes, so that undecoded images do not stop the load;
// TexturePath needs just the image's uri.
bool KeepImageUndecoded(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                        void*) {
  return true;
}

// One conversion from a parsed file to a Model. It keeps references to the parsed file and to the
// warning list, so both must outlive it, and its two index tables are filled along the way for the
// later steps.
class Reader {
 public:
  Reader(const tinygltf::Model& gltf, std::filesystem::path file, std::vector<std::string>& warnings)
      : g_(gltf), file_(std::move(file)), warnings_(warnings) {}

  // Answers an error text, or nothing on success. Materials come first because ReadMesh uses their
  // names and normal maps, then meshes, whose part lists ReadNodes copies, then nodes, whose new
  // numbering ReadSkin needs. After an error `out` is left half filled and must be dropped.
  std::optional<std::string> Read(Model& out) {
    out.name = file_.generic_string();
    for (const auto& m : g_.materials) out.materials.push_back(ReadMaterial(m));
    partsOfMesh_.resize(g_.meshes.size());
    for (std::size_t i = 0; i < g_.meshes.size(); ++i)
      if (auto error = ReadMesh(static_cast<int>(i), out)) return error;
    if (auto error = ReadNodes(out)) return error;
    for (const auto& s : g_.skins)
      if (auto error = ReadSkin(s, out)) return error;
    ComputeBounds(out);
    return std::nullopt;
  }

 private:
  void Warn(std::string text) { warnings_.push_back(file_.generic_string() + ": " + std::move(text)); }

  // A texture's image as a path beside the model, or empty.
  std::string TexturePath(int textureIndex) {
    // Index -1 means the material has no such texture, and ends here without a warning.
    if (textureIndex < 0 || textureIndex >= static_cast<int>(g_.textures.size())) return {};
    const int source = g_.textures[textureIndex].source;
    if (source < 0 || source >= static_cast<int>(g_.images.size())) return {};
    const tinygltf::Image& image = g_.images[source];
    if (image.uri.empty()) {
      Warn("image " + std::to_string(source) + " is stored inside the file; keep textures beside it");
      return {};
    }
    const std::filesystem::path uri(image.uri);
    // Looks at whole path components, so "a..b.png" passes while "x/../b.png" is refused even
    // though it would stay inside.
    const bool climbs = std::any_of(uri.begin(), uri.end(), [](const auto& part) { return part == ".."; });
    // The colon is searched for in the raw text because std::filesystem takes "C:" for a root name
    // on Windows only; this also refuses uris with a scheme.
    if (uri.is_absolute() || uri.has_root_name() || image.uri.find(':') != std::string::npos || climbs) {
      Warn("image uri \"" + image.uri + "\" leaves the model's folder; ignored");
      return {};
    }
    // Done on the text alone, without the disk: "models/lamp.glb" with "./tex/a.png" gives
    // "models/tex/a.png".
    return (file_.parent_path() / uri).lexically_normal().generic_string();
  }

  SharedMaterial ReadMaterial(const tinygltf::Material& m) {
    const auto& pbr = m.pbrMetallicRoughness;
    Vector4 color(1.0f);
    // A factor list that is too short leaves the remaining channels at 1.
    for (std::size_t i = 0; i < 4 && i < pbr.baseColorFactor.size(); ++i) color[i] = static_cast<float>(pbr.baseColorFactor[i]);
    // Unnamed materials all become "Material", and Model::FindMaterial then finds the first of
    // them.
    auto material = Material::Create(m.name.empty() ? "Material" : m.name, color);
    material->SetTexture(TexturePath(pbr.baseColorTexture.index));
    material->SetNormalMap(TexturePath(m.normalTexture.index));
    // Roughness is the opposite scale: 0.3 becomes a smoothness of 0.7, and fully rough gives 0.
    material->SetSmoothness(1.0f - static_cast<float>(pbr.roughnessFactor));
    Vector3 emission(0.0f);
    for (std::size_t i = 0; i < 3 && i < m.emissiveFactor.size(); ++i) emission[i] = static_cast<float>(m.emissiveFactor[i]);
    // A black emission is not set, which leaves the material's intensity at its default of 0.
    if (emission != Vector3(0.0f)) material->SetEmission(emission, 1.0f);
    // Other alpha modes, cut-outs included, are drawn as opaque.
    material->SetTransparent(m.alphaMode == "BLEND");
    return material;
  }

  // Reads one accessor element by element as floats (normalised integers scaled to 0..1), n
  // components each. Answers false when the accessor does not fit its buffer.
  bool ReadFloats(int accessorIndex, int components, std::vector<float>& out) {
    // A missing attribute arrives here as -1, so ReadMesh sees it as unreadable.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(g_.accessors.size())) return false;
    const tinygltf::Accessor& a = g_.accessors[accessorIndex];
    if (a.sparse.isSparse) Warn("sparse accessors are read without their sparse values");
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != components) return false;
    const unsigned char* base = nullptr;
    // ElementBase checks the range before anything is read. After this line a null base can only
    // mean that the accessor has no buffer view or no elements.
    if (a.bufferView >= 0 && a.count > 0 && !(base = ElementBase(a, components))) return false;
    out.assign(a.count * static_cast<std::size_t>(components), 0.0f);
    if (!base) return true;  // no data: all zeros, as the format says
    const std::size_t stride = Stride(a, components);
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    for (std::size_t i = 0; i < a.count; ++i) {
      for (int c = 0; c < components; ++c) {
        const unsigned char* p = base + i * stride + static_cast<std::size_t>(c * size);
        // The output is packed whatever the spacing in the file: component 1 of element 2 in a
        // list of 3-vectors lands at 7.
        out[i * components + c] = Component(p, a.componentType, a.normalized);
      }
    }
    return true;
  }

  // Reads indices and joint numbers as whole numbers, without scaling. Going through ReadFloats
  // would lose exactness above 2^24. Where there is data, component types other than the three
  // unsigned ones are refused.
  bool ReadIntegers(int accessorIndex, int components, std::vector<std::uint32_t>& out) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(g_.accessors.size())) return false;
    const tinygltf::Accessor& a = g_.accessors[accessorIndex];
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != components) return false;
    const unsigned char* base = nullptr;
    if (a.bufferView >= 0 && a.count > 0 && !(base = ElementBase(a, components))) return false;
    out.assign(a.count * static_cast<std::size_t>(components), 0u);
    if (!base) return true;
    const std::size_t stride = Stride(a, components);
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    for (std::size_t i = 0; i < a.count; ++i) {
      for (int c = 0; c < components; ++c) {
        const unsigned char* p = base + i * stride + static_cast<std::size_t>(c * size);
        std::uint32_t v = 0;
        switch (a.componentType) {
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = *p; break;
          // Copied byte by byte because the element need not be aligned for its type.
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: { std::uint16_t s; std::memcpy(&s, p, 2); v = s; break; }
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&v, p, 4); break;
          default: return false;
        }
        out[i * components + c] = v;
      }
    }
    return true;
  }

  // Bytes from one element to the next. A view with a stride of 0 is tightly packed, so three
  // floats give 12. The accessor's buffer view must be a valid index: ElementBase checks it before
  // calling, and the read functions call this after ElementBase has succeeded.
  std::size_t Stride(const tinygltf::Accessor& a, int components) const {
    const auto& view = g_.bufferViews[a.bufferView];
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    return view.byteStride ? view.byteStride : static_cast<std::size_t>(size * components);
  }

  // The first element's bytes, once the whole accessor is known to lie inside its buffer.
  const unsigned char* ElementBase(const tinygltf::Accessor& a, int components) const {
    // Negative indices are the callers' business; they ask for a base only when the view index is
    // 0 or more.
    if (a.bufferView >= static_cast<int>(g_.bufferViews.size())) return nullptr;
    const auto& view = g_.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(g_.buffers.size())) return nullptr;
    const auto& data = g_.buffers[view.buffer].data;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    // Unknown component types have no positive size, and a count of 0 would wrap round in count -
    // 1 below.
    if (size <= 0 || a.count == 0) return nullptr;
    const std::size_t stride = Stride(a, components);
    const std::size_t element = static_cast<std::size_t>(size * components);
    // Compares by subtracting what is already known to fit, as adding offset and length could
    // overflow and pass the test.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) return nullptr;
    if (a.byteOffset > view.byteLength || element > view.byteLength - a.byteOffset || stride == 0) return nullptr;
    // The last element needs its own size, not a full stride. With 100 bytes, elements of 12 and a
    // stride of 24, (100 - 12) / 24 is 3, so four elements fit and the last ends at byte 84.
    // Dividing also avoids an overflow in count * stride.
    if (a.count - 1 > (view.byteLength - a.byteOffset - element) / stride) return nullptr;
    // Points into the parsed file's own buffer, so it is good for as long as that is.
    return data.data() + view.byteOffset + a.byteOffset;
  }

  // One component as a float. Without the normalised flag integers keep their value, so a byte of
  // 255 reads as 255 rather than 1. Types without a case read as 0.
  static float Component(const unsigned char* p, int type, bool normalized) {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: { float f; std::memcpy(&f, p, 4); return f; }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? *p / 255.0f : *p;
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto b = static_cast<signed char>(*p);
        // Signed bytes reach -128, and -128 / 127 lies just below -1, hence the limit; signed
        // shorts get the same.
        return normalized ? std::max(b / 127.0f, -1.0f) : b;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t s; std::memcpy(&s, p, 2);
        return normalized ? s / 65535.0f : s;
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        std::int16_t s; std::memcpy(&s, p, 2);
        return normalized ? std::max(s / 32767.0f, -1.0f) : s;
      }
      default: return 0.0f;
    }
  }

  // Makes one model part per triangle primitive and notes its index under the mesh. Positions fix
  // the vertex count n, and each further attribute must match it. An absent attribute leaves its
  // array empty, while one that is present but unreadable fails the whole load.
  std::optional<std::string> ReadMesh(int meshIndex, Model& out) {
    const tinygltf::Mesh& mesh = g_.meshes[meshIndex];
    for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
      const tinygltf::Primitive& prim = mesh.primitives[p];
      const std::string where = "mesh \"" + mesh.name + "\" primitive " + std::to_string(p);
      // A mode of -1 means the file gave none, which counts as triangles.
      if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) {
        Warn(where + " is not made of triangles; skipped");
        continue;
      }
      const auto attribute = [&](const char* name) {
        const auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
      };
      auto data = std::make_shared<MeshData>();
      // One scratch buffer serves all float attributes, so n has to be taken before the next read
      // replaces the positions.
      std::vector<float> f;
      if (!ReadFloats(attribute("POSITION"), 3, f)) return file_.generic_string() + ": " + where + " has no readable positions";
      const std::size_t n = f.size() / 3;
      for (std::size_t i = 0; i < n; ++i) data->positions.push_back(Mirror(Vector3(f[i * 3], f[i * 3 + 1], f[i * 3 + 2])));
      if (attribute("NORMAL") >= 0) {
        if (!ReadFloats(attribute("NORMAL"), 3, f) || f.size() != n * 3) return file_.generic_string() + ": " + where + " has bad normals";
        for (std::size_t i = 0; i < n; ++i) data->normals.push_back(Mirror(Vector3(f[i * 3], f[i * 3 + 1], f[i * 3 + 2])));
      }
      if (attribute("TEXCOORD_0") >= 0) {
        if (!ReadFloats(attribute("TEXCOORD_0"), 2, f) || f.size() != n * 2) return file_.generic_string() + ": " + where + " has bad uvs";
        // Texture coordinates are not mirrored; they belong to the surface, not to space.
        for (std::size_t i = 0; i < n; ++i) data->uvs.emplace_back(f[i * 2], f[i * 2 + 1]);
      }
      if (attribute("TANGENT") >= 0) {
        if (!ReadFloats(attribute("TANGENT"), 4, f) || f.size() != n * 4) return file_.generic_string() + ": " + where + " has bad tangents";
        // The mirror turns the uv frame over: the handedness flips with it.
        for (std::size_t i = 0; i < n; ++i) data->tangents.emplace_back(-f[i * 4], f[i * 4 + 1], f[i * 4 + 2], -f[i * 4 + 3]);
      }
      // Joints without weights, or weights without joints, are ignored and the mesh stays rigid.
      if (attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0) {
        std::vector<std::uint32_t> j;
        if (!ReadIntegers(attribute("JOINTS_0"), 4, j) || j.size() != n * 4 || !ReadFloats(attribute("WEIGHTS_0"), 4, f) ||
            f.size() != n * 4)
          return file_.generic_string() + ": " + where + " has bad skin weights";
        for (std::size_t i = 0; i < n; ++i) {
          std::array<std::uint16_t, 4> joints{};
          Vector4 w(f[i * 4], f[i * 4 + 1], f[i * 4 + 2], f[i * 4 + 3]);
          // Limited before narrowing, since 65537 would otherwise wrap to 1 and pass as a valid
          // joint in ReadSkin.
          for (int k = 0; k < 4; ++k) joints[k] = static_cast<std::uint16_t>(std::min<std::uint32_t>(j[i * 4 + k], 0xFFFF));
          const float sum = w.x + w.y + w.z + w.w;
          data->joints.push_back(joints);
          // Makes the weights add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A vertex
          // without weight follows its first joint fully, which avoids dividing by zero.
          data->weights.push_back(sum > 0.0f ? w / sum : Vector4(1.0f, 0.0f, 0.0f, 0.0f));
        }
      }
      if (prim.indices >= 0) {
        std::vector<std::uint32_t> idx;
        if (!ReadIntegers(prim.indices, 1, idx)) return file_.generic_string() + ": " + where + " has bad indices";
        data->indices = std::move(idx);
      } else {
        // Without indices, each run of three vertices is a triangle.
        for (std::uint32_t i = 0; i < n; ++i) data->indices.push_back(i);
      }
      // Drops a trailing incomplete triangle, 8 indices becoming 6, so the loop below can read t +
      // 2.
      data->indices.resize(data->indices.size() / 3 * 3);
      for (std::size_t t = 0; t < data->indices.size(); t += 3) {
        // Must come before ComputeTangents and ComputeBounds's callers use the mesh, as the
        // tangent code looks up vertices by these indices unchecked.
        if (data->indices[t] >= n || data->indices[t + 1] >= n || data->indices[t + 2] >= n)
          return file_.generic_string() + ": " + where + " has an index past its vertices";
        // Mirroring x turned the triangle inside out; exchanging two corners makes it face
        // outwards again.
        std::swap(data->indices[t + 1], data->indices[t + 2]);
      }
      // An invalid material index becomes -1, which stands for the plain default.
      const int material = prim.material >= 0 && prim.material < static_cast<int>(out.materials.size()) ? prim.material : -1;
      // Tangents are worked out just for parts whose material has a normal map. This follows the
      // mirroring and the swap, so they come out in the engine's frame and need no flip.
      if (data->tangents.empty() && !data->uvs.empty() && material >= 0 && !out.materials[material]->normalMapPath().empty())
        Mesh::ComputeTangents(*data);
      std::string name = mesh.name.empty() ? "Mesh" + std::to_string(meshIndex) : mesh.name;
      // Tells the parts of one mesh apart: "Lamp" becomes "Lamp_Glass" where the material has that
      // name, or "Lamp_1" where there is none.
      if (mesh.primitives.size() > 1) name += material >= 0 ? "_" + out.materials[material]->name() : "_" + std::to_string(p);
      // Taken before the part is appended, the size is the index it will get. Skipped primitives
      // add nothing, so part and primitive numbers can differ.
      partsOfMesh_[meshIndex].push_back(static_cast<int>(out.parts.size()));
      out.parts.push_back({std::move(name), std::move(data), material});
    }
    return std::nullopt;
  }

  std::optional<std::string> ReadNodes(Model& out) {
    // Parents first: walk the scene's roots (or every parentless node) depth first.
    std::vector<int> parentOf(g_.nodes.size(), -1);
    for (std::size_t i = 0; i < g_.nodes.size(); ++i)
      for (int c : g_.nodes[i].children) {
        // A child may be claimed once and never by itself, so each node ends up with at most one
        // parent.
        if (c < 0 || c >= static_cast<int>(g_.nodes.size()) || parentOf[c] != -1 || c == static_cast<int>(i))
          return file_.generic_string() + ": node " + std::to_string(c) + " has a bad parent";
        parentOf[c] = static_cast<int>(i);
      }
    std::vector<int> order;
    std::vector<int> newIndex(g_.nodes.size(), -1);
    std::vector<int> stack;
    // Pushed from last to first, so the stack hands the roots out in file order; the children
    // below are pushed backwards for the same reason.
    for (int i = static_cast<int>(g_.nodes.size()) - 1; i >= 0; --i)
      if (parentOf[i] == -1) stack.push_back(i);
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      // Nodes are renumbered in visiting order. With roots 1 and 2, and node 0 a child of 2, the
      // order is 1, 2, 0, so newIndex[0] is 2.
      newIndex[i] = static_cast<int>(order.size());
      order.push_back(i);
      const auto& children = g_.nodes[i].children;
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    // Nodes in a longer loop all have a parent, so the walk from the roots never reaches them and
    // the count falls short.
    if (order.size() != g_.nodes.size()) return file_.generic_string() + ": its nodes form a loop";
    nodeIndex_ = newIndex;
    for (int i : order) {
      const tinygltf::Node& n = g_.nodes[i];
      ModelNode node;
      node.name = n.name.empty() ? "Node" + std::to_string(i) : n.name;
      node.parent = parentOf[i] >= 0 ? newIndex[parentOf[i]] : -1;
      // A node carries either a full matrix or separate translation, rotation and scale; parts not
      // given keep ModelNode's defaults.
      if (n.matrix.size() == 16) {
        Matrix4 m(1.0f);
        // Both sides store columns one after another, so k / 4 is the column, and the translation
        // sits in elements 12 to 14.
        for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = static_cast<float>(n.matrix[k]);
        m = Mirror(m);
        node.position = Vector3(m[3]);
        // The column lengths are the scale, and dividing them out leaves the rotation. This takes
        // the matrix to be made of a translation, a rotation and positive scales.
        node.scale = {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
        const glm::mat3 r{Vector3(m[0]) / node.scale.x, Vector3(m[1]) / node.scale.y, Vector3(m[2]) / node.scale.z};
        node.rotation = glm::quat_cast(r);
      } else {
        if (n.translation.size() == 3)
          node.position = Mirror(Vector3(static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                                         static_cast<float>(n.translation[2])));
        // The file stores x, y, z, w, while the constructor wants w first.
        if (n.rotation.size() == 4)
          node.rotation = Mirror(Quaternion(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                            static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
        // Scale needs no mirroring, because a scale along the axes is unchanged by it.
        if (n.scale.size() == 3)
          node.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]), static_cast<float>(n.scale[2])};
      }
      // Several nodes may draw the same mesh; each gets the same part indices, and so shares the
      // mesh data.
      if (n.mesh >= 0 && n.mesh < static_cast<int>(partsOfMesh_.size())) node.parts = partsOfMesh_[n.mesh];
      // Skin numbers carry over unchanged, as ReadSkin appends one skin for each in the file, in
      // order.
      node.skin = n.skin >= 0 && n.skin < static_cast<int>(g_.skins.size()) ? n.skin : -1;
      out.nodes.push_back(std::move(node));
    }
    return std::nullopt;
  }

  // Converts one skin and checks it against the meshes drawn with it. It must run after ReadNodes,
  // whose numbering and node list it uses, and once per skin in file order.
  std::optional<std::string> ReadSkin(const tinygltf::Skin& s, Model& out) {
    ModelSkin skin;
    skin.name = s.name;
    for (int j : s.joints) {
      if (j < 0 || j >= static_cast<int>(nodeIndex_.size())) return file_.generic_string() + ": skin \"" + s.name + "\" names a missing joint";
      // The file's node number is exchanged for the one in Model::nodes, keeping the order of the
      // joints because vertices refer to positions in this list.
      skin.joints.push_back(nodeIndex_[j]);
    }
    if (s.inverseBindMatrices >= 0) {
      std::vector<float> f;
      if (!ReadFloats(s.inverseBindMatrices, 16, f) || f.size() != skin.joints.size() * 16)
        return file_.generic_string() + ": skin \"" + s.name + "\" has bad bind matrices";
      for (std::size_t i = 0; i < skin.joints.size(); ++i) {
        Matrix4 m(1.0f);
        for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = f[i * 16 + k];
        // Mirrored like the vertices and the nodes, so that at rest the three still cancel out as
        // they did in the file.
        skin.inverseBindMatrices.push_back(Mirror(m));
      }
    } else {
      // A skin without matrices gets the identity for each joint.
      skin.inverseBindMatrices.assign(skin.joints.size(), Matrix4(1.0f));
    }
    for (const ModelNode& node : out.nodes) {
      // This skin is not appended yet, so the present size is its own index.
      if (node.skin != static_cast<int>(out.skins.size())) continue;
      for (int part : node.parts) {
        // Joint numbers are checked even where their weight is 0. They can only be checked here,
        // because a mesh does not say which skin will bend it.
        for (const auto& j : out.parts[part].mesh->joints)
          for (std::uint16_t b : j)
            if (b >= skin.joints.size()) return file_.generic_string() + ": a vertex names joint " + std::to_string(b) + " of a skin with fewer";
      }
    }
    if (skin.joints.size() > 64) Warn("skin \"" + s.name + "\" has more than 64 joints; it will not be drawn bent");
    out.skins.push_back(std::move(skin));
    return std::nullopt;
  }

  // Boxes in the vertices of all parts as placed by their nodes; a part drawn by two nodes counts
  // at both places. A model without vertices keeps the default box at the origin.
  static void ComputeBounds(Model& out) {
    bool any = false;
    for (std::size_t i = 0; i < out.nodes.size(); ++i) {
      const ModelNode& node = out.nodes[i];
      // A skinned part's vertices are taken as modelled, without the transform of the node that
      // draws it.
      const Matrix4 m = node.skin >= 0 ? Matrix4(1.0f) : out.NodeMatrix(static_cast<int>(i));
      for (int part : node.parts) {
        for (const Vector3& p : out.parts[part].mesh->positions) {
          const Vector3 w(m * Vector4(p, 1.0f));
          // The first vertex starts the box, so the origin is not included unless the model
          // reaches it.
          if (!any) out.bounds = {w, w};
          out.bounds.min = glm::min(out.bounds.min, w);
          out.bounds.max = glm::max(out.bounds.max, w);
          any = true;
        }
      }
    }
  }

  const tinygltf::Model& g_;
  std::filesystem::path file_;
  std::vector<std::string>& warnings_;
  // For each mesh of the file, the indices of its parts in Model::parts.
  std::vector<std::vector<int>> partsOfMesh_;
  // For each node number of the file, its index in Model::nodes; empty until ReadNodes has
  // succeeded.
  std::vector<int> nodeIndex_;
};

}  // namespace

// Here `file` is used for messages and as the base of texture paths; it is not opened. The model
// is set on success alone, while warnings are kept either way.
ModelLoadResult LoadModelFromMemory(const std::vector<unsigned char>& bytes, const std::filesystem::path& file) {
  ModelLoadResult result;
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(&KeepImageUndecoded, nullptr);
  // The callbacks must be in place before the load below, which would otherwise go to the disk for
  // files the model names.
  loader.SetFsCallbacks({&NoFile, &SamePath, &NoRead, &NoWrite, nullptr});
  tinygltf::Model gltf;
  std::string error, warning;
  // The length is passed on as a 32-bit number, so a longer buffer would be cut without notice.
  if (bytes.size() > 0xFFFFFFFFu) {
    result.error = file.generic_string() + ": too large";
    return result;
  }
  const bool ok = loader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()));
  // Its own complaints that it did not read the images are expected: the window reads them.
  std::istringstream lines(warning);
  // tinygltf returns its warnings as one text; each line left over becomes a warning of its own,
  // with the file's name in front.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.find("File not found") == std::string::npos &&
        line.find("Failed to load external 'uri'") == std::string::npos)
      result.warnings.push_back(file.generic_string() + ": " + line);
  if (!ok) {
    while (!error.empty() && error.back() == '\n') error.pop_back();
    result.error = file.generic_string() + ": not a readable glTF binary" + (error.empty() ? "" : " (" + error + ")");
    return result;
  }
  auto model = std::make_shared<Model>();
  Reader reader(gltf, file, result.warnings);
  if (auto failure = reader.Read(*model)) {
    result.error = *failure;
    return result;
  }
  // Reached after every step has succeeded, so a half-filled model does not get out.
  result.model = std::move(model);
  return result;
}

ModelLoadResult LoadModel(const std::filesystem::path& file, const std::filesystem::path& root) {
  // An empty root means that `file` is opened as given.
  const std::filesystem::path full = root.empty() ? file : root / file;
  std::ifstream in(full, std::ios::binary);
  if (!in) {
    ModelLoadResult result;
    result.error = file.generic_string() + ": cannot open " + full.string();
    return result;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Passes `file` rather than the full path, so texture paths come out relative to the root as
  // well.
  return LoadModelFromMemory(bytes, file);
}

// Answers the same shared model for the same pair of root and file, or null after logging an
// error. Failures are not remembered, so the next call tries again. Cached models stay in memory
// until the program ends, since the static map holds on to them.
SharedModel LoadModelCached(const std::filesystem::path& file, const std::filesystem::path& root) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::string>, SharedModel> cache;
  // The key is the text as given: "a/b.glb" and "a/./b.glb" are loaded as two models.
  const auto key = std::make_pair(root.generic_string(), file.generic_string());
  {
    // The lock covers the lookup and not the load, so one slow file does not hold up threads
    // asking for others.
    const std::lock_guard lock(mutex);
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second;
  }
  ModelLoadResult result = LoadModel(file, root);
  for (const auto& w : result.warnings) Log::Warning("model: " + w);
  if (!result) {
    Log::Error("model: " + result.error);
    return nullptr;
  }
  const std::lock_guard lock(mutex);
  // Two threads may have loaded the same file meanwhile. emplace keeps the entry that is already
  // there, so both callers get the first model and the second is dropped.
  return cache.emplace(key, result.model).first->second;
}

}  // namespace engine
