/*
 * Reads and saves achievement progress behind one callback interface, from local storage or from
 * the platform's game services. The local loader answers before its call returns. The server
 * loader signs in first when needed, and it only reads: its SetData reports false. An empty result
 * stands for no storage, no matching entry or a refused sign-in alike.
 */
#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/GameServices.h"
#include "game/achievements/IAchievementDataLoader.h"
#include "game/progress/StorageSystem.h"

namespace game {

void LocalAchievementDataLoader::GetData(const std::string& id, DataCallback callback) {
  std::optional<AchievementData> data;
  if (auto* storage = StorageSystem::Instance()) data = storage->GetFromFile<AchievementData>(id);
  if (callback) callback(std::move(data));
}

void LocalAchievementDataLoader::SetData(const AchievementData& data, SavedCallback callback) {
  auto* storage = StorageSystem::Instance();
  // Missing storage counts as a failed save, so it is logged and reported in the same way.
  const bool saved = storage && storage->SaveToFile(data._id, data);
  if (!saved) engine::Log::Warning("Achievement " + data._id + " could not be saved");
  if (callback) callback(saved);
}

namespace {

// The characters are taken as unsigned because tolower is undefined for negative values other than
// EOF.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

// Fetches the whole list and keeps the first entry that matches. The result carries the id as the
// caller spelled it, not as the service did.
void ServerAchievementDataLoader::ReadSignedIn(const std::string& id, DataCallback callback) {
  engine::GameServices::LoadAchievements([id, callback](std::vector<engine::GameServiceAchievement> list) {
    std::optional<AchievementData> data;
    for (const auto& entry : list)
      if (SameIgnoringCase(entry.id, id)) {
        data = AchievementData{id, entry.percentCompleted, 1.0, entry.completed};
        break;
      }
    if (callback) callback(std::move(data));
  });
}

void ServerAchievementDataLoader::GetData(const std::string& id, DataCallback callback) {
  if (engine::GameServices::IsSignedIn()) {
    ReadSignedIn(id, std::move(callback));
    return;
  }
  _waitingAuthenticate.try_emplace(id, std::move(callback));
  // The loader may be gone when a late answer comes; the waiting callbacks go with the answer.
  auto waiting = std::make_shared<std::map<std::string, DataCallback>>(_waitingAuthenticate);
  engine::GameServices::SignIn([waiting](bool success) {
    for (auto& [waitingId, waitingCallback] : *waiting) {
      if (success) {
        ReadSignedIn(waitingId, waitingCallback);
      } else if (waitingCallback) {
        waitingCallback(std::nullopt);
      }
    }
  });
}

void ServerAchievementDataLoader::SetData(const AchievementData&, SavedCallback callback) {
  if (callback) callback(false);
}

}  // namespace game
