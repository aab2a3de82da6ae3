#pragma once
// The player's small persistent record: fear wards owned and used, and the privacy consent.
// Every read goes to the stored settings and every write is stored at once; the private copies
// only mirror the last value read or written.
#include <cstdint>

#include "game/core/CrossSceneSingelton.h"

namespace game {

class PlayerData : public CrossSceneSingelton<PlayerData> {
 public:
  // 0 while nothing was stored (and reading does not store it).
  std::int32_t FearWardCount();
  void SetFearWardCount(std::int32_t count);
  void AddFearWard(std::int32_t add) { SetFearWardCount(FearWardCount() + add); }

  // True only for a stored 1.
  bool FearWardUsed();
  void SetFearWardUsed(bool used);
  bool PrivacyPolicyAccepted();
  void SetPrivacyPolicyAccepted(bool accepted);

 private:
  std::int32_t _fearWardCount = 0;
  bool _fearWardUsed = false;
  bool _privacyPolicyAccepted = false;
};

}  // namespace game
