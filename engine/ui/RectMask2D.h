#pragma once
// Clips everything below its object to its rectangle: the renderer draws only inside it, and
// pointers miss what is outside (a scrolled-away row cannot be pressed).
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
