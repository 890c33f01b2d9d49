#pragma once
// The level-selection screen's state: back returns to the chapter selection.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class ApplicationSceneManager;

class LevelStateMachine : public UISceneStateMachine {
 public:
  LevelStateMachine(ApplicationSceneManager& scenes,
                    std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::LevelSelect, std::move(controller)), scenes_(scenes) {}
  void OnBackBtnTap() override;

 private:
  ApplicationSceneManager& scenes_;
};

}  // namespace letterfall
