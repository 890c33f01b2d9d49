#pragma once
// HintWordPieces: the stored form of the letters hints revealed in words not
// yet found: the words joined with "," (hint-letters key) and, per word, the
// 0-based positions of its shown letters joined with ",", the groups joined
// with "|" (hint-indexes key). Reads back what the store holds, whatever it
// holds: pieces that are not small numbers are skipped. Stateless.
#include <string>
#include <vector>

namespace letterfall {

struct HintWordPieces {
  struct Entry {
    std::string word;
    std::vector<int> positions;  // may be empty when the group is missing or bad
  };

  // Positions beyond this are never a board word's and are dropped on reading.
  static constexpr int kMaxPosition = 64;

  static std::string EncodeWords(const std::vector<Entry>& entries);
  static std::string EncodePositions(const std::vector<Entry>& entries);
  // Words and groups matched by position.
  static std::vector<Entry> Decode(const std::string& words, const std::string& positions);
};

}  // namespace letterfall
