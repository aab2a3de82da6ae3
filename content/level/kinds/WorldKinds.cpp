// Kinds for the things in the house: pick-ups and their items, interactables, doors and locks,
// keypads and their codes, props, skins, and the effects they play (particles, breaking glass).
#include "content/ItemPictures.h"
#include "content/level/GameFields.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/BreakableGlass.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/world/AnimatedObject.h"
#include "game/world/CodeFetchers.h"
#include "game/world/CodeLock.h"
#include "game/world/CodeSetuper.h"
#include "game/world/DoorMovement.h"
#include "game/world/Handwriting.h"
#include "game/world/InOutAnimatedObject.h"
#include "game/world/Inscription.h"
#include "game/world/InvolveBook.h"
#include "game/world/InvolveButton.h"
#include "game/world/InvolveCodeLockButton.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveGlassObstacle.h"
#include "game/world/InvolveLock.h"
#include "game/world/InvolveMainDoor.h"
#include "game/world/InvolveObstacle.h"
#include "game/world/InvolveParticle.h"
#include "game/world/InvolveStump.h"
#include "game/world/InvolveTotem.h"
#include "game/world/InvolveTrap.h"
#include "game/world/ItemRemover.h"
#include "game/world/LightOffDorClose.h"
#include "game/world/Note.h"
#include "game/world/NumbericCodeGenerator.h"
#include "game/world/PickUpComponent.h"
#include "game/world/Rotators.h"
#include "game/world/SkinController.h"
#include "game/world/TriggerOpenDoor.h"

namespace content::level {

enum class ParticleLook { Fire, Acid, Dust, Sparks };

template <>
struct EnumNames<ParticleLook> {
  static constexpr std::array<std::pair<std::string_view, ParticleLook>, 4> values{
      {{"Fire", ParticleLook::Fire}, {"Acid", ParticleLook::Acid}, {"Dust", ParticleLook::Dust}, {"Sparks", ParticleLook::Sparks}}};
};

template <>
struct EnumNames<game::InvolveCodeLockButton::Command> {
  using C = game::InvolveCodeLockButton::Command;
  static constexpr std::array<std::pair<std::string_view, C>, 3> values{{{"Type", C::Type}, {"Erase", C::Erase}, {"Clear", C::Clear}}};
};

template <>
struct EnumNames<game::ItemId> {
  static inline const auto values = GameEnumNames<game::ItemId, 7>::Make();
};

template <>
struct EnumNames<game::Achievements::AchievementID> {
  static std::array<std::pair<std::string_view, game::Achievements::AchievementID>, 26> Make() {
    std::array<std::pair<std::string_view, game::Achievements::AchievementID>, 26> out{};
    for (int i = 0; i < 26; ++i) {
      const auto id = static_cast<game::Achievements::AchievementID>(i);
      out[static_cast<std::size_t>(i)] = {game::Achievements::NameOf(id), id};
    }
    return out;
  }
  static inline const auto values = Make();
};

template <>
struct RecordFields<game::Book> {
  static const Record<game::Book>& Get() {
    static const Record<game::Book> r = [] {
      Record<game::Book> out;
      out.Setter<game::LocalizatedText>("leftPage", [](game::Book& b, game::LocalizatedText&& t) {
        b._leftPageEn = t.EngText();
        b._leftPageRu = t.RusText();
      });
      out.Setter<game::LocalizatedText>("rightPage", [](game::Book& b, game::LocalizatedText&& t) {
        b._rightPageEn = t.EngText();
        b._rightPageRu = t.RusText();
      });
      return out;
    }();
    return r;
  }
};

namespace kinds {

namespace {

engine::ParticleSettings LookOf(ParticleLook look) {
  switch (look) {
    case ParticleLook::Fire: return engine::ParticleSystem::Fire();
    case ParticleLook::Acid: return engine::ParticleSystem::Acid();
    case ParticleLook::Dust: return engine::ParticleSystem::Dust();
    case ParticleLook::Sparks: return engine::ParticleSystem::Sparks();
  }
  return {};
}

std::shared_ptr<const engine::Sprite> PictureAt(const std::string& path) {
  if (path.empty()) return nullptr;
  auto texture = std::make_shared<engine::Texture>();
  texture->path = path;
  return engine::Sprite::Create(path, std::move(texture));
}

void RegisterItems(KindRegistry& kinds) {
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
        for (const auto& filler : a.Get<std::vector<game::LocalizatedText>>("fillers")) item->AddDescriptionFiller(filler);
        item->SetIcon(ItemPicture(go.name(), build.AssetPath("")));
        return go.AddComponent<game::PickUpComponent>(std::move(item));
      })
      .Setter<engine::Ref<engine::GameObject>>(
          "model", [](game::PickUpComponent& p, engine::Ref<engine::GameObject>&& m) { p.GetItem()->SetItemObject(m.get()); },
          "the model the item viewer shows in place of the world object");

