#pragma once
// The fear-ward refill popup: after a two-minute wait its get button grants one ward, up to 5.
// In the game level it pauses the game while shown, which also holds its countdown.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class FearWardPopup : public engine::Component {
 public:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void ShowFearWardPopup();
  void Hide();
  void OpenPopup();
  void ClosePopup();
  void buywithads();
  void CompleteMethod(bool completed, const std::string& advertiser);
  void OnWatchedAd();
  void StartTimer();
  bool IsHopeReady();
  bool CanTimer();

  engine::Ref<engine::Button> _cancelBtn;
  bool inGame = false;
  engine::Ref<engine::Text> hopeTextFree;  // "FREE", "MAX" or "No Ads"
  engine::Ref<engine::GameObject> hopeImgAds;
  std::uint64_t lastHopeAd = 0;  // 100 ns ticks since 1 January of year 1
  float msTowait = 300000.0f;
  float secondsLeft = 0.0f;
  engine::Ref<engine::Button> popupCloseBtn;
  engine::Ref<engine::GameObject> Popup;
  engine::Ref<engine::Text> hopeCountText;
  float timeLeft = 120.0f;  // seconds of game time until the get button works
  engine::Ref<engine::Text> startText;
  engine::Ref<engine::Button> fearwarpbutton;

  // Now, in the ticks the stored value uses.
  static std::uint64_t NowTicks();
};

}  // namespace game
