#pragma once
// One record file's content, as our MS-NRBF writer and reader see it: a single class object whose
// members are strings, 64-bit floats, bools, 32-bit ints or enumeration values. That is all the
// game stores, so the format support stops there on purpose.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

// An enumeration-typed member: written as a nested object of the enumeration's class (from the
// same library) holding its 32-bit value in `value__`.
struct EnumValue {
  std::string typeName;
  std::int32_t value = 0;
  bool operator==(const EnumValue&) const = default;
};

using Value = std::variant<std::string, double, bool, std::int32_t, EnumValue>;

struct Member {
  std::string name;
  Value value;
  bool operator==(const Member&) const = default;
};

struct ClassRecord {
  std::string className;  // full name, namespace included ("Achievements.AchievementData")
  std::vector<Member> members;

  // The member of that name, or null.
  const Value* Find(std::string_view name) const;
  // The member's value when it exists with that type, else null.
  template <class T>
  const T* Get(std::string_view name) const {
    const Value* v = Find(name);
    return v ? std::get_if<T>(v) : nullptr;
  }
  bool operator==(const ClassRecord&) const = default;
};

// What our writer puts into the library record unless told otherwise. A reader accepts any name.
inline constexpr std::string_view kDefaultLibraryName =
    "FiveLocks, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace engine::nrbf
