#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  const Vector2 px = sprite->pixelSize();
  if (px.x <= 0.0f || px.y <= 0.0f) return;
  // Only the part of the size the anchors do not already give.
  const Vector2 anchored = rt->size() - rt->sizeDelta;
  rt->sizeDelta = px - anchored;
}

Rect Image::DrawRect() const {
  const Rect r = GetCanvasRect();
  const bool keepsAspect = preserveAspect && (type == ImageType::Simple || type == ImageType::Filled);
  if (!keepsAspect || !sprite) return r;
  const Vector2 px = sprite->pixelSize();
  if (px.x <= 0.0f || px.y <= 0.0f || r.empty()) return r;
  const float spriteRatio = px.x / px.y;
  const float rectRatio = r.width() / r.height();
  Vector2 size = r.size();
  if (spriteRatio > rectRatio)
    size.y = size.x / spriteRatio;
  else
    size.x = size.y * spriteRatio;
  // The sprite's pivot decides where the spare room goes, as it does for the rectangle.
  const Vector2 spare = r.size() - size;
  const Vector2 min = r.min + spare * sprite->pivot;
  return Rect{min, min + size};
}

}  // namespace engine
