#pragma once
// Static state of the game (singleton registrations, the last identifier handed out) belongs to
// one engine run. Each holder remembers the generation it was made under and starts over when
// a newer engine is running, so one test process can run many engines without leaks between them.
#include <cstdint>

#include "engine/core/Engine.h"

namespace game {

// The running engine's generation, or 0 when none is running.
inline std::uint64_t CurrentEngineGeneration() {
  const engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->generation() : 0;
}

}  // namespace game
