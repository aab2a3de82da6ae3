#pragma once
// How many times the Butcher has caught the player in the open, over all runs: a stored count
// that stops growing at 50 and measures the achievement MeatStew. Pull-outs and deaths of fear
// do not count.
namespace game {

class EnemyDeathCount {
 public:
  static constexpr int kCap = 50;

  // One more kill in the open: unless the stored count already reached the cap, store it plus
  // one and report it as MeatStew's progress.
  static void Increase();
  static int Value();
};

}  // namespace game
