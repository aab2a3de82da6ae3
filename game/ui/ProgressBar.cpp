/*
 * Each frame moves a percentage forward, lets the variant's CheckFinished judge the new value,
 * then draws it. Once the value is past 100 it either starts again from 0 or ends through
 * FinishOnce, which calls the OnFinished hook. ProgressBar2 puts a network test in front of that
 * check, while ProgressBar3 only fills in the hook.
 */
#include "game/ui/ProgressBar.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace game {

void ProgressBar::Update() {
  if (isOn && currentPercent <= 100.0f) {
    if (!enableSpecified) {
      currentPercent += static_cast<float>(speed) * engine::Time::deltaTime();
    } else if (currentPercent <= specifiedValue) {
      // The limit is tested before the step, so the value can end up to one step above
      // specifiedValue. With enableLoop it wraps to 0 instead, and that frame skips the finished
      // check.
      currentPercent += static_cast<float>(speed) * engine::Time::deltaTime();
      if (enableLoop && currentPercent >= specifiedValue) {
        currentPercent = 0.0f;
        Show();
        return;
      }
    }
  }
  CheckFinished();
  Show();
}

void ProgressBar::CheckFinished() {
  if (currentPercent == 100.0f) {
    currentPercent = 0.0f;
  } else if (currentPercent > 100.0f) {
    if (restart)
      currentPercent = 0.0f;
    else
      FinishOnce();
  }
}

void ProgressBar::FinishOnce() {
  // Without restart the value stays above 100, so CheckFinished comes here again every frame; the
  // flag keeps OnFinished to a single call.
  if (finishedbar) return;
  engine::Log::Info("finished loading");
  finishedbar = true;
  OnFinished();
}

void ProgressBar::Show() {
  if (auto* bar = loadingBar.get()) bar->SetFillAmount(currentPercent / 100.0f);
  if (auto* text = textPercent.get()) text->text = std::to_string(static_cast<int>(std::floor(currentPercent))) + "%";
}

void ProgressBar2::CheckFinished() {
  if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) {
    NoInternet = true;
    StartRoutine(NoInternetLater());
    return;
  }
  NoInternet = false;
  if (currentPercent == 100.0f) engine::Log::Info("finished loading");
  ProgressBar::CheckFinished();
}

engine::Routine ProgressBar2::NoInternetLater() {
  co_await engine::Wait(2.0);
  engine::Log::Info("no internet");
}

void ProgressBar3::OnFinished() {
  if (auto* go = Initialisation.get()) go->SetActive(false);
}

}  // namespace game
