#pragma once
// `fivelocks data`: prints what the game remembers, as the state dump's "settings" and "records"
// members: {"settings": {"Key": value}, "records": {"Name": {"_id": …, …}}}. It only reads: a
// missing data directory is not created and a damaged record (shown as {"error": "damaged"}) is
// left where it is.
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>

#include "app/Options.h"
#include "engine/store/SettingsStore.h"

namespace app {

// Ints and floats as JSON numbers (a float with its shortest decimal form), strings as strings.
nlohmann::json SettingsJson(const std::map<std::string, engine::StoredValue, std::less<>>& values);
// Every "<name>.dat" in the directory, decoded, by name. An enumeration member shows its value.
nlohmann::json RecordsJson(const std::filesystem::path& gameData);

// Exit status 0; 1 when the data directory cannot be found or the settings cannot be read.
int RunDataCommand(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
