#pragma once
// A distinct address for every type, for look-ups done every frame: comparing two of them is one
// pointer compare, where std::type_info may fall back to comparing mangled names.
namespace engine::detail {

template <class T>
struct TypeKeyHolder {
  static constexpr char id = 0;
};

using TypeKey = const void*;

template <class T>
constexpr TypeKey KeyOf() {
  return &TypeKeyHolder<T>::id;
}

}  // namespace engine::detail
