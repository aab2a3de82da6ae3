/*
 * Searches a record's members in order; the first matching name wins.
 */
#include "engine/store/NrbfRecord.h"

namespace engine::nrbf {

const Value* ClassRecord::Find(std::string_view name) const {
  for (const Member& m : members)
    if (m.name == name) return &m.value;
  return nullptr;
}

}  // namespace engine::nrbf
