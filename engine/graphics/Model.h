#pragma once
// A model read from a file: a tree of named nodes, the parts they draw (one mesh and one material
// each), the materials and the skins. Plain shared data: many scenes may place the same model,
// and its meshes and materials are shared by every placed copy (a copy that should look
// different gets another material on its renderer).
//
// Everything is in the engine's frame (+X right, +Y up, +Z forward, metres), whatever the file
// used.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MeshData.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace engine {

struct ModelPart {
  std::string name;
  SharedMesh mesh;
  int material = -1;  // index into Model::materials; -1 for the plain default
};

struct ModelNode {
  std::string name;
  int parent = -1;  // index into Model::nodes; -1 for a root
  Vector3 position{0.0f};
  Quaternion rotation = Quat::identity;
  Vector3 scale{1.0f};
  std::vector<int> parts;  // what this node draws (indices into Model::parts)
  int skin = -1;           // the skin that bends its parts, or -1
};

struct ModelSkin {
  std::string name;
  std::vector<int> joints;                    // node indices, in the order the meshes' joint indices count
  std::vector<Matrix4> inverseBindMatrices;  // one per joint
};

struct Model {
  std::string name;  // the file it came from
  std::vector<ModelNode> nodes;  // a parent always comes before its children
  std::vector<ModelPart> parts;
  std::vector<SharedMaterial> materials;
  std::vector<ModelSkin> skins;
  // Every part at rest, in the model's own space (a skinned part as modelled).
  Mesh::Bounds bounds;

  // The first node of that name, or -1.
  int FindNode(std::string_view nodeName) const;
  // The first material of that name, or null.
  SharedMaterial FindMaterial(std::string_view materialName) const;
  // Where a node sits in the model's space at rest.
  Matrix4 NodeMatrix(int node) const;
};

using SharedModel = std::shared_ptr<const Model>;

// Places the model in the scene being built: an object named `name` (under `parent` when given)
// with one child object per root node, and so on down the tree. A node that draws one part gets
// a MeshRenderer (a SkinnedMeshRenderer when skinned, its bones the joints' objects); a node with
// several parts gets one child per part, named after the part.
GameObject* InstantiateModel(const Model& model, const std::string& name, Transform* parent = nullptr);

}  // namespace engine
