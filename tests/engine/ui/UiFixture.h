#pragma once
// A fresh engine with helpers that lay out small canvases the way the game's screens are built.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

class UiTest : public testing_support::EngineTest {
 protected:
  engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto& rt = engine::RectTransform::Create(name);
    auto* c = rt.gameObject().AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    return *c;
  }

  // A rectangle centred on `centre` (canvas units, anchors at the parent's bottom-left corner).
  engine::RectTransform& Box(const std::string& name, engine::Component& parent, engine::Vector2 centre,
                             engine::Vector2 size) {
    auto& rt = engine::RectTransform::Create(name, &parent.transform());
    rt.SetAnchor(engine::Vector2(0.0f), size);
    rt.anchoredPosition = centre;
    return rt;
  }

  // A box with an image (the hit area) and a widget of type T on it.
  template <class T>
  T& Widget(const std::string& name, engine::Component& parent, engine::Vector2 centre,
            engine::Vector2 size = {100.0f, 100.0f}) {
    auto& rt = Box(name, parent, centre, size);
    rt.gameObject().AddComponent<engine::Image>();
    return *rt.gameObject().AddComponent<T>();
  }

  engine::EventSystem& events() { return engine::EventSystem::Current(); }

  // Screen point of a canvas point on the default 1920×1080 screen (one pixel per unit).
  static engine::Vector2 At(float x, float y) { return {x, y}; }
};

}  // namespace ui_test
