#pragma once
// A source of stored achievement progress: the record files, or the game-services account.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/progress/AchievementData.h"

namespace game {

class IAchievementDataLoader {
 public:
  using DataCallback = std::function<void(std::optional<AchievementData>)>;
  using SavedCallback = std::function<void(bool saved)>;
  virtual ~IAchievementDataLoader() = default;
  // Answers the record, or nothing; the answer may come later.
  virtual void GetData(const std::string& id, DataCallback callback) = 0;
  virtual void SetData(const AchievementData& data, SavedCallback callback) = 0;
};

// The record files (one per achievement, named by its id).
class LocalAchievementDataLoader final : public IAchievementDataLoader {
 public:
  void GetData(const std::string& id, DataCallback callback) override;
  // Writes the record; answers whether it was written.
  void SetData(const AchievementData& data, SavedCallback callback) override;
};

// The game-services account. Reading signs the player in first when needed; progress is never
// pushed to the service (SetData answers false).
class ServerAchievementDataLoader final : public IAchievementDataLoader {
 public:
  void GetData(const std::string& id, DataCallback callback) override;
  void SetData(const AchievementData& data, SavedCallback callback) override;

 private:
  static void ReadSignedIn(const std::string& id, DataCallback callback);

  // Callbacks waiting for a sign-in, by achievement id. Answered but never cleared: a second
  // sign-in answer repeats them.
  std::map<std::string, DataCallback> _waitingAuthenticate;
};

}  // namespace game
