#pragma once
// Measuring text for layout without knowing how it is drawn. The renderer
// installs the real metrics when it loads the fonts; until then (unit tests
// without fonts) an estimate of 0.55 em per character and 1.2 em per line
// stands in, so layouts still get sensible sizes.
#include <string_view>

#include "engine/TextStyle.h"
#include "engine/Vector2.h"

namespace engine {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Size in canvas units of `text` set in `style`; with style.wrap, lines
  // break to fit `maxWidth`. Rich-text size tags count.
  virtual Vector2 Measure(const TextStyle& style, std::string_view text, float maxWidth) const = 0;

  // The installed metrics, or the estimate. Install(nullptr) restores the estimate.
  static const TextMetrics& Current();
  static void Install(const TextMetrics* metrics);
  static const TextMetrics& Estimate();
};

}  // namespace engine
