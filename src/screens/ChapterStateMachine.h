#pragma once
// The chapter-selection screen's state: it appears at once, without the usual delay, and back goes
// home.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class ChapterStateMachine : public UISceneStateMachine {
 public:
  explicit ChapterStateMachine(std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::ChapterSelect, std::move(controller)) {}
  void OnBackBtnTap() override;
  void Next() override;
};

}  // namespace letterfall
