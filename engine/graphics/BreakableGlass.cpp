/*
 * Replaces a pane with loose shards and moves them by hand, without the physics system. Shatter
 * hides the renderer, measures the pane, and creates child objects with random triangle meshes and
 * starting velocities. Update then integrates gravity and spin each frame until the shared age
 * reaches the lifetime, when the shards are destroyed together. The shattered flag stays set
 * afterwards, so a pane breaks once.
 */
#include "engine/graphics/BreakableGlass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;  // m/s²

// A thin triangular shard: two faces of the triangle (a, b, c) in the xy plane, `thickness`
// apart along z, and its three sides.
SharedMesh ShardMesh(const Vector2& a, const Vector2& b, const Vector2& c, float thickness) {
  auto mesh = std::make_shared<MeshData>();
  const float h = thickness * 0.5f;
  auto face = [&](const Vector3& p0, const Vector3& p1, const Vector3& p2) {
    const Vector3 n = Normalized(glm::cross(p1 - p0, p2 - p0));
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    // Vertices are not shared between triangles, so each keeps its own flat normal and the edges
    // stay sharp.
    for (const Vector3& p : {p0, p1, p2}) {
      mesh->positions.push_back(p);
      mesh->normals.push_back(n);
      mesh->uvs.emplace_back(p.x + 0.5f, p.y + 0.5f);
    }
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
  };
  // Wound so that each face looks outwards whatever the triangle's own winding.
  const bool ccw = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f;
  // With a (0,0), b (1,0), c (0,1) the cross product is 1, so the order stands; swapping b and c
  // makes it -1 and they are swapped back.
  const Vector2 p[3] = {a, ccw ? b : c, ccw ? c : b};
  auto at = [&](int i, float z) { return Vector3(p[i].x, p[i].y, z); };
  face(at(0, -h), at(2, -h), at(1, -h));
  face(at(0, h), at(1, h), at(2, h));
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    // Each edge becomes a rectangle of two triangles joining the back face to the front.
    face(at(i, -h), at(j, -h), at(j, h));
    face(at(i, -h), at(j, h), at(i, h));
  }
  return mesh;
}

}  // namespace

// Copies the settings but not the break: the copy starts whole, with no shards and age 0.
BreakableGlass::BreakableGlass(const BreakableGlass& other)
    : Component(other), shards(other.shards), lifetime(other.lifetime), burstSpeed(other.burstSpeed), seed(other.seed) {}

std::size_t BreakableGlass::shardCount() const {
  return static_cast<std::size_t>(std::count_if(shards_.begin(), shards_.end(), [](const Shard& s) { return s.object.alive(); }));
}

void BreakableGlass::Shatter() {
  if (shattered_) return;
  shattered_ = true;
  age_ = 0.0f;
  // Seeded on each break, so the same seed repeats the same random sequence.
  RandomSource random(seed);
  MeshRenderer* pane = GetComponent<MeshRenderer>();
  Mesh::Bounds bounds;
  // Without a mesh to measure, assume a pane 1 m square and 2 cm thick.
  bounds.min = Vector3(-0.5f, -0.5f, -0.01f);
  bounds.max = Vector3(0.5f, 0.5f, 0.01f);
  SharedMaterial material;
  if (pane) {
    if (pane->mesh()) bounds = pane->localBounds();
    material = pane->sharedMaterial();
    pane->SetEnabled(false);
  }
  // Shards are glass even when the pane was drawn solid: see-through and glinting.
  const Vector4 tint = material ? material->color() : Vector4(0.75f, 0.85f, 0.9f, 0.35f);
  // The shards get a material of their own, since the pane's is shared and other objects may be
  // using it.
  material = Material::Create("GlassShard", {tint.r, tint.g, tint.b, std::min(tint.a, 0.5f)});
  material->SetTransparent(true);
  material->SetSmoothness(0.9f);
  const Vector3 size = bounds.max - bounds.min;
  // The thinnest side of the pane is its face normal.
  int thin = 0;
  // The strict comparison lets the lower axis win a tie, so a cube breaks along x.
  for (int axis = 1; axis < 3; ++axis)
    if (size[axis] < size[thin]) thin = axis;
  for (int i = 0; i < shards; ++i) {
    Vector3 local;
    for (int axis = 0; axis < 3; ++axis) local[axis] = bounds.min[axis] + random.Range(0.0f, 1.0f) * size[axis];
    const float span = random.Range(0.05f, 0.18f);
    auto corner = [&] { return Vector2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)) * span; };
    // Corners lie within span of the centre on each axis, and a paper-thin pane still gives shards
    // 4 mm thick.
    const SharedMesh mesh = ShardMesh(corner(), corner(), corner(), std::max(0.004f, size[thin]));
    GameObject* go = GameObject::Create(gameObject().name() + "Shard", &transform());
    go->transform().SetLocalPosition(local);
    // The shard's own z is the pane's face normal.
    const Quaternion face = thin == 2 ? Quat::identity : thin == 0 ? Quat::Euler(0.0f, 90.0f, 0.0f) : Quat::Euler(90.0f, 0.0f, 0.0f);
    go->transform().SetLocalRotation(face * Quat::Euler(0.0f, 0.0f, random.Range(0.0f, 360.0f)));
    go->AddComponent<MeshRenderer>(mesh, material)->castShadows = false;
    Vector3 out(0.0f);
    // Either side of the pane is equally likely.
    out[thin] = random.Range(-1.0f, 1.0f) >= 0.0f ? 1.0f : -1.0f;
    Shard shard;
    shard.object = Ref<GameObject>(go);
    // At the default burst speed of 1.2 this gives 0.36 to 1.2 m/s along the normal, plus a small
    // scatter that never points down in world y.
    shard.velocity = transform().TransformDirection(out) * (burstSpeed * random.Range(0.3f, 1.0f)) +
                     Vector3(random.Range(-0.3f, 0.3f), random.Range(0.0f, 0.6f), random.Range(-0.3f, 0.3f));
    shard.spin = Vector3(random.Range(-360.0f, 360.0f), random.Range(-360.0f, 360.0f), random.Range(-360.0f, 360.0f));
    shards_.push_back(shard);
  }
}

void BreakableGlass::Update() {
  if (!shattered_ || shards_.empty()) return;
  const float dt = Time::deltaTime();
  // Counted in game time, so a time scale of 0 freezes the shards in the air and their lifetime
  // too.
  age_ += dt;
  for (Shard& shard : shards_) {
    GameObject* go = shard.object.get();
    // Something else may have destroyed this shard already.
    if (!go) continue;
    if (age_ >= lifetime) {
      Destroy(go);
      continue;
    }
    // Velocity is updated before position, so gravity already acts in the first step.
    shard.velocity.y -= kGravity * dt;
    Transform& t = go->transform();
    t.SetPosition(t.position() + shard.velocity * dt);
    t.SetLocalRotation(t.localRotation() * Quat::Euler(shard.spin * dt));
  }
  // Cleared after the loop, because erasing inside it would invalidate the iteration. The empty
  // list then makes later updates return at once.
  if (age_ >= lifetime) shards_.clear();
}

}  // namespace engine
