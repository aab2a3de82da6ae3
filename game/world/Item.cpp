#include "game/world/Item.h"

#include "engine/core/GameObject.h"
#include "game/localization/Localization.h"

namespace game {

void Item::Init(std::string identificator, engine::GameObject* go) {
  _identificator = std::move(identificator);
  if (go) _go = engine::Ref<engine::GameObject>(go);
}

std::string Item::Description() const {
  std::string text = IsEnglish() ? _descriptionEn : _descriptionRu;
  for (std::size_t i = 0; i < descriptionFillers.size(); ++i) {
    const std::string placeholder = std::string("{").append(std::to_string(i)).append("}");
    const std::string filler = descriptionFillers[i].ToString();
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + filler.size()))
      text.replace(at, placeholder.size(), filler);
  }
  return text;
}

}  // namespace game
