/*
 * Covers an event's subscriber list: removal by token or by owner, changes made while the event is
 * being raised, and copying, which leaves subscribers behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

using engine::Event;

TEST(EventTest, RaisingWithoutSubscribersDoesNothing) {
  Event<int> e;
  e.Invoke(3);
  EXPECT_TRUE(e.empty());
}

TEST(EventTest, SubscribeUnsubscribeByTokenAndOwner) {
  Event<int> e;
  std::vector<int> got;
  int ownerKey = 0;
  auto t1 = e.Subscribe([&](int v) { got.push_back(v); });
  e.Subscribe([&](int v) { got.push_back(v * 10); }, &ownerKey);
  e.Invoke(1);
  e.Unsubscribe(t1);
  // Only the owner's handler is left, so 2 arrives as 20.
  e.Invoke(2);
  e.UnsubscribeOwner(&ownerKey);
  e.Invoke(3);
  EXPECT_EQ(got, (std::vector<int>{1, 10, 20}));
  EXPECT_TRUE(e.empty());
}

TEST(EventTest, ChangesDuringARaiseApplyToTheNextOne) {
  Event<> e;
  int a = 0;
  int b = 0;
  engine::EventToken tb;
  e.Subscribe([&] {
    ++a;
    e.Unsubscribe(tb);               // removed before it is reached
    e.Subscribe([&] { a += 100; });  // first called by the next raise
  });
  tb = e.Subscribe([&] { ++b; });
  e.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  e.Invoke();
  // The second raise adds 1 and then 100 from the handler added during the first. The one it adds
  // itself waits again.
  EXPECT_EQ(a, 102);
}

TEST(EventTest, ACopyStartsWithoutSubscribers) {
  Event<> e;
  int n = 0;
  e.Subscribe([&] { ++n; });
  Event<> copy = e;
  copy.Invoke();
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(copy.empty());
}
