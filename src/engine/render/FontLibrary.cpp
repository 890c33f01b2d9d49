#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/RichText.h"

namespace engine {

namespace {

// Each font file: its resource name, and where Debian's font package puts the
// same face (relative to the system font folder; empty: only the shipped copy).
// The Debian package leaves those copies out and depends on the font packages.
struct FontSource {
  const char* resource;
  const char* system;
};
const FontSource kFiles[] = {
    {"fonts/NotoSans-Regular", "truetype/noto/NotoSans-Regular.ttf"},
    {"fonts/NotoSans-Bold", "truetype/noto/NotoSans-Bold.ttf"},
    {"fonts/NotoSansJP-Regular", ""},
    {"fonts/NotoSansJP-Bold", ""},
    {"fonts/Comfortaa-Bold", "truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"fonts/FontAwesome", "truetype/font-awesome/fontawesome-webfont.ttf"}};
enum { kRegular, kBold, kJapaneseRegular, kJapaneseBold, kDisplay, kIcons };

// Decodes one UTF-8 sequence at `i` (advancing it); malformed bytes give U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The leading bits of the first byte give the sequence length; 0 marks a byte that cannot start
  // a sequence, such as a stray continuation byte.
  int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte. For C3 A9, length 2 masks C3 with 0x1F to 3, and the
  // loop makes 3 * 64 + 0x29 = 0xE9.
  char32_t cp = length == 1 ? c : c & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) {
      // Steps over one byte only, so a valid character right after a broken sequence is still
      // read.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += length;
  return cp;
}

bool IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Piece of a line before it is merged: one font, one size, no break inside.
struct Piece {
  std::string text;
  int font;
  int size;
  bool space;        // a run of spaces (dropped at line ends)
  bool breakBefore;  // a line may break before this piece
  bool newline;
  bool cjk;  // one CJK character: lines may break on either side
};

std::vector<unsigned char> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

FontLibrary::FontLibrary(const Resources& resources, const std::filesystem::path& systemFonts) {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      LogError(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
      return;
    }
    ttfStarted_ = true;
  }
  for (const FontSource& source : kFiles) {
    FontFile file{source.resource, {}, {}, nullptr};
    if (*source.system && !systemFonts.empty()) {
      std::filesystem::path path = systemFonts / source.system;
      file.bytes = ReadWholeFile(path);
      if (!file.bytes.empty()) file.origin = path.string();
    }
    // A file the folder does not hold (yet: a build that fetches some on
    // demand) is read when a character first needs it.
    if (file.bytes.empty()) {
      if (resources.Find(source.resource, {".otf", ".ttf"}))
        ReadFile(file, resources);
      else
        file.later = &resources;
    }
    loaded_ = loaded_ || !file.bytes.empty();
    files_.push_back(std::move(file));
  }
  chains_[FontFace::Regular] = {kRegular, kJapaneseRegular, kIcons};
  chains_[FontFace::Bold] = {kBold, kJapaneseBold, kIcons};
  chains_[FontFace::Display] = {kDisplay, kBold, kJapaneseBold, kIcons};
  chains_[FontFace::Icons] = {kIcons, kBold, kJapaneseBold};
}

void FontLibrary::ReadFile(FontFile& file, const Resources& resources) {
  file.later = nullptr;
  for (const char* extension : {".otf", ".ttf"}) {
    if (auto bytes = resources.ReadBytes(file.name, extension)) {
      file.bytes.assign(bytes->begin(), bytes->end());
      file.origin = file.name + extension;
      break;
    }
  }
  if (file.bytes.empty()) LogWarning("fonts: missing " + file.name);
}

FontLibrary::~FontLibrary() {
  // Fonts are closed before TTF_Quit and before files_ is destroyed, since they still refer to
  // both. The installed metrics are reset only if they are this object.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  open_.clear();
  if (&TextMetrics::Current() == this) TextMetrics::Install(nullptr);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(int file, int pixelSize) const {
  if (file < 0 || file >= static_cast<int>(files_.size())) return nullptr;
  if (files_[file].later) ReadFile(files_[file], *files_[file].later);
  if (files_[file].bytes.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto key = std::make_pair(file, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const auto& bytes = files_[file].bytes;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!font) {
    LogError("fonts: cannot open " + files_[file].name + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_[key] = font;
  return font;
}

bool FontLibrary::WorthReading(int file, char32_t cp) const {
  // A file not read yet (the Japanese fonts, where they are fetched on
  // demand) is read for the characters it is there for, not for a symbol
  // that a later font of the chain (the icons) has.
  return !files_[file].later || IsCjk(cp);
}

int FontLibrary::PickFont(FontFace face, char32_t cp, int pixelSize) const {
  const std::vector<int>& chain = chains_.at(face);
  for (int file : chain) {
    if (!WorthReading(file, cp)) continue;
    TTF_Font* font = Font(file, pixelSize);
    if (font && TTF_GlyphIsProvided32(font, cp)) return file;
  }
  for (int file : chain)
    if (Font(file, pixelSize)) return file;
  return -1;
}

std::string FontLibrary::Origin(int file) const {
  if (file < 0 || file >= static_cast<int>(files_.size())) return {};
  return files_[file].origin;
}

bool FontLibrary::Covers(FontFace face, char32_t codepoint) const {
  for (int file : chains_.at(face)) {
    if (!WorthReading(file, codepoint)) continue;
    TTF_Font* font = Font(file, 32);
    if (font && TTF_GlyphIsProvided32(font, codepoint)) return true;
  }
  return false;
}

TextLayout FontLibrary::LayoutOnce(const TextStyle& style, std::string_view text,
                                   float pixelsPerUnit, float boxWidth, float shrink) const {
  std::vector<TextSpan> spans = style.richText
                                    ? RichText::Parse(text, style.fontSize)
                                    : std::vector<TextSpan>{{std::string(text), style.fontSize}};
  // 1. Pieces: split at spaces, newlines, CJK characters and font changes.
  std::vector<Piece> pieces;
  for (const TextSpan& span : spans) {
    int size = std::max(1, static_cast<int>(std::lround(span.fontSize * shrink * pixelsPerUnit)));
    std::string_view s = span.text;
    for (size_t i = 0; i < s.size();) {
      size_t start = i;
      char32_t cp = NextCodepoint(s, i);
      std::string_view bytes = s.substr(start, i - start);
      if (cp == '\n') {
        pieces.push_back({"", -1, size, false, true, true, false});
        continue;
      }
      bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
      int font = space && !pieces.empty() && !pieces.back().newline && pieces.back().font >= 0
                     ? pieces.back().font
                     : PickFont(style.face, cp, size);
      if (font < 0) continue;
      bool cjk = IsCjk(cp);
      Piece* last = pieces.empty() ? nullptr : &pieces.back();
      bool join = last && !last->newline && last->font == font && last->size == size &&
                  last->space == space && !cjk && !last->cjk;
      if (join) {
        last->text += bytes;
      } else {
        bool breakBefore = space || cjk || (last && (last->space || last->cjk));
        pieces.push_back({std::string(bytes), font, size, space, breakBefore, false, cjk});
      }
    }
  }
  // 2. Lines: greedy, breaking before a piece that would overflow.
  struct LineRun {
    std::string text;
    int font, size;
  };
  std::vector<std::vector<LineRun>> lines(1);
  std::vector<float> widths(1, 0.0f);
  auto width = [&](const std::string& t, int font, int size) {
    int w = 0, h = 0;
    if (TTF_Font* f = Font(font, size)) TTF_SizeUTF8(f, t.c_str(), &w, &h);
    return static_cast<float>(w);
  };
  // Width of a word: the pieces up to the next break opportunity.
  for (size_t p = 0; p < pieces.size(); ++p) {
    const Piece& piece = pieces[p];
    if (piece.newline) {
      lines.emplace_back();
      widths.push_back(0);
      continue;
    }
    float w = width(piece.text, piece.font, piece.size);
    if (style.wrap && boxWidth > 0 && piece.breakBefore && !lines.back().empty() && !piece.space) {
      float word = w;
      for (size_t q = p + 1; q < pieces.size() && !pieces[q].breakBefore && !pieces[q].newline; ++q)
        word += width(pieces[q].text, pieces[q].font, pieces[q].size);
      // Pieces measured one by one come out a pixel or so apart from the
      // line measured whole (hinting, kerning at the joins): keep a margin.
      if (widths.back() + word > boxWidth - std::max(2.0f, boxWidth * 0.02f)) {
        // Drop the spaces the line ended with.
        while (!lines.back().empty() &&
               lines.back().back().text.find_first_not_of(" \t") == std::string::npos) {
          widths.back() -=
              width(lines.back().back().text, lines.back().back().font, lines.back().back().size);
          lines.back().pop_back();
        }
        lines.emplace_back();
        widths.push_back(0);
      }
    }
    if (piece.space && lines.back().empty() && lines.size() > 1) continue;
    std::vector<LineRun>& line = lines.back();
    if (!line.empty() && line.back().font == piece.font && line.back().size == piece.size)
      line.back().text += piece.text;
    else
      line.push_back({piece.text, piece.font, piece.size});
    widths.back() += w;
  }
  // 3. Place runs: each line's height is its tallest font's line skip.
  TextLayout layout;
  layout.shrink = shrink;
  float y = 0;
  int baseSize =
      std::max(1, static_cast<int>(std::lround(style.fontSize * shrink * pixelsPerUnit)));
  for (size_t index = 0; index < lines.size(); ++index) {
    auto& line = lines[index];
    int ascent = 0, skip = 0;
    for (const LineRun& run : line) {
      if (TTF_Font* f = Font(run.font, run.size)) {
        ascent = std::max(ascent, TTF_FontAscent(f));
        skip = std::max(skip, TTF_FontLineSkip(f));
      }
    }
    if (line.empty()) {
      if (TTF_Font* f = Font(chains_.at(style.face)[0], baseSize)) {
        ascent = TTF_FontAscent(f);
        skip = TTF_FontLineSkip(f);
      }
    }
    float x = 0;
    for (const LineRun& run : line) {
      TTF_Font* f = Font(run.font, run.size);
      int w = 0, h = 0;
      TTF_SizeUTF8(f, run.text.c_str(), &w, &h);
      layout.runs.push_back(
          {run.text, run.font, run.size, x, y + static_cast<float>(ascent - TTF_FontAscent(f)),
           static_cast<float>(w), static_cast<float>(TTF_FontHeight(f)), static_cast<int>(index)});
      x += static_cast<float>(w);
    }
    layout.width = std::max(layout.width, x);
    layout.lineWidths.push_back(x);
    y += static_cast<float>(skip) * style.lineSpacing;
  }
  layout.height = y;
  return layout;
}

TextLayout FontLibrary::Fit(const TextStyle& style, std::string_view text, float pixelsPerUnit,
                            float boxWidth, float boxHeight) const {
  TextLayout layout = LayoutOnce(style, text, pixelsPerUnit, boxWidth, 1.0f);
  // A label without a box of its own (sized to its text) is never fitted.
  if (boxWidth <= 1.0f || boxHeight <= 1.0f || style.fontSize <= 0) return layout;
  auto overflows = [&](const TextLayout& l) {
    return l.height > boxHeight + 0.5f || l.width > boxWidth + 0.5f;
  };
  if (!overflows(layout)) return layout;
  // Labels that asked for best fit go down to their smallest size; the rest
  // give a little, so a longer translation still stays inside its box.
  const float floor = style.bestFit ? std::min(1.0f, style.minFontSize / style.fontSize)
                                    : std::min(1.0f, kImplicitFitFloor);
  auto shrinkToFit = [&](const TextStyle& s) {
    TextLayout l = LayoutOnce(s, text, pixelsPerUnit, s.wrap ? boxWidth : 0.0f, 1.0f);
    float shrink = 1.0f;
    while (overflows(l) && shrink > floor) {
      shrink = std::max(floor, shrink * 0.92f);
      l = LayoutOnce(s, text, pixelsPerUnit, s.wrap ? boxWidth : 0.0f, shrink);
    }
    return l;
  };
  TextLayout best = shrinkToFit(style);
  // One line that would have to shrink much reads better broken in two,
  // where the box is tall enough for that.
  const bool breakable = text.find(' ') != std::string_view::npos;
  if (!style.wrap && breakable && (overflows(best) || best.shrink < kWrapBelowShrink)) {
    TextStyle wrapped = style;
    wrapped.wrap = true;
    TextLayout lines = shrinkToFit(wrapped);
    if (!overflows(lines) && (overflows(best) || lines.shrink > best.shrink + 0.04f)) best = lines;
  }
  return best;
}

TextLayout FontLibrary::Layout(const TextStyle& style, std::string_view text, float pixelsPerUnit,
                               float boxWidth, float boxHeight) const {
  TextLayout layout = Fit(style, text, pixelsPerUnit, boxWidth, boxHeight);
  // Alignment inside the box.
  int column = static_cast<int>(style.align) % 3;
  int row = static_cast<int>(style.align) / 3;
  float top = row == 0   ? 0
              : row == 1 ? (boxHeight - layout.height) * 0.5f
                         : boxHeight - layout.height;
  for (TextRun& run : layout.runs) {
    float lineWidth = layout.lineWidths[static_cast<size_t>(run.line)];
    float left = column == 0   ? 0
                 : column == 1 ? (boxWidth - lineWidth) * 0.5f
                               : boxWidth - lineWidth;
    run.x += left;
    run.y += top;
  }
  return layout;
}

Vector2 FontLibrary::Measure(const TextStyle& style, std::string_view text, float maxWidth) const {
  if (!loaded_) return TextMetrics::Estimate().Measure(style, text, maxWidth);
  // One pixel per unit makes the result canvas units, and a width of 0 turns wrapping off.
  // Best-fit shrinking is not applied.
  TextLayout layout = LayoutOnce(style, text, 1.0f, style.wrap ? maxWidth : 0.0f, 1.0f);
  return {layout.width, layout.height};
}

}  // namespace engine
