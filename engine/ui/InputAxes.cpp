#include "engine/ui/InputAxes.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct AxisValue {
  float value = 0.0f;
  std::uint64_t frame = 0;  // the frame the value is for
};

class InputAxesState final : public EngineSystem {
 public:
  std::map<std::string, AxisValue, std::less<>> axes;
};

// The frame a value written now belongs to: the running one, or the next one between frames.
std::uint64_t TargetFrame(Engine& e) { return e.time().frameCount + (e.inFrame() ? 0u : 1u); }

}  // namespace

void InputAxes::Set(std::string_view name, float value) {
  if (!std::isfinite(value)) return;
  Engine& e = Engine::Current();
  auto& axes = e.System<InputAxesState>().axes;
  const std::uint64_t frame = TargetFrame(e);
  auto it = axes.find(name);
  if (it == axes.end()) it = axes.emplace(std::string(name), AxisValue{}).first;
  AxisValue& a = it->second;
  if (a.frame != frame || std::fabs(value) > std::fabs(a.value)) a = AxisValue{value, frame};
}

float InputAxes::Get(std::string_view name) {
  Engine& e = Engine::Current();
  const auto& axes = e.System<InputAxesState>().axes;
  auto it = axes.find(name);
  if (it == axes.end() || it->second.frame != TargetFrame(e)) return 0.0f;
  return it->second.value;
}

}  // namespace engine
