/*
 * Each fetcher asks its generator for a slice of the code once, in Start, and pushes it into the
 * world. The note version fills a template in both languages and replaces the note's text, while
 * the pick-up version hands over the bare slice, the same for either language. If the generator or
 * the target is absent, it logs an error and leaves the target's text as it was.
 */
#include "game/world/CodeFetchers.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/world/Note.h"
#include "game/world/NumbericCodeGenerator.h"
#include "game/world/PickUpComponent.h"

namespace game {

namespace {

std::string Format(std::string text, const std::string& slice) {
  // The search resumes after the inserted slice, so a slice that itself contained {0} would not be
  // expanded again in an endless loop.
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + slice.size()))
    text.replace(at, 3, slice);
  return text;
}

}  // namespace

void NoteCodeFetcher::Start() {
  NumbericCodeGenerator* source = generator.get();
  Note* target = note.get();
  if (!source || !target) {
    engine::Log::Error("NoteCodeFetcher " + gameObject().name() + ": no generator or no note");
    return;
  }
  const std::string slice = source->Slice(startCharacter, length, "NoteCodeFetcher " + gameObject().name());
  target->SetText(LocalizatedText(Format(textToPasteTo.RusText(), slice), Format(textToPasteTo.EngText(), slice)));
}

void PickupCodeFetcher::Start() {
  pickupToChange = engine::Ref<PickUpComponent>(GetComponent<PickUpComponent>());
  NumbericCodeGenerator* source = generator.get();
  PickUpComponent* pickUp = pickupToChange.get();
  if (!source || !pickUp) {
    engine::Log::Error("PickupCodeFetcher " + gameObject().name() + ": no generator or no pick-up");
    return;
  }
  const std::string slice = source->Slice(startCharacter, length, "PickupCodeFetcher " + gameObject().name());
  pickUp->AddItemDescriptionFiller(LocalizatedText(slice, slice));
  if (auto* text = GetComponentInChildren<engine::Text>(true))
    text->text = slice;
  else
    engine::Log::Warning("PickupCodeFetcher " + gameObject().name() + " found no text widget in its object");
}

}  // namespace game
