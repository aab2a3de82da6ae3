// Building a checked level into the scene being built.
#include <sstream>

#include "content/level/KindRegistry.h"
#include "content/level/Level.h"
#include "content/level/Materials.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Material.h"

namespace content::level {

namespace {

// Serves a single build. Build() runs the phases, while made_, at_ and trying_ carry the state
// that the BuildContext methods read when a component's Make or Fill calls back. The plan and the
// problems are held by reference and must outlive it.
class Builder final : public BuildContext {
 public:
  Builder(const LevelPlan& plan, Problems& problems, const BuildOptions& options)
      : plan_(plan), problems_(problems), options_(options) {}

  bool Build() {
    // The list may already hold problems from earlier work, so success means that it did not grow
    // during this build.
    const std::size_t before = problems_.size();
    made_.assign(plan_.objects.size(), nullptr);
    // WakeOrder() keeps parents before their children, so made_[o.parent] is filled by the time a
    // child needs it.
    for (int i : WakeOrder()) {
      const PlannedObject& o = plan_.objects[i];
      engine::GameObject* go = engine::GameObject::Create(o.name, o.parent >= 0 ? &made_[o.parent]->transform() : nullptr);
      go->transform().SetLocalPosition(o.position);
      go->transform().SetLocalRotation(o.rotation);
      go->transform().SetLocalScale(o.scale);
      if (!o.tag.empty()) go->SetTag(o.tag);
      if (o.layer >= 0) go->SetLayer(o.layer);
      made_[i] = go;
      // Kept for the teardown below, which has to find the trees again if the build fails.
      if (o.parent < 0) roots_.push_back(engine::Ref<engine::GameObject>(go));
    }
    // Components first, so that figures and fields can refer to them.
    std::vector<std::pair<int, const PlannedComponent*>> figures;
    for (int i : plan_.order)
      for (const PlannedComponent& c : plan_.objects[i].components) {
        if (c.kind->sort() == Kind::Sort::Figure) {
          figures.emplace_back(i, &c);
          continue;
        }
        at_ = i;
        if (!c.prepared->Make(*made_[i], *this)) Problem(c.file, c.offset, "\"" + c.kind->name() + "\" could not be made");
      }
    BuildFigures(figures);
    for (int i : plan_.order)
      for (const PlannedComponent& c : plan_.objects[i].components) {
        if (c.kind->sort() == Kind::Sort::Figure) continue;
        at_ = i;
        c.prepared->Fill(*this);
      }
    at_ = -1;
    // Switched off last, so that everything above was built as usual.
    for (int i : plan_.order)
      if (!plan_.objects[i].active) made_[i]->SetActive(false);

    if (problems_.size() == before) return true;
    // Nothing half-built stays behind.
    if (auto* engine = engine::Engine::CurrentOrNull())
      for (auto& root : roots_)
        if (root) engine->TearDown(*root);
    return false;
  }

