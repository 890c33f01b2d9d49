#pragma once
// FirstEnterGameGuideView: the first tracing guide of level 1 ("Swipe the
// word ..."), for the level's first word. Swiping it hands over to the
// second guide 0.5 s later. Removed any other way (the play screen goes),
// it ends the first-play steps itself: the requested word is cleared and
// the end of the steps is announced, so the button lock and the lifted
// keys do not outlive it. Owned by the guide canvas.
#include "engagement/TracingGuideView.h"

namespace letterfall {

class FirstEnterGameGuideView : public TracingGuideView {
 public:
  static constexpr const char* kName = "FirstEnterGame_New";
  static constexpr const char* kType = "FirstEnterGame1";

  FirstEnterGameGuideView();
  // The second guide has taken over; removing this one ends nothing.
  void MarkHandedOver() { handedOver_ = true; }

 protected:
  void OnRequestedWordSwiped() override;
  void OnGuideRemoved() override;

 private:
  bool handedOver_ = false;
};

}  // namespace letterfall
