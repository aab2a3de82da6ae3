/*
 * Turns mesh data into interleaved vertex and index buffers on first request and hands back the
 * same GPU copy afterwards. Entries are keyed by the data's address and hold a weak reference, so
 * the cache does not keep a mesh alive. Get() reuses the GL objects of an expired entry at the
 * same address, while Sweep() deletes those of the remaining expired ones.
 */
#include "engine/render/GpuMeshCache.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/render/SceneShaders.h"

namespace engine {

namespace {

void Release(GpuMesh& g) {
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(1, &g.vbo);
  glDeleteBuffers(1, &g.ibo);
}

// One vertex as the shaders read it.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  float tangent[4];
};
// The plain vertex comes first, so the offsets of Vertex's fields hold in this layout too.
struct SkinnedVertex {
  Vertex base;
  std::uint16_t joints[4];
  float weights[4];
};

// Records V's layout in the bound vertex array, reading from the buffer bound to GL_ARRAY_BUFFER;
// both must be bound before the call.
template <class V>
void Attributes(bool skinned) {
  using namespace shaders;
  const auto stride = static_cast<GLsizei>(sizeof(V));
  auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(kUv);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(kTangent);
  glVertexAttribPointer(kTangent, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, tangent)));
  if (!skinned) return;
  glEnableVertexAttribArray(kJoints);
  // The integer form hands joint indices to the shader as integers; glVertexAttribPointer would
  // convert them to floats.
  glVertexAttribIPointer(kJoints, 4, GL_UNSIGNED_SHORT, stride, at(offsetof(SkinnedVertex, joints)));
  glEnableVertexAttribArray(kWeights);
  glVertexAttribPointer(kWeights, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(SkinnedVertex, weights)));
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, m] : meshes_) Release(m);
}

// While the owner lives its entry is returned as it stands, so later changes to the mesh's data
// are not uploaded.
const GpuMesh* GpuMeshCache::Get(const SharedMesh& mesh) {
  if (!mesh || mesh->indices.empty()) return nullptr;
  auto it = meshes_.find(mesh.get());
  // An expired entry at the same address belongs to a mesh that is gone: this is a new one.
  if (it != meshes_.end() && !it->second.owner.expired()) return &it->second;
  // Starting from the expired entry keeps its GL names, which are then refilled instead of leaked.
  GpuMesh g = it != meshes_.end() ? it->second : GpuMesh{};
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  g.owner = mesh;
  const MeshData& m = *mesh;
  // A normal map needs tangents; a mesh made without them gets them derived from its uvs here.
  MeshData derived;
  if (m.tangents.size() != m.positions.size()) {
    derived.positions = m.positions;
    derived.normals = m.normals;
    derived.uvs = m.uvs;
    derived.indices = m.indices;
    Mesh::ComputeTangents(derived);
  }
  // `derived` stays empty when the mesh brought one tangent per position, and its own are used.
  const std::vector<Vector4>& tangents = derived.tangents.empty() ? m.tangents : derived.tangents;
  std::vector<Vertex> plain(m.positions.size());
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    const Vector3 p = m.positions[i];
    // Attribute arrays shorter than the positions are filled with defaults: normal up, uv zero,
    // tangent along x with w = 1.
    const Vector3 n = i < m.normals.size() ? m.normals[i] : Vec3::up;
    const Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2{0.0f};
    const Vector4 t = i < tangents.size() ? tangents[i] : Vector4{1.0f, 0.0f, 0.0f, 1.0f};
    plain[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {t.x, t.y, t.z, t.w}};
  }
  g.skinned = m.skinned();
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  if (g.skinned) {
    std::vector<SkinnedVertex> skinned(plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
      skinned[i].base = plain[i];
      std::memcpy(skinned[i].joints, m.joints[i].data(), sizeof skinned[i].joints);
      for (int k = 0; k < 4; ++k) skinned[i].weights[k] = m.weights[i][k];
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skinned.size() * sizeof(SkinnedVertex)), skinned.data(),
                 GL_STATIC_DRAW);
    Attributes<SkinnedVertex>(true);
  } else {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plain.size() * sizeof(Vertex)), plain.data(), GL_STATIC_DRAW);
    Attributes<Vertex>(false);
    // A reused vertex array may have served a skinned mesh, whose joint and weight attributes
    // would still be enabled with the old layout.
    glDisableVertexAttribArray(shaders::kJoints);
    glDisableVertexAttribArray(shaders::kWeights);
  }
  // The index buffer binding is part of the vertex array's state, so it is made while that is
  // bound, and the array is unbound before other code can replace it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  g.indexCount = static_cast<int>(m.indices.size());
  // The map does not move its elements when it grows, so the returned pointer holds until Sweep()
  // erases the entry or the cache is destroyed.
  return &(meshes_[mesh.get()] = g);
}

void GpuMeshCache::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      Release(it->second);
      // erase() returns the next iterator; incrementing the erased one would be invalid.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