  // BuildContext
  engine::GameObject* Resolve(const ObjectPath& path) override {
    // Walks part by part: "." stays, ".." climbs, a plain first part is looked up in the table of
    // names and later ones among the children. From RoomA/Bed, "../Lamp" starts at Bed, climbs to
    // RoomA and looks for its child Lamp.
    engine::GameObject* at = nullptr;
    std::istringstream parts(path.path);
    std::string part;
    bool first = true;
    while (std::getline(parts, part, '/')) {
      if (first && (part == "." || part == "..")) at = path.from >= 0 ? made_[path.from] : nullptr;
      if (part == ".") {
      } else if (part == "..") {
        engine::Transform* up = at ? at->transform().parent() : nullptr;
        at = up ? &up->gameObject() : nullptr;
      } else if (first) {
        const auto it = plan_.names.find(part);
        at = it == plan_.names.end() ? nullptr : made_[it->second];
      } else if (at) {
        engine::Transform* child = at->transform().Find(part);
        at = child ? &child->gameObject() : nullptr;
      }
      first = false;
      if (!at) break;
    }
    // While figures are being tried a miss is expected, as the target may belong to a figure not
    // built yet, so it is not reported then. An empty path has no parts and also ends here as
    // null.
    if (!at && !trying_) Problem(path.file, path.offset, "\"" + path.path + "\" names no object of the built scene");
    return at;
  }
  void Problem(std::uint16_t file, std::uint32_t offset, std::string message) override {
    problems_.Add(plan_.sources[file], offset, at_ >= 0 ? plan_.objects[at_].path : "", std::move(message));
  }
  bool trying() const override { return trying_; }
  std::shared_ptr<engine::Material> MaterialNamed(std::string_view name) override {
    // Made on first request and then cached, so everything that names a material shares one
    // instance; a name the plan lacks gives null.
    if (auto it = materials_.find(name); it != materials_.end()) return it->second;
    const auto planned = plan_.materials.find(name);
    if (planned == plan_.materials.end()) return nullptr;
    MaterialSpec spec;
    for (const auto& apply : planned->second.fields) apply(spec, *this);
    auto material = MakeMaterial(std::string(name), spec);
    materials_.emplace(std::string(name), material);
    return material;
  }
  std::filesystem::path AssetPath(const std::string& relative) const override { return plan_.assetDirectory / relative; }
  std::string NameOfType(std::type_index type) const override { return KindRegistry::Game().NameOfType(type); }
  bool sounds() const override { return options_.sounds; }

 private:
  // The build order, with the trees that hold a kind that wakes first moved to the front: the
  // scene wakes its roots in the order they were made.
  std::vector<int> WakeOrder() const {
    std::vector<int> first, rest;
    std::vector<bool> early(plan_.objects.size(), false);
    for (std::size_t i = 0; i < plan_.objects.size(); ++i)
      for (const PlannedComponent& c : plan_.objects[i].components)
        if (c.kind->wakesFirst()) {
          // Climbs to the root, because the tree moves to the front as a whole.
          int root = static_cast<int>(i);
          while (plan_.objects[root].parent >= 0) root = plan_.objects[root].parent;
          early[root] = true;
        }
    // The plan's order puts each root directly before its subtree, so the last root seen is the
    // one that holds i. With the order A, A's child, B and only B marked early, the result is B,
    // A, A's child.
    int root = -1;
    for (int i : plan_.order) {
      if (plan_.objects[i].parent < 0) root = i;
      (early[root] ? first : rest).push_back(i);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  }

  // A figure waits until what it refers to exists (a figure may refer to another's children);
  // whatever still cannot be found after no figure could be built is reported.
  void BuildFigures(std::vector<std::pair<int, const PlannedComponent*>> waiting) {
    // Passes repeat until one builds nothing. If A comes first but needs a child of B, the first
    // pass skips A and builds B, and the second builds A. A pass either shortens the list or ends
    // the loop.
    trying_ = true;
    bool progress = true;
    while (!waiting.empty() && progress) {
      progress = false;
      for (auto it = waiting.begin(); it != waiting.end();) {
        at_ = it->first;
        if (it->second->prepared->Make(*made_[it->first], *this)) {
          it = waiting.erase(it);
          progress = true;
        } else {
          ++it;
        }
      }
    }
    trying_ = false;
    // Tried once more with trying_ off, so that Resolve() now reports what it cannot find. If that
    // adds no message, a general one is added, so a leftover figure fails the build either way.
    for (const auto& [index, component] : waiting) {
      at_ = index;
      const std::size_t before = problems_.size();
      component->prepared->Make(*made_[index], *this);
      if (problems_.size() == before)
        Problem(component->file, component->offset, "\"" + component->kind->name() + "\" could not be built");
    }
  }

  const LevelPlan& plan_;
  Problems& problems_;
  BuildOptions options_;
  std::vector<engine::GameObject*> made_;
  std::vector<engine::Ref<engine::GameObject>> roots_;
  std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials_;
  // Index of the object being worked on, whose path Problem() attaches to a message; -1 gives an
  // empty path.
  int at_ = -1;
  bool trying_ = false;
};

}  // namespace

bool BuildLevel(const LevelPlan& plan, Problems& problems, const BuildOptions& options) {
  return Builder(plan, problems, options).Build();
}

}  // namespace content::level
