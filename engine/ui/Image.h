#pragma once
// A sprite drawn in a rectangle: stretched, nine-sliced, tiled, or partly filled (bars, radial
// timers). Without a sprite the rectangle is filled with the colour.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiAssets.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: the corner or
// edge the sweep starts from, counted Bottom(-left), Left, Top, Right.
enum class FillOrigin { Left = 0, Bottom = 0, Right = 1, Top = 1 };

class Image : public Graphic {
 public:
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // 0..3; see FillOrigin for the meaning per method.
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Sliced images: whether the middle part is drawn.
  bool fillCenter = true;
  // Simple and filled images keep the sprite's proportions inside the rectangle.
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  // Gives the rectangle the sprite's pixel size (one canvas unit per pixel).
  void SetNativeSize();
  // The part of the rectangle the picture covers: the whole rectangle, or the largest centred
  // rectangle with the sprite's proportions when preserveAspect is on.
  Rect DrawRect() const;

 private:
  float fillAmount_ = 1.0f;
};

// A texture (or a part of it, in normalised coordinates) drawn in a rectangle.
class RawImage : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;
  Rect uvRect{Vector2(0.0f), Vector2(1.0f)};
};

}  // namespace engine