  kinds.Component<game::ItemRemover>("ItemRemover", "Takes the items of some pick-ups out of the inventory when told.")
      .Field("items", &game::ItemRemover::itemsToRemove, "the pick-ups whose items go");
}

void RegisterInteractables(KindRegistry& kinds) {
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
            l.OnInvolve.Subscribe(
                [objects] {
                  for (const auto& ref : objects)
                    if (engine::GameObject* go = ref.get()) go->SetActive(true);
                },
                &l);
          },
          "objects shown when it opens")
      .Setter<std::vector<engine::Ref<game::InvolveDoor>>>(
          "opens",
          [](game::InvolveLock& l, std::vector<engine::Ref<game::InvolveDoor>>&& doors) {
            l.OnInvolve.Subscribe(
                [doors] {
                  for (const auto& ref : doors)
                    if (game::InvolveDoor* door = ref.get()) {
                      door->Wedge();
                      door->OpenDoor();
                    }
                },
                &l);
          },
          "doors freed and swung open when it opens");

  kinds.Component<game::InvolveMainDoor>("MainDoor",
                                         "The front door: a door (an InvolveDoor among its children) behind stacked locks.")
      .Field("lockPoints", &game::InvolveMainDoor::_lockPoints, "where stacked locks hang, in order");

  kinds.Component<game::TriggerOpenDoor>("TriggerOpenDoor", "A volume that works a door the first time the player walks in.")
      .Field("track", &game::TriggerOpenDoor::_trackName, "Player (an Enemy track does nothing)")
      .Required("involve", &game::TriggerOpenDoor::_involveComponent, "the door or other interactable");

  kinds.Component<game::LightOffDorClose>("LightOffDoor", "A scare: the player walks in, a door swings, the screen goes dark for 2 s.")
      .Field("sound", &game::LightOffDorClose::_audioClip)
      .Field("dark", &game::LightOffDorClose::_light, "the on-screen image shown meanwhile")
      .Required("door", &game::LightOffDorClose::_door)
      .Field("playOnce", &game::LightOffDorClose::_playOnce);

  kinds.Component<game::DoorMovement>("DoubleDoor", "A two-leaf door that opens and closes one leaf at a time.")
      .Required("left", &game::DoorMovement::LeftDoor)
      .Required("right", &game::DoorMovement::RightDoor)
      .Field("angle", &game::DoorMovement::Angle, "degrees a leaf opens by")
      .Field("speed", &game::DoorMovement::Speed, "degrees per second");
}

void RegisterKeypads(KindRegistry& kinds) {
  kinds.Component<game::NumbericCodeGenerator>("CodeGenerator", "Draws a keypad code (digits 0 to 8) each time the level loads.")
      .Field("digits", &game::NumbericCodeGenerator::numbersCount);

  kinds.Component<game::CodeSetuper>("CodeSetuper", "Gives a generator's code to a keypad as its password.")
      .Required("keypad", &game::CodeSetuper::lockToSetTo)
      .Required("generator", &game::CodeSetuper::generator);

  kinds.Component<game::NoteCodeFetcher>("NoteCodeFetcher", "Writes a slice of a code into a note's text.")
      .Required("text", &game::NoteCodeFetcher::textToPasteTo, "both languages hold a {0} for the digits")
      .Required("generator", &game::NoteCodeFetcher::generator)
      .Field("start", &game::NoteCodeFetcher::startCharacter, "first digit, from 0")
      .Required("length", &game::NoteCodeFetcher::length, "digits")
      .Required("note", &game::NoteCodeFetcher::note);

  kinds.Component<game::PickupCodeFetcher>("PickupCodeFetcher",
                                           "On a code-note pick-up: writes a slice of a code on its Text and into its "
                                           "item's description.")
      .Required("generator", &game::PickupCodeFetcher::generator)
      .Field("start", &game::PickupCodeFetcher::startCharacter, "first digit, from 0")
      .Required("length", &game::PickupCodeFetcher::length, "digits");

  kinds.Component<game::Handwriting>("Handwriting",
                                     "Digits in ink on a paper: draws the Text on its object (added when missing), "
                                     "along its x, tops towards its z.")
      .Field("digitHeight", &game::Handwriting::digitHeight, "metres")
      .Field("lineWidth", &game::Handwriting::lineWidth, "metres: a longer number is written smaller");

  kinds.Component<game::CodeLock>("Keypad", "The keypad of a code-locked door.")
      .Field("fullNote", &game::CodeLock::_FullNote, "the PickUp of the assembled note that leaves the inventory")
      .Field("length", &game::CodeLock::maxCharacters, "digits in an entry")
      .Field("display", &game::CodeLock::codeText, "the Text showing the entry")
      .Field("opens", &game::CodeLock::_openOnSuccess, "what a correct entry uses (doors open)");

  kinds.Component<game::InvolveCodeLockButton>("KeypadButton", "One button of a keypad.")
      .Required("text", &game::InvolveCodeLockButton::buttonText, "the digit or symbol")
      .Required("keypad", &game::InvolveCodeLockButton::_codeLock)
      .Field("command", &game::InvolveCodeLockButton::_command, "Type (default), Erase or Clear");
}

