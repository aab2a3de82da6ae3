/*
 * Turns pointer positions into handler calls on UI objects. Each pointer id has a state holding
 * its hover chain, press target and drag target: a press picks the targets, moves may start a
 * drag, and the release decides on a click before clearing them. Events look for the nearest
 * object, from the hit one upwards, with an active handler. Ids from 0 up are touches, whose state
 * is dropped on release, while other pointers keep theirs between presses. Canvases and axis
 * sources are held as plain pointers, so they must unregister before they are destroyed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

GameObject* ParentOf(GameObject* go) {
  Transform* p = go->transform().parent();
  return p ? &p->gameObject() : nullptr;
}

template <class H>
bool HasHandler(const GameObject& go) {
  // The search ends at the first active handler, so a later disabled one cannot overwrite the
  // answer.
  bool found = false;
  go.ForEachComponent<H>([&](Component& c, H&) {
    found = c.isActiveAndEnabled();
    return !found;
  });
  return found;
}

// The object itself or its nearest parent with an active handler of this kind.
template <class H>
GameObject* FindHandlerTarget(GameObject* from) {
  // Lets a hit on a label reach the button around it. An object whose handlers are all disabled is
  // passed over in favour of its parents.
  for (GameObject* go = from; go; go = ParentOf(go))
    if (go->activeInHierarchy() && HasHandler<H>(*go)) return go;
  return nullptr;
}

// Calls every active handler of this kind on the object. A handler may switch off or destroy
// the others (a click that closes a panel), so each is checked again before its call.
template <class H, class F>
bool Execute(GameObject* target, F&& call) {
  if (!target || !target->activeInHierarchy()) return false;
  // The Ref tells whether the component still lives; the handler pointer beside it may be used
  // only after that check.
  std::vector<std::pair<Ref<Component>, H*>> handlers;
  target->ForEachComponent<H>([&](Component& c, H& h) {
    if (c.isActiveAndEnabled()) handlers.emplace_back(&c, &h);
    return true;
  });
  for (auto& [ref, h] : handlers)
    if (ref && ref->isActiveAndEnabled()) call(*h);
  // True means there were active handlers at the start, even if an earlier one switched the rest
  // off.
  return !handlers.empty();
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* from, F&& call) {
  GameObject* target = FindHandlerTarget<H>(from);
  Execute<H>(target, std::forward<F>(call));
  return target;
}

// One active drag handler that declines the threshold is enough to drop it for the whole object.
bool WantsDragThreshold(GameObject& go) {
  bool wants = true;
  go.ForEachComponent<IDragHandler>([&](Component& c, IDragHandler& h) {
    if (c.isActiveAndEnabled() && !h.UseDragThreshold()) wants = false;
    return wants;
  });
  return wants;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == go; });
}

}  // namespace

EventSystem& EventSystem::Current() { return Engine::Current().System<EventSystem>(); }

// The button counts only for a new entry. Moves and scrolls pass Left as a placeholder, and
// PointerDown sets the real one.
EventSystem::PointerState& EventSystem::StateOf(int pointerId, PointerButton button) {
  auto [it, inserted] = pointers_.try_emplace(pointerId);
  if (inserted) {
    it->second.data.pointerId = pointerId;
    it->second.data.button = button;
  }
  return it->second;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
  const std::vector<Canvas*> order = CanvasesInDrawOrder();
  // Canvases and graphics are both walked backwards, so what was drawn last, on top, is hit first.
  // A graphic that refuses the hit lets it through to whatever lies beneath.
  for (auto c = order.rbegin(); c != order.rend(); ++c) {
    const Vector2 p = (*c)->ScreenToCanvas(screenPoint);
    const std::vector<Graphic*> graphics = (*c)->GraphicsInDrawOrder();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      Graphic& graphic = **g;
      if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) continue;
      if (!graphic.Raycast(p)) continue;
      if (!CanvasGroup::AllowsRaycasts(graphic.gameObject())) continue;
      return RaycastResult{&graphic.gameObject(), *c};
    }
  }
  return {};
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // The chain starts with the hit object itself, so a front entry that has since been destroyed
  // counts as not over the UI.
  return it != pointers_.end() && !it->second.hovered.empty() && it->second.hovered.front();
}

bool EventSystem::IsPressed(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pressed;
}

// The chain is the hit object and all its parents, and only the difference is reported. Going from
// icon, button, panel to label, button, panel sends an exit to the icon and an enter to the label;
// the button and panel hear nothing.
void EventSystem::UpdateHover(PointerState& state, GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* go = hit; go; go = ParentOf(go)) chain.emplace_back(go);
  // The new chain is stored before any handler runs, so a handler that asks about hover gets the
  // new answer.
  const std::vector<Ref<GameObject>> previous = std::exchange(state.hovered, chain);
  for (const auto& old : previous)
    if (old && !Contains(chain, old.get()))
      Execute<IPointerExitHandler>(old.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
  for (const auto& now : chain)
    if (now && !Contains(previous, now.get()))
      Execute<IPointerEnterHandler>(now.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
}

void EventSystem::PointerDown(int pointerId, Vector2 screenPoint, PointerButton button) {
  PointerState& s = StateOf(pointerId, button);
  // A second press without a release cancels the first: its handlers get their up and end-drag
  // calls but no click. This comes before the button is overwritten, so they still see the old
  // one.
  if (s.pressed) ReleasePress(s, nullptr, /*allowClick=*/false);
  s.data.button = button;
  s.data.delta = Vector2(0.0f);
  s.data.position = screenPoint;
  s.data.pressPosition = screenPoint;
  s.data.dragging = false;
  const RaycastResult hit = Raycast(screenPoint);
  s.data.pointerCurrentRaycast = hit.gameObject;
  if (pointerId != kSimulatedPointerId) UpdateHover(s, hit.gameObject);

  s.pressed = true;
  s.eligibleForClick = true;
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
      hit.gameObject, [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
  // A widget that handles clicks but not presses still becomes the press target, because the
  // release compares against it.
  if (!press) press = FindHandlerTarget<IPointerClickHandler>(hit.gameObject);
  s.data.pointerPress = press;
  // The drag target is looked up separately and may be another object, such as a list around the
  // pressed button.
  GameObject* drag = FindHandlerTarget<IDragHandler>(hit.gameObject);
  s.drag = drag;
  s.useDragThreshold = drag ? WantsDragThreshold(*drag) : true;
}

