// libFuzzer target: the level reader on arbitrary text. It must never crash, hang or read out of
// bounds; it either answers a plan or lists at least one problem, and every problem names a
// place inside the text.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/level/Level.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t lines = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  content::level::Problems problems;
  const auto plan = content::level::ReadLevelText("fuzz/level.json", std::move(text), problems);
  if (!plan && problems.empty()) std::abort();
  if (plan && !problems.empty()) std::abort();
  for (const content::level::Problem& p : problems.list())
    if (p.file == "fuzz/level.json" && (p.at.line < 1 || static_cast<std::size_t>(p.at.line) > lines || p.at.column < 1))
      std::abort();
  return 0;
}
