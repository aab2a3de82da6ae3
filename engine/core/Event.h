#pragma once
// Multicast event: any number of handlers, each subscribed with a token or an owner key.
// Raising an event without handlers does nothing. Handlers may subscribe or unsubscribe
// (themselves or others) while the event is being raised: a handler removed during a raise
// is not called afterwards, one added during a raise is first called by the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(EventToken, EventToken) = default;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy of an object starts with no subscribers: subscriptions belong to the original.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  EventToken Subscribe(Handler handler, const void* owner = nullptr) {
    const EventToken token{nextToken_++};
    slots_.push_back(Slot{token, owner, std::move(handler), false});
    return token;
  }
  void Unsubscribe(EventToken token) {
    for (auto& s : slots_)
      if (!s.removed && s.token == token) Remove(s);
    Compact();
  }
  // Removes every handler subscribed with this owner key.
  void UnsubscribeOwner(const void* owner) {
    if (!owner) return;
    for (auto& s : slots_)
      if (!s.removed && s.owner == owner) Remove(s);
    Compact();
  }
  void Clear() {
    for (auto& s : slots_) Remove(s);
    Compact();
  }

  void Invoke(Args... args) {
    ++raising_;
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (slots_[i].removed) continue;
      // Copy the handler: it may unsubscribe itself and let the slot be reused.
      Handler h = slots_[i].handler;
      h(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  bool empty() const {
    for (const auto& s : slots_)
      if (!s.removed) return false;
    return true;
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (const auto& s : slots_) n += s.removed ? 0 : 1;
    return n;
  }

 private:
  struct Slot {
    EventToken token;
    const void* owner;
    Handler handler;
    bool removed;
  };
  void Remove(Slot& s) {
    s.removed = true;
    if (raising_ == 0) s.handler = nullptr;
  }
  void Compact() {
    if (raising_ != 0) return;
    std::erase_if(slots_, [](const Slot& s) { return s.removed; });
  }

  std::vector<Slot> slots_;
  std::uint64_t nextToken_ = 1;
  int raising_ = 0;
};

}  // namespace engine
