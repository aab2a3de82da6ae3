#pragma once
// A kind is what a level file may put on an object under a name: "Light": {"range": 6}.
//
// Two sorts:
//   ComponentKind<T>  adds one component T and sets its fields. Every component of the level is
//                     added before any field is set, so a field may refer to any other object's
//                     components.
//   FigureKind<S>     fills a plain struct S from its fields and hands it to a function that
//                     builds whatever it stands for: geometry (walls, rooms), or a figure made in
//                     code (the player, the Butcher). It is built once everything it refers to
//                     exists; the children it makes can be named by path ("Player/Camera").
//
// Adding a kind for a new component is a few lines in content/level/kinds/<Subsystem>Kinds.cpp:
//   kinds.Component<engine::Light>("Light", "A lamp's light.")
//       .Field("range", &engine::Light::range, "metres")
//       .Field("color", &engine::Light::color);
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "content/level/Fields.h"
#include "engine/core/GameObject.h"

namespace content::level {

// One field as documentation and checks see it.
struct FieldInfo {
  std::string name;
  std::string type;
  std::string doc;
  bool required = false;
};

// A component written on one object, read and checked, waiting for the scene to be built.
class PreparedComponent {
 public:
  virtual ~PreparedComponent() = default;
  // Component kinds: add the component (its arguments resolved). Figures: resolve the fields and
  // build, or answer false while something they refer to does not exist yet (build.trying()).
  virtual bool Make(engine::GameObject& go, BuildContext& build) = 0;
  // Component kinds: set the fields, now that every object and component exists.
  virtual bool Fill(BuildContext& build) = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

class Kind {
 public:
  enum class Sort { Component, Figure };

  Kind(std::string name, std::string summary, std::type_index type, Sort sort)
      : name_(std::move(name)), summary_(std::move(summary)), type_(type), sort_(sort) {}
  virtual ~Kind() = default;

  const std::string& name() const { return name_; }
  const std::string& summary() const { return summary_; }
  std::type_index type() const { return type_; }
  Sort sort() const { return sort_; }
  // Children the kind makes, as paths from its object, that references may name.
  const std::vector<std::string>& children() const { return children_; }
  // Objects with this kind wake before the rest of the level (services others talk to from
  // their Awake, such as the HUD).
  bool wakesFirst() const { return wakesFirst_; }

  // Null after reporting, when a field is unknown, wrong or missing.
  virtual std::unique_ptr<PreparedComponent> Read(const std::vector<FieldLayer>& layers, ReadContext& read) const = 0;
  virtual std::vector<FieldInfo> Fields() const = 0;

 protected:
  std::vector<std::string> children_;
  bool wakesFirst_ = false;

 private:
  std::string name_;
  std::string summary_;
  std::type_index type_;
  Sort sort_;
};

// Fields are read into records; a record's fields become documentation as they are.
template <class S>
std::vector<FieldInfo> InfoOf(const Record<S>& record) {
  std::vector<FieldInfo> out;
  for (const auto& f : record.fields()) out.push_back({f.name, f.type, f.doc, f.required});
  return out;
}

// Values read for a component's constructor rather than set on it afterwards.
class Args {
 public:
  template <class V>
  const V& Get(const std::string& name) const {
    return std::any_cast<const V&>(values_.at(name));
  }
  template <class V>
  void Set(const std::string& name, V value) {
    values_[name] = std::move(value);
  }

 private:
  std::map<std::string, std::any> values_;
};

template <class T>
class ComponentKind final : public Kind {
 public:
  using Maker = std::function<T*(engine::GameObject&, const Args&)>;
  // A maker that also asks the level being built (its assets folder, its materials).
  using BuildMaker = std::function<T*(engine::GameObject&, const Args&, BuildContext&)>;

  ComponentKind(std::string name, std::string summary) : Kind(std::move(name), std::move(summary), typeid(T), Sort::Component) {}

  template <class V>
  ComponentKind& Field(std::string name, V T::*member, std::string doc = {}) {
    fields_.Add(std::move(name), member, std::move(doc), false);
    return *this;
  }
  template <class V>
  ComponentKind& Required(std::string name, V T::*member, std::string doc = {}) {
    fields_.Add(std::move(name), member, std::move(doc), true);
    return *this;
  }
  // A field set through a function: void(T&, V&&).
  template <class V, class F>
  ComponentKind& Setter(std::string name, F set, std::string doc = {}, bool required = false) {
    fields_.template Setter<V>(std::move(name), std::move(set), std::move(doc), required);
    return *this;
  }
  // A field handed to Make (for components built with constructor values). Arguments are
  // resolved before any component exists: they may name objects, not components.
  template <class V>
  ComponentKind& Arg(std::string name, V fallback, std::string doc = {}, bool required = false) {
    defaults_.Set(name, std::move(fallback));
    args_.template Setter<V>(name, [name](Args& a, V&& v) { a.Set(name, std::move(v)); }, std::move(doc), required);
    return *this;
  }
  ComponentKind& Make(Maker make) {
    make_ = std::move(make);
    return *this;
  }
  ComponentKind& Make(BuildMaker make) {
    buildMake_ = std::move(make);
    return *this;
  }
  ComponentKind& Children(std::vector<std::string> paths) {
    children_ = std::move(paths);
    return *this;
  }
  ComponentKind& WakesFirst() {
    wakesFirst_ = true;
    return *this;
  }

  std::vector<FieldInfo> Fields() const override {
    auto out = InfoOf(args_);
    for (auto& f : InfoOf(fields_)) out.push_back(std::move(f));
    return out;
  }

