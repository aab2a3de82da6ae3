#pragma once
// Timed routines as C++20 coroutines, owned by a component:
//
//   Routine Blink(float seconds) {
//     co_await Wait(seconds);        // game time: holds while the time scale is 0
//     co_await WaitRealtime(0.5f);   // real time
//     co_await NextFrame();
//     co_await Until([&] { return ready; });
//     co_await OtherRoutine();       // runs the nested routine to its end first
//   }
//   auto handle = StartRoutine(Blink(2.0f));
//
// A started routine runs at once up to its first wait; afterwards the engine resumes it once
// per frame, after Update, whenever its wait is over. A routine ends with its owner (the owner
// destroyed or its object deactivated) or when stopped; a stopped routine never runs again.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine {
 public:
  enum class WaitKind { None, Frame, GameTime, RealTime, Until, Child };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    std::uint64_t suspendedFrame = 0;
    std::function<bool()> predicate;
    std::coroutine_handle<promise_type> child;   // nested routine being awaited
    std::coroutine_handle<promise_type> parent;  // set on a nested routine

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

  // Awaiting a routine inside another runs it as a nested step.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle h_;
  Handle awaitedChild_;
};

// Awaitables. Each records its wait in the awaiting routine's promise.
struct WaitAwaiter {
  Routine::WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct UntilAwaiter {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time (resumes on the first later frame at or past that time).
WaitAwaiter Wait(double seconds);
// Waits `seconds` of real time, unaffected by the time scale.
WaitAwaiter WaitRealtime(double seconds);
// Resumes on the next frame.
WaitAwaiter NextFrame();
// Resumes on the first frame (this one included) on which `predicate` holds.
UntilAwaiter Until(std::function<bool()> predicate);

// Runs the routines of one engine. Components reach it through StartRoutine/StopRoutine.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const;
  // Resumes every routine whose wait is over; routines started during this call wait for the next.
  void Tick();
  void Clear();

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    std::weak_ptr<void> ownerLife;
    Routine::Handle root;
    bool stopped = false;
    bool running = false;
  };
  // Resumes the innermost routine of the chain; returns false when the whole chain has finished.
  bool Step(Entry& e, bool firstRun);
  static void DestroyChain(Routine::Handle root);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int ticking_ = 0;
};

}  // namespace engine
