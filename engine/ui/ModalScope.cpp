/*
 * Keeps a shared list of shown panels and lets only the newest active one act on direction and
 * submit input. Enabling a scope puts it last in the list and disabling removes it, which hands
 * input back to the one shown before. Update turns axis values into focus moves, slider steps or a
 * press, then puts the ring around the focused widget.
 */
#include "engine/ui/ModalScope.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// The shown scopes in the order they were shown, for the running engine.
std::vector<Ref<ModalScope>>& Shown() {
  static std::vector<Ref<ModalScope>> shown;
  static std::uint64_t generation = 0;
  const Engine* engine = Engine::CurrentOrNull();
  const std::uint64_t now = engine ? engine->generation() : 0;
  // The list is static and outlives an engine, so a change of generation drops the scopes of the
  // previous one.
  if (now != generation) {
    generation = now;
    shown.clear();
  }
  return shown;
}

bool Usable(const Selectable& s) { return s.isActiveAndEnabled() && s.IsShown() && s.IsInteractable(); }

Vector2 CentreOf(const Selectable& s) {
  const auto* rect = s.GetComponent<RectTransform>();
  return rect ? rect->GetCanvasRect().center() : Vector2(0.0f);
}

}  // namespace

void ModalScope::OnEnable() {
  auto& shown = Shown();
  // Removes an older entry for this scope along with dead references, so a scope is listed once
  // and at the end.
  std::erase_if(shown, [this](const Ref<ModalScope>& s) { return !s || s.get() == this; });
  shown.emplace_back(this);
  shownFrame_ = Time::frameCount();
  // Forgetting the focus makes the next Move start again from firstSelected.
  focused_ = {};
  PlaceRing();
}

void ModalScope::OnDisable() {
  std::erase_if(Shown(), [this](const Ref<ModalScope>& s) { return !s || s.get() == this; });
}

ModalScope* ModalScope::Top() {
  auto& shown = Shown();
  // Searches from the newest back, passing over scopes that are gone or inactive.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (ModalScope* s = it->get(); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

bool ModalScope::Blocks(const Component& widget) {
  const ModalScope* top = Top();
  if (!top) return false;
  // A panel opened by this frame's key does not take the same key again (Esc opens the pause,
  // it must not close it in the same frame).
  if (top->shownFrame_ == Time::frameCount()) return true;
  return !widget.transform().IsChildOf(top->transform());
}

void ModalScope::Focus(Selectable* widget) {
  focused_ = Ref<Selectable>(widget);
  PlaceRing();
}

Selectable* ModalScope::Move(Vector2 direction) {
  std::vector<Selectable*> candidates;
  for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>())
    if (Usable(*s)) candidates.push_back(s);
  if (candidates.empty()) {
    Focus(nullptr);
    return nullptr;
  }
  Selectable* current = focused_.get();
  // With no usable focus the direction is ignored: this call only picks a starting widget.
  if (!current || !Usable(*current)) {
    if (Selectable* chosen = firstSelected.get(); chosen && Usable(*chosen)) {
      Focus(chosen);
      return chosen;
    }
    // The first widget as one reads: the top-most, then the left-most.
    Selectable* first = candidates.front();
    for (Selectable* s : candidates) {
      const Vector2 a = CentreOf(*s), b = CentreOf(*first);
      // Centres within one unit in height count as the same row. Against a first at (50, 100), a
      // widget at (10, 99.5) wins by being further left, while one at (10, 90) is lower and loses.
      if (a.y > b.y + 1.0f || (std::fabs(a.y - b.y) <= 1.0f && a.x < b.x)) first = s;
    }
    Focus(first);
    return first;
  }
  const Vector2 from = CentreOf(*current);
  const Vector2 dir = glm::normalize(direction);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : candidates) {
    if (s == current) continue;
    const Vector2 v = CentreOf(*s) - from;
    const float along = glm::dot(v, dir);
    // Leaves out widgets behind the current one or level with it.
    if (along <= 1.0f) continue;
    // Straight ahead beats off to the side.
    const float score = along + 2.0f * std::fabs(v.x * dir.y - v.y * dir.x);
    // Moving right, a widget 100 ahead and 10 aside scores 120 and beats one 60 ahead and 40
    // aside, which scores 140.
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  // When nothing lies that way, the focus stays where it is.
  if (best) Focus(best);
  return focused_.get();
}

void ModalScope::Update() {
  // Skips the frame in which the panel was shown, the same rule Blocks applies to widgets.
  if (Top() != this || shownFrame_ == Time::frameCount()) return;
  const struct {
    const char* axis;
    Vector2 direction;
  } moves[] = {{"UiUp", {0.0f, 1.0f}}, {"UiDown", {0.0f, -1.0f}}, {"UiLeft", {-1.0f, 0.0f}}, {"UiRight", {1.0f, 0.0f}}};
  for (const auto& m : moves) {
    // Any non-zero value counts as one step in this update, whatever its size or sign.
    if (InputAxes::Get(m.axis) == 0.0f) continue;
    // Left and right move a focused slider's value (a twentieth of its range, or one step of a
    // slider of whole numbers); up and down leave it.
    if (auto* slider = dynamic_cast<Slider*>(focused_.get()); slider && Usable(*slider) && m.direction.y == 0.0f) {
      const float range = slider->maxValue() - slider->minValue();
      // A slider from 0 to 10 moves by 0.5, or by 1 when it holds whole numbers.
      const float step = slider->wholeNumbers() ? 1.0f : range / 20.0f;
      slider->SetValue(slider->value() + step * m.direction.x);
      continue;
    }
    Move(m.direction);
  }
  if (InputAxes::Get("Submit") != 0.0f) {
    Selectable* target = focused_.get();
    // Submit without a usable focus picks the starting widget and presses it in the same update.
    if (!target || !Usable(*target)) target = Move({0.0f, -1.0f});
    if (target) target->Press();
  }
  // Repeated each update because the focused widget may have moved, changed size or become
  // unusable.
  PlaceRing();
}

void ModalScope::PlaceRing() {
  RectTransform* ring = focusRing.get();
  if (!ring) return;
  Selectable* target = focused_.get();
  const auto* rect = target ? target->GetComponent<RectTransform>() : nullptr;
  const bool show = rect && Usable(*target);
  if (ring->gameObject().activeSelf() != show) ring->gameObject().SetActive(show);
  if (!show) return;
  // Drawn over the panel's widgets.
  if (Transform* parent = ring->transform().parent()) ring->transform().SetSiblingIndex(parent->childCount() - 1);
  const Rect r = rect->GetCanvasRect();
  // With both anchors on one point, sizeDelta is the ring's full size: a 100 by 40 widget with a
  // margin of 4 gets a ring of 108 by 48.
  ring->anchorMin = ring->anchorMax = Vector2(0.5f);
  ring->pivot = Vector2(0.5f);
  ring->sizeDelta = r.size() + Vector2(2.0f * ringMargin);
  ring->SetCanvasPosition(r.center());
}

}  // namespace engine
