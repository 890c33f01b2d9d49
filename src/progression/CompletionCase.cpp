/*
 * Turns the facts of a finished level into decisions for the completion screen, with no state kept
 * between calls; the buttons and the step list both branch on Kind(), where daily mode wins over
 * the comparison of level numbers.
 */
#include "progression/CompletionCase.h"

#include <cmath>
#include <cstdio>

#include "play/PlayerCoinText.h"

namespace letterfall {

CompletionButtons CompletionCase::ButtonsFor(const CompletionFacts& facts) {
  switch (facts.Kind()) {
    case CompletionKind::Daily:
      return CompletionButtons::Daily;
    case CompletionKind::New:
      // The bonus needs a series end with levels still to come; once all levels are complete the
      // same spot gives Next.
      if (facts.LastOfSeries() && !facts.allLevelsComplete) return CompletionButtons::CollectBonus;
      return CompletionButtons::Next;
    case CompletionKind::Replayed:
      return facts.LastOfSeries() ? CompletionButtons::LevelCompleted : CompletionButtons::Next;
  }
  return CompletionButtons::Next;
}

std::vector<CompletionStep> CompletionCase::SequenceFor(const CompletionFacts& facts) {
  using A = CompletionStep::Action;
  std::vector<CompletionStep> steps;
  CompletionKind kind = facts.Kind();
  if (kind == CompletionKind::Replayed) {
    steps = {{{0}, A::None, 0.1}, {{1}, A::None, 0.1}, {{2}, A::None, 0.1}};
  } else {
    if (facts.clueMode)
      steps = {{{0}, A::None, 3.3}, {{1, 4}, A::None, 0.4}};
    else
      steps = {{{0}, A::None, 0.1}, {{1}, A::None, 0.2}};
    // The waits add up before the interstitial: a new level without clues takes 0.1 + 0.2 + 0.35 +
    // 0.8 = 1.45, a replayed one 0.3.
    steps.push_back({{}, A::PointsUpdate, 0.35});
    if (kind == CompletionKind::Daily)
      steps.push_back({{}, A::DailyStar, 0.8});
    else
      steps.push_back({{2}, A::None, 0.8});
  }
  steps.push_back({{}, A::Interstitial, 0});
  steps.push_back({{3}, A::Buttons, 0});
  return steps;
}

bool CompletionCase::ShouldAskCrossPromotion(int u, int bannerAfterLevel, bool adRemovalBought) {
  if (adRemovalBought || u < bannerAfterLevel + 4) return false;
  // With bannerAfterLevel 4 the first yes is 8, then 9, 12, 15 and so on to 99, then 104 and 109.
  if (u < 10) return true;
  if (u <= 99) return u % 3 == 0;
  return u % 5 == 4;
}

std::string CompletionCase::VideoLabel(float coins) { return "+" + PlayerCoinText::Format(coins); }

}  // namespace letterfall
