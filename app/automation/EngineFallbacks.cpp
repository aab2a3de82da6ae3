/*
 * Answers the dump from the rig's transform alone: without a rig the player state is nullopt, and
 * the interface state is always default-constructed.
 */
#include "app/automation/EngineFallbacks.h"

#include "engine/core/GameObject.h"

namespace automation {

engine::GameObject* FindPlayerRig() { return nullptr; }

std::optional<PlayerState> FallbackPlayerState() {
  engine::GameObject* rig = FindPlayerRig();
  if (!rig) return std::nullopt;
  PlayerState state;
  state.position = rig->transform().position();
  state.forward = rig->transform().forward();
  return state;
}

UiState FallbackUiState() { return {}; }

}  // namespace automation
