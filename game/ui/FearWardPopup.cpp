/*
 * Runs the countdown and the buttons of a popup that gives fear wards for rewarded ads. Update
 * counts timeLeft down and opens the get button at zero; a press goes to buywithads, which starts
 * a new 120-second wait and, if an ad is available, shows it with CompleteMethod as its callback.
 * CompleteMethod raises the stored count. Apart from that countdown, StartTimer stores a clock
 * time that OnEnable reads back and IsHopeReady measures against.
 */
#include "game/ui/FearWardPopup.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"
#include "game/progress/PlayerData.h"
#include "game/services/AdService.h"

namespace game {

namespace {
// Ticks from 1 January of year 1 to the Unix epoch.
constexpr std::uint64_t kEpochTicks = 621355968000000000ull;

void SetLabel(engine::Text* text, const char* label) {
  if (text) text->text = label;
}
}  // namespace

std::uint64_t FearWardPopup::NowTicks() {
  const auto since = engine::Device::Now().time_since_epoch();
  // Nanoseconds divided by 100 give ticks: one second after the Unix epoch is 10000000 ticks, so
  // the result is 621355968010000000.
  return kEpochTicks + static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

void FearWardPopup::Start() {
  if (auto* b = fearwarpbutton.get()) {
    b->SetInteractable(false);
    b->onClick.Subscribe([this] { buywithads(); }, this);
  }
  if (auto* b = _cancelBtn.get()) b->onClick.Subscribe([this] { Hide(); }, this);
  if (auto* b = popupCloseBtn.get()) b->onClick.Subscribe([this] { ClosePopup(); }, this);
}

// The handlers capture this component, so they are removed by owner before it goes.
void FearWardPopup::OnDestroy() {
  for (auto* b : {fearwarpbutton.get(), _cancelBtn.get(), popupCloseBtn.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void FearWardPopup::OnEnable() {
  if (engine::Prefs::HasKey(keys::LastHopeAd)) {
    const std::string stored = engine::Prefs::GetString(keys::LastHopeAd);
    std::uint64_t ticks = 0;
    // The whole string must be digits: "12x" parses as 12 but stops before the end, so it counts
    // as damaged.
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // A damaged value counts as no refill yet rather than a time far in the future.
    lastHopeAd = error == std::errc() && end == stored.data() + stored.size() ? ticks : 0;
  }
  // Replaces the field's initial 300000 on each enable, so IsHopeReady measures a wait of 900 s,
  // or 15 minutes.
  msTowait = 900000.0f;
  if (auto* t = hopeCountText.get()) t->text.assign(1, '2');  // not = "2": GCC 12 warns falsely at -O3
}

void FearWardPopup::Update() {
  auto* button = fearwarpbutton.get();
  // In the level the popup pauses the game: its wait runs in real time there, or the get button
  // would never come alive while the popup is open.
  const float step = inGame ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  if (timeLeft > 0.0f) {
    timeLeft -= step;
    if (button) button->SetInteractable(false);
  }
  // Rounded to the nearest second and held at 0: 1.6 shows as 2, and 0.4 shows as 0 while the
  // button is still off.
  if (auto* t = startText.get()) t->text = std::to_string(static_cast<int>(std::lround(std::max(timeLeft, 0.0f))));
  // Repeats every frame once the wait is over, so a "No Ads" label turns back to "FREE" after its
  // 120 seconds.
  if (timeLeft <= 0.0f) {
    if (button) button->SetInteractable(true);
    SetLabel(hopeTextFree.get(), "FREE");
  }
}

void FearWardPopup::ShowFearWardPopup() {
  gameObject().SetActive(true);
  if (inGame) engine::Time::SetTimeScale(0.0f);
}

void FearWardPopup::Hide() {
  if (inGame) engine::Time::SetTimeScale(1.0f);
  gameObject().SetActive(false);
}

void FearWardPopup::OpenPopup() {
  if (auto* p = Popup.get()) p->SetActive(true);
}

void FearWardPopup::ClosePopup() {
  if (auto* p = Popup.get()) p->SetActive(false);
}

void FearWardPopup::buywithads() {
  if (!AdService::IsRewardedVideoAvailable()) {
    if (auto* img = hopeImgAds.get()) img->SetActive(false);
    timeLeft = 120.0f;
    SetLabel(hopeTextFree.get(), "No Ads");
    return;
  }
  AdService::ShowRewardedVideo([this](bool completed, const std::string& advertiser) { CompleteMethod(completed, advertiser); });
  if (auto* b = fearwarpbutton.get()) b->SetInteractable(false);
  // The wait starts with the ad, whether or not it is watched to the end.
  timeLeft = 120.0f;
}

void FearWardPopup::CompleteMethod(bool completed, const std::string&) {
  if (!completed) return;
  const std::int32_t count = engine::Prefs::GetInt(keys::FearWardCount, 0);
  // The stored count stops at 5: a count of 4 becomes 5, and a further ad leaves it there and
  // shows "MAX".
  if (count >= 5) {
    if (auto* img = hopeImgAds.get()) img->SetActive(false);
    SetLabel(hopeTextFree.get(), "MAX");
    return;
  }
  engine::Prefs::SetInt(keys::FearWardCount, count + 1);
  engine::Log::Info("buy 6 with ads");
}

void FearWardPopup::OnWatchedAd() {
  if (auto* data = PlayerData::Instance()) {
    data->AddFearWard(2);
    StartTimer();
    engine::Log::Info(std::to_string(data->FearWardCount()));
  }
  Hide();
}

void FearWardPopup::StartTimer() {
  lastHopeAd = NowTicks();
  engine::Prefs::SetString(keys::LastHopeAd, std::to_string(lastHopeAd));
}

bool FearWardPopup::IsHopeReady() {
  // Ticks divided by 10000 are milliseconds. After 600000 ms of the 900000 the result is 300 s
  // left; at exactly 900000 it is 0, which is not ready yet. The subtraction is signed, so a clock
  // set back makes the wait longer instead of wrapping to a huge elapsed time. A lastHopeAd of 0
  // reads as ready.
  const std::int64_t elapsedMs = (static_cast<std::int64_t>(NowTicks()) - static_cast<std::int64_t>(lastHopeAd)) / 10000;
  secondsLeft = (msTowait - static_cast<float>(elapsedMs)) / 1000.0f;
  return secondsLeft < 0.0f;
}

bool FearWardPopup::CanTimer() { return engine::Prefs::GetInt(keys::FearWardCount, 0) < 3; }

}  // namespace game
