#pragma once
// How the game's own types are written in level files:
//   a text in both languages   {"en": "An oil lamp", "ru": "Масляная лампа"}
//   a bank of voice lines      {"en": ["voices/en/gasp.ogg"], "ru": [{"silent": 1}]}
//   the game's enumerations    by their names in the code ("Lamp", "Bad", "Shelf", ...)
#include "content/level/Fields.h"
#include "game/audio/AudioVoices.h"
#include "game/core/Enums.h"
#include "game/localization/LocalizatedText.h"

namespace content::level {

template <>
struct FieldType<game::LocalizatedText> : PlainField<game::LocalizatedText> {
  static std::string Describe() { return "{\"en\": \"...\", \"ru\": \"...\"}"; }
  static std::optional<game::LocalizatedText> Read(const Node& n, ReadContext& read);
};

struct VoicesSpec {
  std::vector<SoundSpec> en, ru;
};

template <>
struct FieldType<game::AudioVoices> {
  using Parsed = VoicesSpec;
  static std::string Describe() { return "{\"en\": [sounds], \"ru\": [sounds]}"; }
  static std::optional<VoicesSpec> Read(const Node& n, ReadContext& read);
  static bool Resolve(const VoicesSpec& spec, game::AudioVoices& out, BuildContext& build);
};

// The game's enumerations keep their names from the code: NameOf() spells each value.
template <class E, int Count>
struct GameEnumNames {
  static std::array<std::pair<std::string_view, E>, Count> Make() {
    std::array<std::pair<std::string_view, E>, Count> out{};
    for (int i = 0; i < Count; ++i) out[i] = {game::NameOf(static_cast<E>(i)), static_cast<E>(i)};
    return out;
  }
};

template <>
struct EnumNames<game::ItemType> {
  static inline const auto values = GameEnumNames<game::ItemType, 7>::Make();
};
template <>
struct EnumNames<game::HidenObjectName> {
  static inline const auto values = GameEnumNames<game::HidenObjectName, 3>::Make();
};
template <>
struct EnumNames<game::TrackName> {
  static inline const auto values = GameEnumNames<game::TrackName, 2>::Make();
};

}  // namespace content::level
