#pragma once
// Components that copy a slice of a generated code into the world, when they start: onto an
// interactable note's text (NoteCodeFetcher), or onto a code-note pick-up's visible digits and
// into its item's description (PickupCodeFetcher). A note that carries the whole code takes
// the whole string.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/localization/LocalizatedText.h"
#include "game/world/Note.h"
#include "game/world/NumbericCodeGenerator.h"
#include "game/world/PickUpComponent.h"

namespace game {

class NoteCodeFetcher : public engine::Component {
 public:
  void Start() override;

  // Scene data: both language strings hold a {0} for the slice.
  LocalizatedText textToPasteTo;
  engine::Ref<NumbericCodeGenerator> generator;
  int startCharacter = 0;
  int length = 0;
  engine::Ref<Note> note;
};

class PickupCodeFetcher : public engine::Component {
 public:
  void Start() override;

  engine::Ref<PickUpComponent> pickupToChange;  // the pick-up on this object, found when it starts
  engine::Ref<NumbericCodeGenerator> generator;
  int startCharacter = 0;
  int length = 0;
};

}  // namespace game
