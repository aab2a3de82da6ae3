#pragma once
// The player's body in a cut-scene: named clips of poses (position of the body, the body's yaw,
// the camera's pitch) that the body is carried through, with the scene's events on the way
// ("HalfWayToTableInOffice", "PlayerEndWayToTable", "FallFromBalkonyEnd") handed to the model's
// PlayerAnimationEvent. A clip may start from wherever the player stands (it blends in from the
// current pose) or be laid out relative to that pose. While a clip plays, nothing else moves the
// body: the cut-scene's owner switches the mover and the look off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"

namespace game {

class PlayerAnimationEvent;

struct CutSceneKey {
  float time = 0.0f;            // seconds from the clip's start
  engine::Vector3 position{0};  // the body's centre
  float yaw = 0.0f;             // degrees about y, 0 looks north (+z)
  float pitch = 0.0f;           // degrees, positive looks down
  std::string event;            // raised when the clip passes this key
};

struct CutSceneClip {
  std::string trigger;           // the name a scene plays it by ("Unsleep", "Fall", ...)
  bool fromCurrentPose = false;  // a key at time 0 is the pose the player has when it starts
  bool relative = false;         // positions and yaws are in the frame of that pose
  std::vector<CutSceneKey> keys;
};

class PlayerCutScene : public engine::Component {
 public:
  // Finds the model's event relay, or gives the body one.
  void Awake() override;
  void Update() override;

  // Starts the clip named `trigger`; false (and one warning) when there is none.
  bool Play(std::string_view trigger);
  void Stop();
  bool Playing() const { return _playing; }
  const std::string& Current() const { return _current; }
  float Time() const { return _time; }

  // Scene data.
  std::vector<CutSceneClip> _clips;
  engine::Ref<engine::Transform> _camera;       // pitched; the body turns
  engine::Ref<PlayerAnimationEvent> _events;

 private:
  void Apply(const CutSceneKey& pose);
  void Raise(const std::string& event);
  CutSceneKey PoseNow() const;

  std::vector<CutSceneKey> _keys;
  std::string _current;
  float _time = 0.0f;
  std::size_t _nextEvent = 0;
  bool _playing = false;
};

}  // namespace game
