/*
 * Keeps the tuning numbers of each difficulty as compile-time constants and flattens the chosen
 * set into one plain struct for use at run time. The level types share no base class; they only
 * agree on the constants' names, which TableOf reads from its template argument, so a level that
 * lacks one fails to compile when its table is asked for. Nothing here holds state, and each call
 * returns its own copy.
 */
#pragma once
// The three difficulty tables. Distances in metres, speeds in metres per second, times in
// seconds, the angle in degrees (half-angle of the enemy's sight cone), the chance in percent.
namespace game {

// One level's values, as the player and the enemy take them when a level starts.
struct ComplexityTable {
  // The order of these fields is part of the contract: TableOf fills them by position, and as all
  // are floats, a swap would compile and mix up the values.
  float PlayerSpeed;
  float PlayerInteractionDistance;
  float LookAroundTime;
  float PatrollingSpeed;
  float SpeedToLastPosition;
  float MoveToPlayerSpeed;
  float DetectAngle;
  float DeadDistance;
  float DistanceDetectWhenPlayerBack;
  float DistanceDetect;
  float DistanceDetectNoize;
  float GetOutChance;
  float DetectDelay;
};

struct NormalGameComplexity {
  static constexpr float PlayerSpeed = 3.7f;
  static constexpr float PlayerInteractionDistance = 2.1f;
  static constexpr float LookAroundTime = 4.0f;
  static constexpr float PatrollingSpeed = 2.0f;
  static constexpr float SpeedToLastPosition = 2.6f;
  static constexpr float MoveToPlayerSpeed = 3.0f;
  static constexpr float DetectAngle = 60.0f;
  static constexpr float DeadDistance = 2.5f;
  static constexpr float DistanceDetectWhenPlayerBack = 1.0f;
  static constexpr float DistanceDetect = 12.0f;
  static constexpr float DistanceDetectNoize = 10.0f;
  static constexpr float GetOutChance = 25.0f;
  static constexpr float DetectDelay = 1.5f;
};

// The first four values are the same in all three levels. From SpeedToLastPosition on, every
// number rises with the difficulty except DetectDelay, which falls: 1.5, 1.0, 0.5.
struct HardGameComplexity {
  static constexpr float PlayerSpeed = 3.7f;
  static constexpr float PlayerInteractionDistance = 2.1f;
  static constexpr float LookAroundTime = 4.0f;
  static constexpr float PatrollingSpeed = 2.0f;
  static constexpr float SpeedToLastPosition = 3.0f;
  static constexpr float MoveToPlayerSpeed = 3.3f;
  static constexpr float DetectAngle = 90.0f;
  static constexpr float DeadDistance = 2.6f;
  static constexpr float DistanceDetectWhenPlayerBack = 2.0f;
  static constexpr float DistanceDetect = 15.0f;
  static constexpr float DistanceDetectNoize = 12.0f;
  static constexpr float GetOutChance = 45.0f;
  static constexpr float DetectDelay = 1.0f;
};

// (sic) the Insane level's table.
struct InsameGameComplexity {
  static constexpr float PlayerSpeed = 3.7f;
  static constexpr float PlayerInteractionDistance = 2.1f;
  static constexpr float LookAroundTime = 4.0f;
  static constexpr float PatrollingSpeed = 2.0f;
  static constexpr float SpeedToLastPosition = 3.4f;
  // Equal to this level's PlayerSpeed; the other two levels keep it lower, at 3.0 and 3.3 against
  // 3.7.
  static constexpr float MoveToPlayerSpeed = 3.7f;
  // As a half-angle, 180 degrees leaves no direction outside the cone.
  static constexpr float DetectAngle = 180.0f;
  static constexpr float DeadDistance = 2.8f;
  static constexpr float DistanceDetectWhenPlayerBack = 5.0f;
  static constexpr float DistanceDetect = 20.0f;
  static constexpr float DistanceDetectNoize = 18.0f;
  static constexpr float GetOutChance = 75.0f;
  static constexpr float DetectDelay = 0.5f;
};

template <class Level>
constexpr ComplexityTable TableOf() {
  // Must list the constants in the field order of ComplexityTable.
  return ComplexityTable{
      Level::PlayerSpeed,         Level::PlayerInteractionDistance,
      Level::LookAroundTime,      Level::PatrollingSpeed,
      Level::SpeedToLastPosition, Level::MoveToPlayerSpeed,
      Level::DetectAngle,         Level::DeadDistance,
      Level::DistanceDetectWhenPlayerBack, Level::DistanceDetect,
      Level::DistanceDetectNoize, Level::GetOutChance,
      Level::DetectDelay,
  };
}

}  // namespace game
