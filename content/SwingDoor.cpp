/*
 * Builds one swing clip from the door's hinges, then adds the animation, a sound source and the
 * InvolveDoor that is returned. The hinges' current angles are taken as the closed pose, so the
 * door must be shut when it is fitted. Fitting adds components on each call, so a door should be
 * fitted once.
 */
#include "content/SwingDoor.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/world/InvolveDoor.h"

namespace content {

game::InvolveDoor* FitSwingDoor(engine::GameObject* door, const SwingDoorOptions& options) {
  if (!door) return nullptr;
  engine::Transform* hinge = door->transform().Find("Hinge");
  // Without a "Hinge" child the closed pose falls back to zero angles, and the keys are still
  // written under that name.
  const engine::Vector3 closed = hinge ? hinge->localEulerAngles() : engine::Vector3(0.0f);

  auto clip = std::make_shared<engine::AnimationClip>(door->name() + "Swing", options.seconds);
  clip->AddEulerKey("Hinge", 0.0f, closed);
  // The swing starts fast and slows: by default it covers 60 degrees in the first 0.4 s and the
  // other 40 in the last 0.4 s.
  clip->AddEulerKey("Hinge", options.seconds * 0.5f, closed + engine::Vector3(0.0f, options.openDegrees * 0.6f, 0.0f));
  clip->AddEulerKey("Hinge", options.seconds, closed + engine::Vector3(0.0f, options.openDegrees, 0.0f));
  // A second leaf, hinged on the other side, swings the other way round to the same side.
  if (engine::Transform* right = door->transform().Find("HingeRight")) {
    const engine::Vector3 shut = right->localEulerAngles();
    clip->AddEulerKey("HingeRight", 0.0f, shut);
    clip->AddEulerKey("HingeRight", options.seconds * 0.5f, shut - engine::Vector3(0.0f, options.openDegrees * 0.6f, 0.0f));
    clip->AddEulerKey("HingeRight", options.seconds, shut - engine::Vector3(0.0f, options.openDegrees, 0.0f));
  }
  auto* swing = door->AddComponent<engine::Animation>(clip);
  // Keeps the door shut until something plays the clip.
  swing->playAutomatically = false;

  auto* source = door->AddComponent<engine::AudioSource>();
  source->spatialBlend = 1.0f;
  auto* involve = door->AddComponent<game::InvolveDoor>();
  involve->_openDoorAudio = options.openSound ? options.openSound : engine::AudioClip::Silent("door_open", 1.0f);
  involve->_closeDoorAudio = options.closeSound ? options.closeSound : engine::AudioClip::Silent("door_close", 0.8f);
  return involve;
}

}  // namespace content
