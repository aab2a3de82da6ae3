/*
 * Builds the JSON picture of the running game out of sections, one function for each documented
 * member. The functions read either the engine directly or a function registered in
 * StateProviders, and they keep nothing between calls, so each dump reflects the moment it is
 * built. BuildStateDump runs the whole section table and then the extras, while BuildStateDumpFor
 * runs a single section when the path names one. The sections that read the engine go through
 * Engine::Current() or SceneManager, so an engine must exist before a dump is asked for.
 */
#include "app/automation/StateDump.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "app/automation/EngineBindings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"

namespace automation {

using Json = nlohmann::ordered_json;

// Prints the float in the fewest digits that read back as the same float, then parses those digits
// as a double. Widening directly would keep the float's rounding error: 0.1f becomes "0.1" and
// then the double 0.1, not 0.10000000149011612. strtod needs the terminating zero, which to_chars
// does not write.
Json FloatJson(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

Json VectorJson(const engine::Vector3& v) { return Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }

namespace {

// Adds a member without looking for one of the same name (the caller's names are unique): an
// ordered object's `[]` searches its members one by one, which made big sections quadratic.
void Append(Json& object, const std::string& key, Json value) {
  // get_ref throws unless the value already holds an object, so callers start from Json::object()
  // and not from a default Json, which is null.
  object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

Json SettingsJson() {
  Json settings = Json::object();
  const auto& all = engine::Prefs::Store().All();
  settings.get_ref<Json::object_t&>().reserve(all.size());
  for (const auto& [key, value] : all) {
    // The lambda names Json as its return type because std::visit needs one common type for all
    // the alternatives; floats take the FloatJson route to stay short.
    Append(settings, key, std::visit(
                              [](const auto& v) -> Json {
                                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                                  return FloatJson(v);
                                else
                                  return v;
                              },
                              value));
  }
  return settings;
}

// A missing provider and one that answers nullopt give the same result: the defaults of
// QuestState, so the member is an object and not null.
Json QuestJson() {
  QuestState quest;
  if (const auto& provider = StateProviders::quest())
    if (auto reported = provider()) quest = std::move(*reported);
  Json out = Json::object();
  out["current"] = quest.current ? Json(*quest.current) : Json(nullptr);
  out["number"] = quest.number;
  out["tasks"] = quest.tasks;
  Json steps = Json::object();
  for (const QuestStep& step : quest.steps) {
    Json one = Json::object();
    one["kind"] = step.kind;
    for (const auto& [flag, value] : step.flags) one[flag] = value;
    // Steps are keyed by name, so when two share one, the later step replaces the earlier.
    steps[step.name] = std::move(one);
  }
  out["steps"] = std::move(steps);
  out["found"] = quest.found;
  Json codes = Json::object();
  for (const auto& [generator, code] : quest.codes) codes[generator] = code;
  out["codes"] = std::move(codes);
  out["chapters"] = quest.chapters;
  return out;
}

Json PlayerJson() {
  const auto player = CurrentPlayerState();
  if (!player) return nullptr;
  Json out = Json::object();
  out["position"] = VectorJson(player->position);
  out["forward"] = VectorJson(player->forward);
  // A provider that leaves eye unset gets the body position here, so scripts can read the member
  // without testing for null.
  out["eye"] = VectorJson(player->eye.value_or(player->position));
  out["hidden"] = player->hidden;
  out["lamp"] = player->lamp;
  out["dead"] = player->dead;
  out["controls"] = player->controls;
  out["inventory"] = player->inventory;
  out["found"] = player->found;
  out["fear"] = player->fear ? Json(*player->fear) : Json(nullptr);
  out["deathCause"] = player->deathCause ? Json(*player->deathCause) : Json(nullptr);
  return out;
}

// Null has two causes here, no provider or a provider with nothing to report; scripts cannot tell
// them apart.
Json EnemyJson() {
  const auto& provider = StateProviders::enemy();
  if (!provider) return nullptr;
  const auto enemy = provider();
  if (!enemy) return nullptr;
  Json out = Json::object();
  out["position"] = VectorJson(enemy->position);
  out["mode"] = enemy->mode;
  out["sees"] = enemy->sees;
  out["frozen"] = enemy->frozen;
  out["searching"] = enemy->searching;
  out["idle"] = enemy->idle;
  out["forward"] = VectorJson(enemy->forward);
  out["reactionPause"] = enemy->reactionPause;
  out["routePoint"] = enemy->routePoint ? Json(*enemy->routePoint) : Json(nullptr);
  out["sawHiding"] = enemy->sawHiding;
  out["sawHidingFrom"] = FloatJson(enemy->sawHidingFrom);
  out["distance"] = enemy->distance ? FloatJson(*enemy->distance) : Json();
  return out;
}

Json DoorsJson() {
  std::vector<DoorState> doors;
  if (const auto& provider = StateProviders::doors()) doors = provider();
  // Several doors of one name: the first one speaks for the name, as with objects.
  std::map<std::string, Json> byName;
  for (const DoorState& door : doors)
    byName.try_emplace(door.name, Json{{"open", door.open}, {"locked", door.locked}, {"jammed", door.jammed}});
  Json out = Json::object();
  // The map's keys are unique, as Append requires, and sorted, so doors appear by name and not in
  // the provider's order.
  for (auto& [name, entry] : byName) Append(out, name, std::move(entry));
  return out;
}

Json UiJson() {
  std::optional<UiState> ui;
  if (const auto& provider = StateProviders::ui()) ui = provider();
  // Unlike the player, the interface falls back to the engine's view even when a provider is
  // registered but answers nullopt.
  if (!ui) ui = bindings::FallbackUiState();
  Json out = Json::object();
  out["visible"] = ui->visible;
  out["message"] = ui->message;
  return out;
}

Json ObjectsJson() {
  // When several objects share a name, scripts mean the first active one in scene order; the
  // dump shows that one (or the first of that name when none is active).
  std::map<std::string, Json> byName;
  engine::SceneManager::ForEachObject(
      [&](engine::GameObject& go) {
        if (go.name().empty() || go.IsDestroying()) return;
        const bool active = go.activeInHierarchy();
        auto it = byName.find(go.name());
        // Keeps the stored entry if it is active or if this object is not. For an inactive Lamp
        // followed by two active ones, the first is stored, the second replaces it and the third
        // is ignored.
        if (it != byName.end() && (it->second["active"].get<bool>() || !active)) return;
        Json entry = Json::object();
        entry["active"] = active;
        entry["activeSelf"] = go.activeSelf();
        entry["position"] = VectorJson(go.transform().position());
        byName[go.name()] = std::move(entry);
      },
      true);
  Json objects = Json::object();
  objects.get_ref<Json::object_t&>().reserve(byName.size());
  for (auto& [name, entry] : byName) Append(objects, name, std::move(entry));
  return objects;
}

Json LogJson() {
  const auto recent = engine::Log::Recent();
  // Index of the first line to keep: 250 recent lines start at 50. The comparison comes first
  // because the sizes are unsigned, and 120 - 200 would wrap to a huge index.
  const std::size_t first = recent.size() > kDumpLogLines ? recent.size() - kDumpLogLines : 0;
  Json lines = Json::array();
  for (std::size_t i = first; i < recent.size(); ++i)
    lines.push_back(Json{{"level", engine::LogLevelName(recent[i].level)}, {"text", recent[i].text}});
  return lines;
}

}  // namespace

// A registered provider has the last word: its nullopt is returned as it is, and the engine's
// fallback is used only when no provider is set.
std::optional<PlayerState> CurrentPlayerState() {
  if (const auto& provider = StateProviders::player()) return provider();
  return bindings::FallbackPlayerState();
}

namespace {

Json FrameJson() { return engine::Engine::Current().time().frameCount; }
// The clocks are narrowed to float so that FloatJson can shorten them; the dump therefore carries
// float precision.
Json TimeJson() { return FloatJson(static_cast<float>(engine::Engine::Current().time().time)); }
Json RealtimeJson() { return FloatJson(static_cast<float>(engine::Engine::Current().time().unscaledTime)); }
Json TimeScaleJson() { return FloatJson(engine::Engine::Current().time().timeScale); }

Json ScenesJson() {
  Json scenes = Json::array();
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) scenes.push_back(scene->name());
  return scenes;
}

Json RecordsJson() {
  Json records = Json::object();
  // The provider fills the object in place; without one the member stays {}.
  if (const auto& provider = StateProviders::records()) provider(records);
  return records;
}

// Ties a member's name to its builder. Names in the table must be unique, since Append does not
// check for duplicates.
struct Section {
  std::string_view name;
  Json (*build)();
};

// The documented members, in the order the dump shows them.
constexpr Section kSections[] = {
    {"frame", FrameJson},     {"time", TimeJson},     {"realtime", RealtimeJson}, {"timeScale", TimeScaleJson},
    {"scenes", ScenesJson},   {"settings", SettingsJson}, {"records", RecordsJson}, {"quest", QuestJson},
    {"player", PlayerJson},   {"enemy", EnemyJson},   {"doors", DoorsJson},       {"ui", UiJson},
    {"objects", ObjectsJson}, {"log", LogJson},
};

}  // namespace

Json BuildStateDump() {
  Json dump = Json::object();
  for (const Section& section : kSections) Append(dump, std::string(section.name), section.build());
  for (const auto& extra : StateProviders::extras()) {
    // Each extra writes into a fresh object, so it cannot touch the dump itself. As members are
    // merged one extra at a time, the first to use a name keeps it.
    Json more = Json::object();
    extra(more);
    // Extras add members; they never replace the documented ones.
    for (auto& [key, value] : more.items())
      if (!dump.contains(key)) dump[key] = value;
  }
  return dump;
}

// For "player.position" the first part is "player", so only PlayerJson runs and the result is
// {"player": ...}. A path without a dot is compared whole. Extras can be skipped on a match
// because they cannot replace a documented member.
Json BuildStateDumpFor(std::string_view path) {
  const std::string_view first = path.substr(0, path.find('.'));
  for (const Section& section : kSections) {
    if (section.name != first) continue;
    Json dump = Json::object();
    Append(dump, std::string(section.name), section.build());
    return dump;
  }
  return BuildStateDump();
}

}  // namespace automation
