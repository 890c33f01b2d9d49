/*
 * Shows how far a series has come, as a count over a filling bar, and swaps both for a banner once
 * the series is complete. Show sets the starting state and either stops there or starts a tween
 * whose completion updates the count and, if needed, schedules the banner. The bar group and the
 * banner replace each other, and Hide, which also runs on disable, turns both off.
 */
#include "progression/CompletedLevelProgress.h"

#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

CompletedLevelProgress::CompletedLevelProgress(const ScreensContext* context)
    : Node("SeriesProgress"), context_(context) {
  SetSize({800, 160});
  Build();
}

void CompletedLevelProgress::Build() {
  progressObject = CreateChild<engine::Node>("Bar");
  progressObject->StretchToParent();
  auto* track = progressObject->CreateChild<engine::RoundedRect>(
      "Track", engine::Paint::Solid(engine::palette::kTrack), 26);
  track->SetSize({760, 52});
  track->anchoredPosition = {0, -40};
  progressFillImage = track->CreateChild<engine::RoundedRect>(
      "Fill",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kBarBright,
                              engine::palette::kBarDeep),
      26);
  progressFillImage->StretchToParent();
  seriesNameProgressText = progressObject->CreateChild<engine::Label>("Text");
  seriesNameProgressText->SetSize({760, 70});
  seriesNameProgressText->anchoredPosition = {0, 30};
  seriesNameProgressText->style.fontSize = 50;
  seriesNameProgressText->style.color = engine::Color::White();
  seriesCompletedObject = CreateChild<engine::RoundedRect>(
      "SeriesCompleted", engine::Paint::Solid(engine::palette::kSeriesComplete), 40);
  seriesCompletedObject->SetSize({800, 110});
  seriesCompletedText = seriesCompletedObject->CreateChild<engine::Label>("Text");
  seriesCompletedText->StretchToParent();
  seriesCompletedText->style.fontSize = 52;
  seriesCompletedText->style.face = engine::FontFace::Display;
  seriesCompletedText->style.color = engine::Color::White();
  // Nothing is visible until Show picks what to display.
  Hide();
}

void CompletedLevelProgress::Hide() {
  if (progressObject) progressObject->SetActive(false);
  if (seriesCompletedObject) seriesCompletedObject->SetActive(false);
}

// Expects an order that lies within the given series. The name is copied to seriesName_ because
// the banner is filled in later, when the reference may no longer be valid.
void CompletedLevelProgress::Show(const WordSeries& series, int order, bool animate) {
  seriesName_ = series.name;
  int total = series.levels;
  // Turns the level's order into a 1-based place in the series: with firstLevelAtSet 17 and order
  // 20, cur is 20 - 17 + 1 = 4.
  int cur = order - series.firstLevelAtSet + 1;
  auto text = [&](int count) {
    return FormatText("{0} {1}/{2}", series.name, std::to_string(count), std::to_string(total));
  };
  // The bar's share for one level, with 0 for an empty series to avoid dividing by zero. With 8
  // levels it is 0.125, so place 4 fills the bar to 0.5.
  float share = total > 0 ? 1.0f / total : 0;
  progressObject->SetActive(true);
  if (!animate) {
    progressFillImage->fillAmount = cur * share;
    seriesNameProgressText->text = text(cur);
    return;
  }
  // Starts one level short: place 4 of 8 begins at 0.375 with the count 3/8, then fills to 0.5 and
  // changes to 4/8.
  progressFillImage->fillAmount = (cur - 1) * share;
  seriesNameProgressText->text = text(cur - 1);
  engine::World* world = GetWorld();
  if (!world) return;
  // Stops an earlier fill first, so two tweens don't write to the same bar.
  fill_.Kill();
  engine::RoundedRect* bar = progressFillImage;
  // The final text and the completion flag are worked out now and captured by value, since the
  // callback runs after Show has returned and its locals are gone.
  std::string done = text(cur);
  bool complete = cur == total;
  fill_ =
      world->Tweens()
          .Float((cur - 1) * share, cur * share, 0.5, [bar](float v) { bar->fillAmount = v; })
          .SetDelay(0.25)
          .OnComplete([this, done, complete] {
            seriesNameProgressText->text = done;
            // Delay, fill and this pause add up to 0.25 + 0.5 + 0.25 = 1 s from Show to the
            // banner.
            if (complete)
              Invoke("ShowSeriesCompletedObject", 0.25, [this] { ShowSeriesCompletedObject(); });
          });
}

// Puts the name stored by Show into the translated pattern, so Show must have run before. The text
// is looked up at this moment and follows the current language.
void CompletedLevelProgress::ShowSeriesCompletedObject() {
  seriesCompletedText->text =
      FormatText(context_->Text("PUZZLES_COMPLETE!", "{0} COMPLETE!"), seriesName_);
  progressObject->SetActive(false);
  seriesCompletedObject->SetActive(true);
}

}  // namespace letterfall
