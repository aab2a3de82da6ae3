#pragma once
// Marks a text whose font is chosen per language by the screen that owns it. It has no
// behaviour of its own.
#include "engine/core/Component.h"

namespace game {

class LocalizatedFont : public engine::Component {};

}  // namespace game
