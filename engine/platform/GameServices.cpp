/*
 * Forwards sign-in and achievement requests to an installed account, or to a built-in one that is
 * signed out. The choice is made afresh on each call by comparing the engine generation stored at
 * installation with the current one, so an account from another engine run is passed over without
 * being removed.
 */
#include "engine/platform/GameServices.h"

#include <cstdint>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// No service on this platform: signed out for good.
class SignedOutAccount final : public GameServiceAccount {
 public:
  bool IsSignedIn() const override { return false; }
  void SignIn(std::function<void(bool)> answer) override {
    // Calling an empty std::function throws, so a caller that passes no callback is let through
    // quietly.
    if (answer) answer(false);
  }
  void LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> answer) override {
    if (answer) answer({});
  }
};

struct Installed {
  std::shared_ptr<GameServiceAccount> account;
  std::uint64_t generation = 0;
};

Installed& State() {
  static Installed installed;
  return installed;
}

GameServiceAccount& Account() {
  static SignedOutAccount signedOut;
  Installed& s = State();
  const Engine* engine = Engine::CurrentOrNull();
  const std::uint64_t generation = engine ? engine->generation() : 0;
  if (!s.account || s.generation != generation) return signedOut;
  return *s.account;
}

}  // namespace

bool GameServices::IsSignedIn() { return Account().IsSignedIn(); }

void GameServices::SignIn(std::function<void(bool)> answer) { Account().SignIn(std::move(answer)); }

void GameServices::LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> answer) {
  GameServiceAccount& account = Account();
  // A signed-out account is not asked at all; the caller gets its empty list before this method
  // returns.
  if (!account.IsSignedIn()) {
    if (answer) answer({});
    return;
  }
  account.LoadAchievements(std::move(answer));
}

void GameServices::SetAccount(std::shared_ptr<GameServiceAccount> account) {
  Installed& s = State();
  s.account = std::move(account);
  const Engine* engine = Engine::CurrentOrNull();
  s.generation = engine ? engine->generation() : 0;
}

}  // namespace engine
