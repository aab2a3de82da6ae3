// Reading and checking a level file: its text, its imports, its materials, templates and objects.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "content/level/KindRegistry.h"
#include "content/level/Level.h"
#include "content/level/Materials.h"

namespace content::level {

namespace {

// These lists serve twice: OneOf() checks a key against them, and UnknownKey() picks its spelling
// suggestion from them.
constexpr std::string_view kLevelKeys[] = {"scene", "base", "extend", "import", "materials", "templates", "objects"};
// The keys of an object without "parent" and "template", which an extension cannot change.
constexpr std::string_view kExtendKeys[] = {"name", "position", "rotation", "yaw", "scale", "tag", "layer", "active",
                                            "components", "children"};
// A base level may itself build on a base, this deep at most.
constexpr int kMaxBaseDepth = 16;
constexpr std::string_view kImportKeys[] = {"materials", "templates"};
constexpr std::string_view kObjectKeys[] = {"name",  "parent", "template", "position", "rotation",   "yaw",
                                            "scale", "tag",    "layer",    "active",   "components", "children"};
// Templates give everything but the name and the place in the tree.
constexpr std::string_view kTemplateKeys[] = {"position", "rotation", "yaw",        "scale",   "tag",
                                              "layer",    "active",   "components", "children", "template"};

template <std::size_t N>
bool OneOf(std::string_view key, const std::string_view (&keys)[N]) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

template <std::size_t N>
std::vector<std::string> ToStrings(const std::string_view (&keys)[N]) {
  return {std::begin(keys), std::end(keys)};
}

// "RoomA/Bed" gives two parts and an empty path gives none. A slash at the start gives an empty
// first part, while one at the end adds nothing.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/')) out.push_back(part);
  return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  // Binary mode leaves line ends as they are in the file, so that offsets into the text match its
  // bytes on each platform.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A relative path that stays inside its folder: no root, no "..".
bool StaysInside(const std::string& path) {
  // On Windows "C:x" and "\x" are not absolute, yet joining them to a folder would drop part or
  // all of that folder, hence the two root checks. The parts are compared whole, so "a..b/c.png"
  // passes, while "textures/../c.png" is refused.
  const std::filesystem::path p(path);
  if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// Points into a tree owned by Reader::roots_; `file` is the source that the node's offsets count
// in.
struct Template {
  const Node* node = nullptr;
  std::uint16_t file = 0;
};

// An object as its layers write it: its templates, its own node, then what levels built on its
// level add to it ("extend"); later layers win.
struct ObjectLayers {
  // Weakest first. Get() searches from the back, so the last layer that has the key decides, and
  // it writes `file` only when it finds the key.
  std::vector<FieldLayer> layers;
  const Node* Get(std::string_view key, std::uint16_t* file = nullptr) const {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
      if (const Node* n = it->node->Find(key)) {
        if (file) *file = it->file;
        return n;
      }
    return nullptr;
  }
};

// Fills a LevelPlan in passes: ReadLevel() gathers definitions and objects from the file, its
// bases and imports, then parents, references and build order are worked out on the complete list.
// file_ and objectPath_ say where reading stands and go into each message, so code that moves to
// another file or object has to set them first. Reading goes on after most problems, so that one
// run reports many.
class Reader final : public ReadContext {
 public:
  Reader(LevelPlan& plan, Problems& problems, const KindRegistry& kinds) : plan_(plan), problems_(problems), kinds_(kinds) {}

  void Read(std::string text) {
    const std::uint16_t main = AddSource(plan_.file, std::move(text));
    ReadLevel(main, {}, 0);
    // An extension is marked as used when an object of its name is read, so whatever is unmarked
    // after all files are read matched nothing. The name node exists here, because entries without
    // one were not stored.
    for (const auto& [name, layers] : extends_)
      for (const Extension& e : layers)
        if (!e.used) {
          file_ = e.layer.file;
          objectPath_.clear();
          Problem(*e.layer.node->Find("name"), "extend: the base has no object named \"" + name + "\"");
        }
    // The order matters: a reference may pass through an object that joins its parent's children
    // only in ResolveParents(), and the build order needs the final tree.
    ResolveParents();
    CheckReferences();
    Order();
  }

  // ReadContext
  void Problem(std::uint32_t offset, std::string message) override {
    // An offset counts within one source, so file_ has to be the source it came from, or the
    // message would point to a wrong place.
    problems_.Add(plan_.sources[file_], offset, objectPath_, std::move(message));
  }
  using ReadContext::Problem;
  std::uint16_t file() const override { return file_; }
  int objectIndex() const override { return object_; }
  // Only noted for now, as the object may be written further down; CheckReferences() looks it up
  // when the tree is complete.
  void ExpectObject(const ObjectPath& path) override { expected_.push_back(path); }
  bool HasMaterial(std::string_view name) const override { return plan_.materials.count(name) > 0; }
  bool CheckAsset(const Node& at, const std::string& relative) override {
    if (!StaysInside(relative)) {
      Problem(at, "\"" + relative + "\" must be a path inside the assets folder");
      return false;
    }
    // With an error_code a path that cannot be examined gives false instead of an exception, and
    // so becomes a problem like a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(plan_.assetDirectory / relative, ec)) {
      Problem(at, "no file \"" + relative + "\" in the assets folder");
      return false;
    }
    return true;
  }
  // Returns the previous file, so that the caller can switch back to it afterwards.
  std::uint16_t SwitchFile(std::uint16_t file) override { return std::exchange(file_, file); }

 private:
  // A file a level builds on or imports lies beside the file naming it, inside the folder of the
  // scene's own file: "../house/House.json" reaches a neighbouring folder of levels, never above.
  bool InsideLevels(const std::filesystem::path& path, const std::string& name) const {
    // The root is the folder of the scene's own file, also when a base or an import names the
    // path. With the scene levels/Main.json, "../house/House.json" written in levels/attic/A.json
    // becomes house/House.json below the root and passes; "../B.json" written in Main.json begins
    // with ".." and is refused.
    const std::filesystem::path p(name);
    if (name.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    std::error_code ec;
    const auto root = std::filesystem::absolute(std::filesystem::path(plan_.file).parent_path(), ec).lexically_normal();
    const auto target = std::filesystem::absolute(path, ec).lexically_normal();
    if (ec) return false;
    const std::filesystem::path inside = target.lexically_relative(root);
    return !inside.empty() && *inside.begin() != "..";
  }

  std::uint16_t AddSource(std::string name, std::string text) {
    // The index returned is what the file numbers of layers, objects and paths mean. Sources are
    // only appended, so an index keeps its meaning.
    plan_.sources.emplace_back(std::move(name), std::move(text));
    return static_cast<std::uint16_t>(plan_.sources.size() - 1);
  }

  const Node* Parse(std::uint16_t file) {
    ParsedText parsed = ParseText(plan_.sources[file].text());
    if (!parsed.root) {
      problems_.Add(plan_.sources[file], parsed.error->offset, {}, "malformed file: " + parsed.error->message);
      return nullptr;
    }
    // Each tree sits behind a pointer of its own, so its nodes keep their addresses when roots_
    // grows; layers, templates and extensions point into them.
    roots_.push_back(std::make_unique<Node>(std::move(*parsed.root)));
    return roots_.back().get();
  }

  // One file of the level: its base first (with what this file extends), then its own
  // definitions and objects.
  void ReadLevel(std::uint16_t file, std::vector<std::string> chain, int depth) {
    const Node* root = Parse(file);
    if (!root) return;
    file_ = file;
    objectPath_.clear();
    if (!root->isObject()) {
      Problem(*root, "a level file holds one object: {\"objects\": [...]}");
      return;
    }
    for (const Member& m : root->members)
      if (!OneOf(m.key, kLevelKeys)) UnknownKey(m, ToStrings(kLevelKeys), "in a level file");
    if (const Node* scene = root->Find("scene")) {
      auto name = FieldType<std::string>::Read(*scene, *this);
      // Only the outermost file names the scene; in a base the field is read, and so checked, but
      // its value is dropped.
      if (name && depth == 0) plan_.scene = *name;
    }
    // What this file adds to its base's objects; read before the base so that they apply there.
    if (const Node* extend = root->Find("extend")) {
      if (!root->Find("base")) Problem(*extend, "\"extend\" adds to the objects of a \"base\"");
      if (!extend->isArray()) {
        Problem(*extend, "\"extend\" is a list of objects named after the base's objects");
      } else {
        for (const Node& e : extend->items) {
          if (!e.isObject()) {
            Problem(e, "an entry of \"extend\" is written {\"name\": \"...\", ...}");
            continue;
          }
          for (const Member& m : e.members)
            if (!OneOf(m.key, kExtendKeys)) UnknownKey(m, ToStrings(kExtendKeys), "of an extension");
          const Node* name = e.Find("name");
          if (!name) {
            Problem(e, "missing field \"name\" of an extension");
            continue;
          }
          if (auto n = FieldType<std::string>::Read(*name, *this)) {
            // A more derived level's additions come later and win: they were added first, so
            // this file's go in front of them.
            auto& list = extends_[*n];
            // If C builds on B and B on A, C's entry for "Bed" is stored first and B's is then put
            // before it. When A's Bed is read, the layers apply as B, then C, so C wins.
            list.insert(list.begin(), Extension{FieldLayer{&e, file}, false});
          }
        }
      }
    }
    if (const Node* base = root->Find("base")) {
      if (auto name = FieldType<std::string>::Read(*base, *this)) {
        const std::filesystem::path path = std::filesystem::path(plan_.sources[file].file()).parent_path() / *name;
        if (!InsideLevels(path, *name)) {
          Problem(*base, "\"" + *name + "\" must be a path inside the level's folder");
        } else if (depth >= kMaxBaseDepth || std::find(chain.begin(), chain.end(), path.lexically_normal().string()) != chain.end()) {
          Problem(*base, "\"" + *name + "\" builds on itself");
        } else if (const auto text = ReadFile(path)) {
          chain.push_back(std::filesystem::path(plan_.sources[file].file()).lexically_normal().string());
          chain.push_back(path.lexically_normal().string());
          ReadLevel(AddSource(path.string(), *text), chain, depth + 1);
          // Reading the base left file_ at another source and objectPath_ at another object;
          // without this, messages about the rest of this file would point there.
          file_ = file;
          objectPath_.clear();
        } else {
          Problem(*base, "cannot read \"" + path.string() + "\"");
        }
      }
    }
    // Definitions come before objects, because ReadObject() looks up a template as soon as it
    // meets its name, and a template defined later would be unknown.
    if (const Node* imports = root->Find("import")) ReadImports(*imports);
    ReadDefinitions(*root, file);
    if (const Node* objects = root->Find("objects")) {
      if (!objects->isArray()) Problem(*objects, "\"objects\" is a list of objects");
      else
        for (const Node& o : objects->items) ReadObject(FieldLayer{&o, file}, -1, true, {});
    }
  }

  void UnknownKey(const Member& m, const std::vector<std::string>& known, const std::string& where) {
    const std::string hint = Closest(m.key, known);
    // Placed at the key and not at its value, since the key is what is misspelt.
    Problem(m.keyOffset, "unknown field \"" + m.key + "\" " + where + (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
  }

  void ReadImports(const Node& imports) {
    if (!imports.isArray()) {
      Problem(imports, "\"import\" is a list of file names");
      return;
    }
    // Beside the file that imports them, as a base is: a level built on another that imports
    // finds the same files.
    const std::uint16_t from = file_;
    const std::filesystem::path folder = std::filesystem::path(plan_.sources[from].file()).parent_path();
    for (const Node& entry : imports.items) {
      // Set again for each entry, because the import before it left file_ at its own source.
      file_ = from;
      const auto name = FieldType<std::string>::Read(entry, *this);
      if (!name) continue;
      const std::filesystem::path path = folder / *name;
      if (!InsideLevels(path, *name)) {
        Problem(entry, "\"" + *name + "\" must be a path inside the level's folder");
        continue;
      }
      const auto text = ReadFile(path);
      if (!text) {
        Problem(entry, "cannot read \"" + path.string() + "\"");
        continue;
      }
      const std::uint16_t file = AddSource(path.string(), *text);
      const Node* root = Parse(file);
      if (!root) continue;
      file_ = file;
      if (!root->isObject()) {
        Problem(*root, "an imported file holds one object: {\"materials\": {...}, \"templates\": {...}}");
        continue;
      }
      for (const Member& m : root->members)
        if (!OneOf(m.key, kImportKeys)) UnknownKey(m, ToStrings(kImportKeys), "in an imported file");
      ReadDefinitions(*root, file);
    }
    // The caller goes on with the importing file, so file_ has to name it again.
    file_ = from;
  }

  void ReadDefinitions(const Node& root, std::uint16_t file) {
    file_ = file;
    if (const Node* materials = root.Find("materials")) {
      if (!materials->isObject()) Problem(*materials, "\"materials\" is an object of named materials");
      else
        for (const Member& m : materials->members) {
          // One table serves the file, its bases and its imports, so a level cannot redefine a
          // material of its base. The first definition stays and the second is reported.
          if (plan_.materials.count(m.key)) {
            Problem(m.keyOffset, "a material named \"" + m.key + "\" is defined twice");
            continue;
          }
          if (!m.value.isObject()) {
            Problem(m.value, "a material is an object: {\"color\": [r, g, b], \"texture\": \"textures/...\"}");
            continue;
          }
          // One layer is enough, as a material has no templates. When no fields come back, the
          // name stays out of the plan.
          if (auto fields = ReadRecord(MaterialRecord(), {FieldLayer{&m.value, file}}, *this, "a material"))
            plan_.materials[m.key] = PlannedMaterial{std::move(*fields)};
        }
    }
    if (const Node* templates = root.Find("templates")) {
      if (!templates->isObject()) Problem(*templates, "\"templates\" is an object of named templates");
      else
        for (const Member& m : templates->members) {
          if (templates_.count(m.key)) {
            Problem(m.keyOffset, "a template named \"" + m.key + "\" is defined twice");
            continue;
          }
          if (!m.value.isObject()) {
            Problem(m.value, "a template is an object like the objects it makes, without a name");
            continue;
          }
          // Only the keys are checked here; the values are read when an object made from the
          // template uses them.
          for (const Member& t : m.value.members)
            if (!OneOf(t.key, kTemplateKeys)) UnknownKey(t, ToStrings(kTemplateKeys), "in a template");
          templates_[m.key] = Template{&m.value, file};
        }
    }
  }

  template <class T>
  std::optional<T> ReadValue(const ObjectLayers& o, std::string_view key) {
    // Reads in the file of the layer that won, so a bad value inherited from a template is
    // reported in the template's file. Nothing is returned when no layer has the key, and the
    // caller then keeps its default.
    std::uint16_t file = file_;
    const Node* n = o.Get(key, &file);
    if (!n) return std::nullopt;
    const std::uint16_t previous = SwitchFile(file);
    auto v = FieldType<T>::Read(*n, *this);
    SwitchFile(previous);
    return v;
  }

  // `named`: the object is written in the level (its name goes into the table of names);
  // children of a template are reached by path from their instance instead.
  void ReadObject(const FieldLayer own, int parent, bool named, std::vector<std::string> expanding) {
    // Collects the layers first, since each field read below depends on which layer wins, then
    // stores the object, and only then reads components and children, which need its index.
    // `parent` is -1 for an object in the level's own list. `expanding` is a copy, so templates
    // used by one child do not count against its siblings.
    ObjectLayers o{{own}};
    file_ = own.file;
    const Node& node = *own.node;
    // Until the object's own name is known, messages carry the path of its parent.
    objectPath_ = parent >= 0 ? plan_.objects[parent].path : "";
    if (!node.isObject()) {
      Problem(node, "an object is written {\"name\": \"...\", ...}");
      return;
    }
    for (const Member& m : node.members)
      if (!OneOf(m.key, kObjectKeys)) UnknownKey(m, ToStrings(kObjectKeys), "of an object");

    // Its template, and the templates that one is made from.
    if (const Node* t = node.Find("template")) {
      if (auto name = FieldType<std::string>::Read(*t, *this)) {
        const auto it = templates_.find(*name);
        if (it == templates_.end()) {
          std::vector<std::string> known;
          for (const auto& [k, v] : templates_) known.push_back(k);
          const std::string hint = Closest(*name, known);
          Problem(*t, "no template named \"" + *name + "\"" + (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
        } else if (std::find(expanding.begin(), expanding.end(), *name) != expanding.end()) {
          // `expanding` holds the templates in use on the way down to this object. A template with
          // a child made from that same template would otherwise expand without end, so the object
          // is given up here.
          Problem(*t, "template \"" + *name + "\" is made from itself");
          return;
        } else {
          expanding.push_back(*name);
          // Each inner template goes to the front: if Lamp is made from Fixture, the layers become
          // Fixture, Lamp, then the object itself. The object's fields thus win over Lamp's, and
          // Lamp's over Fixture's.
          std::vector<FieldLayer> chain{FieldLayer{it->second.node, it->second.file}};
          // A template made from another template: the inner one first.
          for (const Node* inner = it->second.node->Find("template"); inner && inner->isString();) {
            const auto next = templates_.find(inner->text);
            if (next == templates_.end() ||
                std::find(expanding.begin(), expanding.end(), inner->text) != expanding.end()) {
              file_ = it->second.file;
              Problem(*inner, "template \"" + inner->text + "\" is unknown or made from itself");
              break;
            }
            // Recorded so that neither a circle of templates nor a child further down can expand
            // this one again.
            expanding.push_back(inner->text);
            chain.insert(chain.begin(), FieldLayer{next->second.node, next->second.file});
            inner = next->second.node->Find("template");
          }
          o.layers.insert(o.layers.begin(), chain.begin(), chain.end());
          file_ = own.file;
        }
      }
    }

    PlannedObject planned;
    planned.file = own.file;
    planned.offset = node.offset;
    planned.parent = parent;
    planned.named = named;
    if (const Node* n = node.Find("name")) {
      if (auto name = FieldType<std::string>::Read(*n, *this)) {
        if (name->empty() || name->find('/') != std::string::npos || *name == "." || *name == "..")
          Problem(*n, "a name is not empty and holds no \"/\"; \".\" and \"..\" are taken by paths");
        else
          planned.name = *name;
      }
    } else {
      Problem(node, "missing field \"name\" of an object");
    }
    // A placeholder lets reading go on and find further problems; it is kept out of the table of
    // names below.
    if (planned.name.empty()) planned.name = "?";
    planned.path = objectPath_.empty() ? planned.name : objectPath_ + "/" + planned.name;
    objectPath_ = planned.path;

    // Children of a template are skipped, even if their name matches an extension. The extension
    // layers go to the back, behind the object's own, and so win over it.
    if (named) {
      if (const auto it = extends_.find(planned.name); it != extends_.end())
        for (Extension& e : it->second) {
          o.layers.push_back(e.layer);
          e.used = true;
        }
    }

    if (const Node* p = node.Find("parent")) {
      if (parent >= 0) Problem(*p, "an object inside \"children\" has its parent already");
      else if (auto name = FieldType<std::string>::Read(*p, *this))
        parentRefs_.push_back({static_cast<int>(plan_.objects.size()), ObjectPath{*name, -1, file_, p->offset}});
    }
    if (auto v = ReadValue<engine::Vector3>(o, "position")) planned.position = *v;
    const Node* rotation = o.Get("rotation");
    const Node* yaw = o.Get("yaw");
    // Get() looks through the layers, so a "rotation" from a template and a "yaw" on the object
    // clash just as two fields of one object do.
    if (rotation && yaw) Problem(*yaw, "give \"rotation\" or \"yaw\", not both");
    if (auto v = ReadValue<engine::Quaternion>(o, "rotation")) planned.rotation = *v;
    if (auto v = ReadValue<float>(o, "yaw")) planned.rotation = engine::Quat::Euler(0.0f, *v, 0.0f);
    // A single number stands for the same scale on all three axes; anything else is read as a
    // vector.
    if (const Node* s = o.Get("scale"); s && s->isNumber()) {
      if (auto v = ReadValue<float>(o, "scale")) planned.scale = engine::Vector3(*v);
    } else if (auto v = ReadValue<engine::Vector3>(o, "scale")) {
      planned.scale = *v;
    }
    if (auto v = ReadValue<std::string>(o, "tag")) planned.tag = *v;
    if (auto v = ReadValue<int>(o, "layer")) {
      if (*v < 0 || *v > 31) Problem(*o.Get("layer"), "a layer is 0 to 31");
      else planned.layer = *v;
    }
    if (auto v = ReadValue<bool>(o, "active")) planned.active = *v;

    const int index = static_cast<int>(plan_.objects.size());
    if (named && planned.name != "?") {
      // The table keeps the first object of a name, so the message can give the line where that
      // one stands.
      const auto [it, added] = plan_.names.emplace(planned.name, index);
      if (!added) {
        const TextPosition first = plan_.sources[plan_.objects[it->second].file].PositionOf(plan_.objects[it->second].offset);
        // The name node is there: without one the name would be "?" and this branch would not be
        // reached.
        Problem(*node.Find("name"), "another object is named \"" + planned.name + "\" (line " + std::to_string(first.line) +
                                        "); names in a level are unique");
      }
    }
    // From here on the object is reached by index and not by reference, because reading its
    // children adds to the vector and may move its elements.
    plan_.objects.push_back(std::move(planned));
    if (parent >= 0) plan_.objects[parent].children.push_back(index);

    ReadComponents(o, index);

    // Children: the template's first, then the object's own.
    for (const FieldLayer& layer : o.layers) {
      const Node* children = layer.node->Find("children");
      if (!children) continue;
      // Set for each layer, as the children read for the layer before moved both file_ and
      // objectPath_.
      file_ = layer.file;
      objectPath_ = plan_.objects[index].path;
      if (!children->isArray()) {
        Problem(*children, "\"children\" is a list of objects");
        continue;
      }
      // The template's children are reached by path; the object's own and those extensions add are named.
      const bool fromTemplate = layer.node != &node && !IsExtension(layer.node);
      // Being unnamed is passed down: below a template's child nothing enters the table of names,
      // however deep it lies.
      for (const Node& child : children->items)
        ReadObject(FieldLayer{&child, layer.file}, index, named && !fromTemplate, expanding);
    }
  }

  void ReadComponents(const ObjectLayers& o, int index) {
    // While the kinds read their fields, objectIndex() answers with this object; it goes back to
    // -1 at the end.
    object_ = index;
    // Kind entries by key, each with the layers that write it.
    std::vector<std::pair<const Member*, std::vector<FieldLayer>>> entries;
    // Groups the layers by component key. If a template and its object both write "Light", the
    // result is one entry with two layers, the template's first, and not two components.
    for (const FieldLayer& layer : o.layers) {
      const Node* components = layer.node->Find("components");
      if (!components) continue;
      file_ = layer.file;
      if (!components->isObject()) {
        Problem(*components, "\"components\" is an object: {\"Light\": {...}, \"BoxCollider\": {...}}");
        continue;
      }
      for (const Member& m : components->members) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first->key == m.key; });
        if (it == entries.end()) {
          entries.push_back({&m, {}});
          it = entries.end() - 1;
        } else {
          // The latest member stands for the entry, so that its key offset belongs to the same
          // file as layers.back(), which is used together with it below.
          it->first = &m;
        }
        it->second.push_back(FieldLayer{&m.value, layer.file});
      }
    }
    for (const auto& [member, layers] : entries) {
      file_ = layers.back().file;
      // "AudioSource #2": a second component of one kind.
      const std::string kindName = member->key.substr(0, member->key.find(" #"));
      const Kind* kind = kinds_.Find(kindName);
      if (!kind) {
        const std::string hint = Closest(kindName, kinds_.Names());
        Problem(member->keyOffset, "unknown kind \"" + kindName + "\"" + (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
        continue;
      }
      bool fine = true;
      for (const FieldLayer& l : layers)
        if (!l.node->isObject()) {
          file_ = l.file;
          Problem(*l.node, "the fields of \"" + kindName + "\" are an object: {} for none");
          fine = false;
        }
      if (!fine) continue;
      // Later layers overwrite earlier ones. If none writes the field, SetEnabled() is not called
      // at all.
      std::optional<bool> enabled;
      for (const FieldLayer& l : layers)
        if (const Node* e = l.node->Find("enabled")) {
          file_ = l.file;
          if (kind->sort() == Kind::Sort::Figure) Problem(*e, "\"" + kindName + "\" is built, not switched: it has no \"enabled\"");
          else if (auto v = FieldType<bool>::Read(*e, *this)) enabled = *v;
        }
      // The loop above may have left file_ at the file of an earlier layer.
      file_ = layers.back().file;
      auto prepared = kind->Read(layers, *this);
      if (!prepared) continue;
      if (enabled) prepared->SetEnabled(*enabled);
      plan_.objects[index].components.push_back(
          PlannedComponent{kind, std::move(prepared), layers.back().file, member->keyOffset});
    }
    object_ = -1;
  }

  // The planned object a path names, walking only objects of the file; nullopt with a message
  // when it names none. `rest` receives what is left when the walk reaches a kind's children.
  std::optional<int> Walk(const ObjectPath& path, std::string& why, std::vector<std::string>* rest) {
    const std::vector<std::string> parts = SplitPath(path.path);
    std::size_t i = 0;
    int at = -1;
    // Leading dots are used up first, starting from the object that holds the path: from
    // RoomA/Bed, "../Lamp" climbs to RoomA and leaves i at "Lamp". Any other path starts at a name
    // in the level's table.
    if (!parts.empty() && (parts[0] == "." || parts[0] == "..")) {
      at = path.from;
      if (at < 0) {
        why = "a relative path needs an object to start from";
        return std::nullopt;
      }
      for (; i < parts.size() && (parts[i] == "." || parts[i] == ".."); ++i)
        if (parts[i] == "..") {
          at = plan_.objects[at].parent;
          if (at < 0) {
            why = "\"" + path.path + "\" climbs above the top of the level";
            return std::nullopt;
          }
        }
    } else {
      const auto it = plan_.names.find(parts.empty() ? std::string() : parts[0]);
      if (it == plan_.names.end()) {
        std::vector<std::string> known;
        for (const auto& [name, index] : plan_.names) known.push_back(name);
        const std::string hint = Closest(parts.empty() ? "" : parts[0], known);
        why = "no object named \"" + (parts.empty() ? path.path : parts[0]) + "\"" +
              (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)");
        return std::nullopt;
      }
      at = it->second;
      i = 1;
    }
    for (; i < parts.size(); ++i) {
      int next = -1;
      for (int c : plan_.objects[at].children)
        if (plan_.objects[c].name == parts[i]) next = c;
      if (next >= 0) {
        at = next;
        continue;
      }
      // No planned child fits, so the rest is compared with what the object's kinds declare as
      // their children. "*" accepts anything, and "Door" is accepted where a kind lists
      // "Door/Handle", because the way to a listed child counts as well.
      std::string remainder;
      for (std::size_t j = i; j < parts.size(); ++j) remainder += (j > i ? "/" : "") + parts[j];
      for (const PlannedComponent& c : plan_.objects[at].components)
        for (const std::string& made : c.kind->children())
          if (made == "*" || made == remainder || made.rfind(remainder + "/", 0) == 0) {
            // The result is then the object whose kind makes the child, not the child itself; a
            // filled `rest` is how the caller can tell.
            if (rest) rest->assign(parts.begin() + static_cast<std::ptrdiff_t>(i), parts.end());
            return at;
          }
      why = "\"" + plan_.objects[at].path + "\" has no child \"" + parts[i] + "\"";
      return std::nullopt;
    }
    return at;
  }

  void ResolveParents() {
    for (const auto& [child, ref] : parentRefs_) {
      file_ = ref.file;
      objectPath_ = plan_.objects[child].path;
      std::string why;
      std::vector<std::string> rest;
      const auto parent = Walk(ref, why, &rest);
      if (!parent) {
        Problem(ref.offset, "parent: " + why);
        continue;
      }
      if (!rest.empty()) {
        Problem(ref.offset, "parent: \"" + ref.path + "\" is made while building; a parent is an object of the file");
        continue;
      }
      // No circles: the parent may not sit below the child.
      bool circle = false;
      // Climbs from the new parent along the links set so far. If A already sits below B, then
      // making A the parent of B meets B on the way up and is refused. Checking each link before
      // it is set keeps the tree free of circles, so this climb ends.
      for (int p = *parent; p >= 0; p = plan_.objects[p].parent) circle |= p == child;
      if (circle) {
        Problem(ref.offset, "parent: \"" + ref.path + "\" is inside this object");
        continue;
      }
      // Both directions are set together: Walk() goes down through children, and climbing goes up
      // through parent.
      plan_.objects[child].parent = *parent;
      plan_.objects[*parent].children.push_back(child);
    }
    // Children of one parent need names of their own, or a path could not tell them apart.
    for (std::size_t i = 0; i < plan_.objects.size(); ++i) {
      std::set<std::string> seen;
      for (int c : plan_.objects[i].children) {
        const PlannedObject& child = plan_.objects[c];
        // Two objects in the table of names that share a name were reported when they were read,
        // so a repeat that is itself named is passed over here.
        if (!seen.insert(child.name).second && !child.named) {
          file_ = child.file;
          objectPath_ = plan_.objects[i].path;
          Problem(child.offset, "two children of \"" + plan_.objects[i].path + "\" are named \"" + child.name + "\"");
        }
      }
    }
    objectPath_.clear();
  }

  void CheckReferences() {
    for (const ObjectPath& ref : expected_) {
      std::string why;
      // No `rest` is asked for: a reference may end at a child that a kind makes, which does not
      // exist yet. The builder resolves the path again on the built objects.
      if (Walk(ref, why, nullptr)) continue;
      file_ = ref.file;
      objectPath_ = ref.from >= 0 ? plan_.objects[ref.from].path : "";
      Problem(ref.offset, why);
    }
    objectPath_.clear();
  }

  // Parents before children: roots in the order written, each followed by its subtree.
  void Order() {
    // Index order would not do, because "parent" may name an object written further down. Pushing
    // in reverse makes the stack give back the written order: A with children B and C, then D,
    // comes out as A, B, C, D. Builder::WakeOrder() relies on each subtree following its root
    // without a gap.
    std::vector<int> stack;
    for (int i = static_cast<int>(plan_.objects.size()) - 1; i >= 0; --i)
      if (plan_.objects[i].parent < 0) stack.push_back(i);
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      plan_.order.push_back(at);
      const auto& children = plan_.objects[at].children;
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
  }

  LevelPlan& plan_;
  Problems& problems_;
  const KindRegistry& kinds_;
  // Index in the plan's sources of the text being read; Problem() resolves offsets against it.
  std::uint16_t file_ = 0;
  int object_ = -1;
  std::string objectPath_;
  std::vector<std::unique_ptr<Node>> roots_;
  struct Extension {
    FieldLayer layer;
    // Set when a named object takes the layer in; Read() reports the entries where it is still
    // false.
    bool used = false;
  };
  bool IsExtension(const Node* node) const {
    // Compares addresses and not contents, which works because parsed nodes stay where they are
    // while the reader lives.
    for (const auto& [name, list] : extends_)
      for (const Extension& e : list)
        if (e.layer.node == node) return true;
    return false;
  }

  std::map<std::string, Template, std::less<>> templates_;
  // Keyed by the name of the object to extend, with the additions of the most derived level last.
  std::map<std::string, std::vector<Extension>, std::less<>> extends_;
  std::vector<ObjectPath> expected_;
  // The index of an object with the parent it names, held until ResolveParents() can look it up.
  std::vector<std::pair<int, ObjectPath>> parentRefs_;
};

}  // namespace

std::filesystem::path LevelDirectory() {
#ifdef FIVELOCKS_LEVEL_DIR
  return FIVELOCKS_LEVEL_DIR;
#else
  // A relative path, so without the build's definition the folder depends on the working
  // directory.
  return "content/levels";
#endif
}

std::filesystem::path AssetDirectory() {
#ifdef FIVELOCKS_ASSET_DIR
  return FIVELOCKS_ASSET_DIR;
#else
  return "assets";
#endif
}

std::shared_ptr<const LevelPlan> ReadLevelText(const std::string& file, std::string text, Problems& problems,
                                               const LevelOptions& options) {
  // The list may already hold problems of other files; only those added from here on count against
  // this level.
  const std::size_t before = problems.size();
  auto plan = std::make_shared<LevelPlan>();
  plan->file = file;
  // The default scene name: "levels/House.json" gives "House", unless the file has a "scene" field
  // that replaces it.
  plan->scene = std::filesystem::path(file).stem().string();
  plan->assetDirectory = options.assetDirectory.empty() ? AssetDirectory() : options.assetDirectory;
  Reader reader(*plan, problems, options.kinds ? *options.kinds : KindRegistry::Game());
  reader.Read(std::move(text));
  // A single new problem drops the whole plan, so placeholders such as the name "?" do not reach
  // the builder.
  if (problems.size() != before) return nullptr;
  return plan;
}

std::shared_ptr<const LevelPlan> ReadLevelFile(const std::filesystem::path& file, Problems& problems,
                                               const LevelOptions& options) {
  const auto text = ReadFile(file);
  if (!text) {
    // There is no text to point into, so this problem goes in without a position.
    problems.AddWithoutPosition(file.string(), "cannot read the file");
    return nullptr;
  }
  // The full path is passed on as the name, because bases and imports are looked up relative to
  // its folder.
  return ReadLevelText(file.string(), *text, problems, options);
}

}  // namespace content::level