void EventSystem::PointerMove(int pointerId, Vector2 screenPoint) {
  if (pointerId >= 0 && !pointers_.contains(pointerId)) return;  // a touch that never began
  PointerState& s = StateOf(pointerId, PointerButton::Left);
  s.data.delta = screenPoint - s.data.position;
  s.data.position = screenPoint;
  const RaycastResult hit = Raycast(screenPoint);
  s.data.pointerCurrentRaycast = hit.gameObject;
  if (pointerId != kSimulatedPointerId) UpdateHover(s, hit.gameObject);
  // Hover is already updated by now; without a held press or real movement there is nothing to
  // drag.
  if (!s.pressed || s.data.delta == Vector2(0.0f)) return;

  GameObject* drag = s.drag.get();
  if (!drag) return;
  // Distance is measured from the press point, so slow moves add up: with a threshold of 10, two
  // moves of 6 in one direction start the drag on the second.
  if (!s.data.dragging &&
      (!s.useDragThreshold || glm::distance(s.data.pressPosition, screenPoint) >= dragThreshold)) {
    // The begin handlers run while dragging is still false, and the same move then goes on to
    // deliver the first OnDrag.
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
    s.data.dragging = true;
  }
  if (!s.data.dragging) return;
  if (GameObject* press = s.data.pointerPress.get(); press && press != drag) {
    // The drag belongs to something else (a list under a button): the button lets go.
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
    s.eligibleForClick = false;
    // Clearing the target keeps ReleasePress from sending a second up call. An object that is both
    // press and drag target keeps its press and can still be clicked on release.
    s.data.pointerPress = nullptr;
  }
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(s.data); });
}

