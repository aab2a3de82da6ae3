#pragma once
// What is wrong with a level file, said the way a compiler says it:
//   content/levels/Kitchen.json:12:7: Kitchen/Stove: unknown kind "Ligth"
#include <cstdint>
#include <string>
#include <vector>

#include "content/level/LevelText.h"

namespace content::level {

struct Problem {
  std::string file;
  TextPosition at;
  std::string objectPath;  // "Room/Bed"; empty outside any object
  std::string message;

  std::string ToString() const;
};

// The problems of one load.
class Problems {
 public:
  void Add(const SourceText& source, std::uint32_t offset, std::string objectPath, std::string message);
  // For a file that could not be read at all.
  void AddWithoutPosition(std::string file, std::string message);

  bool empty() const { return list_.empty(); }
  std::size_t size() const { return list_.size(); }
  const std::vector<Problem>& list() const { return list_; }
  // Every problem on its own line.
  std::string ToString() const;

 private:
  std::vector<Problem> list_;
};

}  // namespace content::level
