/*
 * Pins down the life of a signal subscription: Connect returns a Connection that owns the
 * subscription, Raise calls the live handlers in the order they were connected, and dropping or
 * disconnecting the Connection ends the calls. The harder cases change the signal from inside a
 * handler, by removing handlers, adding one, or destroying the signal while it is being raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"

namespace engine {
namespace {

TEST(SignalTest, HandlersRunInSubscriptionOrderAndEmptyRaiseDoesNothing) {
  Signal<void(const std::string&)> signal;
  signal.Raise("nobody listens");
  std::vector<std::string> calls;
  // The result must be kept in a variable; a discarded Connection would end the subscription at
  // once.
  Connection a = signal.Connect([&](const std::string& s) { calls.push_back("a:" + s); });
  Connection b = signal.Connect([&](const std::string& s) { calls.push_back("b:" + s); });
  signal.Raise("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x"}));
}

TEST(SignalTest, DroppedConnectionNeverCallsAgain) {
  Signal<void(int)> signal;
  int calls = 0;
  {
    Connection c = signal.Connect([&](int) { ++calls; });
    signal.Raise(1);
  }
  signal.Raise(2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(signal.Empty());
}

TEST(SignalTest, HandlerMayDisconnectItselfAndOthersDuringRaise) {
  Signal<void()> signal;
  std::vector<std::string> calls;
  // Declared ahead of the handlers so that the lambdas can capture them by reference; all three
  // are assigned before the first Raise.
  Connection first, second, third;
  first = signal.Connect([&] {
    calls.push_back("first");
    first.Disconnect();  // itself
    third.Disconnect();  // one that has not run yet
  });
  second = signal.Connect([&] { calls.push_back("second"); });
  third = signal.Connect([&] { calls.push_back("third"); });
  signal.Raise();
  signal.Raise();
  // The first raise gives "first" and "second", because third is cut off before its turn; the
  // second raise gives only "second".
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

TEST(SignalTest, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
  Signal<void()> signal;
  int late = 0;
  Connection lateConnection;
  Connection c = signal.Connect([&] {
    // Without the guard, the second raise would assign a new connection over the one under test
    // before its turn came.
    if (!lateConnection.Connected()) lateConnection = signal.Connect([&] { ++late; });
  });
  signal.Raise();
  EXPECT_EQ(late, 0);
  signal.Raise();
  EXPECT_EQ(late, 1);
}

TEST(SignalTest, SignalDestroyedByItsHandlerAndConnectionOutlivingSignal) {
  auto signal = std::make_unique<Signal<void()>>();
  int after = 0;
  // Frees the signal while its own Raise is still on the stack; next is still called in that
  // raise, so after becomes 1.
  Connection killer = signal->Connect([&] { signal.reset(); });
  Connection next = signal->Connect([&] { ++after; });
  signal->Raise();  // the raise finishes safely on the shared state
  EXPECT_EQ(signal, nullptr);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(next.Connected());
  next.Disconnect();  // harmless after the signal died
}

TEST(SignalTest, ScopedConnectionsAndSinkAndMove) {
  Signal<void(int)> signal;
  int total = 0;
  {
    ScopedConnections bag;
    Sink<void(int)> sink = signal.AsSink();
    bag += sink.Connect([&](int v) { total += v; });
    bag += sink.Connect([&](int v) { total += 10 * v; });
    signal.Raise(1);
    Connection moved = signal.Connect([&](int v) { total += 100 * v; });
    // The move hands the subscription over, so target now ends it and the emptied source has
    // nothing left to disconnect.
    Connection target = std::move(moved);
    EXPECT_FALSE(moved.Connected());
    signal.Raise(1);
  }
  signal.Raise(1);
  // The first raise adds 1 + 10 = 11 and the second 1 + 10 + 100 = 111. The third comes after the
  // scope has dropped all the connections and adds nothing.
  EXPECT_EQ(total, 11 + 111);
}

}  // namespace
}  // namespace engine
