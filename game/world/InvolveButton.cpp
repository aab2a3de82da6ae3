#include "game/world/InvolveButton.h"

namespace game {

void InvolveButton::Involve(bool /*makeNoize*/, Callback /*callback*/) { OnClick.Invoke(); }

}  // namespace game
