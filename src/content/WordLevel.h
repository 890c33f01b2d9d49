#pragma once
// One level: its tray letters, board size, number, placed words and special
// word, as read from the level file, plus the cached series it belongs to.
// Shared by reference; nothing is copied per play.
#include <memory>
#include <string>
#include <vector>

#include "content/WordPuzzleItem.h"

namespace letterfall {

class ChapterData;
struct WordSeries;

struct WordLevel {
  // Bounds of a level record, kept by the reader and by `content check`: a
  // board or a word far beyond anything we ship would stall the level's start
  // (the shipped levels reach 12 x 10 boards of a dozen words).
  static constexpr int kMaxBoardSide = 40;
  static constexpr size_t kMaxBoardWords = 60;
  static constexpr size_t kMaxTextBytes = 128;  // the tray letters, a board word

  std::string wordSeriesName;  // carried, never consulted
  std::string words;           // tray letters, in tray order
  int rowLength = 0;
  int columnLength = 0;
  int order = 0;  // 1-based level number
  std::vector<WordPuzzleItem> PuzzleItems;
  std::string specialWord;

  // The series whose level range holds `order`, cached on first success;
  // the first series of the first chapter (not cached) when none holds it;
  // null only when there are no series at all.
  std::shared_ptr<WordSeries> Series(const ChapterData& chapters) const;

 private:
  mutable std::shared_ptr<WordSeries> ws;
};

}  // namespace letterfall
