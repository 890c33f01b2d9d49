#pragma once
// Where the desktop window opens and how small it may get, worked out from
// the displays' usable areas (the screen less the desktop's panels), apart
// from SDL so it can be checked with plain rectangles. All rectangles are in
// desktop points, origin top-left; a window's rectangle is its inner (client)
// area, as SDL_GetWindowPosition and SDL_GetWindowSize report it. Stateless.
#include <optional>
#include <string>
#include <vector>

namespace letterfall::app {

struct ScreenBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ScreenBox&) const = default;
};

// What the window manager adds around the inner area (title bar, borders).
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

class WindowPlacement {
 public:
  // Below this the canvas scale falls under 0.31 (a 48-unit text under 15
  // pixels, the smallest captions under 9): texts stop being readable.
  static constexpr int kMinWidth = 360;
  static constexpr int kMinHeight = 600;
  // Share of the usable height a first start takes.
  static constexpr float kFirstHeightShare = 0.85f;

  // The smallest window allowed on a display with this usable area (the
  // readable minimum, or the whole area where that is smaller).
  static ScreenBox MinimumSize(const ScreenBox& usable);
  // First start: a 9:16 portrait window of about 85 % of the usable height,
  // narrowed to fit the usable width, centred in the usable area.
  static ScreenBox FirstStart(const ScreenBox& usable);
  // The remembered window on the displays as they are now: kept exactly where
  // its title bar can still be grabbed on some display; otherwise moved (and
  // shrunk where needed) into the usable area it overlaps most, or the nearest.
  static ScreenBox BringBack(const ScreenBox& saved, const std::vector<ScreenBox>& usables,
                             const WindowFrame& frame);

  // The store's "x,y,width,height"; nothing when malformed or of an absurd size.
  static std::optional<ScreenBox> Parse(const std::string& text);
  static std::string Format(const ScreenBox& box);
};

}  // namespace letterfall::app
