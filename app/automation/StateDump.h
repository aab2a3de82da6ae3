#pragma once
// The state dump: one JSON object describing the running game, as scripts check it with `expect`
// and write it with `dump`. Members (see the script language's documentation):
//   frame, time, realtime, timeScale, scenes, settings, records, quest, player, enemy, doors,
//   ui, objects, log
// Game-specific members come from StateProviders; without a provider:
//   quest   {"current": null, "number": 0, "tasks": []}
//   player  the object carrying the first-person mover (position, forward, controls = the mover's
//           enabled flag, everything else false or empty), null when there is none
//   enemy   null
//   doors   {}
//   ui      "visible": active objects directly under an active canvas, "message": ""
//   records {}
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

#include "app/automation/StateProviders.h"

namespace automation {

inline constexpr std::size_t kDumpLogLines = 200;

nlohmann::ordered_json BuildStateDump();
// Only what a dotted path can reach: the one documented member it starts with, or the whole dump
// when it starts with no documented member (an extra's, or nothing). For checks made every frame.
nlohmann::ordered_json BuildStateDumpFor(std::string_view path);

// The player as the dump reports it (provider first, then the engine's fallback).
std::optional<PlayerState> CurrentPlayerState();

// Floats as their shortest decimal form (0.1f dumps as 0.1, not 0.10000000149011612).
nlohmann::ordered_json FloatJson(float value);
nlohmann::ordered_json VectorJson(const engine::Vector3& v);

}  // namespace automation
