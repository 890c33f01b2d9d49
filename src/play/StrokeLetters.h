#pragma once
// StrokeLetters: the judge's side of a stroke's selection, implemented by the
// judge (PickedUpLetterHandler) or by a fake in tests. The selection hands it
// the picked keys' letters after every change and empties it when the stroke
// is interrupted; it announces when it emptied the letters itself (after a
// judgement), so the selection unselects its keys to match.
#include <string>
#include <vector>

#include "engine/Signal.h"

namespace letterfall {

class StrokeLetters {
 public:
  // Replaces the letters (first selected first) and announces the word.
  virtual void SetPickedLetters(std::vector<std::string> letters) = 0;
  // Empties the letters and announces nothing.
  virtual void ClearPickedLetters() = 0;
  // Raised when the judge emptied the letters on its own.
  virtual engine::Sink<void()> LettersCleaned() = 0;

 protected:
  ~StrokeLetters() = default;
};

// The bonus-word dictionary as the judge asks it: implemented over the
// content library's dictionary (PuzzleHooks) or by a fake in tests.
class BonusWords {
 public:
  virtual bool Match(const std::string& word) = 0;           // a bonus word of this level
  virtual bool isNewMatchWord(const std::string& word) = 0;  // not found yet in this level
  virtual void AddWord(const std::string& word) = 0;         // records it, raises onBonusWordReveal

 protected:
  ~BonusWords() = default;
};

}  // namespace letterfall
