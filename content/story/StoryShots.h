#pragma once
// The camera of the story's stills (tools/make-story.sh photographs them): it stands at each shot
// in turn for `seconds` of real time, and only that shot's set is active, so each set (its lights,
// the Butcher, a lamp on a table) shows in its own shot alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace content {

class StoryShots : public engine::Component {
 public:
  // Where the camera stands for each shot, in order, and what is there only then (either may be
  // shorter: a shot without a set shows the level as it is). One set may stand in several shots.
  std::vector<engine::Transform*> shots;
  std::vector<engine::Transform*> sets;
  float seconds = 1.0f;

  // The shot in view; -1 before the first frame.
  int current() const { return current_; }

  void Start() override;
  void Update() override;

 private:
  void Show(int shot);
  int current_ = -1;
};

}  // namespace content
