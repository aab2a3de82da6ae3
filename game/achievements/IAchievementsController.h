/*
 * Separates reporting, querying and showing achievements from the way they are found and stored,
 * so the service can work with another controller installed.
 */
#pragma once
// The achievement service's working part, by string id.
#include <string_view>

namespace game {

class IAchievementsController {
 public:
  virtual ~IAchievementsController() = default;
  virtual void Init() = 0;
  virtual void ShownUI() = 0;
  virtual void HideUI() = 0;
  virtual void ChangeCompletness(std::string_view id, double progress) = 0;
  virtual void SetCompleted(std::string_view id) = 0;
  // In the usual controller an id without an achievement answers false, and its progress 0.
  virtual bool GetAchiementCompletness(std::string_view id) = 0;
  virtual double GetAchiementProgress(std::string_view id) = 0;
};

}  // namespace game
