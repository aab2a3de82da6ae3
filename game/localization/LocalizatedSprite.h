#pragma once
// A picture in both languages (signs, buttons with words on them); the current language picks
// the sprite each time it is read.
#include <memory>
#include <utility>

#include "engine/ui/UiAssets.h"

namespace game {

class LocalizatedSprite {
 public:
  LocalizatedSprite() = default;
  LocalizatedSprite(std::shared_ptr<const engine::Sprite> russian, std::shared_ptr<const engine::Sprite> english)
      : _imageEn(std::move(english)), _imageRu(std::move(russian)) {}

  const std::shared_ptr<const engine::Sprite>& Sprite() const;

  std::shared_ptr<const engine::Sprite> _imageEn;
  std::shared_ptr<const engine::Sprite> _imageRu;
};

}  // namespace game
