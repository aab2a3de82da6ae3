// Per-frame cost of the animation and sound systems with a house's worth of players.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Builds the one controller that all the figures share. The bone paths must match the objects the
// benchmark creates under each figure, Body and its four limbs, with "" standing for the figure
// itself. Both states play the same clip, and the Run flag moves a figure between them.
std::shared_ptr<AnimatorController> Controller() {
  auto walk = std::make_shared<AnimationClip>("walk", 1.0f, WrapMode::Loop);
  for (const char* bone : {"", "Body", "Body/LeftLeg", "Body/RightLeg", "Body/LeftArm", "Body/RightArm"}) {
    walk->AddPositionKey(bone, 0.0f, {0, 0, 0});
    walk->AddPositionKey(bone, 0.5f, {0, 0.1f, 0});
    walk->AddPositionKey(bone, 1.0f, {0, 0, 0});
    walk->AddEulerKey(bone, 0.0f, {-20, 0, 0});
    walk->AddEulerKey(bone, 1.0f, {20, 0, 0});
  }
  walk->AddEvent(0.25f, "LeftFoodWalk");
  walk->AddEvent(0.75f, "RightFoodWalk");
  auto c = std::make_shared<AnimatorController>("Walker");
  c->AddBool("Run");
  c->AddTrigger("Angry");
  c->AddState("Walk", walk);
  c->AddState("Run", walk, 2.0f);
  c->AddTransition("Walk", "Run").If("Run");
  c->AddTransition("Run", "Walk").IfNot("Run");
  c->AddAnyStateTransition("Walk").If("Angry");
  return c;
}

// Receives the clip's events, so that the measured frame includes message delivery. The message
// names must equal the event names in Controller() letter for letter, or nothing is counted.
class Feet : public Component {
 public:
  Feet() {
    OnMessage("LeftFoodWalk", [this](const MessageArg&) { ++steps; });
    OnMessage("RightFoodWalk", [this](const MessageArg&) { ++steps; });
  }
  int steps = 0;
};

// 200 animated figures with six bones each, 200 door swings, 200 sources: one frame each.
void BM_AnimationAndSoundFrame(benchmark::State& state) {
  // Keeps log output to stderr from being timed along with the frame.
  Log::SetStderrEnabled(false);
  Engine engine;
  const auto controller = Controller();
  auto swing = std::make_shared<AnimationClip>("swing", 1.0f, WrapMode::Loop);
  swing->AddEulerKey("", 0.0f, {0, 0, 0});
  swing->AddEulerKey("", 1.0f, {0, 90, 0});
  const auto clip = AudioClip::Silent("step", 0.4f);
  for (int i = 0; i < 200; ++i) {
    GameObject* figure = GameObject::Create("Figure" + std::to_string(i));
    GameObject* body = GameObject::Create("Body", &figure->transform());
    for (const char* limb : {"LeftLeg", "RightLeg", "LeftArm", "RightArm"}) GameObject::Create(limb, &body->transform());
    figure->AddComponent<Feet>();
    // Even-numbered figures get Run set, so 100 of the 200 have the condition for leaving Walk.
    figure->AddComponent<Animator>(controller)->SetBool("Run", i % 2 == 0);
    GameObject::Create("Door" + std::to_string(i))->AddComponent<Animation>(swing);
    auto* source = figure->AddComponent<AudioSource>();
    source->SetClip(clip);
    // Without looping, the 0.4 s clip would end after about 24 ticks of 1/60 s, and later
    // iterations would time finished sources.
    source->loop = true;
    source->Play();
  }
  // One tick outside the timed loop, so that first-frame work is not measured.
  engine.Tick(1.0f / 60.0f);
  for (auto _ : state) engine.Tick(1.0f / 60.0f);
  // 600 is 200 figures, 200 doors and 200 sources, so the reported rate is per player and not per
  // frame.
  state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_AnimationAndSoundFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
