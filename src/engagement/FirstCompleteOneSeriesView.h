#pragma once
// FirstCompleteOneSeriesView: after the first finished series, at the
// chapter selection, a note that points at the next series; its button
// (DisposeAndGo) makes the second series of the first chapter current,
// opens its level list and removes the guide. Owned by the guide canvas.
#include <functional>

#include "engagement/GuideNoteView.h"

namespace letterfall {

class FirstCompleteOneSeriesView : public GuideNoteView {
 public:
  static constexpr const char* kName = "FirstCompleteOneSeries";
  static constexpr const char* kType = "FirstCompleteOneScript";
  FirstCompleteOneSeriesView(const std::string& text, const std::string& go,
                             std::function<void()> goToSecondSeries);
  void DisposeAndGo();

 private:
  std::function<void()> go_;
};

}  // namespace letterfall
