/*
 * Teaches the level data about game types used around the house, through name tables for enums and
 * a record for a book's pages. A source file that registers fields of these types has to include
 * it first, since the specialisations must be visible before they are used. Some tables are
 * written out as constants, others are computed from the game's own names. It also declares the
 * registration function that RegisterWorldKinds calls for the keypads, props and effects.
 */
#pragma once

// The field types the kinds of the things in the house share: the particle looks, a keypad
// button's command, the items and achievements by name, and a book's pages.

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

// Data picks a look by its name in the table below, so a new look needs a row there and the
// array's size of 4 raised.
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
  // Walks the ids 0 to 25 and asks NameOf for each, so the spelling is kept in the game code
  // alone. It relies on the enumerators running from 0 without gaps. A 27th achievement needs the
  // array sizes and the loop bound raised together, or the data could not name it.
  static std::array<std::pair<std::string_view, game::Achievements::AchievementID>, 26> Make() {
    std::array<std::pair<std::string_view, game::Achievements::AchievementID>, 26> out{};
    for (int i = 0; i < 26; ++i) {
      const auto id = static_cast<game::Achievements::AchievementID>(i);
      // The pair keeps a string_view, not a copy, so the text behind NameOf has to live as long as
      // the table, as a string literal does.
      out[static_cast<std::size_t>(i)] = {game::Achievements::NameOf(id), id};
    }
    return out;
  }
  // Filled by a call during static initialisation, unlike the constexpr tables, so initialisers of
  // other globals should not count on it. Being inline, it is one table shared by all the sources
  // that include this header.
  static inline const auto values = Make();
};

template <>
struct RecordFields<game::Book> {
  static const Record<game::Book>& Get() {
    static const Record<game::Book> r = [] {
      Record<game::Book> out;
      // A page is one localised text in the data but two members in the Book, so the setter splits
      // it into English and Russian. A page left out keeps whatever the Book started with.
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

// The keypads and their codes, the props and skins, and the effects (PropKinds.cpp).
void RegisterKeypadPropAndEffectKinds(KindRegistry& kinds);

}  // namespace kinds
}  // namespace content::level
