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

Json FloatJson(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

Json VectorJson(const engine::Vector3& v) { return Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }

namespace {

Json SettingsJson() {
  Json settings = Json::object();
  for (const auto& [key, value] : engine::Prefs::Store().All()) {
    std::visit(
        [&, &k = key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, float>)
            settings[k] = FloatJson(v);
          else
            settings[k] = v;
        },
        value);
  }
  return settings;
}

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
  out["eye"] = VectorJson(player->eye.value_or(player->position));
  out["hidden"] = player->hidden;
  out["lamp"] = player->lamp;
  out["dead"] = player->dead;
  out["controls"] = player->controls;
  out["inventory"] = player->inventory;
  out["found"] = player->found;
  return out;
}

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
  return out;
}

Json UiJson() {
  std::optional<UiState> ui;
  if (const auto& provider = StateProviders::ui()) ui = provider();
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
        if (it != byName.end() && (it->second["active"].get<bool>() || !active)) return;
        Json entry = Json::object();
        entry["active"] = active;
        entry["activeSelf"] = go.activeSelf();
        entry["position"] = VectorJson(go.transform().position());
        byName[go.name()] = std::move(entry);
      },
      true);
  Json objects = Json::object();
  for (auto& [name, entry] : byName) objects[name] = std::move(entry);
  return objects;
}

Json LogJson() {
  const auto recent = engine::Log::Recent();
  const std::size_t first = recent.size() > kDumpLogLines ? recent.size() - kDumpLogLines : 0;
  Json lines = Json::array();
  for (std::size_t i = first; i < recent.size(); ++i)
    lines.push_back(Json{{"level", engine::LogLevelName(recent[i].level)}, {"text", recent[i].text}});
  return lines;
}

}  // namespace

std::optional<PlayerState> CurrentPlayerState() {
  if (const auto& provider = StateProviders::player()) return provider();
  return bindings::FallbackPlayerState();
}

Json BuildStateDump() {
  const auto& time = engine::Engine::Current().time();
  Json dump = Json::object();
  dump["frame"] = time.frameCount;
  dump["time"] = FloatJson(static_cast<float>(time.time));
  dump["realtime"] = FloatJson(static_cast<float>(time.unscaledTime));
  dump["timeScale"] = FloatJson(time.timeScale);
  Json scenes = Json::array();
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) scenes.push_back(scene->name());
  dump["scenes"] = std::move(scenes);
  dump["settings"] = SettingsJson();
  Json records = Json::object();
  if (const auto& provider = StateProviders::records()) provider(records);
  dump["records"] = std::move(records);
  dump["quest"] = QuestJson();
  dump["player"] = PlayerJson();
  dump["enemy"] = EnemyJson();
  dump["ui"] = UiJson();
  dump["objects"] = ObjectsJson();
  dump["log"] = LogJson();
  for (const auto& extra : StateProviders::extras()) {
    Json more = Json::object();
    extra(more);
    // Extras add members; they never replace the documented ones.
    for (auto& [key, value] : more.items())
      if (!dump.contains(key)) dump[key] = value;
  }
  return dump;
}

}  // namespace automation