  std::unique_ptr<PreparedComponent> Read(const std::vector<FieldLayer>& layers, ReadContext& read) const override {
    // "enabled" belongs to every component; the loader reads it.
    auto argOrEnabled = [this](std::string_view key) { return key == "enabled" || args_.FindField(key) != nullptr; };
    auto notArg = [this](std::string_view key) { return args_.FindField(key) == nullptr; };
    auto fields = ReadRecord(fields_, layers, read, "kind " + name(), argOrEnabled);
    // Unknown keys were reported by the first reading.
    auto args = ReadRecord(args_, layers, read, "kind " + name(), notArg);
    if (!fields || !args) return nullptr;
    return std::make_unique<Prepared>(*this, std::move(*args), std::move(*fields));
  }

 private:
  class Prepared final : public PreparedComponent {
   public:
    Prepared(const ComponentKind& kind, std::vector<Apply<Args>> args, std::vector<Apply<T>> fields)
        : kind_(kind), args_(std::move(args)), fields_(std::move(fields)) {}
    bool Make(engine::GameObject& go, BuildContext& build) override {
      Args values = kind_.defaults_;
      bool ok = true;
      for (const auto& apply : args_) ok = apply(values, build) && ok;
      if (kind_.buildMake_)
        component_ = kind_.buildMake_(go, values, build);
      else
        component_ = kind_.make_ ? kind_.make_(go, values) : go.AddComponent<T>();
      if (component_ && !enabled_) component_->SetEnabled(false);
      return ok && component_ != nullptr;
    }
    bool Fill(BuildContext& build) override {
      if (!component_) return false;
      bool ok = true;
      for (const auto& apply : fields_) ok = apply(*component_, build) && ok;
      return ok;
    }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

   private:
    const ComponentKind& kind_;
    std::vector<Apply<Args>> args_;
    std::vector<Apply<T>> fields_;
    T* component_ = nullptr;
    bool enabled_ = true;
  };

  Record<T> fields_;
  Record<Args> args_;
  Args defaults_;
  Maker make_;
  BuildMaker buildMake_;
};

// A problem a kind's own check finds in its fields: the field it is about, and what is wrong.
struct FieldProblem {
  std::string field;
  std::string message;
};

template <class S>
class FigureKind final : public Kind {
 public:
  using Builder = std::function<void(engine::GameObject&, const S&, BuildContext&)>;
  using Checker = std::function<std::vector<FieldProblem>(const S&)>;

  FigureKind(std::string name, std::string summary) : Kind(std::move(name), std::move(summary), typeid(S), Sort::Figure) {}

  template <class V>
  FigureKind& Field(std::string name, V S::*member, std::string doc = {}) {
    fields_.Add(std::move(name), member, std::move(doc), false);
    return *this;
  }
  template <class V>
  FigureKind& Required(std::string name, V S::*member, std::string doc = {}) {
    fields_.Add(std::move(name), member, std::move(doc), true);
    return *this;
  }
  FigureKind& Build(Builder build) {
    build_ = std::move(build);
    return *this;
  }
  // Checks the values together (an opening past the end of its wall) while the level is read;
  // references are empty then.
  FigureKind& Check(Checker check) {
    check_ = std::move(check);
    return *this;
  }
  FigureKind& Children(std::vector<std::string> paths) {
    children_ = std::move(paths);
    return *this;
  }
  FigureKind& WakesFirst() {
    wakesFirst_ = true;
    return *this;
  }

  std::vector<FieldInfo> Fields() const override { return InfoOf(fields_); }

  std::unique_ptr<PreparedComponent> Read(const std::vector<FieldLayer>& layers, ReadContext& read) const override {
    auto fields = ReadRecord(fields_, layers, read, "kind " + name());
    if (!fields) return nullptr;
    if (check_) {
      S spec{};
      CheckingContext looking;
      for (const auto& apply : *fields) apply(spec, looking);
      const std::vector<FieldProblem> problems = check_(spec);
      for (const FieldProblem& p : problems) Report(layers, p, read);
      if (!problems.empty()) return nullptr;
    }
    return std::make_unique<Prepared>(*this, std::move(*fields));
  }

 private:
  class Prepared final : public PreparedComponent {
   public:
    Prepared(const FigureKind& kind, std::vector<Apply<S>> fields) : kind_(kind), fields_(std::move(fields)) {}
    bool Make(engine::GameObject& go, BuildContext& build) override {
      S spec{};
      bool ok = true;
      for (const auto& apply : fields_) ok = apply(spec, build) && ok;
      if (!ok) return false;
      if (kind_.build_) kind_.build_(go, spec, build);
      return true;
    }
    bool Fill(BuildContext&) override { return true; }
    void SetEnabled(bool) override {}

   private:
    const FigureKind& kind_;
    std::vector<Apply<S>> fields_;
  };

  // At the field where it was last written, else at the kind's own entry.
  static void Report(const std::vector<FieldLayer>& layers, const FieldProblem& p, ReadContext& read) {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
      if (const Member* m = it->node->FindMember(p.field)) {
        const std::uint16_t previous = read.SwitchFile(it->file);
        read.Problem(m->value, "\"" + p.field + "\": " + p.message);
        read.SwitchFile(previous);
        return;
      }
    const std::uint16_t previous = read.SwitchFile(layers.back().file);
    read.Problem(*layers.back().node, p.message);
    read.SwitchFile(previous);
  }

  Record<S> fields_;
  Builder build_;
  Checker check_;
};

}  // namespace content::level
