#pragma once
// How a field written in a level file becomes a C++ value. Reading happens before anything is
// built (it checks the type and remembers what to resolve); resolving happens while the scene is
// built, when every object exists (references, materials, sounds).
//
// FieldType<T> knows one C++ type:
//   Parsed                        what reading keeps
//   Read(node, read) → Parsed?    checks the written value; reports through `read` and answers
//                                 nothing when it is wrong
//   Resolve(parsed, out, build)   turns it into the value; false when a reference is not found
//   Describe()                    "a number", "a list of [x, y, z]" ... for messages and docs
//
// Known here: bool, int, float, std::string, Vector2/3/4 ([x, y], ...), Quaternion (Euler degrees
// [x, y, z]), enumerations with an EnumNames table, lists (std::vector), references to objects
// and their components (engine::Ref<T>, T*, engine::Transform*), materials by name, asset files
// and sounds by path under the assets folder. Game types add their own (see GameFields.h).
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "content/level/LevelText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

namespace content::level {

// Where a reference points. "Bed" names an object of the file; "Door/Hinge/Leaf" walks on through
// children from it (children made by a template, a room or a figure are reached this way);
// "./Leaf" starts at the object that holds the field and "../" steps up to its parent.
struct ObjectPath {
  std::string path;
  int from = -1;  // index of the object holding the field
  std::uint16_t file = 0;
  std::uint32_t offset = 0;
};

// A file under the assets folder, by its relative path ("textures/plaster.png").
struct AssetFile {
  std::string path;      // as written
  std::string absolute;  // filled when resolved
  // Where it was written, for problems found while building (a file that cannot be read).
  std::uint16_t source = 0;
  std::uint32_t offset = 0;
};

// What reading needs of the level being read.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // A problem at `offset` in the file being read, in the object being read.
  virtual void Problem(std::uint32_t offset, std::string message) = 0;
  void Problem(const Node& at, std::string message) { Problem(at.offset, std::move(message)); }
  virtual std::uint16_t file() const = 0;
  virtual int objectIndex() const = 0;
  // Checked once every object of the level is known.
  virtual void ExpectObject(const ObjectPath& path) = 0;
  virtual bool HasMaterial(std::string_view name) const = 0;
  // False (after reporting) for a path that is absolute, climbs out of the assets folder or
  // names no file.
  virtual bool CheckAsset(const Node& at, const std::string& relative) = 0;
  // Problems point into this file from now on (a template's fields come from another file);
  // answers the previous one.
  virtual std::uint16_t SwitchFile(std::uint16_t file) = 0;
};

// What resolving needs of the scene being built.
class BuildContext {
 public:
  virtual ~BuildContext() = default;
  // The object a path names, or null (reported, unless the builder is only trying).
  virtual engine::GameObject* Resolve(const ObjectPath& path) = 0;
  virtual void Problem(std::uint16_t file, std::uint32_t offset, std::string message) = 0;
  // True while a figure waits for what it refers to: a miss is not reported yet.
  virtual bool trying() const = 0;
  virtual std::shared_ptr<engine::Material> MaterialNamed(std::string_view name) = 0;
  virtual std::filesystem::path AssetPath(const std::string& relative) const = 0;
  // The kind name of a component type, for messages ("Animator").
  virtual std::string NameOfType(std::type_index type) const = 0;
  // Whether figures load their sounds from the assets folder (else silent placeholders).
  virtual bool sounds() const = 0;
  // True while values are only being looked at, before any scene is built: references stay
  // empty and no file is loaded.
  virtual bool checking() const { return false; }
};

// Resolves plain values only, for checks of a kind's fields while the level is read.
class CheckingContext final : public BuildContext {
 public:
  engine::GameObject* Resolve(const ObjectPath&) override { return nullptr; }
  void Problem(std::uint16_t, std::uint32_t, std::string) override {}
  bool trying() const override { return true; }
  std::shared_ptr<engine::Material> MaterialNamed(std::string_view) override { return nullptr; }
  std::filesystem::path AssetPath(const std::string& relative) const override { return relative; }
  std::string NameOfType(std::type_index type) const override { return type.name(); }
  bool sounds() const override { return false; }
  bool checking() const override { return true; }
};

template <class T, class Enable = void>
struct FieldType;

