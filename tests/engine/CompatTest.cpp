// The compatibility layer's own implementations, used where the standard
// library lacks the real ones (libc++ 13 in the browser build): each must
// answer exactly as the standard one does here.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <charconv>
#include <string>
#include <thread>

#include "engine/compat/BitCast.h"
#include "engine/compat/FromChars.h"
#include "engine/compat/JThread.h"

namespace {

// Runs both parsers on the same text and compares error code, stopping point and, when the
// standard one succeeds, the value. The stopping point counts on failure too, and for partial
// matches: "1.5x" must stop after 3 characters, "1e" after 1.
template <typename T>
void ExpectSameAsStandard(const std::string& text) {
  T ours = -7, theirs = -7;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto a = engine::compat::ParseFloating(first, last, ours);
  auto b = std::from_chars(first, last, theirs);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
  if (b.ec == std::errc()) {
    // NaN is unequal even to itself, so a plain comparison would fail where both parsers agree.
    if (theirs != theirs)
      EXPECT_NE(ours, ours) << '"' << text << '"';  // both NaN
    else
      EXPECT_EQ(ours, theirs) << '"' << text << '"';
  }
}

TEST(CompatTest, FloatParsingAnswersAsFromChars) {
  // Several texts matter for one type only: 1e39 is too large for a float but fits a double, and
  // 1e-50 is likewise too small for a float. A leading plus or space is refused, and "0x1p3" reads
  // as 0 and stops at the x.
  const char* cases[] = {
      "1.5",  "-0.25",        ".5",         "-.5",   "7",      "1e3",    "2.5E-2",
      "1e",   "1.5x",         "0x1p3",      "12abc", "",       "-",      "+1",
      " 1",   "abc",          ".",          "-.",    "1e400",  "-1e400", "1e-400",
      "1e39", "3.4028235e38", "1e-50",      "0.0",   "0e-999", "inf",    "-Infinity",
      "nan",  "infx",         "00012.5000", "1.5.5", "5e+2",   "1,5"};
  for (const char* text : cases) {
    ExpectSameAsStandard<float>(text);
    ExpectSameAsStandard<double>(text);
  }
}

TEST(CompatTest, BitCastAnswersAsTheStandardOne) {
  // The bits are compared because 0.0f == -0.0f is true although their sign bits differ.
  for (float value : {0.0f, -0.0f, 1.5f, -3.25e-7f, 1e30f})
    EXPECT_EQ(engine::BitCast<uint32_t>(value), std::bit_cast<uint32_t>(value)) << value;
  EXPECT_EQ(engine::BitCast<double>(std::bit_cast<uint64_t>(2.5)), 2.5);
}

TEST(CompatTest, FallbackThreadPassesItsStopTokenAndStopsOnDestruction) {
  std::atomic<bool> started{false}, sawStop{false};
  {
    engine::compat::JThread worker([&](engine::compat::StopToken stop) {
      started = true;
      while (!stop.stop_requested()) std::this_thread::yield();
      sawStop = true;
    });
    while (!started) std::this_thread::yield();
    // The worker is known to be running here, so the stop reaches a loop already under way.
    EXPECT_TRUE(worker.joinable());
  }  // the destructor requests stop and joins
  // Reliable without waiting, because the join in the destructor has let the worker finish.
  EXPECT_TRUE(sawStop);
}

TEST(CompatTest, FallbackThreadMoveAssignmentStopsTheOldWorkAndKeepsTheNew) {
  std::atomic<int> stopped{0};
  std::atomic<bool> ran{false};
  auto loop = [&](engine::compat::StopToken stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
    ++stopped;
  };
  engine::compat::JThread worker(loop);
  worker = engine::compat::JThread(loop);
  // Checked with no wait: the assignment must stop and join the old worker before it returns. The
  // new one is still looping, so the count is exactly 1.
  EXPECT_EQ(stopped, 1);
  worker = engine::compat::JThread([&] { ran = true; });  // no token wanted
  EXPECT_EQ(stopped, 2);
  // Joining by hand makes sure ran is set before it is read, and leaves the object with no thread
  // to join again.
  worker.join();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(worker.joinable());
}

}  // namespace
