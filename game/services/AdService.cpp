#include "game/services/AdService.h"

#include <cstdint>

#include "game/core/EngineGeneration.h"

namespace game {

namespace {
// The consent and start-up flags belong to one engine run, like every other service.
struct State {
  std::uint64_t generation = 0;
  bool consent = false;
  bool initialized = false;
};
State& Current() {
  static State state;
  if (state.generation != CurrentEngineGeneration()) state = State{CurrentEngineGeneration()};
  return state;
}
}  // namespace

void AdService::Initialize() { Current().initialized = true; }
void AdService::SetUserConsent(bool consent) { Current().consent = consent; }
bool AdService::UserConsent() { return Current().consent; }
bool AdService::Initialized() { return Current().initialized; }

void AdService::ShowRewardedVideo(const RewardCallback& callback) {
  if (callback) callback(true, "");
}

}  // namespace game
