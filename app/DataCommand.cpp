/*
 * Gathers the stored settings and the record files into one JSON object and prints it. The data
 * directory is resolved first, since both sources lie in it; without it nothing is printed to
 * `out`. Settings are read into a sorted map that feeds both the "settings" member and the list of
 * chapters, and the records are decoded file by file. A failure in one source is noted and the
 * rest is still printed.
 */
#include "app/DataCommand.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/store/DataDirectory.h"
#include "engine/store/RecordFile.h"
#include "engine/store/SqliteSettingsBackend.h"
#include "game/progress/Keys.h"

namespace app {

namespace {

// 0.1f is 0.100000001490116…; print it as the 0.1 that was stored.
double ShortestDouble(float value) {
  char text[32];
  // Without a format, to_chars writes the fewest digits that read back as the same float, so 0.1f
  // becomes "0.1" and strtod gives the double 0.1. One byte is held back for the terminator that
  // strtod needs.
  const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

nlohmann::json MemberJson(const engine::nrbf::Value& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using T = std::decay_t<decltype(v)>;
        // An EnumValue is a struct, so its inner value is what goes into the JSON; the other
        // alternatives convert directly.
        if constexpr (std::is_same_v<T, engine::nrbf::EnumValue>)
          return v.value;
        else
          return v;
      },
      value);
}

}  // namespace

nlohmann::json SettingsJson(const std::map<std::string, engine::StoredValue, std::less<>>& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    // A float stored directly would be widened to double and printed with its rounding tail, so it
    // takes the detour through its shortest text.
    if (const auto* f = std::get_if<float>(&value))
      json[key] = ShortestDouble(*f);
    else
      std::visit([&, k = key](const auto& v) { json[k] = v; }, value);
  }
  return json;
}

nlohmann::json RecordsJson(const std::filesystem::path& gameData) {
  nlohmann::json json = nlohmann::json::object();
  std::error_code ec;
  // A directory that cannot be opened sets `ec` and gives an empty range, so the records come out
  // as {} instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(gameData, ec)) {
    const auto& path = entry.path();
    // Anything by a record's name is listed; one that is not a regular file (a pipe, a directory)
    // is refused unopened and shows as unreadable.
    if (path.extension() != engine::kRecordExtension) continue;
    const auto content = engine::ReadRecordFile(path);
    nlohmann::json record = nlohmann::json::object();
    // A record that fails gets an "error" member in place of its fields, and the loop goes on to
    // the next file.
    if (content.status != engine::RecordStatus::Ok) {
      record["error"] = content.status == engine::RecordStatus::Unreadable ? "unreadable: " + content.error : "damaged";
    } else {
      for (const auto& member : content.document.root.members) record[member.name] = MemberJson(member.value);
    }
    json[path.stem().string()] = std::move(record);
  }
  return json;
}

int RunDataCommand(const Options& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto dir = engine::DataDirectory::Resolve(options.dataDir, &error);
  if (!dir) {
    err << "fivelocks: " << error << "\n";
    return 1;
  }
  int status = 0;
  std::map<std::string, engine::StoredValue, std::less<>> settings;
  // When this fails the map stays empty: "settings" is {} and "chapters" is [], the records are
  // still printed, and the status becomes 1.
  if (auto stored = engine::SqliteSettingsBackend::ReadOnly(dir->settingsFile(), &error)) {
    settings.insert(stored->begin(), stored->end());
  } else {
    err << "fivelocks: cannot read the stored settings " << dir->settingsFile().string() << ": " << error << "\n";
    status = 1;
  }
  // A chapter is listed when its key is stored, whatever its value, and in the order of
  // ChapterKeys rather than that of the map.
  nlohmann::json chapters = nlohmann::json::array();
  for (std::string_view chapter : game::keys::ChapterKeys)
    if (settings.contains(chapter)) chapters.push_back(chapter);
  const nlohmann::json dump = {
      {"settings", SettingsJson(settings)}, {"records", RecordsJson(dir->gameData())}, {"chapters", chapters}};
  // Stored strings are not checked for UTF-8 when written; never let one stop the dump.
  out << dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return status;
}

}  // namespace app
