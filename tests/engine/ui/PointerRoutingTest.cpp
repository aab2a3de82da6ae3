/*
 * Checks how pointer input finds its target and which events that target then gets. Small
 * recording components append to a log or bump a counter owned by the test, and the tests drive
 * the event system with presses, moves and releases at canvas positions. Comparing the whole log
 * checks the order of events as well as their presence. Hit looks at the raycast alone, without
 * sending events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Writes "<object>:<event>" for every press, release, click, enter and exit it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  // Recorders in a test share one log, so events of different objects appear in the order they
  // were sent. The vector must outlive the components.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }

 protected:
  // Protected so that DragRecorder can write its drag events to the same log.
  void Add(const char* what) { log_->push_back(gameObject().name() + ":" + what); }

 private:
  std::vector<std::string>* log_;
};

// The same, and it takes drags itself.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  using Recorder::Recorder;
  void OnBeginDrag(PointerEventData&) override { Add("begindrag"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("enddrag"); }
};

// Only takes clicks: presses and drags pass it by.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  explicit ClickOnly(int* clicks) : clicks_(clicks) {}
  void OnPointerClick(PointerEventData&) override { ++*clicks_; }
  int* clicks_;
};

// Handles drags but no presses or clicks, so a press on a child stays with the child until the
// drag moves here.
class DragOnly : public Component, public IDragHandler {
 public:
  explicit DragOnly(int* drags) : drags_(drags) {}
  void OnDrag(PointerEventData&) override { ++*drags_; }
  int* drags_;
};

class PointerRoutingTest : public ui_test::UiTest {
 protected:
  // The centre of a nested target is counted from its parent's lower left corner: (100, 100)
  // inside a 200 by 200 parent is the parent's middle. The Image is what the raycast hits, and the
  // Recorder is what the events reach.
  RectTransform& Target(const std::string& name, Component& parent, Vector2 centre, Vector2 size = {100, 100}) {
    auto& rt = Box(name, parent, centre, size);
    rt.gameObject().AddComponent<Image>();
    rt.gameObject().AddComponent<Recorder>(&log);
    return rt;
  }
  std::string Hit(Vector2 p) {
    GameObject* go = events().Raycast(p).gameObject;
    return go ? go->name() : "";
  }
  std::vector<std::string> log;
};

TEST_F(PointerRoutingTest, PicksTheTopMostTarget) {
  Canvas& back = MakeCanvas("Back", 0);
  Canvas& front = MakeCanvas("Front", 5);
  Target("Under", back, {500, 500});
  Target("Over", back, {500, 500});  // later sibling: drawn on top of Under
  auto& parent = Target("Parent", back, {800, 500}, {200, 200});
  Target("Child", parent, {100, 100}, {50, 50});  // children draw over their parents
  Target("Popup", front, {1500, 500});
  Target("LowCanvasLater", back, {1500, 500});  // made later, but its canvas sorts below

  EXPECT_EQ(Hit({500, 500}), "Over");
  EXPECT_EQ(Hit({800, 500}), "Child");
  // Parent covers x 700 to 900 and y 400 to 600, Child x 775 to 825 and y 475 to 525, so this
  // point lies in Parent alone.
  EXPECT_EQ(Hit({750, 450}), "Parent");
  EXPECT_EQ(Hit({1500, 500}), "Popup");
  EXPECT_EQ(Hit({100, 100}), "");

  // Sinks the front canvas below the other one, whose order is 0; the raycast must follow the new
  // order without a rebuild.
  front.sortingOrder = -1;
  EXPECT_EQ(Hit({1500, 500}), "LowCanvasLater");
  front.gameObject().SetActive(false);
  // Back now sorts below Front's -1, yet it is hit, because an inactive canvas takes no part.
  back.sortingOrder = -5;
  EXPECT_EQ(Hit({1500, 500}), "LowCanvasLater");
}

// Each obstacle is undone before the next is tried, so a miss on "Over" has a single cause.
TEST_F(PointerRoutingTest, SkipsWhatCannotBeHit) {
  Canvas& canvas = MakeCanvas();
  Target("Under", canvas, {500, 500});
  auto& over = Target("Over", canvas, {500, 500});

  over.gameObject().GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(Hit({500, 500}), "Under");
  over.gameObject().GetComponent<Image>()->raycastTarget = true;

  over.gameObject().GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(Hit({500, 500}), "Under");
  over.gameObject().GetComponent<Image>()->SetEnabled(true);

  over.gameObject().SetActive(false);
  EXPECT_EQ(Hit({500, 500}), "Under");
  over.gameObject().SetActive(true);

  // A transparent graphic still catches pointers, as an invisible hit area should.
  over.gameObject().GetComponent<Image>()->color.a = 0.0f;
  EXPECT_EQ(Hit({500, 500}), "Over");
}

TEST_F(PointerRoutingTest, CanvasGroupThatDoesNotBlockRaycastsLetsPointersThrough) {
  Canvas& canvas = MakeCanvas();
  Target("Under", canvas, {500, 500});
  auto& panel = Box("Panel", canvas, {500, 500}, {400, 400});
  auto* group = panel.gameObject().AddComponent<CanvasGroup>();
  // Inner fills Panel, and Deep sits in the middle of both, at (500, 500) on the canvas.
  auto& inner = Box("Inner", panel, {200, 200}, {400, 400});
  Target("Deep", inner, {200, 200});

  EXPECT_EQ(Hit({500, 500}), "Deep");
  // The switch on Panel has to reach Deep two levels further down, through Inner, which has no
  // group of its own yet.
  group->blocksRaycasts = false;
  EXPECT_EQ(Hit({500, 500}), "Under");
  // A group below that ignores its parents takes pointers again.
  auto* own = inner.gameObject().AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
  EXPECT_EQ(Hit({500, 500}), "Deep");
}

TEST_F(PointerRoutingTest, EventsGoToTheNearestParentWithAHandler) {
  Canvas& canvas = MakeCanvas();
  int clicks = 0;
  auto& card = Box("Card", canvas, {500, 500}, {300, 300});
  card.gameObject().AddComponent<ClickOnly>(&clicks);
  // Label has an image but no handler, and Card a handler but no image. The raycast therefore
  // finds Label, and the click has to climb to Card.
  auto& label = Box("Label", card, {150, 150}, {100, 50});
  label.gameObject().AddComponent<Image>();

  events().Click(0, {500, 500});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ClickNeedsTheReleaseOnThePressedObject) {
  Canvas& canvas = MakeCanvas();
  Target("A", canvas, {300, 300});
  Target("B", canvas, {600, 300});

  events().PointerDown(0, {300, 300});
  events().PointerUp(0, {600, 300});
  // B gets nothing at all, not even an enter: the press belongs to A, which receives the release
  // and then the exit.
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:exit"}));

  log.clear();
  events().PointerDown(0, {300, 300});
  events().PointerMove(0, {305, 300});  // a small slip within the press is still a click
  events().PointerUp(0, {305, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(PointerRoutingTest, DragBeginsAfterTheThresholdAndReleasesAPressItDoesNotOwn) {
  Canvas& canvas = MakeCanvas();
  int drags = 0;
  auto& list = Box("List", canvas, {500, 500}, {400, 400});
  list.gameObject().AddComponent<DragOnly>(&drags);
  Target("Item", list, {200, 200});

  events().PointerDown(0, {500, 500});
  // Five units stay below the drag threshold, while the 20 of the next move exceed it; that same
  // move already delivers the first drag.
  events().PointerMove(0, {500, 505});
  EXPECT_EQ(drags, 0);
  events().PointerMove(0, {500, 520});
  EXPECT_EQ(drags, 1);
  events().PointerMove(0, {500, 530});
  EXPECT_EQ(drags, 2);
  // The release is back over Item, where the press began. It must still not click, since the drag
  // has already taken the press away.
  events().PointerUp(0, {500, 500});
  // The item was let go when the list took the drag, and is not clicked.
  EXPECT_EQ(log, (std::vector<std::string>{"Item:enter", "Item:down", "Item:up", "Item:exit"}));
}

TEST_F(PointerRoutingTest, DragOnThePressedObjectKeepsItsClick) {
  Canvas& canvas = MakeCanvas();
  auto& rt = Box("Knob", canvas, {500, 500}, {400, 400});
  rt.gameObject().AddComponent<Image>();
  rt.gameObject().AddComponent<DragRecorder>(&log);

  events().PointerDown(0, {500, 500});
  events().PointerMove(0, {520, 500});
  events().PointerUp(0, {520, 500});
  // Press and drag belong to the same object, so there is no early "up" when the drag begins. The
  // click follows the release as usual and comes before the end of the drag.
  EXPECT_EQ(log, (std::vector<std::string>{"Knob:enter", "Knob:down", "Knob:begindrag", "Knob:drag", "Knob:up",
                                           "Knob:click", "Knob:enddrag", "Knob:exit"}));
}

TEST_F(PointerRoutingTest, TouchesAreTrackedSeparately) {
  Canvas& canvas = MakeCanvas();
  Target("A", canvas, {300, 300});
  Target("B", canvas, {600, 300});

  events().PointerDown(0, {300, 300});
  events().PointerDown(1, {600, 300});
  EXPECT_TRUE(events().IsPressed(0));
  EXPECT_TRUE(events().IsPressed(1));
  // The second finger is lifted first, and A must stay pressed and still get its own click
  // afterwards.
  events().PointerUp(1, {600, 300});
  events().PointerUp(0, {300, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "B:enter", "B:down", "B:up", "B:click", "B:exit",
                                           "A:up", "A:click", "A:exit"}));
  EXPECT_FALSE(events().IsPressed(0));
  // A lifted touch is over nothing, unlike a mouse, which goes on hovering after its release.
  EXPECT_FALSE(events().IsPointerOverUI(0));
}

TEST_F(PointerRoutingTest, MouseHoversUntilItLeaves) {
  Canvas& canvas = MakeCanvas();
  Target("A", canvas, {300, 300});
  const int mouse = EventSystem::kMousePointerId;
  events().PointerMove(mouse, {300, 300});
  EXPECT_TRUE(events().IsPointerOverUI(mouse));
  events().Click(mouse, {300, 300});
  EXPECT_TRUE(events().IsPointerOverUI(mouse));
  events().PointerDown(mouse, {300, 300});
  events().PointerLeave(mouse);  // left the window while pressed: no click
  // One enter covers both presses, because the mouse stays over A after the click. Leaving ends
  // the second press with an "up" but no click, and only then comes the exit.
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:down", "A:up", "A:exit"}));
}

TEST_F(PointerRoutingTest, HitsFollowTheCanvasScaleOnSmallerScreens) {
  Screen::SetSize(1280, 720);
  Canvas& canvas = MakeCanvas();
  Target("A", canvas, {1500, 900});
  // The scale is 1280 / 1920 = 2/3, so A's centre at (1500, 900) on the canvas is at (1000, 600)
  // on the screen.
  EXPECT_EQ(Hit(Vector2(1500, 900) * (2.0f / 3.0f)), "A");
  EXPECT_EQ(Hit({1500, 900}), "");
}

// The handler deactivates the panel that holds its own button while the click is still being
// delivered. The press must end all the same, and the second click finds nothing to hit, so the
// count stays at 1.
TEST_F(PointerRoutingTest, HandlerThatHidesItsPanelEndsThePressCleanly) {
  Canvas& canvas = MakeCanvas();
  auto& panel = Box("Panel", canvas, {500, 500}, {400, 400});
  auto& rt = Box("Close", panel, {200, 200}, {100, 100});
  rt.gameObject().AddComponent<Image>();
  auto* button = rt.gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.Subscribe([&] {
    ++clicks;
    panel.gameObject().SetActive(false);
  });
  events().Click(0, {500, 500});
  events().Click(0, {500, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events().IsPressed(0));
}

}  // namespace
