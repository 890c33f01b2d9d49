#pragma once
// PlayGameViewController: the play screen's view controller. Fades the
// screen in and out and announces both moments to everything that lives on
// the screen (the tray, the board, the swipe pieces); also raises the
// shuffle request. Its node is the screen's root, switched off once the
// fade-out ends. Published as Instance when created and when enabled.
#include <functional>

#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class PlayGameViewController : public engine::SingleInstance<PlayGameViewController> {
 public:
  static constexpr double kFadeDuration = 0.5;

  struct Sources {
    std::function<void()> showBackgroundCanvas;  // ApplicationSceneManager
    std::function<void()> reportDailyPlay;       // analytics
    std::function<void()> openMainDictionary;    // UIViewController.OpenMainDictionary
    std::function<void()> openBonusWordDictionary;
  };

  explicit PlayGameViewController(Sources sources = {});

  engine::Signal<void()> onViewWillAppear;
  engine::Signal<void()> onViewWillDisAppear;
  engine::Signal<void()> handleShuffleEvent;
  double fadeOutDuration = kFadeDuration;
  double fadeInDuration = kFadeDuration;

  void ViewWillAppear();
  void ViewWillDisappear();
  void OnDictionaryBtnTap();
  void OnBonusWordBtnTap();
  void Shuffle() { handleShuffleEvent.Raise(); }

 protected:
  void OnEnable() override { Instance = this; }

 private:
  Sources sources_;
};

}  // namespace letterfall
