#pragma once
// Frame-by-frame animation of a UI image (the item-needed pictures). The animations form a chain:
// when one that does not loop ends, the next in the list runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Enums.h"
#include "engine/ui/Image.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

struct SpriteAnimation {
  std::string Name;
  std::vector<std::shared_ptr<const engine::Sprite>> Frames;
  int FPS = 30;
  float Delay = 0.0f;  // seconds before the first frame, game time
  bool Loop = true;
};

using SpriteAnimationList = std::shared_ptr<std::vector<SpriteAnimation>>;

class SpriteAnimationController : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  void Play(const SpriteAnimation& animation);
  void StopAnimating() { animationState = AnimationState::Stopping; }

  // The list may be shared with another controller (the HUD borrows an interactable's pictures).
  SpriteAnimationList Animations = std::make_shared<std::vector<SpriteAnimation>>();
  AnimationState animationState = AnimationState::Wait;
  bool PlayOnAwake = false;
  int nextIndex = 0;

 private:
  engine::Routine Run(SpriteAnimation animation);
  void ShowFrame(const std::shared_ptr<const engine::Sprite>& sprite);

  engine::Ref<engine::Image> thisImage;
};

}  // namespace game
