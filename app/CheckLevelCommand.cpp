#include "app/CheckLevelCommand.h"

#include "content/level/Level.h"

namespace app {

int RunCheckLevelCommand(const Options& options, std::ostream& out, std::ostream& err) {
  std::size_t bad = 0;
  for (const std::string& file : options.levelFiles) {
    content::level::Problems problems;
    if (content::level::ReadLevelFile(file, problems)) continue;
    err << problems.ToString();
    ++bad;
  }
  const std::size_t count = options.levelFiles.size();
  out << count << (count == 1 ? " level file" : " level files") << " checked";
  if (bad) out << ", " << bad << " with problems";
  out << "\n";
  return bad ? 1 : 0;
}

}  // namespace app
