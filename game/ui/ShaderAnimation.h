#pragma once
// Material animations of world objects: a colour property's alpha faded on request, and endless
// cycles through a list of values (the glow of items and hinted objects). They change the shared
// materials, so every object that uses the same material changes with them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/MeshRenderer.h"

namespace game {

// The renderer of the object itself, or every renderer of its children when it has none.
std::vector<engine::Ref<engine::MeshRenderer>> CollectRenderers(engine::GameObject& object);

class ShaderAlphaFadeing : public engine::Component {
 public:
  void Start() override;

  void SetAlpha(float value);
  // Routines for the caller to run: from `start` toward `target` by `rate` per second of game
  // time, ending exactly on `target`.
  engine::Routine FadeIn(float rate, float start, float target);
  engine::Routine FadeOut(float rate, float start, float target);

  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  std::string propertyName;
};

class ShaderAnimationBase : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void Enable() { disable = false; }
  virtual void Disable() { disable = true; }

  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  std::string propertyName;
  std::vector<float> floatValues;
  float time = 1.0f;  // seconds per step
  int currentIndex = 0;
  int nextIndex = 1;
  float timer = 0.0f;
  bool disable = false;

 protected:
  virtual void Apply(float value) = 0;
};

// Drives the alpha of a colour property.
class ShaderAnimationAlpha : public ShaderAnimationBase {
 public:
  ShaderAnimationAlpha() {
    propertyName = "_OutlineColor";
    floatValues = {0.0f, 0.85f};
    time = 0.8f;
  }

 protected:
  void Apply(float value) override;
};

// Drives a float property; disabling writes 0 into it.
class ShaderAnimationValue : public ShaderAnimationBase {
 public:
  void Disable() override;

 protected:
  void Apply(float value) override;
};

}  // namespace game
