#pragma once
// What the engine alone can tell about the player and the interface, for the dump when the game
// has registered no provider.
#include <optional>

#include "app/automation/StateProviders.h"

namespace engine {
class GameObject;
}

namespace automation {

// The object carrying the first-person mover, the first active one in scene order.
engine::GameObject* FindPlayerRig();

std::optional<PlayerState> FallbackPlayerState();
UiState FallbackUiState();

}  // namespace automation
