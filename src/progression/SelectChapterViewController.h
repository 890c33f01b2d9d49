#pragma once
// The chapter-selection screen: the chapter list of ChapterSelectView under
// a title. Appears at once (its state machine skips the usual delay), fades
// in 0.1 s later; back goes home. Registered as Instance; owned by the
// screens layer.
#include "engine/SingleInstance.h"
#include "progression/ChapterSelectView.h"
#include "progression/ProgressionScreen.h"

namespace letterfall {

class SelectChapterViewController
    : public engine::SingleInstance<SelectChapterViewController, ProgressionScreen> {
 public:
  explicit SelectChapterViewController(const ScreensContext& context);

  void ViewWillAppear() override;
  void ViewWillDisappear() override;
  void HideChapterSelectCanvas() { CanvasObject()->SetActive(false); }
  ChapterSelectView* view() const { return view_; }

 protected:
  void OnCreate() override;

 private:
  const ScreensContext& context_;
  engine::Label* title_ = nullptr;
  ChapterSelectView* view_ = nullptr;
};

}  // namespace letterfall
