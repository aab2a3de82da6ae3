// Kinds for the keypads and their codes, the props and skins of the house, and the effects they
// play (particles, breaking glass).
#include "content/level/kinds/WorldFields.h"

namespace content::level::kinds {

namespace {

// Turns a look named in a level into a full set of particle settings, one preset per look. A new
// look needs a case here, otherwise it falls through to the default settings below.
engine::ParticleSettings LookOf(ParticleLook look) {
  switch (look) {
    case ParticleLook::Fire: return engine::ParticleSystem::Fire();
    case ParticleLook::Acid: return engine::ParticleSystem::Acid();
    case ParticleLook::Dust: return engine::ParticleSystem::Dust();
    case ParticleLook::Sparks: return engine::ParticleSystem::Sparks();
  }
  // Reached only by a value without a case; it yields default-constructed settings.
  return {};
}

// Makes a sprite for a texture path, or null for an empty one, so that a language without a
// picture has no sprite instead of one with a blank path.
std::shared_ptr<const engine::Sprite> PictureAt(const std::string& path) {
  if (path.empty()) return nullptr;
  // Only the path is filled in; the picture itself is not read here. The texture is created afresh
  // on each call, so two signs with the same path get separate texture objects.
  auto texture = std::make_shared<engine::Texture>();
  texture->path = path;
  return engine::Sprite::Create(path, std::move(texture));
}

// A code starts at one CodeGenerator, and the other kinds refer to it: CodeSetuper passes it to a
// keypad, and the two fetchers write slices of it on notes and pick-ups. For the notes to fit the
// lock, they must name the same generator as the CodeSetuper.
void RegisterKeypads(KindRegistry& kinds) {
  kinds.Component<game::NumbericCodeGenerator>("CodeGenerator", "Draws a keypad code (digits 0 to 8) each time the level loads.")
      .Field("digits", &game::NumbericCodeGenerator::numbersCount);

  // Joins one generator to one keypad. Both references are required, as the component has nothing
  // to do without either end.
  kinds.Component<game::CodeSetuper>("CodeSetuper", "Gives a generator's code to a keypad as its password.")
      .Required("keypad", &game::CodeSetuper::lockToSetTo)
      .Required("generator", &game::CodeSetuper::generator);

  // Start and length choose the slice: with digits counted from 0, start 2 and length 2 stand for
  // the third and fourth digits. Slices spread over several notes should together cover the whole
  // code.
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

  // The entry length is set here and the code's length by "digits" on the generator. They are
  // separate fields, so a level that changes one has to change the other for the code to be
  // enterable.
  kinds.Component<game::CodeLock>("Keypad", "The keypad of a code-locked door.")
      .Field("fullNote", &game::CodeLock::_FullNote, "the PickUp of the assembled note that leaves the inventory")
      .Field("length", &game::CodeLock::maxCharacters, "digits in an entry")
      .Field("display", &game::CodeLock::codeText, "the Text showing the entry")
      .Field("opens", &game::CodeLock::_openOnSuccess, "what a correct entry uses (doors open)");

  // Each button refers to its keypad, so a keypad does not list its buttons. A button without
  // "command" types its text.
  kinds.Component<game::InvolveCodeLockButton>("KeypadButton", "One button of a keypad.")
      .Required("text", &game::InvolveCodeLockButton::buttonText, "the digit or symbol")
      .Required("keypad", &game::InvolveCodeLockButton::_codeLock)
      .Field("command", &game::InvolveCodeLockButton::_command, "Type (default), Erase or Clear");
}

// Nearly all of these bind level fields straight to members. Inscription is the exception, as its
// two paths must first become sprites.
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

  // Borrows the localized text type to carry two texture paths instead of words, one for each
  // language.
  kinds.Component<game::Inscription>("Inscription", "A sign whose picture follows the language (its MeshRenderer's texture).")
      .Setter<game::LocalizatedText>(
          "pictures",
          [](game::Inscription& i, game::LocalizatedText&& paths) {
            // LocalizatedSprite takes the Russian picture first and the English second, the
            // reverse of the order in the field's help text. Swapping the two calls would show
            // each sign in the other language. A path left empty gives a null sprite through
            // PictureAt.
            i._localizatedSprite = game::LocalizatedSprite(PictureAt(paths.RusText()), PictureAt(paths.EngText()));
          },
          "{\"en\": texture path, \"ru\": texture path}", true);

  kinds.Component<game::SkinObject>("Skin", "A skin template of a model.").Required("skin", &game::SkinObject::_itemId);
  // Refers to objects with the Skin kind above. The order of the list matters, because the first
  // one is worn when no skin is in use.
  kinds.Component<game::SkinController>("SkinController", "Wears the skin in use (the first when none is).")
      .Required("skins", &game::SkinController::_skins, "the Skin templates, the default first");
}

// Seeds are written as int in the level and cast to unsigned 32 bits, so a negative one wraps
// round: -1 becomes 4294967295. The same seed text thus gives the same number on each load.
void RegisterEffects(KindRegistry& kinds) {
  // "look" replaces the whole settings object, while "rate" and "box" each change one member of
  // it. The look must therefore be applied first, or it would wipe out the rate and box already
  // set. For example, Fire followed by rate 20 keeps the rest of the fire preset and changes only
  // its rate.
  kinds.Component<engine::ParticleSystem>("Particles", "Fire, acid fumes, dust or sparks.")
      .Setter<ParticleLook>("look", [](engine::ParticleSystem& p, ParticleLook&& look) { p.settings = LookOf(look); },
                            "Fire, Acid, Dust or Sparks", true)
      .Setter<float>("rate", [](engine::ParticleSystem& p, float&& rate) { p.settings.rate = rate; }, "per second")
      .Setter<engine::Vector3>("box", [](engine::ParticleSystem& p, engine::Vector3&& box) { p.settings.emitBox = box; },
                               "metres: where particles start")
      .Field("playOnEnable", &engine::ParticleSystem::playOnEnable)
      .Setter<int>("seed", [](engine::ParticleSystem& p, int&& seed) { p.seed = static_cast<std::uint32_t>(seed); });

  // Shards and lifetime go straight to the component; only the seed needs a setter, for its cast
  // to unsigned.
  kinds.Component<engine::BreakableGlass>("BreakableGlass", "A pane (this object's MeshRenderer) that shatters into falling pieces.")
      .Field("shards", &engine::BreakableGlass::shards)
      .Field("lifetime", &engine::BreakableGlass::lifetime, "seconds the pieces fall")
      .Setter<int>("seed", [](engine::BreakableGlass& g, int&& seed) { g.seed = static_cast<std::uint32_t>(seed); });
}

}  // namespace

// Gathers the three groups above, which are private to this source, behind one function. It is not
// an entry of kAll, so these kinds reach the registry only through a direct call. The groups do
// not use one another's results, so their order here carries no dependency.
void RegisterKeypadPropAndEffectKinds(KindRegistry& kinds) {
  RegisterKeypads(kinds);
  RegisterProps(kinds);
  RegisterEffects(kinds);
}

}  // namespace content::level::kinds
