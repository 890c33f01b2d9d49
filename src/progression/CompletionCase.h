#pragma once
// How a completed level is told apart on the completion screen: a daily
// level, the newest level (new) or an older one (replayed); whether it ends
// its series; which buttons follow; which timed steps the screen plays; and
// when the cross-promotion strip may lift the bottom area. Plain rules,
// shared by the completion screen's classes.
#include <string>
#include <vector>

namespace letterfall {

enum class CompletionKind { Daily, New, Replayed };
enum class CompletionButtons { Next, LevelCompleted, CollectBonus, Daily };

struct CompletionFacts {
  bool dailyMode = false;
  bool clueMode = false;
  int order = 0;            // completedLevel.order
  int lastUnlockLevel = 0;  // recorded when the level was completed
  int lastLevelAtSet = 0;   // of the level's series
  bool allLevelsComplete = false;

  CompletionKind Kind() const {
    if (dailyMode) return CompletionKind::Daily;
    return order == lastUnlockLevel ? CompletionKind::New : CompletionKind::Replayed;
  }
  bool LastOfSeries() const { return order == lastLevelAtSet; }
};

// One step of the completion sequence: reveal part n (-1: none), run an
// action, then wait.
struct CompletionStep {
  enum class Action { None, PointsUpdate, DailyStar, Interstitial, Buttons };
  std::vector<int> parts;
  Action action = Action::None;
  double wait = 0;
};

class CompletionCase {
 public:
  static CompletionButtons ButtonsFor(const CompletionFacts& facts);
  static std::vector<CompletionStep> SequenceFor(const CompletionFacts& facts);
  // The strip is asked for at unlocked level u when ads are on, u is at
  // least bannerAfterLevel + 4 and u is below 10, a multiple of 3 up to 99,
  // or 4 more than a multiple of 5 from 100 on.
  static bool ShouldAskCrossPromotion(int u, int bannerAfterLevel, bool adRemovalBought);
  // "+35" for 35, "+35.5" for 35.5: a float in its shortest form.
  static std::string VideoLabel(float coins);
};

}  // namespace letterfall
