// Kinds for the art: models read from glTF files under assets/.
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelLoader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace content::level {

namespace {

// One of the model's own materials drawn with a material of the level instead.
struct MaterialSwap {
  // Compared exactly, case included, with the name of the model's material.
  std::string from;
  std::shared_ptr<engine::Material> to;
};

// What one Model entry may set. A material here overrides the whole replace list; with neither,
// the model keeps its own materials.
struct ModelSpec {
  AssetFile file;
  std::shared_ptr<engine::Material> material;
  std::vector<MaterialSwap> replace;
  bool castShadows = true;
};

}  // namespace

// Describes one entry of the replace list. As an explicit specialization it must be declared
// before the first use that would instantiate it, so keep it above RegisterArtKinds.
template <>
struct RecordFields<MaterialSwap> {
  static const Record<MaterialSwap>& Get() {
    static const Record<MaterialSwap> r = [] {
      Record<MaterialSwap> out;
      out.Add("from", &MaterialSwap::from, "the name of one of the model's materials", true);
      out.Add("to", &MaterialSwap::to, "a material of the level", true);
      return out;
    }();
    return r;
  }
};

namespace kinds {

void RegisterArtKinds(KindRegistry& kinds) {
  kinds.Figure<ModelSpec>("Model",
                          "A model from a glTF binary (.glb) under assets/, standing at the object (models are made "
                          "standing on y = 0, their front towards +z). It draws only: give it colliders of its own, "
                          "usually a Furniture box.")
      .Required("file", &ModelSpec::file, "for example \"models/bed_iron.glb\"")
      .Field("material", &ModelSpec::material, "a material of the level for every part, instead of the model's own")
      .Field("replace", &ModelSpec::replace, "single materials of the model drawn with materials of the level")
      .Field("castShadows", &ModelSpec::castShadows)
      .Build([](engine::GameObject& go, const ModelSpec& s, BuildContext& build) {
        const engine::SharedModel model = engine::LoadModelCached(s.file.path, build.AssetPath(""));
        if (!model) return;  // the loader said why in the log; the level goes on without it
        // The model hangs under the object's transform, so it follows the object; for an object
        // "Bed" it is named "BedModel".
        engine::GameObject* placed = engine::InstantiateModel(*model, go.name() + "Model", &go.transform());
        // Picks the material for one renderer: the overall material first, then the first swap
        // whose name matches, otherwise its own. It returns another pointer and leaves the model's
        // material unedited. A renderer without a material can get the overall one but matches no
        // swap.
        const auto paint = [&](const engine::SharedMaterial& own) -> engine::SharedMaterial {
          if (s.material) return s.material;
          for (const MaterialSwap& swap : s.replace)
            if (own && own->name() == swap.from) return swap.to;
          return own;
        };
        placed->Visit([&](engine::GameObject& part) {
          if (auto* r = part.GetComponent<engine::MeshRenderer>()) {
            r->SetSharedMaterial(paint(r->sharedMaterial()));
            r->castShadows = s.castShadows;
          }
          // Checked separately from the plain renderer, so skinned parts follow the same material
          // and shadow rules.
          if (auto* r = part.GetComponent<engine::SkinnedMeshRenderer>()) {
            r->SetSharedMaterial(paint(r->sharedMaterial()));
            r->castShadows = s.castShadows;
          }
          return true;
        });
      });
}

}  // namespace kinds

}  // namespace content::level
