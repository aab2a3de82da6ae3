#include "game/world/Handwriting.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string Handwriting::DigitPicture(char digit) {
  return std::string("textures/ink_digit_") + digit + ".png";
}

void Handwriting::Awake() {
  _text = GetComponent<engine::Text>();
  if (!_text) _text = gameObject().AddComponent<engine::Text>();
  Write(_text->text);
}

void Handwriting::Update() {
  if (_text && _text->text != _written) Write(_text->text);
}

void Handwriting::Write(const std::string& text) {
  for (engine::GameObject* glyph : _glyphs) engine::Destroy(glyph);
  _glyphs.clear();
  _written = text;
  // Digits of a hand sit a little closer than their pictures' margins; the line, from the first
  // digit's left edge to the last one's right, is (count - 1) advances and one width.
  constexpr float kAspect = 2.0f / 3.0f, kSpacing = 0.8f;
  const float widths = text.empty() ? 1.0f : static_cast<float>(text.size() - 1) * kSpacing + 1.0f;
  const float height = std::min(digitHeight, lineWidth / (widths * kAspect));
  const float width = height * kAspect;
  const float advance = width * kSpacing;
  const float first = -advance * static_cast<float>(text.size() - 1) * 0.5f;
  // A picture's top row is at v = 0: turned so that a digit's top is towards the object's forward.
  auto card = std::make_shared<engine::MeshData>(*engine::Mesh::Plane({width, height}));
  for (auto& uv : card->uvs) uv.y = 1.0f - uv.y;
  const engine::SharedMesh mesh = card;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!IsDigit(c)) continue;
    auto& ink = _ink[c - '0'];
    if (!ink) {
      ink = engine::Material::Create(std::string("Ink") + c);
      ink->SetTexture(DigitPicture(c));
      ink->SetTransparent(true);
      ink->SetSmoothness(0.1f);
    }
    engine::GameObject* glyph = engine::GameObject::Create("Ink", &transform());
    glyph->transform().SetLocalPosition({first + advance * static_cast<float>(i), 0.0f, 0.0f});
    glyph->AddComponent<engine::MeshRenderer>(mesh, ink)->castShadows = false;
    _glyphs.push_back(glyph);
  }
}

}  // namespace game
