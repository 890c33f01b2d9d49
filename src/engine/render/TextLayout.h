#pragma once
// A text set into lines: runs of one font file and pixel size, placed in the
// box's pixel space (origin top-left, y down). Made by FontLibrary::Layout.
#include <string>
#include <vector>

namespace engine {

struct TextRun {
  std::string text;
  int font = 0;  // index into FontLibrary's files
  int pixelSize = 0;
  float x = 0, y = 0;  // top-left of the run's box
  float width = 0, height = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<TextRun> runs;
  float width = 0, height = 0;  // of the whole block, pixels
  float shrink = 1.0f;          // best-fit factor applied to every size
  std::vector<float> lineWidths;
};

}  // namespace engine
