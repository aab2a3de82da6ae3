#pragma once
// The star rating of the main menu. Its animation shows the stars going from the old rating to
// the new one (states "Rating" + new + "_f" + old, "Rating4_f2" say). Three stars or more thank
// the player: the rating is remembered ("HasRated"), the prompt goes, and the game's store page
// opens in the browser.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class RatingSystem : public engine::Component {
 public:
  void Start() override;

  // The star buttons pass 1…5.
  void setRating(int rating);
  int rating() const { return startupRating; }

  engine::Ref<engine::Animator> ratingAnimator;
  int startupRating = 5;
  engine::Ref<engine::GameObject> RateUs;
  // The store page; only https addresses are opened.
  std::string storePage;
};

// Decides at start whether the rating prompt shows: not before the game was played once, and
// never again once the player has rated.
class checkrateus : public engine::Component {
 public:
  void Start() override;

  engine::Ref<engine::GameObject> rateus;
};

// A button that opens a web page in the browser (https only).
class UrlButton : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  std::string siteUrl;
  engine::Ref<engine::Button> button;
};

class LaunchURL : public engine::Component {
 public:
  void urlLinkOrWeb();

  std::string URL;
};

}  // namespace game
