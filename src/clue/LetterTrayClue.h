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

class LetterTrayClue : public LetterTray {
 public:
  static constexpr double kSwapWait = 0.4;

  LetterTrayClue(Sources sources, std::function<bool()> isClueMode);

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
  bool IsClueMode() const { return isClueMode_ && isClueMode_(); }
  bool Swapping() const { return swapping_; }

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  engine::Co CreatKeyLayoutWithAnim();
  void ReturnKeys();

  std::function<bool()> isClueMode_;
  engine::ScopedConnections clueConnections_;
  engine::CoroutineId swap_;
  bool swapping_ = false;
};

}  // namespace letterfall
