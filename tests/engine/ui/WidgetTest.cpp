/*
 * Exercises buttons, toggles, sliders and canvas groups through simulated pointer events and
 * through presses made in code. The tests place widgets on the fixture's canvas, subscribe to
 * their events and compare both the resulting state and the exact sequence of notifications.
 * Pointer positions equal canvas units here, because the tests stay on the default screen size.
 * Canvas groups act on everything below them, so visibility and interactability are checked across
 * several levels of the hierarchy. The last test copies a widget and checks that the copy refers
 * to its own parts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class WidgetTest : public ui_test::UiTest {};

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractable) {
  Canvas& canvas = MakeCanvas();
  Button& button = Widget<Button>("Lamp", canvas, {500, 500});
  int clicks = 0;
  button.onClick.Subscribe([&] { ++clicks; });

  events().Click(0, {500, 500});
  EXPECT_EQ(clicks, 1);
  // The same click at the same point now has to leave the counter alone.
  button.SetInteractable(false);
  events().Click(0, {500, 500});
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(true);
  events().PointerDown(0, {500, 500});
  events().PointerUp(0, {500, 500});
  // A full press and release with the right button adds nothing: the second click counted below
  // comes from the left-hand pair before it.
  events().PointerDown(1, {500, 500}, PointerButton::Right);
  events().PointerUp(1, {500, 500});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, PressActsLikeAClickAndSaysWhyItCannot) {
  Canvas& canvas = MakeCanvas();
  auto& panel = Box("Panel", canvas, {500, 500}, {400, 400});
  auto* group = panel.gameObject().AddComponent<CanvasGroup>();
  // The panel spans 300 to 700 on both axes and the offset counts from its bottom-left corner, so
  // the button's centre is at (500, 500).
  Button& button = Widget<Button>("Options", panel, {200, 200});
  int clicks = 0;
  button.onClick.Subscribe([&] { ++clicks; });

  EXPECT_EQ(button.Press(), PressResult::Pressed);
  EXPECT_EQ(clicks, 1);

  // Each case disturbs one condition and then restores it, so the cases stay independent of their
  // order. The lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    const char* what;
    void (*breakIt)(Button&, CanvasGroup&, Canvas&);
    void (*fix)(Button&, CanvasGroup&, Canvas&);
    PressResult expected;
  };
  // The expected results separate two groups: whatever makes the button invisible, a group alpha
  // of zero included, reports Hidden, while a visible button that cannot react reports
  // NotInteractable.
  const Case cases[] = {
      {"object hidden", [](Button& b, CanvasGroup&, Canvas&) { b.gameObject().SetActive(false); },
       [](Button& b, CanvasGroup&, Canvas&) { b.gameObject().SetActive(true); }, PressResult::Hidden},
      {"parent hidden", [](Button& b, CanvasGroup&, Canvas&) { b.transform().parent()->gameObject().SetActive(false); },
       [](Button& b, CanvasGroup&, Canvas&) { b.transform().parent()->gameObject().SetActive(true); },
       PressResult::Hidden},
      {"canvas off", [](Button&, CanvasGroup&, Canvas& c) { c.SetEnabled(false); },
       [](Button&, CanvasGroup&, Canvas& c) { c.SetEnabled(true); }, PressResult::Hidden},
      {"faded out", [](Button&, CanvasGroup& g, Canvas&) { g.alpha = 0.0f; },
       [](Button&, CanvasGroup& g, Canvas&) { g.alpha = 1.0f; }, PressResult::Hidden},
      {"switched off", [](Button& b, CanvasGroup&, Canvas&) { b.SetInteractable(false); },
       [](Button& b, CanvasGroup&, Canvas&) { b.SetInteractable(true); }, PressResult::NotInteractable},
      {"group not interactable", [](Button&, CanvasGroup& g, Canvas&) { g.interactable = false; },
       [](Button&, CanvasGroup& g, Canvas&) { g.interactable = true; }, PressResult::NotInteractable},
      {"group lets pointers through", [](Button&, CanvasGroup& g, Canvas&) { g.blocksRaycasts = false; },
       [](Button&, CanvasGroup& g, Canvas&) { g.blocksRaycasts = true; }, PressResult::NotInteractable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.breakIt(button, *group, canvas);
    EXPECT_EQ(button.Press(), c.expected);
    // A refused press must not reach the listeners; the count stays at the one press made before
    // the loop.
    EXPECT_EQ(clicks, 1);
    c.fix(button, *group, canvas);
  }
  // Succeeds only if each case was undone completely.
  EXPECT_EQ(button.Press(), PressResult::Pressed);
  EXPECT_EQ(clicks, 2);
  EXPECT_STREQ(PressResultText(PressResult::NotInteractable), "not interactable");
}

TEST_F(WidgetTest, PressReachesOtherClickListenersOnTheButton) {
  // A click sound on the button hears a press made in code as it hears a finger.
  struct ClickSound : Component, IPointerClickHandler {
    int plays = 0;
    void OnPointerClick(PointerEventData&) override { ++plays; }
  };
  Canvas& canvas = MakeCanvas();
  Button& button = Widget<Button>("Journal", canvas, {500, 500});
  auto* sound = button.gameObject().AddComponent<ClickSound>();
  // The press has to travel through the click handlers of the whole object, not just raise the
  // button's own onClick; otherwise the sound would stay silent.
  button.Press();
  EXPECT_EQ(sound->plays, 1);
}

TEST_F(WidgetTest, CanvasGroupsCombineDownTheHierarchy) {
  Canvas& canvas = MakeCanvas();
  auto& outer = Box("Outer", canvas, {500, 500}, {400, 400});
  auto* outerGroup = outer.gameObject().AddComponent<CanvasGroup>();
  auto& inner = Box("Inner", outer, {200, 200}, {300, 300});
  auto* innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
  Button& button = Widget<Button>("Button", inner, {150, 150});
  Image& image = *button.GetComponent<Image>();
  image.color = Color{1.0f, 0.5f, 0.25f, 0.8f};

  outerGroup->alpha = 0.5f;
  innerGroup->alpha = 0.5f;
  // Group alphas multiply down the hierarchy: 0.5 * 0.5 = 0.25, and the image's own 0.8 brings the
  // result to 0.2.
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(image.DrawColor().g, 0.5f);  // the tint keeps red, green and blue

  outerGroup->interactable = false;
  EXPECT_FALSE(button.IsInteractable());
  // The selection state follows the outer group although nothing was set on the button itself.
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);

  // The inner group now cuts off everything above it: the outer group's ban on interaction is
  // lifted, and only one factor of 0.5 remains.
  innerGroup->ignoreParentGroups = true;
  EXPECT_TRUE(button.IsInteractable());
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.8f * 0.5f);

  innerGroup->SetEnabled(false);  // a switched-off group counts for nothing
  // With the inner group off, its ignoreParentGroups no longer applies either, so the outer
  // group's ban and its alpha of 0.5 are back.
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image.gameObject()), 0.5f);
  // The disabled tint of a widget fades its graphic further.
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.8f * button.colors.disabledColor.a * 0.5f);
}

TEST_F(WidgetTest, ButtonTintFollowsItsState) {
  Canvas& canvas = MakeCanvas();
  Button& button = Widget<Button>("Button", canvas, {500, 500});
  Image& image = *button.GetComponent<Image>();
  // The button picked up the image on its own object without being told to.
  EXPECT_EQ(button.targetGraphic(), &image);
  events().PointerDown(0, {500, 500});
  EXPECT_EQ(image.StateColor(), button.colors.pressedColor);
  events().PointerUp(0, {500, 500});
  // Releasing returns the tint to normal even though the pointer is still over the button.
  EXPECT_EQ(image.StateColor(), button.colors.normalColor);
  button.SetInteractable(false);
  EXPECT_EQ(image.StateColor(), button.colors.disabledColor);
}

TEST_F(WidgetTest, ToggleRaisesOnEveryChangeAndOnlyThen) {
  Canvas& canvas = MakeCanvas();
  Toggle& toggle = Widget<Toggle>("Music", canvas, {500, 500});
  auto& mark = Box("Checkmark", toggle, {50, 50}, {40, 40});
  // The toggle is 100 by 100, so (50, 50) from its bottom-left corner centres the mark. From here
  // on the toggle decides whether the mark is shown.
  toggle.SetGraphic(mark.gameObject().AddComponent<Image>());
  std::vector<bool> seen;
  toggle.onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });

  toggle.SetIsOn(true);
  // Setting the value it already has raises nothing.
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle.isOn());
  // The silent change skips the listeners but still has to update the checkmark.
  EXPECT_FALSE(toggle.graphic()->shownByOwner());
  events().Click(0, {500, 500});
  EXPECT_TRUE(toggle.graphic()->shownByOwner());
  EXPECT_EQ(toggle.Press(), PressResult::Pressed);
  toggle.SetInteractable(false);
  events().Click(0, {500, 500});
  // Raised by the first SetIsOn, the click and the Press. The repeated set, the silent set and the
  // click on the disabled toggle leave no entry.
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
  Canvas& canvas = MakeCanvas();
  // The group sits on the canvas object, and the toggles join it through SetGroup rather than by
  // their place in the hierarchy.
  auto* group = canvas.gameObject().AddComponent<ToggleGroup>();
  Toggle& a = Widget<Toggle>("A", canvas, {200, 500});
  Toggle& b = Widget<Toggle>("B", canvas, {500, 500});
  a.SetGroup(group);
  b.SetGroup(group);
  std::vector<std::string> seen;
  a.onValueChanged.Subscribe([&](bool on) { seen.push_back(std::string("A") + (on ? "on" : "off")); });
  b.onValueChanged.Subscribe([&](bool on) { seen.push_back(std::string("B") + (on ? "on" : "off")); });

  a.SetIsOn(true);
  // Switching B on makes the group switch A off, and A's listener hears of it first.
  b.Press();
  b.Press();  // the last one on stays on
  EXPECT_TRUE(b.isOn());
  group->allowSwitchOff = true;
  // The same press that did nothing before now switches B off, because the group allows an empty
  // selection.
  b.Press();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(seen, (std::vector<std::string>{"Aon", "Aoff", "Bon", "Boff"}));
}

TEST_F(WidgetTest, SliderClampsRoundsAndRaisesOnlyOnChange) {
  Canvas& canvas = MakeCanvas();
  Slider& slider = Widget<Slider>("Language", canvas, {500, 500}, {400, 40});
  std::vector<float> seen;
  slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
  // The listener is already attached, but these range changes raise nothing because they do not
  // move the value; the list checked below starts with the first SetValue.
  slider.SetMinValue(0.0f);
  slider.SetMaxValue(10.0f);

  struct Step {
    float set;
    float expected;
  };
  slider.SetWholeNumbers(true);
  // Rounding comes before the comparison: 3.2 rounds to the 3 already set and raises nothing. A
  // half goes to the even neighbour, 2.5 to 2, and values outside the range end at 0 or 10.
  for (const Step s : {Step{3.4f, 3.0f}, Step{3.2f, 3.0f}, Step{3.6f, 4.0f}, Step{2.5f, 2.0f}, Step{-5.0f, 0.0f},
                       Step{42.0f, 10.0f}, Step{10.0f, 10.0f}}) {
    slider.SetValue(s.set);
    EXPECT_EQ(slider.value(), s.expected) << s.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{3.0f, 4.0f, 2.0f, 0.0f, 10.0f}));

  seen.clear();
  slider.SetValueWithoutNotify(7.0f);
  EXPECT_EQ(slider.value(), 7.0f);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.7f);
  slider.SetMaxValue(5.0f);  // the range shrinks under the value: it moves, and says so
  EXPECT_EQ(slider.value(), 5.0f);
  // Whole numbers have to be off first: a quarter of the range 0 to 5 is 1.25, which would
  // otherwise be rounded.
  slider.SetWholeNumbers(false);
  slider.SetNormalizedValue(0.25f);
  EXPECT_FLOAT_EQ(slider.value(), 1.25f);
  EXPECT_EQ(seen, (std::vector<float>{5.0f, 1.25f}));
}

TEST_F(WidgetTest, DraggingTheSliderSetsItsValue) {
  Canvas& canvas = MakeCanvas();
  // Track from x = 300 to 700; fill and knob inside it, as the options panel builds them.
  Slider& slider = Widget<Slider>("Sensitivity", canvas, {500, 500}, {400, 40});
  auto& fillArea = RectTransform::Create("FillArea", slider);
  fillArea.Stretch();
  auto& fill = RectTransform::Create("Fill", fillArea);
  fill.Stretch();
  auto& handleArea = RectTransform::Create("HandleArea", slider);
  handleArea.Stretch();
  auto& handle = RectTransform::Create("Handle", handleArea);
  // With the anchors at one x and spread over the full height, the knob is 20 units wide and as
  // tall as its area. The slider moves it by moving the anchors.
  handle.sizeDelta = Vector2(20.0f, 0.0f);
  handle.anchorMin = Vector2(0.0f, 0.0f);
  handle.anchorMax = Vector2(0.0f, 1.0f);
  handle.gameObject().AddComponent<Image>();
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&handle);
  slider.SetMaxValue(2.0f);
  std::vector<float> seen;
  slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

  events().PointerDown(0, {400, 500});  // on the track: jumps there
  // (400 - 300) / 400 is a quarter of the track, and a quarter of the range 0 to 2 is 0.5. The
  // fill's right anchor takes the same quarter.
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.25f);
  EXPECT_NEAR(handle.GetCanvasRect().center().x, 400.0f, 1e-3f);
  // Only x counts on a horizontal slider: 300 of 400 units give 1.5, whatever the change in y.
  events().PointerMove(0, {600, 480});
  EXPECT_FLOAT_EQ(slider.value(), 1.5f);
  events().PointerMove(0, {900, 480});  // past the end: clamped
  EXPECT_FLOAT_EQ(slider.value(), 2.0f);
  events().PointerUp(0, {900, 480});

  // Grabbing the knob off its centre does not make it jump.
  slider.SetValue(1.0f);
  // At value 1 the knob covers x from 490 to 510, so this press is 5 units off its centre. That
  // distance is kept during the drag: 605 counts as 600 and gives 1.5, where the bare pointer
  // would give 1.525.
  events().PointerDown(0, {505, 500});
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  events().PointerMove(0, {605, 500});
  EXPECT_FLOAT_EQ(slider.value(), 1.5f);
  events().PointerUp(0, {605, 500});
  // A press made in code has no position, so it is accepted but leaves the value alone.
  EXPECT_EQ(slider.Press(), PressResult::Pressed);
  EXPECT_FLOAT_EQ(slider.value(), 1.5f);

  slider.SetInteractable(false);
  // The left end of the track would set the value to 0 if the slider still reacted.
  events().Click(0, {300, 500});
  EXPECT_FLOAT_EQ(slider.value(), 1.5f);
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.5f, 2.0f, 1.0f, 1.5f}));
}

TEST_F(WidgetTest, ReversedSliderFillsFromTheOtherEnd) {
  Canvas& canvas = MakeCanvas();
  Slider& slider = Widget<Slider>("Bar", canvas, {500, 500}, {40, 400});
  auto& fill = RectTransform::Create("Fill", slider);
  // The fill needs no layout of its own, as the slider sets its anchors along the sliding axis.
  slider.SetFillRect(&fill);
  slider.SetDirection(SliderDirection::TopToBottom);
  slider.SetValue(0.25f);
  // Value 0 is at the top, so 0.25 fills the upper quarter, from 0.75 to 1 of the height.
  EXPECT_FLOAT_EQ(fill.anchorMin.y, 0.75f);
  EXPECT_FLOAT_EQ(fill.anchorMax.y, 1.0f);
  events().Click(0, {500, 400});  // a quarter of the way up is three quarters down
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);

  auto* filled = fill.gameObject().AddComponent<Image>();
  filled->type = ImageType::Filled;
  // With a Filled image on the fill rectangle, the slider passes its value on as the fill amount.
  slider.SetValue(0.5f);
  EXPECT_FLOAT_EQ(filled->fillAmount(), 0.5f);
}

}  // namespace

#include "engine/core/Instantiate.h"

namespace {

TEST_F(WidgetTest, CopiedWidgetsAreWiredToTheirOwnParts) {
  Canvas& canvas = MakeCanvas();
  Button& original = Widget<Button>("Row", canvas, {500, 500});
  int originalClicks = 0;
  original.onClick.Subscribe([&] { ++originalClicks; });

  // References between components have to be redirected to the copies; left as they were, the new
  // button would tint the original's image.
  GameObject* copy = Instantiate(original.gameObject(), &canvas.transform());
  auto* button = copy->GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->targetGraphic(), copy->GetComponent<Image>());
  EXPECT_EQ(copy->GetComponent<Image>()->tintSource(), button);
  int copyClicks = 0;
  button->onClick.Subscribe([&] { ++copyClicks; });
  events().Click(0, {500, 500});  // the copy is the later sibling, on top
  EXPECT_EQ(copyClicks, 1);
  // Also shows that the listener subscribed on the original was not carried over to the copy,
  // which would have raised this count.
  EXPECT_EQ(originalClicks, 0);
}

}  // namespace
