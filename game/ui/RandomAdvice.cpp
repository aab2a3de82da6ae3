/*
 * Picks one index into the tips and writes that tip to the Text on the same object; with no tips
 * the text keeps its content and the index stays -1.
 */
#include "game/ui/RandomAdvice.h"

#include "engine/core/Random.h"

namespace game {

void RandomAdvice::Awake() {
  _text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
  if (_texts.empty()) return;
  _chosen = engine::Random::Range(0, static_cast<int>(_texts.size()));
  if (auto* text = _text.get()) text->text = _texts[static_cast<std::size_t>(_chosen)].ToString();
}

}  // namespace game
