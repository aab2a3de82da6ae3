/*
 * Keeps one table of layer names, indexed by layer number, which the name lookups and mask
 * building read and renaming changes.
 */
#include "engine/physics/LayerMask.h"

namespace engine {

namespace {

std::array<std::string, kLayerCount> BuiltInNames() {
  std::array<std::string, kLayerCount> names{};
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[kIgnoreRaycastLayer] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  names[8] = "Player";
  return names;
}

// Built at the first call, so code running during static initialisation can already use it.
std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = BuiltInNames();
  return names;
}

}  // namespace

std::string_view LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers are stored as empty strings, so an empty name would otherwise match layer 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount) return false;
  Names()[static_cast<std::size_t>(layer)] = std::string(name);
  return true;
}

void LayerMask::ResetLayerNames() { Names() = BuiltInNames(); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // An unknown name gives -1, which FromLayer turns into 0; "Water" and "Player" give 16 | 256 =
  // 272.
  for (std::string_view name : names) mask |= FromLayer(NameToLayer(name));
  return mask;
}

}  // namespace engine
