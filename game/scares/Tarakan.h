#pragma once
// The cockroach of the menus' screens: it waits a random 1 to 8 seconds, runs across along its
// path and can be squashed with a tap while it runs; a new one follows.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Graphic;
}  // namespace engine

namespace game {

class Tarakan : public engine::Component, public engine::IPointerDownHandler {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnPointerDown(engine::PointerEventData& data) override;

  void RunDelay();
  void RUN();
  void Die();

  bool IsLive() const { return _isLive; }

  // Scene data.
  engine::Ref<engine::Animator> _movement;
  engine::Ref<engine::Animator> _tarakan;
  std::vector<std::shared_ptr<const engine::AudioClip>> _smashs;

 private:
  void Tappable(bool tappable);

  engine::Ref<engine::AudioSource> _source;
  engine::RoutineHandle _timer;
  bool _isLive = false;
  bool _isRun = false;
};

// A point that wanders at random around where it started (a screen decoration).
class Random2DMovement : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  float _speed = 2.0f;
  float _sizeMultiplayer = 10.0f;
  engine::Vector2 _offset{0.0f};

 private:
  engine::Vector2 _startPoint{0.0f};
  engine::Vector2 _randomPoint{0.0f};
};

}  // namespace game
