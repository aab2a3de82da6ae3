/*
 * Builds the star rating prompt and draws and animates its stars in code. Each star is a grey
 * button with a red copy named "Fill" on top, and the animation shows a rating by scaling those
 * copies between 0 and 1. A click passes the star's number to RatingSystem, which holds the
 * animator whose states are made here. The star sprite and the animator controller are built on
 * first use and then shared.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/Texts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/services/RatingSystem.h"

namespace content::menu {

namespace {

constexpr int kStars = 5;

// A five-pointed star, white on clear, drawn here.
std::shared_ptr<const engine::Sprite> StarSprite() {
  static const auto sprite = [] {
    constexpr int n = 64;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4), 0);
    // Ten corners, 36 degrees apart, alternate between radius 0.48 and 0.2. The first is at 90
    // degrees, (0.5, 0.52 + 0.48) = (0.5, 1.0), so the star points up and just touches the top of
    // the unit square.
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) {
      const float angle = 3.14159265f / 2.0f + static_cast<float>(i) * 3.14159265f / 5.0f;
      const float radius = i % 2 == 0 ? 0.48f : 0.2f;
      points.push_back({0.5f + radius * std::cos(angle), 0.52f + radius * std::sin(angle)});
    }
    // Four samples a pixel, inside by the even-odd rule.
    auto inside = [&](float x, float y) {
      bool in = false;
      for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const engine::Vector2 a = points[i], b = points[j];
        // The first test passes only when the edge's ends lie on different sides of y, so a.y and
        // b.y differ and the division never meets zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
      }
      return in;
    };
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        int hits = 0;
        for (float dy : {0.25f, 0.75f})
          for (float dx : {0.25f, 0.75f}) hits += inside((x + dx) / n, (y + dy) / n) ? 1 : 0;
        // The star is computed with y upwards but stored from the other end: y = 0 goes to the
        // last row of the buffer and the tip to the first.
        auto* p = &rgba[static_cast<std::size_t>(((n - 1 - y) * n + x) * 4)];
        // Clear pixels are white too, so smoothing at the edge does not mix in black.
        p[0] = p[1] = p[2] = 255;
        // The share of samples inside becomes the alpha: 2 hits of 4 give 2 × 255 / 4 = 127.
        p[3] = static_cast<std::uint8_t>(hits * 255 / 4);
      }
    return engine::Sprite::Create("Star", engine::Texture::FromPixels(n, n, std::move(rgba)));
  }();
  return sprite;
}

// Going from 2 stars to 4 gives "Rating4_f2". Code that plays a state has to use this same form.
std::string StateName(int rating, int from) { return "Rating" + std::to_string(rating) + "_f" + std::to_string(from); }

// One state per way the rating can go: the stars between the old rating and the new one fill or
// empty in a quarter of a second.
std::shared_ptr<const engine::AnimatorController> RatingController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    auto state = [&](int rating, int from) {
      auto clip = std::make_shared<engine::AnimationClip>(StateName(rating, from), 0.25f, engine::WrapMode::ClampForever);
      for (int i = 0; i < kStars; ++i) {
        // The path is relative to the animator's object, RatingStars, and must match the names
        // given to the stars and their fills in BuildRatingPrompt.
        const std::string path = "Star" + std::to_string(i + 1) + "/Fill";
        // From 2 to 4, stars 3 and 4 grow from 0 to 1, stars 1 and 2 stay at 1 and star 5 stays at
        // 0. Unchanged stars get keys as well, so a state sets the whole row whatever was shown
        // before.
        const float before = i < from ? 1.0f : 0.0f, after = i < rating ? 1.0f : 0.0f;
        clip->AddScaleKey(path, 0.0f, engine::Vector3(before, before, 1.0f));
        clip->AddScaleKey(path, 0.25f, engine::Vector3(after, after, 1.0f));
      }
      c->AddState(StateName(rating, from), clip);
    };
    // Five ratings with four different starting points each make 20 states.
    for (int rating = 1; rating <= kStars; ++rating)
      for (int from = 1; from <= kStars; ++from)
        if (rating != from) state(rating, from);
    return c;
  }();
  return controller;
}

}  // namespace

void BuildRatingPrompt(engine::Transform* parent, const MenuSceneOptions& options) {
  engine::RectTransform& prompt = Box("RateUs", parent, {1.0f, 0.0f}, {-60.0f, 130.0f}, {560.0f, 170.0f});
  Frame(prompt);
  engine::RectTransform& ask = Box("RateUsText", &prompt.transform(), {0.5f, 1.0f}, {0.0f, -14.0f}, {520.0f, 50.0f});
  AddLocalizedText(ask, {"Понравилась игра? Оцените её.", "Like the game? Rate it."}, 30, engine::TextAnchor::MiddleCenter,
                   palette::kInk, TypewriterFont());
  engine::RectTransform& stars = Box("RatingStars", &prompt.transform(), {0.5f, 0.0f}, {0.0f, 18.0f}, {450.0f, 86.0f});
  auto* rating = stars.gameObject().AddComponent<game::RatingSystem>();
  rating->ratingAnimator = stars.gameObject().AddComponent<engine::Animator>(RatingController());
  // Unscaled time lets the stars move even while game time is stopped.
  rating->ratingAnimator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  rating->RateUs = &prompt.gameObject();
  rating->storePage = options.storePage;
  for (int i = 0; i < kStars; ++i) {
    const std::string name = "Star" + std::to_string(i + 1);
    // The last star begins at 8 + 4 × 90 = 368 and ends at 448, just inside the row's 450.
    engine::RectTransform& star = Box(name, &stars.transform(), {0.0f, 0.5f}, {8.0f + 90.0f * static_cast<float>(i), 0.0f},
                                      {80.0f, 80.0f});
    auto* back = star.gameObject().AddComponent<engine::Image>();
    back->sprite = StarSprite();
    back->color = engine::Color{0.3f, 0.28f, 0.27f, 1.0f};
    auto* button = star.gameObject().AddComponent<engine::Button>();
    button->colors.highlightedColor = engine::Color{1.0f, 0.7f, 0.6f, 1.0f};
    // Captured by value below, so each button keeps its own number from 1 to 5.
    const int value = i + 1;
    button->onClick.Subscribe([rating, value] { rating->setRating(value); }, rating);
    engine::RectTransform& fill = Fill("Fill", &star.transform());
    auto* lit = fill.gameObject().AddComponent<engine::Image>();
    lit->sprite = StarSprite();
    lit->color = palette::kBlood;
    // The fill covers the button, so it must let the pointer through to it.
    lit->raycastTarget = false;
  }
  // The check sits beside the prompt: a hidden prompt could not start it.
  auto* check = parent->gameObject().AddComponent<game::checkrateus>();
  check->rateus = &prompt.gameObject();
  // A first start asks nothing; the prompt comes from the next start on, until the player rates.
  prompt.gameObject().SetActive(false);
}

}  // namespace content::menu
