#pragma once
// The level-completion screen's state: back does nothing; the dictionary button goes to the
// completion controller's handler.
#include <functional>

#include "screens/UISceneStateMachine.h"

namespace letterfall {

class CompleteGameStateMachine : public UISceneStateMachine, public IDic {
 public:
  CompleteGameStateMachine(std::unique_ptr<IViewControllerDelegate> controller,
                           std::function<void()> dictionary = {})
      : UISceneStateMachine(SceneType::GameComplete, std::move(controller)),
        dictionary_(std::move(dictionary)) {}
  void OnBackBtnTap() override {}
  void OnDictionaryBtnTap() override {
    if (dictionary_) dictionary_();
  }

 private:
  std::function<void()> dictionary_;
};

}  // namespace letterfall
