#pragma once
// Turns one object into one record file and back. T is a record type with
// `engine::nrbf::ClassRecord ToRecord() const` and `static std::optional<T> FromRecord(const ClassRecord&)`
// (AchievementData, ItemInfo).
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/store/NrbfRecord.h"

namespace game {

// Answers true when the record is the kind the caller wants (and has taken it).
using RecordDecoder = std::function<bool(const engine::nrbf::ClassRecord&)>;

class BinarySave {
 public:
  template <class T>
  static bool Save(const std::filesystem::path& path, const T& obj) {
    return SaveRecord(path, obj.ToRecord());
  }

  template <class T>
  static std::optional<T> GetSave(const std::filesystem::path& path) {
    std::optional<T> result;
    GetRecord(path, [&](const engine::nrbf::ClassRecord& record) {
      result = T::FromRecord(record);
      return result.has_value();
    });
    return result;
  }

  // Removes the file at `path`; false when there was none or it could not be removed.
  static bool Delete(const std::filesystem::path& path);

  // Replaces the file atomically: a failed write keeps the previous content (and logs a warning).
  static bool SaveRecord(const std::filesystem::path& path, const engine::nrbf::ClassRecord& record);
  // A missing file answers false and touches nothing. A file that was read but cannot be decoded,
  // or holds a record the decoder refuses, is damaged: it is renamed "<file>.damaged-<timestamp>"
  // for inspection, a warning is logged, and the answer is false, so the caller uses its default.
  // A file that cannot be read at all answers false with a warning and is left alone.
  static bool GetRecord(const std::filesystem::path& path, const RecordDecoder& decode);
};

}  // namespace game
