#pragma once
// Two flags of chapter two that live as long as the level and are never stored.
#include "engine/core/Component.h"

namespace game {

class MidChapterSaveStorage : public engine::Component {
 public:
  bool HasOpenedFarCorridor = false;
  bool HasOpenedSecondCodeDoor = false;
};

}  // namespace game
