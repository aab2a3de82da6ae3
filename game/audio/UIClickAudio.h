#pragma once
// Plays a click through the audio service whenever the control on its object is used: a button
// pressed, a toggle switched, a slider moved (a slider being dragged clicks at most every
// 80 ms).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class UIClickAudio : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void AddClip(std::shared_ptr<const engine::AudioClip> clip) { _clip = std::move(clip); }
  const std::shared_ptr<const engine::AudioClip>& clip() const { return _clip; }

  // Adds the component to the control's object (or takes the one already there) with `clip`.
  static UIClickAudio* Attach(engine::Component& control, std::shared_ptr<const engine::AudioClip> clip);

  // While one exists, controls change without a click: a panel showing its stored values is not
  // the player using it.
  class Quiet {
   public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
  };

 private:
  void Click(bool throttled);

  std::shared_ptr<const engine::AudioClip> _clip;
  double _lastClick = -1.0;
};

}  // namespace game