// A value taken as written.
template <class T>
struct PlainField {
  using Parsed = T;
  static bool Resolve(const T& parsed, T& out, BuildContext&) {
    out = parsed;
    return true;
  }
};

template <>
struct FieldType<bool> : PlainField<bool> {
  static std::string Describe() { return "true or false"; }
  static std::optional<bool> Read(const Node& n, ReadContext& read) {
    if (n.type == Node::Type::Bool) return n.boolean;
    read.Problem(n, "expected true or false, found " + std::string(WhatIs(n.type)));
    return std::nullopt;
  }
};

template <>
struct FieldType<float> : PlainField<float> {
  static std::string Describe() { return "a number"; }
  static std::optional<float> Read(const Node& n, ReadContext& read) {
    if (n.isNumber() && std::isfinite(n.number) && std::fabs(n.number) <= std::numeric_limits<float>::max())
      return static_cast<float>(n.number);
    read.Problem(n, n.isNumber() ? "the number is too large" : "expected a number, found " + std::string(WhatIs(n.type)));
    return std::nullopt;
  }
};

template <>
struct FieldType<int> : PlainField<int> {
  static std::string Describe() { return "a whole number"; }
  static std::optional<int> Read(const Node& n, ReadContext& read) {
    if (n.isNumber() && n.number == std::floor(n.number) && std::fabs(n.number) <= 2147483647.0)
      return static_cast<int>(n.number);
    read.Problem(n, "expected a whole number, found " +
                        std::string(n.isNumber() ? "a number with a fraction or out of range" : WhatIs(n.type)));
    return std::nullopt;
  }
};

template <>
struct FieldType<std::string> : PlainField<std::string> {
  static std::string Describe() { return "a string"; }
  static std::optional<std::string> Read(const Node& n, ReadContext& read) {
    if (n.isString()) return n.text;
    read.Problem(n, "expected a string, found " + std::string(WhatIs(n.type)));
    return std::nullopt;
  }
};

// [x, y], [x, y, z], [x, y, z, w]; a colour of four may be written with three (alpha 1).
template <int N, int MinN = N>
std::optional<std::array<float, N>> ReadNumbers(const Node& n, ReadContext& read, const char* shape) {
  const bool sized = n.isArray() && static_cast<int>(n.items.size()) >= MinN && static_cast<int>(n.items.size()) <= N;
  if (!sized) {
    read.Problem(n, std::string("expected ") + shape + ", found " +
                        (n.isArray() ? "a list of " + std::to_string(n.items.size()) : std::string(WhatIs(n.type))));
    return std::nullopt;
  }
  std::array<float, N> out{};
  out.fill(1.0f);
  for (std::size_t i = 0; i < n.items.size(); ++i) {
    const auto v = FieldType<float>::Read(n.items[i], read);
    if (!v) return std::nullopt;
    out[i] = *v;
  }
  return out;
}

template <>
struct FieldType<engine::Vector2> : PlainField<engine::Vector2> {
  static std::string Describe() { return "[x, y]"; }
  static std::optional<engine::Vector2> Read(const Node& n, ReadContext& read) {
    const auto v = ReadNumbers<2>(n, read, "[x, y]");
    if (!v) return std::nullopt;
    return engine::Vector2((*v)[0], (*v)[1]);
  }
};

template <>
struct FieldType<engine::Vector3> : PlainField<engine::Vector3> {
  static std::string Describe() { return "[x, y, z]"; }
  static std::optional<engine::Vector3> Read(const Node& n, ReadContext& read) {
    const auto v = ReadNumbers<3>(n, read, "[x, y, z]");
    if (!v) return std::nullopt;
    return engine::Vector3((*v)[0], (*v)[1], (*v)[2]);
  }
};

