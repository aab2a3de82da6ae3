#pragma once
// Simulated loading bars: a value from 0 to 100 that grows by `speed` percent per second of game
// time, shown as the fill of an image and as "N%". The variants differ in when they finish.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ProgressBar : public engine::Component {
 public:
  void Update() override;

  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> textPercent;
  bool isOn = true;
  bool restart = false;
  bool finishedbar = false;
  float currentPercent = 0.0f;  // 0..100
  int speed = 0;                // percent per second
  bool enableSpecified = false;
  bool enableLoop = false;
  float specifiedValue = 0.0f;

 protected:
  // The finished check of this variant, run after the value moved.
  virtual void CheckFinished();
  // Above 100 without restart: finish once.
  void FinishOnce();
  virtual void OnFinished() {}

 private:
  void Show();
};

// Finishes only while the device reports a network; without one it logs "no internet" 2 s later,
// once per frame.
class ProgressBar2 : public ProgressBar {
 public:
  bool NoInternet = false;

 protected:
  void CheckFinished() override;

 private:
  engine::Routine NoInternetLater();
};

// Hides its initialisation object when it finishes.
class ProgressBar3 : public ProgressBar {
 public:
  engine::Ref<engine::GameObject> Initialisation;

 protected:
  void OnFinished() override;
};

}  // namespace game
