/*
 * Runs the two commands that deal with level files and end without playing. The check takes the
 * named files in turn, reads each into a plan and passes only a plan that was read on to the data
 * check. Problems go to `err`, while the closing summary and the reference of kinds go to `out`.
 */
#include "app/CheckLevelCommand.h"

#include "content/LevelDataCheck.h"
#include "content/level/KindRegistry.h"
#include "content/level/KindsReference.h"
#include "content/level/Level.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace app {

int RunCheckLevelCommand(const Options& options, std::ostream& out, std::ostream& err) {
  // Counts files, not problems: three files, one unreadable and one with four data problems, end
  // as "3 level files checked, 2 with problems" and status 1.
  std::size_t bad = 0;
  // Building a level for its data check touches no stored setting and says nothing of itself.
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  engine::Log::SetStderrEnabled(false);
  for (const std::string& file : options.levelFiles) {
    content::level::Problems problems;
    const auto plan = content::level::ReadLevelFile(file, problems);
    if (!plan) {
      err << problems.ToString();
      ++bad;
      continue;
    }
    const std::vector<std::string> data = content::CheckLevelData(*plan, file);
    for (const std::string& line : data) err << line << "\n";
    if (!data.empty()) ++bad;
  }
  const std::size_t count = options.levelFiles.size();
  out << count << (count == 1 ? " level file" : " level files") << " checked";
  if (bad) out << ", " << bad << " with problems";
  out << "\n";
  return bad ? 1 : 0;
}

int RunLevelKindsCommand(std::ostream& out) {
  out << content::level::KindsReference(content::level::KindRegistry::Game());
  return 0;
}

}  // namespace app
