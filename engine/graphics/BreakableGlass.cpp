#include "engine/graphics/BreakableGlass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;  // m/s²
}

BreakableGlass::BreakableGlass(const BreakableGlass& other)
    : Component(other), shards(other.shards), lifetime(other.lifetime), burstSpeed(other.burstSpeed), seed(other.seed) {}

std::size_t BreakableGlass::shardCount() const {
  return static_cast<std::size_t>(std::count_if(shards_.begin(), shards_.end(), [](const Shard& s) { return s.object.alive(); }));
}

void BreakableGlass::Shatter() {
  if (shattered_) return;
  shattered_ = true;
  age_ = 0.0f;
  RandomSource random(seed);
  MeshRenderer* pane = GetComponent<MeshRenderer>();
  Mesh::Bounds bounds;
  bounds.min = Vector3(-0.5f, -0.5f, -0.01f);
  bounds.max = Vector3(0.5f, 0.5f, 0.01f);
  SharedMaterial material;
  if (pane) {
    if (pane->mesh()) bounds = pane->localBounds();
    material = pane->sharedMaterial();
    pane->SetEnabled(false);
  }
  if (!material) {
    material = Material::Create("Glass", {0.75f, 0.85f, 0.9f, 0.35f});
    material->SetTransparent(true);
  }
  const Vector3 size = bounds.max - bounds.min;
  // The thinnest side of the pane is its face normal.
  int thin = 0;
  for (int axis = 1; axis < 3; ++axis)
    if (size[axis] < size[thin]) thin = axis;
  for (int i = 0; i < shards; ++i) {
    Vector3 local;
    for (int axis = 0; axis < 3; ++axis) local[axis] = bounds.min[axis] + random.Range(0.0f, 1.0f) * size[axis];
    Vector3 shardSize(random.Range(0.06f, 0.22f), random.Range(0.06f, 0.22f), random.Range(0.06f, 0.22f));
    shardSize[thin] = std::max(0.005f, size[thin]);
    GameObject* go = GameObject::Create(gameObject().name() + "Shard", &transform());
    go->transform().SetLocalPosition(local);
    go->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, random.Range(0.0f, 360.0f)));
    go->AddComponent<MeshRenderer>(Mesh::Box(shardSize), material)->castShadows = false;
    Vector3 out(0.0f);
    out[thin] = random.Range(-1.0f, 1.0f) >= 0.0f ? 1.0f : -1.0f;
    Shard shard;
    shard.object = Ref<GameObject>(go);
    shard.velocity = transform().TransformDirection(out) * (burstSpeed * random.Range(0.3f, 1.0f)) +
                     Vector3(random.Range(-0.3f, 0.3f), random.Range(0.0f, 0.6f), random.Range(-0.3f, 0.3f));
    shard.spin = Vector3(random.Range(-360.0f, 360.0f), random.Range(-360.0f, 360.0f), random.Range(-360.0f, 360.0f));
    shards_.push_back(shard);
  }
}

void BreakableGlass::Update() {
  if (!shattered_ || shards_.empty()) return;
  const float dt = Time::deltaTime();
  age_ += dt;
  for (Shard& shard : shards_) {
    GameObject* go = shard.object.get();
    if (!go) continue;
    if (age_ >= lifetime) {
      Destroy(go);
      continue;
    }
    shard.velocity.y -= kGravity * dt;
    Transform& t = go->transform();
    t.SetPosition(t.position() + shard.velocity * dt);
    t.SetLocalRotation(t.localRotation() * Quat::Euler(shard.spin * dt));
  }
  if (age_ >= lifetime) shards_.clear();
}

}  // namespace engine
