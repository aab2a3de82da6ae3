#pragma once
// World objects make the player's noise (a dropped plate, a creaking door) without knowing the
// player: they raise this request, and the level's player controller, which subscribes when it
// is enabled, turns it into its own MakeNoize (the enemy hears it, the indicator animates, the
// phone vibrates). With no player subscribed the request does nothing.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/core/EngineGeneration.h"

namespace game {

class PlayerNoize {
 public:
  // The argument is MakeNoize's flag: true for a noise the enemy hears.
  static engine::Event<bool>& OnMakeNoize() {
    // Subscribers belong to one engine run; a new engine starts with none.
    if (CurrentEngineGeneration() != _generation) {
      _generation = CurrentEngineGeneration();
      _event.Clear();
    }
    return _event;
  }
  static void MakeNoize(bool noize = true) { OnMakeNoize().Invoke(noize); }

 private:
  static inline engine::Event<bool> _event;
  static inline std::uint64_t _generation = 0;
};

}  // namespace game
