/*
 * Owns the level kinds in a map sorted by name, filled by running the functions in kinds::kAll,
 * and hands out plain pointers that stay valid as long as the registry does.
 */
#include "content/level/KindRegistry.h"

#include <cassert>

#include "content/level/kinds/Kinds.h"

namespace content::level {

void KindRegistry::Add(std::unique_ptr<Kind> kind) {
  const std::string name = kind->name();
  const bool added = kinds_.emplace(name, std::move(kind)).second;
  assert(added && "two kinds of one name");
  (void)added;
}

const Kind* KindRegistry::Find(std::string_view name) const {
  const auto it = kinds_.find(name);
  return it == kinds_.end() ? nullptr : it->second.get();
}

std::vector<const Kind*> KindRegistry::All() const {
  std::vector<const Kind*> out;
  for (const auto& [name, kind] : kinds_) out.push_back(kind.get());
  return out;
}

std::vector<std::string> KindRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, kind] : kinds_) out.push_back(name);
  return out;
}

std::string KindRegistry::NameOfType(std::type_index type) const {
  // A scan of the whole map, which is keyed by name and not by type; if two kinds add the same
  // type, the alphabetically first name is returned.
  for (const auto& [name, kind] : kinds_)
    if (kind->type() == type) return name;
  return type.name();
}

void KindRegistry::AddGameKinds() {
  for (const auto& add : kinds::kAll) add(*this);
}

const KindRegistry& KindRegistry::Game() {
  static const KindRegistry registry = [] {
    KindRegistry r;
    r.AddGameKinds();
    return r;
  }();
  return registry;
}

}  // namespace content::level
