/*
 * Drives the Animator's state machine through its parameters and checks which state it is in, how
 * far the clip has played, how the body is posed and which events arrive. SetUp gives the body the
 * enemy controller and an EventLog; tests that need another graph swap it in with SetController.
 * In a frame the animator takes at most one transition and then plays on in the state it has
 * reached, so tests set parameters first, run frames second and read results last. Most clips move
 * the body along y, which makes its height a measure of clip time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records the animation events that reach its object.
class EventLog : public Component {
 public:
  // Only names passed here are recorded. The handler captures the name by value because it
  // outlives the argument, which may be a temporary string made from a literal.
  void Listen(const std::string& name) {
    OnMessage(name, [this, name](const MessageArg& arg) {
      // Both lists grow together, so args[i] is the argument that came with calls[i].
      calls.push_back(name);
      args.push_back(arg);
    });
  }
  int Count(const std::string& name) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& c : calls) n += c == name;
    return n;
  }
  std::vector<std::string> calls;
  std::vector<MessageArg> args;
};

// Builds a clip whose height rises evenly from 0 to endY, so y at time t is endY * t / length: the
// one-second trap clip with endY -1 stands at -0.25 after a quarter second.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, WrapMode wrap, float endY) {
  auto clip = std::make_shared<AnimationClip>(name, length, wrap);
  clip->AddPositionKey("", 0.0f, {0, 0, 0});
  clip->AddPositionKey("", length, {0, endY, 0});
  return clip;
}

// The enemy's kind of controller: idle, patrol and run on bools, a one-off attack on a trigger
// that returns to idle when its clip has played, and a stun from any state.
std::shared_ptr<AnimatorController> EnemyController() {
  auto c = std::make_shared<AnimatorController>("Butcher");
  c->AddBool("Patroling");
  c->AddBool("Run");
  c->AddTrigger("AttackBackhand");
  c->AddTrigger("HitTrap");
  c->AddFloat("Speed");
  // The first state added is the one the animator starts in, so Idle has to stay at the top.
  c->AddState("Idle", Clip("idle", 2.0f, WrapMode::Loop, 0.0f));
  c->AddState("Walk", Clip("walk", 1.0f, WrapMode::Loop, 1.0f));
  c->AddState("Run", Clip("run", 0.5f, WrapMode::Loop, 2.0f));
  c->AddState("Attack", Clip("attack", 0.5f, WrapMode::Once, 3.0f));
  c->AddState("Trap", Clip("trap", 1.0f, WrapMode::Once, -1.0f));
  c->AddTransition("Idle", "Walk").If("Patroling");
  // Transitions out of a state are tried in the order they are added. This one stands before Walk
  // to Run, so when both hold Walk goes to Idle first.
  c->AddTransition("Walk", "Idle").IfNot("Patroling");
  c->AddTransition("Idle", "Run").If("Run");
  c->AddTransition("Walk", "Run").If("Run");
  c->AddTransition("Run", "Idle").IfNot("Run");
  c->AddTransition("Idle", "Attack").If("AttackBackhand");
  c->AddTransition("Run", "Attack").If("AttackBackhand");
  // There is no parameter condition here: the attack ends once its clip has played through one
  // full length.
  c->AddTransition("Attack", "Idle").ExitTime(1.0f);
  c->AddAnyStateTransition("Trap").If("HitTrap");
  return c;
}

class AnimatorTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    body = GameObject::Create("Butcher");
    animator = body->AddComponent<Animator>(EnemyController());
    events = body->AddComponent<EventLog>();
  }
  float y() const { return body->transform().localPosition().y; }

  GameObject* body = nullptr;
  Animator* animator = nullptr;
  EventLog* events = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
  // The start state is entered when the component is added; no frame has run yet.
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("Run"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
  EXPECT_EQ(engine().System<AnimationSystem>().animatorCount(), 1u);
}

TEST_F(AnimatorTest, BoolsSwitchStatesBothWays) {
  animator->SetBool("Patroling", true);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Walk");
  // Both changes land before the same frame, so Walk can go to Idle or to Run. It takes Idle, and
  // Run follows a frame later from Idle's own transition.
  animator->SetBool("Patroling", false);
  animator->SetBool("Run", true);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Idle") << "the first transition that holds wins";
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Run") << "one switch per frame";
  animator->SetBool("Run", false);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  Frames(10);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsUsedUp) {
  animator->SetTrigger("AttackBackhand");
  // Setting a trigger only marks it; it stays set until a transition in a later frame uses it.
  EXPECT_TRUE(animator->IsTriggerSet("AttackBackhand"));
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Attack");
  EXPECT_FALSE(animator->IsTriggerSet("AttackBackhand"));

  Frames(40);  // the half-second attack has played and handed back to idle
  EXPECT_EQ(animator->currentStateName(), "Idle");
  Frames(60);
  EXPECT_EQ(animator->currentStateName(), "Idle") << "the consumed trigger does not attack again";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilAStateCanUseItOrIsReset) {
  animator->SetBool("Patroling", true);
  Frames(1);
  animator->SetTrigger("AttackBackhand");  // Walk has no attack transition
  Frames(5);
  EXPECT_EQ(animator->currentStateName(), "Walk");
  EXPECT_TRUE(animator->IsTriggerSet("AttackBackhand"));
  // Without the reset, the waiting trigger would start an attack as soon as Idle is reached, since
  // Idle has a transition for it.
  animator->ResetTrigger("AttackBackhand");
  animator->SetBool("Patroling", false);
  Frames(3);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButDoesNotRestartItself) {
  for (const char* from : {"Idle", "Walk", "Run", "Attack"}) {
    // Play jumps straight to the named state without a transition, which also gets the animator
    // out of Trap from the round before.
    ASSERT_TRUE(animator->Play(from));
    // The bools are matched to the state under test so that its ordinary exits do not hold: Walk
    // would otherwise leave for Idle because Patroling is off.
    animator->SetBool("Patroling", std::string(from) == "Walk");
    animator->SetBool("Run", std::string(from) == "Run");
    animator->SetTrigger("HitTrap");
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Trap") << "from " << from;
  }
  animator->SetBool("Patroling", false);
  animator->SetBool("Run", false);
  Frames(30);
  // About 31 frames into the one-second Trap this is near 0.5. A restart would drop it to almost
  // 0, so a larger value a frame later proves that the clip simply went on.
  const float halfway = animator->normalizedTime();
  animator->SetTrigger("HitTrap");
  Frames(1);
  EXPECT_GT(animator->normalizedTime(), halfway) << "no restart of Trap from Trap";
}

TEST_F(AnimatorTest, FloatConditionsCompareWithTheirThreshold) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Speed", 0.0f);
  c->AddInt("Mode", 0);
  c->AddState("Still");
  c->AddState("Moving");
  c->AddState("Special");
  // Greater and Less are both strict. A speed of exactly 0.1 satisfies neither, so the state stays
  // as it was, which the third step below checks while in Moving.
  c->AddTransition("Still", "Moving").Greater("Speed", 0.1f);
  c->AddTransition("Moving", "Still").Less("Speed", 0.1f);
  c->AddTransition("Still", "Special").Equals("Mode", 2);
  c->AddTransition("Special", "Still").NotEqual("Mode", 2);
  animator->SetController(c);

  struct Step {
    float speed;
    int mode;
    const char* expected;
  };
  // The steps build on one another, each starting in the state the last one left: mode 2 leads
  // from Still to Special, and mode 1 leads back.
  for (const Step& s : {Step{0.05f, 0, "Still"}, Step{0.5f, 0, "Moving"}, Step{0.1f, 0, "Moving"},
                        Step{0.0f, 0, "Still"}, Step{0.0f, 2, "Special"}, Step{0.0f, 1, "Still"}}) {
    animator->SetFloat("Speed", s.speed);
    animator->SetInteger("Mode", s.mode);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), s.expected) << "speed " << s.speed << " mode " << s.mode;
  }
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroHoldsThePose) {
  animator->Play("Trap");  // a one-second clip from y 0 to -1
  Frames(15);
  EXPECT_NEAR(y(), -0.25f, 1e-3f);
  // 15 frames at double speed add 0.5 s to the 0.25 s already played, which gives 0.75 and a
  // height of -0.75.
  animator->speed = 2.0f;
  Frames(15);
  EXPECT_NEAR(y(), -0.75f, 1e-3f);
  animator->speed = 0.0f;
  Frames(30);
  EXPECT_NEAR(y(), -0.75f, 1e-3f);
  EXPECT_NEAR(animator->normalizedTime(), 0.75f, 1e-3f);
  animator->speed = 1.0f;
  // One more second takes the clip to about 1.75 lengths. The pose is clamped at the end, but
  // normalizedTime keeps counting past 1.
  Frames(60);
  EXPECT_NEAR(y(), -1.0f, 1e-4f) << "a played-through clip holds its last pose";
  EXPECT_GT(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, DisabledOrInactiveOrPausedItFreezesAndSendsNothing) {
  auto clip = Clip("step", 1.0f, WrapMode::Loop, 1.0f);
  clip->AddEvent(0.5f, "Step");
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Walk", clip);
  animator->SetController(c);
  events->Listen("Step");

  Frames(15);
  const float pose = y();
  animator->SetEnabled(false);
  // Disabling takes the animator out of the system's count at once, without waiting for a frame.
  EXPECT_EQ(engine().System<AnimationSystem>().animatorCount(), 0u);
  Frames(60);
  EXPECT_FLOAT_EQ(y(), pose);
  EXPECT_EQ(events->Count("Step"), 0);

  animator->SetEnabled(true);
  Time::SetTimeScale(0.0f);
  Frames(60);
  EXPECT_FLOAT_EQ(y(), pose) << "time scale 0 stops a normal animator";
  EXPECT_EQ(events->Count("Step"), 0);

  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  // From 0.25 s, 15 unscaled frames reach 0.5 s, where the event lies; an event exactly at the end
  // of a step is included.
  Frames(15);
  EXPECT_NEAR(y(), 0.5f, 1e-3f) << "an unscaled one runs on real time";
  EXPECT_EQ(events->Count("Step"), 1);

  Time::SetTimeScale(1.0f);
  animator->updateMode = AnimatorUpdateMode::Normal;
  body->SetActive(false);
  Frames(60);
  EXPECT_EQ(events->Count("Step"), 1);
  body->SetActive(true);
  // Sixty frames are one full loop starting from 0.5, so the event is met exactly once more.
  Frames(60);
  EXPECT_EQ(events->Count("Step"), 2) << "state and time carry on after re-activation";
}

TEST_F(AnimatorTest, EventsFireOncePerPassEveryLoopAndOverSkippedFrames) {
  auto once = Clip("swing", 1.0f, WrapMode::Once, 1.0f);
  once->AddEvent(0.0f, "Begin");
  // The optional last value travels with the event as its message argument; here an int, a string
  // and a float are tried.
  once->AddEvent(0.3f, "Hit", 7);
  once->AddEvent(0.31f, "Hit2", std::string("blade"));
  once->AddEvent(1.0f, "End", 0.5f);
  auto loop = Clip("walk", 0.5f, WrapMode::Loop, 1.0f);
  loop->AddEvent(0.1f, "LeftFoodWalk");
  loop->AddEvent(0.35f, "RightFoodWalk");
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Go");
  c->AddState("Swing", once);
  c->AddState("Walk", loop);
  c->AddTransition("Swing", "Walk").If("Go");
  animator->SetController(c);
  for (const char* e : {"Begin", "Hit", "Hit2", "End", "LeftFoodWalk", "RightFoodWalk"}) events->Listen(e);

  // Begin at time 0 arrives although the frame ends at 0.25, because the first step of a pass
  // includes its start.
  engine().RunFrames(1, 0.25f);  // one long frame to 0.25 s
  engine().RunFrames(1, 0.25f);  // 0.5 s: skips over both hits at once
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Begin", "Hit", "Hit2"}));
  // std::get throws when the argument holds another type, so these lines check the type as well as
  // the value.
  EXPECT_EQ(std::get<int>(events->args[1]), 7);
  EXPECT_EQ(std::get<std::string>(events->args[2]), "blade");
  Frames(120);
  EXPECT_EQ(events->Count("End"), 1);
  EXPECT_FLOAT_EQ(std::get<float>(events->args[3]), 0.5f);
  EXPECT_EQ(events->calls.size(), 4u) << "a held clip sends nothing more";

  animator->SetTrigger("Go");
  Frames(1);  // enters Walk at 0, then 1/60 s
  // 90 frames in all make 1.5 s, and each half-second loop passes 0.1 and 0.35 once.
  Frames(3 * 30 - 1);  // three half-second loops in all
  EXPECT_EQ(events->Count("LeftFoodWalk"), 3);
  EXPECT_EQ(events->Count("RightFoodWalk"), 3);

  animator->Play("Swing");  // a new pass of the same clip fires its events again
  // 70 frames outlast the one-second clip, so the new pass reaches End as well as Begin.
  Frames(70);
  EXPECT_EQ(events->Count("Begin"), 2);
  EXPECT_EQ(events->Count("End"), 2);
}

TEST_F(AnimatorTest, AnEventHandlerMayDisableItsAnimatorMidStep) {
  auto clip = Clip("fall", 1.0f, WrapMode::Once, 1.0f);
  clip->AddEvent(0.1f, "First");
  clip->AddEvent(0.2f, "Second");
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Fall", clip);
  animator->SetController(c);
  events->Listen("Second");
  events->OnMessage("First", [this](const MessageArg&) { animator->SetEnabled(false); });
  // One step of 0.3 s passes both events, so Second is already due when the handler of First
  // disables the animator. The enabled state therefore has to be looked at again between two
  // events of one step.
  engine().RunFrames(1, 0.3f);
  EXPECT_EQ(events->Count("Second"), 0) << "a disabled animator sends no further events";
}

TEST_F(AnimatorTest, ChildTracksFollowTheState) {
  GameObject* hand = GameObject::Create("Hand", &GameObject::Create("Arm", &body->transform())->transform());
  auto raise = std::make_shared<AnimationClip>("raise", 1.0f);
  raise->AddEulerKey("Arm/Hand", 0.0f, {0, 0, 0});
  raise->AddEulerKey("Arm/Hand", 1.0f, {0, 0, 60});
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Activate");
  // A state may have no clip; it still takes part in transitions.
  c->AddState("Down");
  c->AddState("Up", raise);
  c->AddTransition("Down", "Up").If("Activate");
  animator->SetController(c);

  animator->SetBool("Activate", true);
  Frames(30);  // the switch happens at the start of the first frame, which then plays on
  EXPECT_NEAR(Quat::Angle(hand->transform().localRotation(), Quat::Euler(0, 0, 30)), 0.0f, 0.05f);
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedAboutOnceAndChangeNothing) {
  animator->SetBool("Patrolling", true);  // misspelt against the controller's "Patroling"
  animator->SetBool("Patrolling", true);
  animator->SetTrigger("Run");  // a bool, not a trigger
  // Run exists as a bool, so this read is valid and shows that the trigger call of the same name
  // left the bool alone.
  EXPECT_FALSE(animator->GetBool("Run"));
  EXPECT_EQ(Log::Count("Butcher: parameter 'Patrolling' of kind bool does not exist"), 1u);
  EXPECT_EQ(Log::Count("Butcher: parameter 'Run' of kind trigger does not exist"), 1u);
  EXPECT_FALSE(animator->Play("Dance"));
  EXPECT_EQ(animator->currentStateName(), "Idle");

  Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
  // An animator without a controller accepts calls and a frame without failing.
  bare->SetTrigger("Up");
  EXPECT_EQ(bare->currentStateName(), "");
  Frames(1);
}

}  // namespace
