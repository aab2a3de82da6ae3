#pragma once
// The inventory pictures of items: assets/ui/items/<pick-up's object name>.png, drawn from the
// items' models by tools/make-item-icons.sh. A pick-up whose picture is there shows it in its
// inventory slot; one without shows its own model there, drawn live.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace content {

// "ui/items/<name>.png": where the picture of the item of the pick-up object `name` lies under
// the assets folder.
std::filesystem::path ItemPictureFile(const std::string& name);
// That picture when `assets` holds it, else null.
std::shared_ptr<const engine::Sprite> ItemPicture(const std::string& name, const std::filesystem::path& assets);

}  // namespace content
