/*
 * Builds an item's description by putting fillers into numbered placeholders. PlaceholdersIn works
 * out how many fillers one text needs, PlaceholderCount takes the larger need of the two
 * languages, and Description replaces them and logs a shortage once per item.
 */
#include "game/world/Item.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/localization/Localization.h"

namespace game {

void Item::Init(std::string identificator, engine::GameObject* go) {
  _identificator = std::move(identificator);
  if (go) _go = engine::Ref<engine::GameObject>(go);
}

namespace {

// One more than the highest n of the "{n}" placeholders in `text`.
int PlaceholdersIn(const std::string& text) {
  int count = 0;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    std::size_t end = at + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Skips braces that do not hold one to three digits: {999} passes and {1000} does not, which
    // keeps std::stoi within range.
    if (end == at + 1 || end >= text.size() || text[end] != '}' || end - at > 4) continue;
    // Fillers are found by index, so a text with only {0} and {2} needs three.
    count = std::max(count, std::stoi(text.substr(at + 1, end - at - 1)) + 1);
  }
  return count;
}

}  // namespace

int Item::PlaceholderCount() const { return std::max(PlaceholdersIn(_descriptionEn), PlaceholdersIn(_descriptionRu)); }

std::string Item::Description() const {
  std::string text = IsEnglish() ? _descriptionEn : _descriptionRu;
  for (std::size_t i = 0; i < descriptionFillers.size(); ++i) {
    const std::string placeholder = std::string("{").append(std::to_string(i)).append("}");
    const std::string filler = descriptionFillers[i].ToString();
    // The search resumes after the inserted filler; a filler containing its own placeholder would
    // otherwise be replaced forever.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + filler.size()))
      text.replace(at, placeholder.size(), filler);
  }
  if (!_reportedMissingFiller && PlaceholderCount() > static_cast<int>(descriptionFillers.size())) {
    _reportedMissingFiller = true;
    engine::Log::Error("Item " + std::string(_go ? _go->name() : _identificator) + ": its description has " +
                       std::to_string(PlaceholderCount()) + " placeholders but " +
                       std::to_string(descriptionFillers.size()) + " fillers");
  }
  return text;
}

}  // namespace game
