#pragma once
// The platform's game-services account, which reports the player's achievement progress. On the
// desktop there is no such service: the stand-in is signed out, and a sign-in request is answered
// "no" (nothing goes over the network). An account can be installed in its place (tests, or a
// real service later); its answers may come at once or on a later frame, always on the main
// thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One achievement as the service reports it.
struct GameServiceAchievement {
  std::string id;
  double percentCompleted = 0.0;
  bool completed = false;
};

class GameServiceAccount {
 public:
  virtual ~GameServiceAccount() = default;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(bool success)> answer) = 0;
  virtual void LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> answer) = 0;
};

class GameServices {
 public:
  static bool IsSignedIn();
  static void SignIn(std::function<void(bool success)> answer);
  // Answers an empty list while signed out.
  static void LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> answer);

  // Null puts the signed-out stand-in back. The account belongs to the engine run it was
  // installed in.
  static void SetAccount(std::shared_ptr<GameServiceAccount> account);
};

}  // namespace engine
