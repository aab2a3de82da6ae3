/*
 * Keeps the screen size and the projection in a ScreenState looked up through the current engine
 * on every call, so what a setter stores is seen only while that same engine is current.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Per engine, so every test starts with the headless defaults.
class ScreenState final : public EngineSystem {
 public:
  int width = 1920;
  int height = 1080;
  Screen::WorldToScreenFunction projection;
};

ScreenState& State() { return Engine::Current().System<ScreenState>(); }
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
Vector2 Screen::size() { return Vector2(static_cast<float>(width()), static_cast<float>(height())); }

void Screen::SetSize(int w, int h) {
  ScreenState& s = State();
  s.width = std::max(1, w);
  s.height = std::max(1, h);
}

void Screen::SetWorldToScreen(WorldToScreenFunction projection) { State().projection = std::move(projection); }

std::optional<Vector2> Screen::WorldToScreenPoint(const Vector3& world) {
  const ScreenState& s = State();
  // Calling an empty std::function would throw, so without a projection the answer is nothing, the
  // same as for a point that cannot be seen.
  if (!s.projection) return std::nullopt;
  return s.projection(world);
}

}  // namespace engine
