/*
 * Writes colour alphas or float values into the materials of a set of renderers.
 * ShaderAlphaFadeing does so through routines its caller runs, while ShaderAnimationBase steps
 * through floatValues in Update and hands each blended value to the subclass's Apply. Both collect
 * renderers in Start only if none were assigned.
 */
#include "game/ui/ShaderAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

std::vector<engine::Ref<engine::MeshRenderer>> CollectRenderers(engine::GameObject& object) {
  std::vector<engine::Ref<engine::MeshRenderer>> out;
  // A renderer on the object itself ends the search, so its children are then left out.
  if (auto* own = object.GetComponent<engine::MeshRenderer>()) {
    out.emplace_back(own);
    return out;
  }
  for (auto* r : object.GetComponentsInChildren<engine::MeshRenderer>(true)) out.emplace_back(r);
  return out;
}

namespace {
template <class F>
void ForEachMaterial(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers, F&& f) {
  // Renderers that are gone and empty material slots are skipped. A material shared by two
  // renderers is visited twice, which changes nothing because the callers write absolute values.
  for (const auto& r : renderers)
    if (auto* renderer = r.get())
      for (const auto& material : renderer->sharedMaterials())
        if (material) f(*material);
}
}  // namespace

void ShaderAlphaFadeing::Start() {
  if (renderers.empty()) renderers = CollectRenderers(gameObject());
  SetAlpha(0.0f);
}

void ShaderAlphaFadeing::SetAlpha(float value) {
  ForEachMaterial(renderers, [&](engine::Material& m) {
    // The current colour is read first so that only its alpha changes; white is passed as the
    // default.
    engine::Vector4 c = m.GetColor(propertyName, {1.0f, 1.0f, 1.0f, 1.0f});
    c.a = value;
    m.SetColor(propertyName, c);
  });
}

engine::Routine ShaderAlphaFadeing::FadeIn(float rate, float start, float target) {
  float value = start;
  SetAlpha(value);
  // The running value may pass the target, but what is written is capped. From 0 to 1 at rate 2
  // with 0.2 s frames it writes 0.4, 0.8, then 1 instead of 1.2. The rate must be positive for the
  // loop to end; a start at or above the target goes straight to the target.
  while (value < target) {
    co_await engine::NextFrame();
    value += rate * engine::Time::deltaTime();
    SetAlpha(std::min(value, target));
  }
  SetAlpha(target);
}

engine::Routine ShaderAlphaFadeing::FadeOut(float rate, float start, float target) {
  float value = start;
  SetAlpha(value);
  while (value > target) {
    co_await engine::NextFrame();
    value -= rate * engine::Time::deltaTime();
    SetAlpha(std::max(value, target));
  }
  SetAlpha(target);
}

void ShaderAnimationBase::Start() {
  if (floatValues.size() < 2) engine::Log::Warning("Need to setup floatValues array in inspector");
  const int n = static_cast<int>(floatValues.size());
  // The next index is derived from currentIndex and wraps to 0 after the last value; an empty list
  // is kept away from the modulo by zero.
  nextIndex = n > 0 ? (currentIndex + 1) % n : 0;
  if (renderers.empty()) renderers = CollectRenderers(gameObject());
}

void ShaderAnimationBase::Update() {
  const int n = static_cast<int>(floatValues.size());
  // Blending needs two values, and the step length is a divisor below.
  if (disable || n < 2 || time <= 0.0f) return;
  timer += engine::Time::deltaTime();
  // Resetting the timer here keeps timer / time between 0 and 1. With values 0 and 0.85 and a step
  // of 0.8 s, a timer of 0.4 gives 0.425; after the step the two indices swap and the value falls
  // back toward 0.
  if (timer > time) {
    currentIndex = (currentIndex + 1) % n;
    nextIndex = (nextIndex + 1) % n;
    timer = 0.0f;
  }
  const float a = floatValues[static_cast<std::size_t>(currentIndex)];
  const float b = floatValues[static_cast<std::size_t>(nextIndex)];
  Apply(engine::Mathf::Lerp(a, b, timer / time));
}

void ShaderAnimationAlpha::Apply(float value) {
  ForEachMaterial(renderers, [&](engine::Material& m) {
    engine::Vector4 c = m.GetColor(propertyName, {1.0f, 1.0f, 1.0f, 1.0f});
    c.a = value;
    m.SetColor(propertyName, c);
  });
}

void ShaderAnimationValue::Apply(float value) {
  ForEachMaterial(renderers, [&](engine::Material& m) { m.SetFloat(propertyName, value); });
}

void ShaderAnimationValue::Disable() {
  // With the flag set Update returns early, so the 0 written next is not animated over until
  // Enable is called.
  disable = true;
  ForEachMaterial(renderers, [&](engine::Material& m) { m.SetFloat(propertyName, 0.0f); });
}

}  // namespace game
