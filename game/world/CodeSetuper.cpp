#include "game/world/CodeSetuper.h"

#include "engine/core/Log.h"
#include "game/world/CodeLock.h"
#include "game/world/NumbericCodeGenerator.h"

namespace game {

void CodeSetuper::Start() {
  CodeLock* lock = lockToSetTo.get();
  NumbericCodeGenerator* source = generator.get();
  if (!lock || !source) {
    engine::Log::Error("CodeSetuper " + gameObject().name() + ": no keypad or no generator");
    return;
  }
  const std::string& code = source->GeneratedCode();
  lock->SetPassword(LocalizatedText(code, code));
  // An entry is checked only at the keypad's length: a keypad longer or shorter than its code
  // could never open. Such a keypad checks entries at the code's length instead.
  if (lock->maxCharacters != static_cast<int>(code.size())) {
    engine::Log::Error("Keypad " + lock->gameObject().name() + " takes " + std::to_string(lock->maxCharacters) +
                       " digits but its code from " + source->gameObject().name() + " has " +
                       std::to_string(code.size()));
    lock->maxCharacters = static_cast<int>(code.size());
  }
}

}  // namespace game
