/*
 * Pairs the name of each material field with its MaterialSpec member and a help text, and builds
 * an engine material from a filled spec. The two are separate lists: a new field needs an Add in
 * the record and a matching call in MakeMaterial to show in the result.
 */
#include "content/level/Materials.h"

#include "engine/graphics/Material.h"

namespace content::level {

const Record<MaterialSpec>& MaterialRecord() {
  // Built on the first call and shared afterwards, so the returned reference stays valid.
  static const Record<MaterialSpec> record = [] {
    Record<MaterialSpec> r;
    r.Add("color", &MaterialSpec::color, "base colour, linear; multiplies the texture");
    r.Add("texture", &MaterialSpec::texture, "albedo image under assets/");
    r.Add("normalMap", &MaterialSpec::normalMap, "normal map under assets/");
    r.Add("scale", &MaterialSpec::scale, "texture repeats per uv unit; room surfaces have uvs in metres");
    r.Add("smoothness", &MaterialSpec::smoothness, "0 matte plaster … 1 polished metal");
    r.Add("emission", &MaterialSpec::emission, "light of its own, linear colour");
    r.Add("emissionIntensity", &MaterialSpec::emissionIntensity, "multiplies emission");
    r.Add("transparent", &MaterialSpec::transparent, "drawn blended by the colour's alpha");
    return r;
  }();
  return record;
}

std::shared_ptr<engine::Material> MakeMaterial(const std::string& name, const MaterialSpec& spec) {
  auto m = engine::Material::Create(name, spec.color);
  if (!spec.texture.path.empty()) m->SetTexture(spec.texture.path);
  if (!spec.normalMap.path.empty()) m->SetNormalMap(spec.normalMap.path);
  m->SetTextureScale(spec.scale);
  m->SetSmoothness(spec.smoothness);
  // With black emission the setter is skipped, and emissionIntensity then has no effect.
  if (spec.emission != engine::Vector3(0.0f)) m->SetEmission(spec.emission, spec.emissionIntensity);
  m->SetTransparent(spec.transparent);
  return m;
}

}  // namespace content::level
