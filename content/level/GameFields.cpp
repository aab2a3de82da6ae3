/*
 * Turns the two-language objects of a level file, keyed "en" and "ru", into game values. A text is
 * finished as soon as it is read, and needs both languages. Voice lines take two steps: Read
 * checks the entries into a VoicesSpec, and Resolve later turns that into clips using the build
 * context.
 */
#include "content/level/GameFields.h"

namespace content::level {

std::optional<game::LocalizatedText> FieldType<game::LocalizatedText>::Read(const Node& n, ReadContext& read) {
  if (!n.isObject()) {
    read.Problem(n, "expected a text in both languages " + Describe() + ", found " + std::string(WhatIs(n.type)));
    return std::nullopt;
  }
  // Kept as a flag so one pass reports every mistake: {"en": "Lamp", "de": "Lampe"} reports both
  // the unknown "de" and the missing "ru".
  bool ok = true;
  for (const Member& m : n.members)
    if (m.key != "en" && m.key != "ru") {
      read.Problem(m.keyOffset, "unknown language \"" + m.key + "\" (a text has \"en\" and \"ru\")");
      ok = false;
    }
  std::optional<std::string> en, ru;
  if (const Node* e = n.Find("en")) en = FieldType<std::string>::Read(*e, read);
  else read.Problem(n, "the English text \"en\" is missing");
  if (const Node* r = n.Find("ru")) ru = FieldType<std::string>::Read(*r, read);
  else read.Problem(n, "the Russian text \"ru\" is missing");
  if (!ok || !en || !ru) return std::nullopt;
  // Russian goes first here; both arguments are strings, so swapping them would still compile.
  return game::LocalizatedText(*ru, *en);
}

std::optional<VoicesSpec> FieldType<game::AudioVoices>::Read(const Node& n, ReadContext& read) {
  if (!n.isObject()) {
    read.Problem(n, "expected voice lines " + Describe() + ", found " + std::string(WhatIs(n.type)));
    return std::nullopt;
  }
  using Sounds = FieldType<std::vector<std::shared_ptr<const engine::AudioClip>>>;
  // Unlike a text, a language left out is no problem: its list stays empty.
  VoicesSpec out;
  bool ok = true;
  for (const Member& m : n.members) {
    if (m.key != "en" && m.key != "ru") {
      read.Problem(m.keyOffset, "unknown language \"" + m.key + "\" (voice lines have \"en\" and \"ru\")");
      ok = false;
      // Without this skip, the unknown key's sounds would land in out.ru, since the choice below
      // tests only for "en".
      continue;
    }
    auto sounds = Sounds::Read(m.value, read);
    if (!sounds) ok = false;
    else (m.key == "en" ? out.en : out.ru) = std::move(*sounds);
  }
  if (!ok) return std::nullopt;
  return out;
}

bool FieldType<game::AudioVoices>::Resolve(const VoicesSpec& spec, game::AudioVoices& out, BuildContext& build) {
  using Sounds = FieldType<std::vector<std::shared_ptr<const engine::AudioClip>>>;
  std::vector<game::AudioVoices::Clip> en, ru;
  const bool ok = Sounds::Resolve(spec.en, en, build) && Sounds::Resolve(spec.ru, ru, build);
  // Assigned even when resolving failed, so the result counts only if true is returned.
  out = game::AudioVoices(std::move(en), std::move(ru));
  return ok;
}

}  // namespace content::level
