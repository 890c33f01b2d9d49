#pragma once
// Romaji typed on a plain keyboard turned into hiragana, for the Japanese
// tray when no input method runs: "tsu" gives つ, "kya" gives き and ゃ, a
// doubled consonant gives っ, "n" before a consonant (or "nn") gives ん.
// Latin letters wait here until they spell a kana; Flush() settles a
// trailing "n". One per keyboard, reset with the word being typed.
#include <string>
#include <vector>

namespace letterfall::app {

class RomajiKana {
 public:
  // Adds one ASCII letter; returns the kana it completes (often none yet).
  std::vector<std::string> Feed(char letter);
  // The kana a pending "n" stands for at the end of a word; clears the rest.
  std::vector<std::string> Flush();
  // Drops the last pending letter; false when nothing was pending.
  bool DropLast();
  void Reset() {
    pending_.clear();
    doubledN_ = false;
  }
  bool Pending() const { return !pending_.empty(); }

 private:
  std::string pending_;
  bool doubledN_ = false;  // the pending "n" is the second of "nn"
};

// True for a hiragana or katakana character (UTF-8).
bool IsKana(const std::string& letter);
// Katakana as the matching hiragana (an input method may give either).
std::string ToHiragana(const std::string& letter);

}  // namespace letterfall::app
