#pragma once
// A pane of glass that breaks into falling shards. The pane is drawn by the MeshRenderer on the
// same object; Shatter hides it and throws thin shards out of its face, which fall, spin, and
// are gone after `lifetime` seconds. Units: metres, seconds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"

namespace engine {

class GameObject;

class BreakableGlass : public Component {
 public:
  BreakableGlass() = default;
  BreakableGlass(const BreakableGlass& other);

  // Breaks the pane once; later calls do nothing.
  void Shatter();
  bool shattered() const { return shattered_; }
  // Shards still falling.
  std::size_t shardCount() const;

  void Update() override;

  int shards = 18;        // [Limit: >= 0]
  float lifetime = 2.0f;  // seconds
  float burstSpeed = 1.2f;  // m/s, away from the pane's face
  std::uint32_t seed = 11;

 private:
  struct Shard {
    Ref<GameObject> object;
    Vector3 velocity{0.0f};
    Vector3 spin{0.0f};  // degrees per second about each local axis
  };

  bool shattered_ = false;
  float age_ = 0.0f;
  std::vector<Shard> shards_;
};

}  // namespace engine
