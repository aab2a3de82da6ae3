/*
 * Plays the star animation, remembers that the player has rated and opens web pages from buttons.
 * RatingSystem and checkrateus are linked only by the stored HasRated value: the first writes it,
 * the second reads it at its next start to decide about the prompt.
 */
#include "game/services/RatingSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

namespace {

std::string StateName(int rating, int from) { return "Rating" + std::to_string(rating) + "_f" + std::to_string(from); }

// The state each starting rating is shown by.
constexpr int kStartFrom[] = {5, 1, 1, 1, 1};

}  // namespace

void RatingSystem::Start() {
  // Also keeps the index into kStartFrom within 0 to 4; a start at 5 plays "Rating5_f1", a start
  // at 1 plays "Rating1_f5".
  if (startupRating < 1 || startupRating > 5) startupRating = 5;
  if (auto* animator = ratingAnimator.get())
    animator->Play(StateName(startupRating, kStartFrom[startupRating - 1]));
}

void RatingSystem::setRating(int rating) {
  if (rating < 1 || rating > 5 || rating == startupRating) return;
  // Played before startupRating changes, because the state name needs the old rating.
  if (auto* animator = ratingAnimator.get()) animator->Play(StateName(rating, startupRating));
  startupRating = rating;
  if (rating < 3) return;
  engine::Log::Info(std::to_string(rating) + " stars");
  engine::Prefs::SetInt(keys::HasRated, 1);
  if (auto* prompt = RateUs.get()) prompt->SetActive(false);
  engine::Application::OpenURL(storePage);
}

void checkrateus::Start() {
  const int hasPlayed = engine::Prefs::GetInt(keys::HasPlayed, 0);
  const int hasRated = engine::Prefs::GetInt(keys::HasRated, 0);
  engine::GameObject* prompt = rateus.get();
  // This branch can only hide the prompt; with no rating stored it stays as the scene has it.
  if (hasPlayed == 0) {
    engine::Prefs::SetInt(keys::HasPlayed, 1);
    if (hasRated == 1 && prompt) prompt->SetActive(false);
    return;
  }
  if (prompt) prompt->SetActive(hasRated == 0);
}

void UrlButton::Start() {
  if (auto* b = button.get()) b->onClick.Subscribe([this] { engine::Application::OpenURL(siteUrl); }, this);
}

void UrlButton::OnDestroy() {
  if (auto* b = button.get()) b->onClick.UnsubscribeOwner(this);
}

void LaunchURL::urlLinkOrWeb() { engine::Application::OpenURL(URL); }

}  // namespace game
