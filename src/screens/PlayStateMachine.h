#pragma once
// The play screen's state: back leaves for home (for the calendar in the
// daily mode, which also ends the daily mode), and the hint, shuffle,
// dictionary and bonus-word buttons act on the level in play through the
// actions the start-up binds. Its type is ClueGamePlay while the clue mode
// is on, else GamePlay.
#include <functional>

#include "screens/UISceneStateMachine.h"

namespace letterfall {

class PlayStateMachine : public UISceneStateMachine,
                         public IDic,
                         public IHint,
                         public IBonusWords,
                         public IShuffle {
 public:
  struct Actions {
    std::function<void()> hint;               // LetterGridLayout.RandomRevealOneLetter
    std::function<void()> shuffle;            // PlayGameViewController.Shuffle
    std::function<void()> dictionary;         // PlayGameViewController.OnDictionaryBtnTap
    std::function<void()> bonusWords;         // PlayGameViewController.OnBonusWordBtnTap
    std::function<void()> markBackFromDaily;  // HomeViewManager.isBackFromDaily = true
  };

  PlayStateMachine(SceneType type, std::unique_ptr<IViewControllerDelegate> controller,
                   Actions actions)
      : UISceneStateMachine(type, std::move(controller)), actions_(std::move(actions)) {}

  void OnBackBtnTap() override;
  void OnDictionaryBtnTap() override { Run(actions_.dictionary); }
  void OnHintBtnTap() override { Run(actions_.hint); }
  void OnBonusWordBtnTap() override { Run(actions_.bonusWords); }
  void OnShuffleBtnTap() override { Run(actions_.shuffle); }

 private:
  static void Run(const std::function<void()>& action) {
    if (action) action();
  }
  Actions actions_;
};

}  // namespace letterfall
