#include "game/core/IdFactory.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "game/core/EngineGeneration.h"

namespace game {

namespace {
// Reset with every engine, so that a seed gives the same identifiers in every run.
std::string _lastRandomString;
std::uint64_t _lastGeneration = 0;

std::string Draw() {
  std::string id(IdFactory::Length, ' ');
  for (char& c : id) c = IdFactory::Alphabet[engine::Random::Range(0, static_cast<int>(IdFactory::Alphabet.size()))];
  return id;
}
}  // namespace

std::string IdFactory::RandomString() {
  if (CurrentEngineGeneration() != _lastGeneration) {
    _lastGeneration = CurrentEngineGeneration();
    _lastRandomString.clear();
  }
  std::string id = Draw();
  while (id == _lastRandomString) id = Draw();
  _lastRandomString = id;
  return id;
}

}  // namespace game
