#pragma once
// The chapter-selection screen's state: it appears at once, without the usual delay, and back goes
// home.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

class ApplicationSceneManager;

class ChapterStateMachine : public UISceneStateMachine {
 public:
  ChapterStateMachine(ApplicationSceneManager& scenes,
                      std::unique_ptr<IViewControllerDelegate> controller)
      : UISceneStateMachine(SceneType::ChapterSelect, std::move(controller)), scenes_(scenes) {}
  void OnBackBtnTap() override;
  void Next() override;

 private:
  ApplicationSceneManager& scenes_;
};

}  // namespace letterfall
