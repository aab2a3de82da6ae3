#pragma once
// The advertising service as the game calls it. The game shows no advertising: this is the
// switched-off service, whose answers are fixed. Interstitials are never available and showing
// one does nothing; rewarded videos are always available and count as watched the moment they are
// asked for, so every reward is granted at once, inside the request.
#include <functional>
#include <string>

namespace game {

class AdService {
 public:
  using RewardCallback = std::function<void(bool completed, const std::string& advertiser)>;

  static void Initialize();
  static void SetUserConsent(bool consent);
  static bool UserConsent();
  static bool Initialized();

  static bool IsInterstitialAvailable() { return false; }
  static void ShowInterstitial() {}

  static bool IsRewardedVideoAvailable() { return true; }
  // Calls back at once with completed = true and an empty advertiser name.
  static void ShowRewardedVideo(const RewardCallback& callback);
};

}  // namespace game
