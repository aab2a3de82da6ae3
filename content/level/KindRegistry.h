#pragma once
// Every kind a level file may use, by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "content/level/Kind.h"

namespace content::level {

class KindRegistry {
 public:
  template <class T>
  ComponentKind<T>& Component(std::string name, std::string summary) {
    auto kind = std::make_unique<ComponentKind<T>>(name, std::move(summary));
    auto& ref = *kind;
    Add(std::move(kind));
    return ref;
  }
  template <class S>
  FigureKind<S>& Figure(std::string name, std::string summary) {
    auto kind = std::make_unique<FigureKind<S>>(name, std::move(summary));
    auto& ref = *kind;
    Add(std::move(kind));
    return ref;
  }

  const Kind* Find(std::string_view name) const;
  // In alphabetical order.
  std::vector<const Kind*> All() const;
  std::vector<std::string> Names() const;
  // The kind name of a component type ("Animator"), or its C++ name when no kind adds it.
  std::string NameOfType(std::type_index type) const;

  // Every kind of the game, registered once.
  static const KindRegistry& Game();
  // Adds the game's kinds (for a registry that adds kinds of its own, as tests do).
  void AddGameKinds();

 private:
  void Add(std::unique_ptr<Kind> kind);
  std::map<std::string, std::unique_ptr<Kind>, std::less<>> kinds_;
};

}  // namespace content::level
