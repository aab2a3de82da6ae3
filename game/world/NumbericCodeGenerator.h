#pragma once
// Draws a keypad code when the level loads: `numbersCount` digits from 0 to 8 (a 9 never
// occurs). Every load draws a new code, and the notes and the keypad that read it follow.
#include <string>

#include "engine/core/Component.h"

namespace game {

class NumbericCodeGenerator : public engine::Component {
 public:
  void Awake() override { Generate(); }
  void Generate();

  const std::string& GeneratedCode() const { return generatedCode; }
  // The code's `length` characters from `start`, cut at the end of the code. A slice that
  // reaches past the end is a mistake of the level and logs an error naming `user`.
  std::string Slice(int start, int length, const std::string& user) const;

  // Scene data.
  int numbersCount = 6;
  int _doorNumber = 0;

 private:
  std::string generatedCode;
};

}  // namespace game
