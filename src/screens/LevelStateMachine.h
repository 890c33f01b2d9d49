#pragma once
// The level-selection screen's state: back returns to the chapter selection.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class LevelStateMachine : public UISceneStateMachine {
 public:
  explicit LevelStateMachine(std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::LevelSelect, std::move(controller)) {}
  void OnBackBtnTap() override;
};

}  // namespace letterfall