// Handlers run in the order up, click, end drag, and the state is cleared only afterwards, so each
// of them can still read it. A click needs the release to resolve to the pressed object: pressing
// one button and releasing over another clicks neither.
void EventSystem::ReleasePress(PointerState& s, GameObject* hit, bool allowClick) {
  GameObject* press = s.data.pointerPress.get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
  if (allowClick && press && s.eligibleForClick && FindHandlerTarget<IPointerClickHandler>(hit) == press)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
  if (s.data.dragging && s.drag)
    Execute<IEndDragHandler>(s.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
  s.pressed = false;
  s.eligibleForClick = false;
  s.data.dragging = false;
  s.data.pointerPress = nullptr;
  s.drag = nullptr;
}

void EventSystem::PointerUp(int pointerId, Vector2 screenPoint) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerState& s = it->second;
  s.data.delta = screenPoint - s.data.position;
  s.data.position = screenPoint;
  const RaycastResult hit = Raycast(screenPoint);
  s.data.pointerCurrentRaycast = hit.gameObject;
  if (s.pressed) ReleasePress(s, hit.gameObject, /*allowClick=*/true);
  // A lifted finger is over nothing, so its whole chain gets exits and its entry goes. A mouse
  // stays where it is and keeps hovering.
  if (pointerId >= 0) {
    UpdateHover(s, nullptr);
    pointers_.erase(pointerId);
  } else if (pointerId != kSimulatedPointerId) {
    UpdateHover(s, hit.gameObject);
  }
}

// Ends a held press without a click, then sends the exits, then forgets the pointer; the handlers
// need the state, so erasing comes last.
void EventSystem::PointerLeave(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerState& s = it->second;
  if (s.pressed) ReleasePress(s, nullptr, /*allowClick=*/false);
  UpdateHover(s, nullptr);
  pointers_.erase(it);
}

void EventSystem::Scroll(int pointerId, Vector2 screenPoint, Vector2 wheelDelta) {
  PointerState& s = StateOf(pointerId, PointerButton::Left);
  s.data.position = screenPoint;
  s.data.scrollDelta = wheelDelta;
  const RaycastResult hit = Raycast(screenPoint);
  s.data.pointerCurrentRaycast = hit.gameObject;
  ExecuteHierarchy<IScrollHandler>(hit.gameObject, [&](IScrollHandler& h) { h.OnScroll(s.data); });
  // Cleared so that later events of this pointer do not carry an old wheel movement.
  s.data.scrollDelta = Vector2(0.0f);
  // A touch id seen only for this scroll leaves no entry behind, but a held press must survive for
  // its release.
  if (pointerId >= 0 && !s.pressed) pointers_.erase(pointerId);
}

// The two halves raycast separately, so if a press handler changes what lies under the point, the
// click may not happen.
void EventSystem::Click(int pointerId, Vector2 screenPoint) {
  PointerDown(pointerId, screenPoint);
  PointerUp(pointerId, screenPoint);
}

// Clicks without a raycast, so the target is reached even when something covers it. The call still
// bubbles to the nearest handler above and leaves hover alone. Answers false when no active click
// handler was found.
bool EventSystem::SendClick(GameObject& target, Vector2 screenPoint) {
  PointerState& s = StateOf(kSimulatedPointerId, PointerButton::Left);
  s = PointerState{};
  s.data.pointerId = kSimulatedPointerId;
  s.data.position = screenPoint;
  s.data.pressPosition = screenPoint;
  s.data.pointerCurrentRaycast = &target;
  s.pressed = true;
  s.eligibleForClick = true;
  GameObject* press =
      ExecuteHierarchy<IPointerDownHandler>(&target, [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
  if (!press) press = FindHandlerTarget<IPointerClickHandler>(&target);
  s.data.pointerPress = press;
  bool clicked = false;
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
  // Looked up again because the down and up handlers may have disabled or hidden the target.
  if (press && FindHandlerTarget<IPointerClickHandler>(&target) == press)
    clicked = Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
  pointers_.erase(kSimulatedPointerId);
  return clicked;
}

void EventSystem::RegisterCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void EventSystem::UnregisterCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // Equal sorting orders fall back to the instance id, which keeps the order fixed whatever the
    // registration order: orders 0, 0, 5 with ids 7, 3, 1 come out as ids 3, 7, 1.
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return out;
}

void EventSystem::RegisterAxisSource(IAxisSource& source) {
  if (std::find(axisSources_.begin(), axisSources_.end(), &source) == axisSources_.end())
    axisSources_.push_back(&source);
}

void EventSystem::UnregisterAxisSource(IAxisSource& source) { std::erase(axisSources_, &source); }

void EventSystem::FrameBegin() {
  // A copy: publishing may switch a source off.
  const std::vector<IAxisSource*> sources = axisSources_;
  // A source unregistered by an earlier one is skipped, and one registered during the loop waits
  // for the next frame.
  for (IAxisSource* s : sources)
    if (std::find(axisSources_.begin(), axisSources_.end(), s) != axisSources_.end()) s->PublishAxes();
}

}  // namespace engine
