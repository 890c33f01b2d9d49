#pragma once
// The shipped fonts opened through SDL2_ttf: one chain of files per face,
// tried glyph by glyph (so Latin, Cyrillic, kana, kanji and icons mix in one
// label), each file opened at the pixel sizes asked for and kept for the
// run. Lays text out into runs and is the installed TextMetrics. A face that
// Debian's font packages provide is read from the system font folder when it
// is there, else from the game's own copy among the resources (development
// builds, the browser).
// Owned by the host; must outlive every SdlDrawContext that uses it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "engine/TextMetrics.h"
#include "engine/render/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary : public TextMetrics {
 public:
  static constexpr const char* kSystemFonts = "/usr/share/fonts";
  explicit FontLibrary(const Resources& resources,
                       const std::filesystem::path& systemFonts = kSystemFonts);
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when no font file could be read (text is then skipped, not fatal).
  bool Loaded() const { return loaded_; }
  TTF_Font* Font(int file, int pixelSize) const;
  // Does some file of the face's chain have a glyph for this character?
  bool Covers(FontFace face, char32_t codepoint) const;
  // Where file `file` was read from: a path in the system font folder, or its
  // resource file name ("fonts/NotoSansJP-Regular.otf"); empty when missing.
  std::string Origin(int file) const;

  // Share of its size a label without best fit may shrink to, to stay in its box.
  static constexpr float kImplicitFitFloor = 0.8f;
  // Below this shrink a one-line text is tried broken at its spaces.
  static constexpr float kWrapBelowShrink = 0.85f;

  // Lays `text` into a box of the given size in pixels; `pixelsPerUnit`
  // turns the style's canvas-unit sizes into pixels. A text too large for
  // its box shrinks (down to style.minFontSize with best fit, a fifth
  // otherwise) or, where it has spaces and that keeps it larger, wraps.
  TextLayout Layout(const TextStyle& style, std::string_view text, float pixelsPerUnit,
                    float boxWidth, float boxHeight) const;

  Vector2 Measure(const TextStyle& style, std::string_view text, float maxWidth) const override;

 private:
  struct FontFile {
    std::string name;
    std::vector<unsigned char> bytes;
    std::string origin;
    const Resources* later;  // not read yet: from here on first use
  };
  static void ReadFile(FontFile& file, const Resources& resources);
  // The text at the size (and, where it helps, the lines) that fits the box.
  TextLayout Fit(const TextStyle& style, std::string_view text, float pixelsPerUnit, float boxWidth,
                 float boxHeight) const;
  TextLayout LayoutOnce(const TextStyle& style, std::string_view text, float pixelsPerUnit,
                        float boxWidth, float shrink) const;
  int PickFont(FontFace face, char32_t codepoint, int pixelSize) const;
  bool WorthReading(int file, char32_t codepoint) const;

  mutable std::vector<FontFile> files_;  // bytes stay put once read (fonts point into them)
  std::map<FontFace, std::vector<int>> chains_;
  mutable std::map<std::pair<int, int>, TTF_Font*> open_;
  bool loaded_ = false;
  bool ttfStarted_ = false;
};

}  // namespace engine
