/*
 * Answers the static time queries from the state held by the current engine, so nothing is stored
 * here and a changed scale lands in that shared state. Totals stay doubles there and are narrowed
 * to float on return.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Engine::Current().time().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
// Reads the same field as unscaledTime, so the two agree.
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().time().unscaledTime); }
float Time::timeScale() { return Engine::Current().time().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = std::max(0.0f, scale); }
std::uint64_t Time::frameCount() { return Engine::Current().time().frameCount; }

}  // namespace engine
