/*
 * Collects the problems of a load and formats each as file, position, object path and message,
 * leaving out the parts that are unknown.
 */
#include "content/level/Problems.h"

namespace content::level {

std::string Problem::ToString() const {
  std::string out = file;
  if (at.line > 0) out.append(":").append(std::to_string(at.line)).append(":").append(std::to_string(at.column));
  out += ": ";
  if (!objectPath.empty()) out += objectPath + ": ";
  return out + message;
}

void Problems::Add(const SourceText& source, std::uint32_t offset, std::string objectPath, std::string message) {
  // The offset is resolved here, so the stored problem does not depend on the source afterwards.
  list_.push_back(Problem{source.file(), source.PositionOf(offset), std::move(objectPath), std::move(message)});
}

void Problems::AddWithoutPosition(std::string file, std::string message) {
  list_.push_back(Problem{std::move(file), TextPosition{0, 0}, {}, std::move(message)});
}

std::string Problems::ToString() const {
  std::string out;
  for (const Problem& p : list_) out += p.ToString() + "\n";
  return out;
}

}  // namespace content::level
