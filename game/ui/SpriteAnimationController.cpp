/*
 * Plays lists of sprites on the Image of the same object, one routine per animation. The shared
 * animationState coordinates the routines: a looping run keeps going while it reads InLoop, and
 * leaves when a new run or StopAnimating sets Stopping. Each run that ends starts the next list
 * entry, and nextIndex remembers how far the chain has come.
 */
#include "game/ui/SpriteAnimationController.h"

#include "engine/ui/Image.h"

namespace game {

void SpriteAnimationController::Awake() {
  thisImage = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  if (PlayOnAwake) Play();
  // Unnamed animations are named after their position, so the first becomes "0".
  for (std::size_t i = 0; Animations && i < Animations->size(); ++i)
    if ((*Animations)[i].Name.empty()) (*Animations)[i].Name = std::to_string(i);
}

void SpriteAnimationController::OnEnable() {
  // Enabling the object again starts the animation the chain had reached, not the first one.
  if (Animations && nextIndex >= 0 && nextIndex < static_cast<int>(Animations->size()))
    Play((*Animations)[static_cast<std::size_t>(nextIndex)]);
}

void SpriteAnimationController::OnDisable() { animationState = AnimationState::Wait; }

void SpriteAnimationController::Play() {
  if (!Animations || Animations->empty()) return;
  Play(Animations->front());
}

void SpriteAnimationController::Play(const SpriteAnimation& animation) {
  if (!gameObject().activeInHierarchy()) return;
  // The animation is copied into the routine: the shared list may change while it runs.
  StartRoutine(Run(animation));
}

void SpriteAnimationController::ShowFrame(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (auto* image = thisImage.get()) image->sprite = sprite;
}

engine::Routine SpriteAnimationController::Run(SpriteAnimation animation) {
  // A looping run must give way first. It sees Stopping before its next picture, leaves its loop
  // and sets Wait, which releases this routine; without the handover both would write to the same
  // image.
  if (animationState == AnimationState::InLoop) {
    animationState = AnimationState::Stopping;
    co_await engine::Until([this] { return animationState != AnimationState::Stopping; });
  }
  animationState = AnimationState::InProgress;
  co_await engine::Wait(animation.Delay);
  if (animation.Loop) animationState = AnimationState::InLoop;
  // The floor of 1 avoids a division by zero; at 30 FPS each picture stays for about 0.033 s.
  const double frameTime = 1.0 / std::max(animation.FPS, 1);
  for (;;) {
    for (const auto& frame : animation.Frames) {
      if (animationState == AnimationState::Stopping) break;
      ShowFrame(frame);
      co_await engine::Wait(frameTime);
    }
    // A loop with no frames would spin within one frame forever.
    if (animationState == AnimationState::InLoop && !animation.Frames.empty()) continue;
    break;
  }
  animationState = AnimationState::Wait;
  // The chain stops at the last entry, leaving nextIndex on it. A looping animation that has
  // frames gets here only after its state has left InLoop.
  if (Animations && nextIndex + 1 < static_cast<int>(Animations->size())) {
    ++nextIndex;
    Play((*Animations)[static_cast<std::size_t>(nextIndex)]);
  }
}

}  // namespace game
