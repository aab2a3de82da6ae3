/*
 * Builds a script as text from a seeded random generator, one command per line, until the lines'
 * nominal durations add up to the length asked for. One roll picks the command and further rolls
 * fill in its arguments. All of them come from a single Dice, so the order of draws is part of the
 * result: adding, dropping or moving one changes what a seed gives.
 */
#include "app/automation/RandomScript.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

namespace automation {

namespace {

// Uniform numbers from the raw engine, so that every standard library makes the same script.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // Drops the low 8 of 32 random bits, leaving 0 to 16777215 over 16777216. The result never
  // reaches 1.0, which keeps Below(n) under n for an index.
  double Unit() { return static_cast<double>(engine_() >> 8) / static_cast<double>(1u << 24); }  // [0, 1)
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Unit() * static_cast<double>(n)); }

 private:
  std::mt19937 engine_;
};

// Two decimals: short lines, exact to read back.
std::string Fixed(double value) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << value;
  return out.str();
}

std::string Quote(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

std::string RandomScript(const RandomScriptOptions& options) {
  Dice dice(options.seed);
  std::ostringstream script;
  script << "# Random input from seed " << options.seed << "\n";
  double total = 0.0;
  while (total < options.seconds) {
    const double roll = dice.Unit();
    // Drawn on each pass, even for taps and teleports, which do not use it.
    const double seconds = dice.Between(0.1, 1.5);
    if (roll < 0.35) {
      // A third of the pushes go to the edge: a sprint the enemy hears.
      const double angle = dice.Between(0.0, 2.0 * 3.14159265358979);
      const double reach = dice.Unit() < 0.33 ? 1.0 : dice.Between(0.2, 0.9);
      script << "stick " << Fixed(std::clamp(reach * std::sin(angle), -1.0, 1.0)) << ' '
             << Fixed(std::clamp(reach * std::cos(angle), -1.0, 1.0)) << ' ' << Fixed(seconds) << "\n";
      total += seconds;
    } else if (roll < 0.6) {
      script << "look " << Fixed(dice.Between(-30.0, 30.0)) << ' ' << Fixed(dice.Between(-15.0, 15.0)) << ' '
             << Fixed(seconds) << "\n";
      total += seconds;
    } else if (roll < 0.75) {
      script << "tap " << Fixed(dice.Between(0.0, options.tapArea.x)) << ' '
             << Fixed(dice.Between(0.0, options.tapArea.y)) << "\n";
      total += 1.0 / 60.0;
    } else if (roll < 0.85 || (options.places.empty() && options.enemy.empty())) {
      script << "wait " << Fixed(seconds) << "\n";
      total += seconds;
    } else if (roll < 0.93 && !options.places.empty()) {
      // Teleports add nothing to the total. With places but no enemy, a roll of 0.95 writes no
      // line and the loop rolls again.
      script << "teleport " << Quote(options.places[dice.Below(options.places.size())]) << "\n";
    } else if (!options.enemy.empty()) {
      const double angle = dice.Between(0.0, 2.0 * 3.14159265358979);
      const double away = dice.Between(1.0, 2.5);
      script << "teleport " << Quote(options.enemy) << ' ' << Fixed(away * std::sin(angle)) << " 1.00 "
             << Fixed(away * std::cos(angle)) << "\n";
    }
  }
  return script.str();
}

}  // namespace automation
