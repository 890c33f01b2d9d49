#pragma once
// PlayGameViewController: the play screen's view controller. Fades the
// screen in and out and announces both moments to everything that lives on
// the screen (the tray, the board, the swipe pieces); also raises the
// shuffle request. Its node is the screen's root, switched off once the
// fade-out ends. Published as Instance when created and when enabled.
#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

// What the play screen's controller opens: the scenery behind the screens
// and the two dictionaries.
class PlayScreenDoors {
 public:
  virtual ~PlayScreenDoors() = default;
  virtual void ShowBackgroundCanvas() = 0;
  virtual void OpenMainDictionary() = 0;
  virtual void OpenBonusWordDictionary() = 0;
};

class PlayGameViewController : public engine::SingleInstance<PlayGameViewController> {
 public:
  static constexpr double kFadeDuration = 0.5;

  // `doors` outlives the controller.
  explicit PlayGameViewController(PlayScreenDoors& doors);

  // The screen is about to appear, before anything on it is told (for the
  // analytics' daily play report).
  engine::Sink<void()> Appearing() { return appearing_.AsSink(); }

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
  PlayScreenDoors& doors_;
  engine::Signal<void()> appearing_;
};

}  // namespace letterfall