void RegisterProps(KindRegistry& kinds) {
  kinds.Component<game::AnimatedObject>("AnimatedObject", "A one-shot prop animation: trigger, sounds, gone 2.5 s later.")
      .Field("trigger", &game::AnimatedObject::_trigger)
      .Field("sounds", &game::AnimatedObject::_audioClips)
      .Field("playOnce", &game::AnimatedObject::_playOnce);

  kinds.Component<game::InOutAnimatedObject>("InOutAnimatedObject", "A prop with an opening and a finishing animation.");

  kinds.Component<game::ObjectRotator>("ObjectRotator", "Turns about its chosen axes (speed × 10 degrees per second).")
      .Field("speed", &game::ObjectRotator::_rotationSpeed)
      .Field("randomStart", &game::ObjectRotator::_randomizeStartRotation)
      .Field("x", &game::ObjectRotator::_x)
      .Field("y", &game::ObjectRotator::_y)
      .Field("z", &game::ObjectRotator::_z);

  kinds.Component<game::SimpleRotater>("SimpleRotater", "Turns by fixed degrees every physics step (50 a second).")
      .Field("x", &game::SimpleRotater::XSpeed)
      .Field("y", &game::SimpleRotater::YSpeed)
      .Field("z", &game::SimpleRotater::ZSpeed);

  kinds.Component<game::Inscription>("Inscription", "A sign whose picture follows the language (its MeshRenderer's texture).")
      .Setter<game::LocalizatedText>(
          "pictures",
          [](game::Inscription& i, game::LocalizatedText&& paths) {
            i._localizatedSprite = game::LocalizatedSprite(PictureAt(paths.RusText()), PictureAt(paths.EngText()));
          },
          "{\"en\": texture path, \"ru\": texture path}", true);

  kinds.Component<game::SkinObject>("Skin", "A skin template of a model.").Required("skin", &game::SkinObject::_itemId);
  kinds.Component<game::SkinController>("SkinController", "Wears the skin in use (the first when none is).")
      .Required("skins", &game::SkinController::_skins, "the Skin templates, the default first");
}

void RegisterEffects(KindRegistry& kinds) {
  kinds.Component<engine::ParticleSystem>("Particles", "Fire, acid fumes, dust or sparks.")
      .Setter<ParticleLook>("look", [](engine::ParticleSystem& p, ParticleLook&& look) { p.settings = LookOf(look); },
                            "Fire, Acid, Dust or Sparks", true)
      .Setter<float>("rate", [](engine::ParticleSystem& p, float&& rate) { p.settings.rate = rate; }, "per second")
      .Setter<engine::Vector3>("box", [](engine::ParticleSystem& p, engine::Vector3&& box) { p.settings.emitBox = box; },
                               "metres: where particles start")
      .Field("playOnEnable", &engine::ParticleSystem::playOnEnable)
      .Setter<int>("seed", [](engine::ParticleSystem& p, int&& seed) { p.seed = static_cast<std::uint32_t>(seed); });

  kinds.Component<engine::BreakableGlass>("BreakableGlass", "A pane (this object's MeshRenderer) that shatters into falling pieces.")
      .Field("shards", &engine::BreakableGlass::shards)
      .Field("lifetime", &engine::BreakableGlass::lifetime, "seconds the pieces fall")
      .Setter<int>("seed", [](engine::BreakableGlass& g, int&& seed) { g.seed = static_cast<std::uint32_t>(seed); });
}

}  // namespace

void RegisterWorldKinds(KindRegistry& kinds) {
  RegisterItems(kinds);
  RegisterInteractables(kinds);
  RegisterDoors(kinds);
  RegisterKeypads(kinds);
  RegisterProps(kinds);
  RegisterEffects(kinds);
}

}  // namespace kinds
}  // namespace content::level
