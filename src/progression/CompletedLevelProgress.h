#pragma once
// The series progress bar of the completion screen: "{series} {cur}/{total}"
// over a bar. For a new level it starts one short, fills to the new count
// 0.25 s in over 0.5 s and, when the series is done, shows the
// "PUZZLES_COMPLETE!" banner 0.25 s after the fill; a replayed level shows
// its place at once. Owned by the completion screen.
#include "content/WordSeries.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/Tween.h"
#include "progression/ProgressionContext.h"

namespace letterfall {

class CompletedLevelProgress : public engine::Node {
 public:
  explicit CompletedLevelProgress(const ScreensContext* context);

  // New case: animate from cur - 1 to cur; replayed: show cur at once.
  void Show(const WordSeries& series, int order, bool animate);
  void ShowSeriesCompletedObject();
  void Hide();

  engine::Label* seriesNameProgressText = nullptr;
  engine::RoundedRect* progressFillImage = nullptr;
  engine::Node* progressObject = nullptr;
  engine::Node* seriesCompletedObject = nullptr;
  engine::Label* seriesCompletedText = nullptr;
  float fillAmount() const { return progressFillImage ? progressFillImage->fillAmount : 0; }

 protected:
  void OnDisable() override { Hide(); }

 private:
  // Parts are made with the node, so a copy made under a switched-off
  // parent can be set up before it is first shown.
  void Build();
  const ScreensContext* context_;
  std::string seriesName_;
  engine::Tween fill_;
};

}  // namespace letterfall
