#pragma once
// LetterTrayClue: the letter tray of the play screen. In normal play it is
// the plain LetterTray; in clue mode it offers only the letters of the word
// whose clue card is selected, and swaps them (old keys into the centre,
// new ones out of it) whenever the selection moves. The keys, the swipe and
// the judging are the tray's own. On the first clue level the word reads in
// order from the top slot; on every other level its letters are shuffled.
// Created by the play screen in place of the plain tray; owns its keys
// through the tray's pool.
#include <functional>
#include <vector>

#include "engine/Coroutine.h"
#include "play/LetterTray.h"

namespace letterfall {

class GameEventController;
class GameInfoHolder;
class MatchedWordHandler;
class PlayGameViewController;

class LetterTrayClue : public LetterTray {
 public:
  static constexpr double kSwapWait = 0.4;

  // The play objects the clue tray follows: the hub's selection and card
  // taps, the play screen's leaving, the level's words and clues. All
  // outlive the tray.
  struct Play {
    GameEventController& hub;
    PlayGameViewController& view;
    MatchedWordHandler& record;
    GameInfoHolder& holder;
  };

  LetterTrayClue(Sources sources, Play play);

  std::vector<WordGestureReceiver*> letterKeyList;  // the shown word's keys, in letter order
  int selectWordIndex = -1;                         // board word shown; -1: none

  // Clue mode: copies the level's clues for the dictionary page; the keys
  // come with the first selection. Otherwise the plain tray's layout.
  void LayoutLetterAtTray() override;
  void InitWordClueList();
  void OnSelectIndexChange(int index);
  void CreatKey();
  void CreatKeyLayout();
  void Revert();
  static bool IsClueMode();
  bool Swapping() const { return swapping_; }

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  engine::Co CreatKeyLayoutWithAnim();
  void ReturnKeys();

  Play play_;
  engine::ScopedConnections clueConnections_;
  engine::CoroutineId swap_;
  bool swapping_ = false;
};

}  // namespace letterfall
