#pragma once
// The 32 collision layers by name, and masks built from them. A mask has bit N set for layer N.
// The table is the host's one list of names; scene builders name the layers the game uses.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = ~0;
// What a ray sees unless told otherwise: every layer but "Ignore Raycast".
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

class LayerMask {
 public:
  // Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 8 "Player".
  // Every other layer starts unnamed.
  static std::string_view LayerToName(int layer);
  // -1 when no layer has this name.
  static int NameToLayer(std::string_view name);
  // Names (or, with an empty name, unnames) a layer; false for a layer outside 0..31.
  static bool SetLayerName(int layer, std::string_view name);
  // Back to the built-in table (tests start from it).
  static void ResetLayerNames();

  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  static constexpr int FromLayer(int layer) { return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0; }
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }
};

}  // namespace engine
