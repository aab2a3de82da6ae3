#pragma once
// Gives a generator's code to a keypad as its password, when it starts (every generator has
// drawn its code by then).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/world/CodeLock.h"
#include "game/world/NumbericCodeGenerator.h"

namespace game {

class CodeSetuper : public engine::Component {
 public:
  void Start() override;

  engine::Ref<CodeLock> lockToSetTo;
  engine::Ref<NumbericCodeGenerator> generator;
};

}  // namespace game
