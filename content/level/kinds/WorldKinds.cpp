// Kinds for the things in the house: pick-ups.
#include "content/level/GameFields.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "game/world/PickUpComponent.h"

namespace content::level::kinds {

void RegisterWorldKinds(KindRegistry& kinds) {
  kinds.Component<game::PickUpComponent>("PickUp", "A thing the player can take: its item, with a description.")
      .Arg<game::ItemType>("item", game::ItemType::Empty, "Key, Tool, Symbol, Lamp, FullKeyNote, PartKeyNote", true)
      .Arg<game::LocalizatedText>("description", {}, "what the inventory says of it")
      .Make([](engine::GameObject& go, const Args& a) {
        const auto& text = a.Get<game::LocalizatedText>("description");
        return go.AddComponent<game::PickUpComponent>(
            std::make_shared<game::Item>(a.Get<game::ItemType>("item"), text.EngText(), text.RusText()));
      });
}

}  // namespace content::level::kinds
