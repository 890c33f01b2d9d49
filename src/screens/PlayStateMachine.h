#pragma once
// The play screen's state: back leaves for home (for the calendar in the
// daily mode, which also ends the daily mode and records that the player
// came back from the daily challenge, so the normal level in play is kept),
// and the hint, shuffle, dictionary and bonus-word buttons act on the level
// in play through the actions it is built with. Its type is ClueGamePlay
// while the clue mode is on, else GamePlay. Owns neither collaborator.
#include "screens/UISceneStateMachine.h"

namespace letterfall {

// What the play screen's buttons do to the level in play: implemented by the
// play screen's objects (joined in the wiring), or by a fake in tests.
class PlayScreenActions {
 public:
  virtual void RevealHintLetter() = 0;
  virtual void Shuffle() = 0;
  virtual void OpenDictionary() = 0;
  virtual void OpenBonusWords() = 0;

 protected:
  ~PlayScreenActions() = default;
};

class PlayStateMachine : public UISceneStateMachine,
                         public IDic,
                         public IHint,
                         public IBonusWords,
                         public IShuffle {
 public:
  // `backFromDaily` is the home screen's flag the level holder reads before
  // it clears an unfinished normal level; both must outlive the machine.
  PlayStateMachine(SceneType type, std::unique_ptr<IViewControllerDelegate> controller,
                   PlayScreenActions& actions, bool& backFromDaily)
      : UISceneStateMachine(type, std::move(controller)),
        actions_(actions),
        backFromDaily_(backFromDaily) {}

  void OnBackBtnTap() override;
  void OnDictionaryBtnTap() override { actions_.OpenDictionary(); }
  void OnHintBtnTap() override { actions_.RevealHintLetter(); }
  void OnBonusWordBtnTap() override { actions_.OpenBonusWords(); }
  void OnShuffleBtnTap() override { actions_.Shuffle(); }

 private:
  PlayScreenActions& actions_;
  bool& backFromDaily_;
};

}  // namespace letterfall
