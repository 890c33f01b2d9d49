/*
 * Stands in for the two sources FlurryManager is built with. CountersProgress only refers to a
 * Counters, so a test can change a count after the manager has taken over the progress object, and
 * the next read sees it. FixedSession carries its values itself, so they are set before it is
 * moved away.
 */
#pragma once
// What the analytics catalogue reads, as plain fields a test sets: the
// progress counters and the install's facts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/FlurryManager.h"

namespace letterfall::testing {

struct Counters {
  // Tests fill this by position, as in {2, 7, 31, 30}, so the order of the fields matters.
  int purchases = 0, hints = 0, unlock = 1, last = 1, games = 0, ads = 0;
  bool daily = false;
};

// Reads `c`, which outlives it.
class CountersProgress : public AnalyticsProgress {
 public:
  explicit CountersProgress(Counters& c, int64_t coins = 0) : c_(c), coins_(coins) {}
  int PurchaseCount() const override { return c_.purchases; }
  int HintCount() const override { return c_.hints; }
  int UnlockLevel() const override { return c_.unlock; }
  int LastPlayingLevel() const override { return c_.last; }
  int64_t Coins() const override { return coins_; }
  int CompleteGameCount() const override { return c_.games; }
  int AdDisplayCount() const override { return c_.ads; }
  bool IsDailyMode() const override { return c_.daily; }
  // Writes through the reference, so a reset shows in the test's own Counters.
  void ResetMilestoneCounters() override { c_.games = c_.ads = 0; }

 private:
  Counters& c_;
  int64_t coins_;
};

struct FixedSession : AnalyticsSession {
  std::string language, theme;
  int days = 0;
  std::function<std::string(int)> token;
  std::string LanguageName() const override { return language; }
  int InstalledDays() const override { return days; }
  std::string ThemeTestType() const override { return theme; }
  // Calling an empty std::function would throw, hence the check.
  std::string AttributionToken(int level) const override { return token ? token(level) : ""; }
};

}  // namespace letterfall::testing