// Colours are written [r, g, b] or [r, g, b, a], linear, each 0..1.
template <>
struct FieldType<engine::Vector4> : PlainField<engine::Vector4> {
  static std::string Describe() { return "[r, g, b] or [r, g, b, a]"; }
  static std::optional<engine::Vector4> Read(const Node& n, ReadContext& read) {
    const auto v = ReadNumbers<4, 3>(n, read, "[r, g, b] or [r, g, b, a]");
    if (!v) return std::nullopt;
    return engine::Vector4((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
  }
};

// Written as Euler angles in degrees, [x, y, z].
template <>
struct FieldType<engine::Quaternion> : PlainField<engine::Quaternion> {
  static std::string Describe() { return "Euler angles [x, y, z] in degrees"; }
  static std::optional<engine::Quaternion> Read(const Node& n, ReadContext& read) {
    const auto v = FieldType<engine::Vector3>::Read(n, read);
    if (!v) return std::nullopt;
    return engine::Quat::Euler(*v);
  }
};

// The spellings of an enumeration's values in level files. Specialise with
//   static constexpr std::array<std::pair<std::string_view, E>, N> values{{{"Point", E::Point}, ...}};
template <class E>
struct EnumNames;

template <class E>
struct FieldType<E, std::enable_if_t<std::is_enum_v<E>, std::void_t<decltype(EnumNames<E>::values)>>>
    : PlainField<E> {
  static std::string Describe() {
    std::string out = "one of";
    for (const auto& [name, value] : EnumNames<E>::values) out += std::string(" \"") + std::string(name) + "\"";
    return out;
  }
  static std::optional<E> Read(const Node& n, ReadContext& read) {
    if (n.isString())
      for (const auto& [name, value] : EnumNames<E>::values)
        if (name == n.text) return value;
    read.Problem(n, "expected " + Describe() + ", found " + (n.isString() ? "\"" + n.text + "\"" : std::string(WhatIs(n.type))));
    return std::nullopt;
  }
};

template <class T>
struct FieldType<std::vector<T>> {
  using Item = FieldType<T>;
  using Parsed = std::vector<typename Item::Parsed>;
  static std::string Describe() { return "a list of " + Item::Describe(); }
  static std::optional<Parsed> Read(const Node& n, ReadContext& read) {
    if (!n.isArray()) {
      read.Problem(n, "expected " + Describe() + ", found " + std::string(WhatIs(n.type)));
      return std::nullopt;
    }
    Parsed out;
    out.reserve(n.items.size());
    bool ok = true;
    for (const Node& item : n.items) {
      auto v = Item::Read(item, read);
      if (v) out.push_back(std::move(*v));
      else ok = false;
    }
    if (!ok) return std::nullopt;
    return out;
  }
  static bool Resolve(const Parsed& parsed, std::vector<T>& out, BuildContext& build) {
    out.clear();
    out.reserve(parsed.size());
    bool ok = true;
    for (const auto& p : parsed) {
      T value{};
      if (Item::Resolve(p, value, build)) out.push_back(std::move(value));
      else ok = false;
    }
    return ok;
  }
};

// A value that may be left out: empty unless written.
template <class T>
struct FieldType<std::optional<T>> {
  using Item = FieldType<T>;
  using Parsed = typename Item::Parsed;
  static std::string Describe() { return Item::Describe(); }
  static std::optional<Parsed> Read(const Node& n, ReadContext& read) { return Item::Read(n, read); }
  static bool Resolve(const Parsed& parsed, std::optional<T>& out, BuildContext& build) {
    T value{};
    const bool ok = Item::Resolve(parsed, value, build);
    out = std::move(value);
    return ok;
  }
};

// References. The written string is checked against the level's objects once all are read.
struct ReferenceField {
  static std::optional<ObjectPath> ReadPath(const Node& n, ReadContext& read, const std::string& describe) {
    if (!n.isString() || n.text.empty()) {
      read.Problem(n, "expected " + describe + ", found " + (n.isString() ? "an empty string" : std::string(WhatIs(n.type))));
      return std::nullopt;
    }
    ObjectPath p{n.text, read.objectIndex(), read.file(), n.offset};
    read.ExpectObject(p);
    return p;
  }
};

template <class T>
struct ComponentReference {
  static std::string Describe() { return "the name or path of an object"; }
  static T* Find(const ObjectPath& path, BuildContext& build) {
    engine::GameObject* go = build.Resolve(path);
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return go;
    } else if constexpr (std::is_same_v<T, engine::Transform>) {
      return &go->transform();
    } else {
      T* c = go->GetComponent<T>();
      if (!c && !build.trying())
        build.Problem(path.file, path.offset, "\"" + path.path + "\" has no " + build.NameOfType(typeid(T)));
      return c;
    }
  }
};

template <class T>
struct FieldType<engine::Ref<T>> {
  using Parsed = ObjectPath;
  static std::string Describe() { return ComponentReference<T>::Describe(); }
  static std::optional<ObjectPath> Read(const Node& n, ReadContext& read) { return ReferenceField::ReadPath(n, read, Describe()); }
  static bool Resolve(const ObjectPath& p, engine::Ref<T>& out, BuildContext& build) {
    T* found = ComponentReference<T>::Find(p, build);
    out = engine::Ref<T>(found);
    return found != nullptr;
  }
};

template <class T>
struct FieldType<T*, std::enable_if_t<std::is_base_of_v<engine::Object, T> || std::is_same_v<T, engine::Transform>>> {
  using Parsed = ObjectPath;
  static std::string Describe() { return ComponentReference<T>::Describe(); }
  static std::optional<ObjectPath> Read(const Node& n, ReadContext& read) { return ReferenceField::ReadPath(n, read, Describe()); }
  static bool Resolve(const ObjectPath& p, T*& out, BuildContext& build) {
    out = ComponentReference<T>::Find(p, build);
    return out != nullptr;
  }
};

// A material defined in the level's "materials" (or a file it imports), by name.
template <>
struct FieldType<std::shared_ptr<engine::Material>> {
  using Parsed = std::string;
  static std::string Describe() { return "the name of a material"; }
  static std::optional<std::string> Read(const Node& n, ReadContext& read) {
    if (!n.isString()) {
      read.Problem(n, "expected " + Describe() + ", found " + std::string(WhatIs(n.type)));
      return std::nullopt;
    }
    if (!read.HasMaterial(n.text)) {
      read.Problem(n, "no material named \"" + n.text + "\"");
      return std::nullopt;
    }
    return n.text;
  }
  static bool Resolve(const std::string& name, std::shared_ptr<engine::Material>& out, BuildContext& build) {
    out = build.MaterialNamed(name);
    return out != nullptr;
  }
};

template <>
struct FieldType<AssetFile> {
  using Parsed = AssetFile;
  static std::string Describe() { return "a file under assets/"; }
  static std::optional<AssetFile> Read(const Node& n, ReadContext& read) {
    if (!n.isString()) {
      read.Problem(n, "expected " + Describe() + ", found " + std::string(WhatIs(n.type)));
      return std::nullopt;
    }
    if (!read.CheckAsset(n, n.text)) return std::nullopt;
    return AssetFile{n.text, {}, read.file(), n.offset};
  }
  static bool Resolve(const AssetFile& parsed, AssetFile& out, BuildContext& build) {
    out = parsed;
    out.absolute = build.AssetPath(parsed.path).string();
    return true;
  }
};

// A sound file under assets/ (Ogg Vorbis or WAV), or {"silent": seconds, "name": "..."}: a
// placeholder of that length that keeps the timing where no sound is made yet.
struct SoundSpec {
  std::string path;
  float silentSeconds = 0.0f;
  std::string name;
};

template <>
struct FieldType<std::shared_ptr<const engine::AudioClip>> {
  using Parsed = SoundSpec;
  static std::string Describe() { return "a sound file under assets/, or {\"silent\": seconds}"; }
  static std::optional<SoundSpec> Read(const Node& n, ReadContext& read);
  static bool Resolve(const SoundSpec& sound, std::shared_ptr<const engine::AudioClip>& out, BuildContext& build);
};

// ---- Records: a C++ struct (or component) filled field by field -------------------------------

// One written field of one object, read and waiting to be applied.
template <class S>
using Apply = std::function<bool(S&, BuildContext&)>;

// A source of fields: an object node of one file (a template's, then the instance's own).
struct FieldLayer {
  const Node* node = nullptr;
  std::uint16_t file = 0;
};

template <class S>
class Record {
 public:
  struct Field {
    std::string name;
    std::string type;
    std::string doc;
    bool required = false;
    std::function<std::optional<Apply<S>>(const Node&, ReadContext&)> read;
  };

