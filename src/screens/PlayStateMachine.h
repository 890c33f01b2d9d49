#pragma once
// The play screen's state: back leaves for home (for the calendar in the
// daily mode, which also ends the daily mode and records that the player
// came back from the daily challenge, so the normal level in play is kept),
// and the hint, shuffle, dictionary and bonus-word buttons act on the level
// in play through the actions it is built with. Its type is ClueGamePlay
// while the clue mode is on, else GamePlay. Built with the scene manager that
// registers it; owns none of its collaborators.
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

// The daily mode as the play screen's back button sees it: implemented over
// the progress store by the composition root, or by a fake in tests.
class DailyPlayMode {
 public:
  virtual bool InDailyMode() const = 0;
  // Back to the normal mode.
  virtual void EndDailyMode() = 0;

 protected:
  ~DailyPlayMode() = default;
};

// The daily mode is the progress store's game mode.
class GameData;
class StoreDailyPlayMode final : public DailyPlayMode {
 public:
  explicit StoreDailyPlayMode(GameData& data) : data_(data) {}
  bool InDailyMode() const override;
  void EndDailyMode() override;

 private:
  GameData& data_;
};

class ApplicationSceneManager;

class PlayStateMachine : public UISceneStateMachine,
                         public IDic,
                         public IHint,
                         public IBonusWords,
                         public IShuffle {
 public:
  // `backFromDaily` is the home screen's flag the level holder reads before
  // it clears an unfinished normal level; both must outlive the machine.
  PlayStateMachine(SceneType type, std::unique_ptr<IViewControllerDelegate> controller,
                   ApplicationSceneManager& scenes, PlayScreenActions& actions,
                   DailyPlayMode& daily, bool& backFromDaily)
      : UISceneStateMachine(type, std::move(controller)),
        scenes_(scenes),
        actions_(actions),
        daily_(daily),
        backFromDaily_(backFromDaily) {}

  void OnBackBtnTap() override;
  void OnDictionaryBtnTap() override { actions_.OpenDictionary(); }
  void OnHintBtnTap() override { actions_.RevealHintLetter(); }
  void OnBonusWordBtnTap() override { actions_.OpenBonusWords(); }
  void OnShuffleBtnTap() override { actions_.Shuffle(); }

 private:
  ApplicationSceneManager& scenes_;
  PlayScreenActions& actions_;
  DailyPlayMode& daily_;
  bool& backFromDaily_;
};

}  // namespace letterfall
