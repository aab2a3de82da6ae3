#pragma once
// Writes the stored settings out at the end of every frame that changed something, and at quit,
// so that what the player did survives a crash between frames.
#include "engine/core/Engine.h"

namespace engine {

class SettingsFlushSystem final : public EngineSystem {
 public:
  void FrameEnd() override;
  void Shutdown() override;

 private:
  void Flush();
  // A failing disk would otherwise log the same warning every frame.
  bool warned_ = false;
};

}  // namespace engine
