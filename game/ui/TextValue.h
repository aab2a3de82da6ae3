#pragma once
// A text that always shows the stored fear-ward count, written after every frame's updates.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class TextValue : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;

  engine::Ref<engine::Text> text;
  std::string textValue;  // scene value, not read
};

}  // namespace game
