#pragma once
// The back end behind StorageSystem: where record files live and how they are read and written.
#include <optional>
#include <string_view>

#include "engine/store/NrbfRecord.h"
#include "game/progress/BinarySave.h"

namespace game {

class IStorageController {
 public:
  virtual ~IStorageController() = default;

  virtual void Init() = 0;

  // Writes `obj` as the record `name`, replacing any earlier one. False when it was not written.
  template <class T>
  bool SaveToFile(std::string_view name, const T& obj) {
    return SaveRecord(name, obj.ToRecord());
  }
  // The record `name` as a T, or nothing when there is none (or it was damaged).
  template <class T>
  std::optional<T> GetFromFile(std::string_view name) {
    std::optional<T> result;
    GetRecord(name, [&](const engine::nrbf::ClassRecord& record) {
      result = T::FromRecord(record);
      return result.has_value();
    });
    return result;
  }

  // The type-free slots behind the two templates.
  virtual bool SaveRecord(std::string_view name, const engine::nrbf::ClassRecord& record) = 0;
  virtual bool GetRecord(std::string_view name, const RecordDecoder& decode) = 0;
};

}  // namespace game
