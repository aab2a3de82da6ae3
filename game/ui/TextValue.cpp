/*
 * Takes the Text on its own object when none is set, then rewrites it from PlayerData each frame.
 */
#include "game/ui/TextValue.h"

#include "game/progress/PlayerData.h"

namespace game {

void TextValue::Start() {
  if (!text) text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

void TextValue::LateUpdate() {
  auto* t = text.get();
  auto* data = PlayerData::Instance();
  if (t && data) t->text = std::to_string(data->FearWardCount());
}

}  // namespace game
