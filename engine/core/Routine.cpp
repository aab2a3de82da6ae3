/*
 * Runs chains of nested coroutines for the scheduler. An awaiter records in the routine's promise
 * what it waits for; Drive tests the wait of the innermost routine, resumes it, and climbs to the
 * parent whenever a nested one ends. Start drives a new chain once at once, and Tick drives each
 * remaining chain once per call. Frames are freed only while they are not executing, so a stop
 * from inside a routine just sets a flag that Start or Tick acts on when Drive returns.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

// The frame test keeps timed and frame waits from ending in the frame they began, even with zero
// seconds. Until has no such test, and an empty predicate counts as fulfilled.
bool Ready(Routine::promise_type& p, const TimeState& t) {
  switch (p.wait) {
    case Routine::WaitKind::None: return true;
    case Routine::WaitKind::Frame: return t.frameCount > p.suspendedFrame;
    case Routine::WaitKind::GameTime: return t.frameCount > p.suspendedFrame && t.time >= p.resumeAt;
    case Routine::WaitKind::RealTime: return t.frameCount > p.suspendedFrame && t.unscaledTime >= p.resumeAt;
    case Routine::WaitKind::Until: return !p.predicate || p.predicate();
    case Routine::WaitKind::Child: return false;
  }
  return true;
}

// Runs the chain from its innermost routine outward as far as it can go this frame.
// Returns false once the outermost routine has finished.
bool Drive(Routine::Handle root) {
  for (;;) {
    Routine::Handle inner = Innermost(root);
    auto& p = inner.promise();
    if (!Ready(p, Engine::Current().time())) return true;
    // The old wait must be cleared before resuming, because the next co_await writes its own wait
    // into the same fields.
    p.wait = Routine::WaitKind::None;
    p.predicate = nullptr;
    inner.resume();
    if (!inner.done()) return true;
    // A finished root stays at its final suspend point; the caller destroys it.
    if (inner == root) return false;
    Routine::Handle parent = p.parent;
    parent.promise().child = nullptr;
    inner.destroy();
    // The parent was waiting on its child; with that cleared, the next pass resumes it in the same
    // frame.
    parent.promise().wait = Routine::WaitKind::None;
  }
}

}  // namespace

// The exception stops here. The routine then counts as finished, so a parent awaiting it carries
// on as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

bool Routine::await_suspend(Handle parent) {
  // Ownership leaves the awaited Routine, whose destructor would otherwise free a frame that the
  // chain still uses. From here the parent's promise is the link through which the child is found
  // and freed.
  Handle child = release();
  child.promise().parent = parent;
  parent.promise().child = child;
  parent.promise().wait = WaitKind::Child;
  child.resume();
  if (!child.done()) return true;
  // The nested routine finished without waiting: carry on in the same step.
  parent.promise().child = nullptr;
  parent.promise().wait = WaitKind::None;
  child.destroy();
  // False tells the compiler's await machinery to resume the parent immediately instead of
  // suspending it.
  return false;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  const auto& t = Engine::Current().time();
  p.wait = kind;
  p.suspendedFrame = t.frameCount;
  // Wait(2) at game time 5 resumes on the first later frame whose time is at least 7.
  if (kind == Routine::WaitKind::GameTime) p.resumeAt = t.time + seconds;
  if (kind == Routine::WaitKind::RealTime) p.resumeAt = t.unscaledTime + seconds;
}

// Reached only after await_ready found the predicate false, so the first retry comes with the next
// Drive.
void UntilAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = Routine::WaitKind::Until;
  p.suspendedFrame = Engine::Current().time().frameCount;
  p.predicate = std::move(predicate);
}

WaitAwaiter Wait(double seconds) { return {Routine::WaitKind::GameTime, seconds}; }
WaitAwaiter WaitRealtime(double seconds) { return {Routine::WaitKind::RealTime, seconds}; }
WaitAwaiter NextFrame() { return {Routine::WaitKind::Frame, 0.0}; }
UntilAwaiter Until(std::function<bool()> predicate) { return {std::move(predicate)}; }

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::DestroyChain(Routine::Handle root) {
  // Children are only referenced from their parents' promises: free innermost first.
  std::vector<Routine::Handle> chain;
  for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  if (owner) entry->ownerLife = owner->LifeToken();
  entry->root = routine.release();
  // The entry sits behind a unique_ptr, so this reference survives a reallocation of entries_ when
  // the routine starts others while it runs.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  // Run at once up to the first wait.
  e.running = true;
  ++ticking_;
  const bool alive = Drive(e.root);
  --ticking_;
  e.running = false;
  // Taken before Compact, which may delete the entry.
  const RoutineHandle handle{e.id};
  if (!alive || e.stopped) {
    DestroyChain(e.root);
    e.root = nullptr;
    e.stopped = true;
  }
  Compact();
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& e : entries_) {
    if (e->id != handle.id || e->stopped) continue;
    e->stopped = true;
    if (!e->running && e->root) {
      DestroyChain(e->root);
      e->root = nullptr;
    }
  }
  Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner != owner || e->stopped) continue;
    e->stopped = true;
    if (!e->running && e->root) {
      DestroyChain(e->root);
      e->root = nullptr;
    }
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto& e : entries_)
    if (e->id == handle.id) return !e->stopped && e->root;
  return false;
}

std::size_t RoutineScheduler::RunningCount() const {
  std::size_t n = 0;
  for (const auto& e : entries_) n += (!e->stopped && e->root) ? 1 : 0;
  return n;
}

void RoutineScheduler::Tick() {
  ++ticking_;
  // Routines started during the loop are appended past this count and were already driven by
  // Start, so they wait for the next Tick.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || !e.root) continue;
    // A dead owner ends the chain without resuming it, since its code could still use the owner.
    // Routines without an owner skip this test.
    if (e.owner && e.ownerLife.expired()) {
      e.stopped = true;
      DestroyChain(e.root);
      e.root = nullptr;
      continue;
    }
    e.running = true;
    const bool alive = Drive(e.root);
    e.running = false;
    if (!alive || e.stopped) {
      e.stopped = true;
      DestroyChain(e.root);
      e.root = nullptr;
    }
  }
  --ticking_;
  Compact();
}

// A routine that is executing is only marked as stopped; the Start or Tick driving it frees its
// frames.
void RoutineScheduler::Clear() {
  for (auto& e : entries_) {
    if (e->root && !e->running) {
      DestroyChain(e->root);
      e->root = nullptr;
    }
    e->stopped = true;
  }
  Compact();
}

void RoutineScheduler::Compact() {
  // ticking_ is a depth, not a flag: a Start inside Tick returns it to 1, not 0, and so cannot
  // erase entries under the outer loop.
  if (ticking_ != 0) return;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->root; });
}

}  // namespace engine
