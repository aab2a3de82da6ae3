/*
 * Looks things up in a loaded model and builds scene objects from it. Indices tie nodes, parts,
 * materials and skins together, and InstantiateModel turns them into pointers between objects. The
 * meshes and materials themselves are shared, not copied.
 */
#include "engine/graphics/Model.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace engine {

int Model::FindNode(std::string_view nodeName) const {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == nodeName) return static_cast<int>(i);
  return -1;
}

SharedMaterial Model::FindMaterial(std::string_view materialName) const {
  for (const auto& m : materials)
    if (m->name() == materialName) return m;
  return nullptr;
}

// Climbs from the node to its root, putting each parent's matrix on the left so that the node's
// own transform applies first. An index out of range gives the identity.
Matrix4 Model::NodeMatrix(int node) const {
  Matrix4 m(1.0f);
  for (int i = node; i >= 0 && i < static_cast<int>(nodes.size()); i = nodes[i].parent) {
    const ModelNode& n = nodes[i];
    m = glm::translate(Matrix4(1.0f), n.position) * glm::mat4_cast(n.rotation) * glm::scale(Matrix4(1.0f), n.scale) * m;
  }
  return m;
}

namespace {

SharedMaterial MaterialOf(const Model& model, const ModelPart& part) {
  if (part.material >= 0 && part.material < static_cast<int>(model.materials.size())) return model.materials[part.material];
  // One default serves all parts without a valid material, so changing it changes them all.
  static const SharedMaterial plain = Material::Create("Default");
  return plain;
}

}  // namespace

GameObject* InstantiateModel(const Model& model, const std::string& name, Transform* parent) {
  GameObject* root = GameObject::Create(name, parent);
  // Indexed like model.nodes, so parent and joint indices can be used directly.
  std::vector<GameObject*> objects(model.nodes.size(), nullptr);
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const ModelNode& node = model.nodes[i];
    // Works because parents come before their children; otherwise this entry would still be null.
    Transform* under = node.parent >= 0 ? &objects[node.parent]->transform() : &root->transform();
    GameObject* go = GameObject::Create(node.name, under);
    go->transform().SetLocalPosition(node.position);
    go->transform().SetLocalRotation(node.rotation);
    go->transform().SetLocalScale(node.scale);
    objects[i] = go;
  }
  // Renderers once every joint exists.
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const ModelNode& node = model.nodes[i];
    for (int p : node.parts) {
      const ModelPart& part = model.parts[p];
      GameObject* holder = node.parts.size() == 1 ? objects[i] : GameObject::Create(part.name, &objects[i]->transform());
      // Bending needs both a skin on the node and joint data in the mesh; otherwise the part is
      // drawn rigid.
      if (node.skin >= 0 && part.mesh->skinned()) {
        const ModelSkin& skin = model.skins[node.skin];
        auto* r = holder->AddComponent<SkinnedMeshRenderer>(part.mesh, MaterialOf(model, part));
        // The order of the bones must stay that of skin.joints, as the vertices and the bind
        // matrices count by it.
        for (int j : skin.joints) r->bones.emplace_back(&objects[j]->transform());
        r->bindPoses = skin.inverseBindMatrices;
      } else {
        holder->AddComponent<MeshRenderer>(part.mesh, MaterialOf(model, part));
      }
    }
  }
  return root;
}

}  // namespace engine
