#pragma once
// SecondEnterGameGuideView: the second tracing guide of level 1 ("Great!
// Now add the word ..."), for the level's second word; it removes itself
// when that word is swiped. However it goes, the requested word is cleared.
// Owned by the guide canvas.
#include "engagement/TracingGuideView.h"

namespace letterfall {

class SecondEnterGameGuideView : public TracingGuideView {
 public:
  static constexpr const char* kName = "FirstEnterGame_2New";
  static constexpr const char* kType = "FirstEnterGame2";

  SecondEnterGameGuideView();

 protected:
  void OnRequestedWordSwiped() override { Remove(); }
  void OnGuideRemoved() override;
};

}  // namespace letterfall
