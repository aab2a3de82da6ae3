#pragma once
// Named input axes that every input source writes and the game reads in one place: the on-screen
// stick ("Horizontal", "Vertical"), the look pad ("H", "Y"), and the keyboard, mouse and game
// controller of the desktop window.
//
// Values last one frame. A value written during a frame holds for the rest of that frame; one
// written between frames (the window reads its devices before each frame) holds for the frame
// that comes next. At the start of the following frame every axis reads 0 again, so a source
// that stops writing (a finger lifted, a key released) leaves nothing behind, whichever order
// the engine's systems run in.
//
// Several sources in one frame: the value of the largest magnitude wins (a pushed stick is not
// cancelled by an idle keyboard writing 0, and opposite inputs do not add up beyond either).
#include <string_view>

namespace engine {

class InputAxes {
 public:
  static void Set(std::string_view name, float value);
  // 0 when nothing wrote the axis for this frame.
  static float Get(std::string_view name);
};

}  // namespace engine
