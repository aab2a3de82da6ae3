// Kinds for the things in the house: pick-ups and their items, interactables, doors and locks;
// the keypads, props and effects follow in PropKinds.cpp.
#include "content/level/kinds/WorldFields.h"
#include "content/level/kinds/Kinds.h"

namespace content::level::kinds {

namespace {

// Registers what the player can take, use and open, in three local functions that
// RegisterWorldKinds runs before passing the registry on for keypads, props and effects. Pick-ups
// are built by a factory of their own, because the component receives its item at construction;
// the other kinds are declared through fields and setters. Objects are linked by reference: a Lock
// names the pick-up that opens it, an ItemRemover the pick-ups whose items go. What a lock's
// opening shows or swings is attached as handlers on its OnInvolve event.
void RegisterItems(KindRegistry& kinds) {
  // The Arg values are gathered before the component exists, and Make reads them to construct it.
  // "model" is a Setter instead, because it changes the item of a component already made.
  kinds.Component<game::PickUpComponent>("PickUp",
                                         "A thing the player can take: its item, with a description. Its inventory "
                                         "picture is assets/ui/items/<object name>.png when there "
                                         "(tools/make-item-icons.sh draws them from the models), else its model.")
      .Arg<game::ItemType>("item", game::ItemType::Empty, "Key, Tool, Symbol, Lamp, FullKeyNote, PartKeyNote", true)
      .Arg<game::LocalizatedText>("description", {}, "what the inventory says of it; {0}, {1}... take the fillers")
      .Arg<std::vector<game::LocalizatedText>>("fillers", {}, "texts put into the description's placeholders, in order")
      .Make([](engine::GameObject& go, const Args& a, BuildContext& build) -> game::PickUpComponent* {
        const auto& text = a.Get<game::LocalizatedText>("description");
        auto item = std::make_shared<game::Item>(a.Get<game::ItemType>("item"), text.EngText(), text.RusText());
        // List order ties the fillers to the placeholders: the first goes to {0}, the second to
        // {1}. With the description "Opens {0}" and the single filler "the cellar", the inventory
        // reads "Opens the cellar".
        for (const auto& filler : a.Get<std::vector<game::LocalizatedText>>("fillers")) item->AddDescriptionFiller(filler);
        // The picture is looked up by the object's name, so an object called Axe uses
        // assets/ui/items/Axe.png. Renaming the object in the level means renaming its picture
        // too, or the inventory falls back to the model.
        item->SetIcon(ItemPicture(go.name(), build.AssetPath("")));
        // Comes last because the move leaves the local pointer empty; fillers and icon have to be
        // on the item before it is handed over.
        return go.AddComponent<game::PickUpComponent>(std::move(item));
      })
      .Setter<engine::Ref<engine::GameObject>>(
          "model", [](game::PickUpComponent& p, engine::Ref<engine::GameObject>&& m) { p.GetItem()->SetItemObject(m.get()); },
          "the model the item viewer shows in place of the world object");

  kinds.Component<game::ItemRemover>("ItemRemover", "Takes the items of some pick-ups out of the inventory when told.")
      .Field("items", &game::ItemRemover::itemsToRemove, "the pick-ups whose items go");
}

void RegisterInteractables(KindRegistry& kinds) {
  // The doorway is not a field: a NavDoorway has to be placed among the obstacle's children for
  // clearing it to open the way.
  kinds.Component<game::InvolveObstacle>("Obstacle",
                                         "Boards or rubble cleared with a tool: destroyed after its delay, it stops "
                                         "blocking the NavDoorway among its children.")
      .Field("trigger", &game::InvolveObstacle::_animationTrigger, "animation trigger when cleared")
      .Field("destroyDelay", &game::InvolveObstacle::_destroyDelay, "seconds");

  kinds.Component<game::InvolveGlassObstacle>("GlassObstacle", "Glass to break: it shatters into falling pieces.")
      .Field("glass", &game::InvolveGlassObstacle::_window, "the BreakableGlass (this object's when not given)");

  kinds.Component<game::InvolveParticle>("ParticleObstacle",
                                         "A fire to put out, acid to neutralise: used, it starts its effect, quietly.")
      .Field("effect", &game::InvolveParticle::_particleSystem, "the effect object to show, removed after the delay")
      .Field("destroyDelay", &game::InvolveParticle::_destroyDelay, "seconds")
      .Field("destroySelf", &game::InvolveParticle::_destroySelf, "the obstacle goes with its effect")
      .Field("sound", &game::InvolveParticle::_audio)
      .Field("animated", &game::InvolveParticle::_animatedObject, "an AnimatedObject to play");

  kinds.Component<game::InvolveTotem>("Totem", "A place where something is set; the placed object shows when used.")
      .Field("placed", &game::InvolveTotem::_totem, "hidden until used")
      .Field("trigger", &game::InvolveTotem::_animationTrigger)
      .Field("destroyDelay", &game::InvolveTotem::_destroyDelay, "seconds");

  kinds.Component<game::InvolveStump>("Stump", "Something that goes away when used.");
  kinds.Component<game::InvolveTrap>("Trap", "The trap the player sets: it closes its jaws when used.")
      .Field("trigger", &game::InvolveTrap::_animationTrigger)
      .Field("sound", &game::InvolveTrap::_sound);
  kinds.Component<game::InvolveButton>("Button3D", "A switch or button in the house.");

  // Both pages sit under the single key "book", read through the Book record in WorldFields.h,
  // while the animation, the delay and the achievements are fields of the component itself.
  kinds.Component<game::InvolveBook>("Book", "A book: it opens, the reader shows its pages, it shuts when closed.")
      .Field("trigger", &game::InvolveBook::_animationTrigger, "an animator bool, true while open")
      .Field("book", &game::InvolveBook::_book, "{\"leftPage\": text, \"rightPage\": text}")
      .Field("readerDelay", &game::InvolveBook::_involveCallbackDelay, "seconds before the reader opens")
      .Field("counter", &game::InvolveBook::_id, "the stored count of readings")
      .Field("findAchievement", &game::InvolveBook::_findAchievement)
      .Field("countAchievement", &game::InvolveBook::_butchedBookAchievement);

  kinds.Component<game::Note>("Note", "A note to read; its text is also written on its surface.")
      .Field("text", &game::Note::text)
      .Field("surface", &game::Note::_surface, "the Text on the note (a child's, when not given)");
}

// The Lock is the involved one here: its "shows" and "opens" lists are not stored in members but
// captured by handlers that run when it is used. The other kinds bind their members directly.
void RegisterDoors(KindRegistry& kinds) {
  kinds.Component<game::InvolveLock>("Lock", "A padlock or bolt: used with its item, it falls off.")
      .Field("requiredItem", &game::InvolveLock::requiredItem, "the PickUp whose item opens it; none: it opens freely")
      .Setter<std::string>("trigger", [](game::InvolveLock& l, std::string&& t) { l.SetAnimationTriger(std::move(t)); })
      .Field("removeOnOpen", &game::InvolveLock::removeOnOpen)
      .Field("sound", &game::InvolveLock::_sound)
      // The lock's scene-bound handlers: what its opening shows, and the doors it frees and swings.
      .Setter<std::vector<engine::Ref<engine::GameObject>>>(
          "shows",
          [](game::InvolveLock& l, std::vector<engine::Ref<engine::GameObject>>&& objects) {
            // The handler captures its own copy of the references, because the setter's parameter
            // is gone long before the player opens the lock.
            l.OnInvolve.Subscribe(
                [objects] {
                  // References are resolved at the moment of opening, not when the level is built.
                  // One that yields null is skipped, and the objects after it are still shown.
                  for (const auto& ref : objects)
                    if (engine::GameObject* go = ref.get()) go->SetActive(true);
                },
                &l);
          },
          "objects shown when it opens")
      .Setter<std::vector<engine::Ref<game::InvolveDoor>>>(
          "opens",
          [](game::InvolveLock& l, std::vector<engine::Ref<game::InvolveDoor>>&& doors) {
            // A subscription separate from the one for "shows", so a lock given both keys has two
            // handlers on the same event. The doors are captured by copy for the same reason as
            // the objects above.
            l.OnInvolve.Subscribe(
                [doors] {
                  for (const auto& ref : doors)
                    if (game::InvolveDoor* door = ref.get()) {
                      // Wedge is the call that frees the door, whatever its name suggests, so it
                      // comes before OpenDoor; swapped, the door would be told to swing while
                      // still held.
                      door->Wedge();
                      door->OpenDoor();
                    }
                },
                &l);
          },
          "doors freed and swung open when it opens");

  // The door itself is not a field either: it is found as an InvolveDoor among the children, so
  // the hierarchy has to provide one. Only the places for the locks come from data, and their
  // order is the order in which locks stack.
  kinds.Component<game::InvolveMainDoor>("MainDoor",
                                         "The front door: a door (an InvolveDoor among its children) behind stacked locks.")
      .Field("lockPoints", &game::InvolveMainDoor::_lockPoints, "where stacked locks hang, in order");

  kinds.Component<game::TriggerOpenDoor>("TriggerOpenDoor", "A volume that works a door the first time the player walks in.")
      .Field("track", &game::TriggerOpenDoor::_trackName, "Player (an Enemy track does nothing)")
      .Required("involve", &game::TriggerOpenDoor::_involveComponent, "the door or other interactable");

  // The 2 seconds of darkness are not among the fields, so level data can choose the image and the
  // sound but not the length.
  kinds.Component<game::LightOffDorClose>("LightOffDoor", "A scare: the player walks in, a door swings, the screen goes dark for 2 s.")
      .Field("sound", &game::LightOffDorClose::_audioClip)
      .Field("dark", &game::LightOffDorClose::_light, "the on-screen image shown meanwhile")
      .Required("door", &game::LightOffDorClose::_door)
      .Field("playOnce", &game::LightOffDorClose::_playOnce);

  // As the leaves move one after the other, their times add up: with an angle of 90 and a speed of
  // 45, each leaf takes 2 seconds and the whole door 4.
  kinds.Component<game::DoorMovement>("DoubleDoor", "A two-leaf door that opens and closes one leaf at a time.")
      .Required("left", &game::DoorMovement::LeftDoor)
      .Required("right", &game::DoorMovement::RightDoor)
      .Field("angle", &game::DoorMovement::Angle, "degrees a leaf opens by")
      .Field("speed", &game::DoorMovement::Speed, "degrees per second");
}

}  // namespace

// The single entry point for the things in the house. All four calls fill the same registry, and a
// group left out here would be unknown to the level data; a new group of kinds needs its call
// added. The last function is declared in WorldFields.h and lives in PropKinds.cpp.
void RegisterWorldKinds(KindRegistry& kinds) {
  RegisterItems(kinds);
  RegisterInteractables(kinds);
  RegisterDoors(kinds);
  RegisterKeypadPropAndEffectKinds(kinds);
}

}  // namespace content::level::kinds
