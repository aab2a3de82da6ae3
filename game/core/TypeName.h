#pragma once
// Readable C++ type names ("game::PlayerData"), used to name objects made on demand.
#include <string>
#include <typeinfo>

namespace game {

std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string ReadableTypeName() {
  return ReadableTypeName(typeid(T));
}

}  // namespace game