  // A field stored straight into a member.
  template <class V>
  Record& Add(std::string name, V S::*member, std::string doc = {}, bool required = false) {
    return Setter<V>(std::move(name), [member](S& s, V&& v) { s.*member = std::move(v); }, std::move(doc), required);
  }
  // A field handed to a setter: void(S&, V&&).
  template <class V, class F>
  Record& Setter(std::string name, F set, std::string doc = {}, bool required = false) {
    using Type = FieldType<V>;
    Field f;
    f.name = std::move(name);
    f.type = Type::Describe();
    f.doc = std::move(doc);
    f.required = required;
    f.read = [set](const Node& n, ReadContext& read) -> std::optional<Apply<S>> {
      auto parsed = Type::Read(n, read);
      if (!parsed) return std::nullopt;
      return Apply<S>([set, p = std::move(*parsed)](S& s, BuildContext& build) {
        V value{};
        if (!Type::Resolve(p, value, build)) return false;
        set(s, std::move(value));
        return true;
      });
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  const std::vector<Field>& fields() const { return fields_; }
  const Field* FindField(std::string_view name) const {
    for (const Field& f : fields_)
      if (f.name == name) return &f;
    return nullptr;
  }

 private:
  std::vector<Field> fields_;
};

// A record written as a nested object (an opening in a wall, a step of a stair).
template <class S>
struct RecordFields;  // specialise: static const Record<S>& Get();

// Reads an object node's fields into appliers. `skip` names keys that belong to someone else
// (an object's own keys). Answers nothing after reporting when a field was unknown, wrong or
// missing.
template <class S>
std::optional<std::vector<Apply<S>>> ReadRecord(const Record<S>& record, const std::vector<FieldLayer>& layers,
                                                ReadContext& read, std::string_view what,
                                                const std::function<bool(std::string_view)>& skip = {});

template <class S>
struct FieldType<S, std::void_t<decltype(RecordFields<S>::Get())>> {
  using Parsed = std::vector<Apply<S>>;
  // {"offset", "width", ...}; the fields it must have are marked with a star.
  static std::string Describe() {
    std::string out = "{";
    for (const auto& f : RecordFields<S>::Get().fields())
      out += std::string(out.size() > 1 ? ", " : "") + "\"" + f.name + "\"" + (f.required ? "*" : "");
    return out + "}";
  }
  static std::optional<Parsed> Read(const Node& n, ReadContext& read) {
    if (!n.isObject()) {
      read.Problem(n, "expected an object " + Describe() + ", found " + std::string(WhatIs(n.type)));
      return std::nullopt;
    }
    return ReadRecord(RecordFields<S>::Get(), {FieldLayer{&n, read.file()}}, read, "");
  }
  static bool Resolve(const Parsed& parsed, S& out, BuildContext& build) {
    out = S{};
    bool ok = true;
    for (const auto& apply : parsed) ok = apply(out, build) && ok;
    return ok;
  }
};

std::string Closest(std::string_view word, const std::vector<std::string>& candidates);

template <class S>
std::optional<std::vector<Apply<S>>> ReadRecord(const Record<S>& record, const std::vector<FieldLayer>& layers,
                                                ReadContext& read, std::string_view what,
                                                const std::function<bool(std::string_view)>& skip) {
  std::vector<Apply<S>> out;
  bool ok = true;
  std::vector<std::string_view> seen;
  FieldLayer last;
  for (const FieldLayer& layer : layers) {
    if (!layer.node) continue;
    const std::uint16_t previous = read.SwitchFile(layer.file);
    last = layer;
    for (const Member& m : layer.node->members) {
      if (skip && skip(m.key)) continue;
      const auto* field = record.FindField(m.key);
      if (!field) {
        std::vector<std::string> names;
        for (const auto& f : record.fields()) names.push_back(f.name);
        const std::string hint = Closest(m.key, names);
        read.Problem(m.keyOffset, "unknown field \"" + m.key + "\"" + (what.empty() ? "" : " of " + std::string(what)) +
                                      (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
        ok = false;
        continue;
      }
      seen.push_back(field->name);
      if (auto apply = field->read(m.value, read)) out.push_back(std::move(*apply));
      else ok = false;
    }
    read.SwitchFile(previous);
  }
  for (const auto& field : record.fields()) {
    if (!field.required) continue;
    bool given = false;
    for (std::string_view s : seen) given |= s == field.name;
    if (!given && last.node) {
      const std::uint16_t previous = read.SwitchFile(last.file);
      read.Problem(*last.node, "missing field \"" + field.name + "\"" + (what.empty() ? "" : " of " + std::string(what)) +
                                   " (" + field.type + ")");
      read.SwitchFile(previous);
      ok = false;
    }
  }
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace content::level
