#pragma once
// GuideAnim: the finger and the dotted line of a tracing guide. Given the
// tray keys of the word in swipe order (their positions on the canvas), the
// finger jumps to the first key, glides 1 s to each next one, rests 0.29 s
// and starts again; the line fills in five dots per stretch between keys,
// each dot fading in over 0.15 s, and starts again after 0.3 s. Both loop
// until StopGuideAnim() or the node goes. Owned by its guide.
#include <string>
#include <vector>

#include "content/LanguageType.h"
#include "engine/Circle.h"
#include "engine/Label.h"
#include "engine/Tween.h"

namespace letterfall {

class GuideAnim : public engine::Node {
 public:
  static constexpr int kPiecesPerStretch = 5;
  static constexpr double kFingerJump = 0.01;
  static constexpr double kFingerGlide = 1.0;
  static constexpr double kFingerRest = 0.29;
  static constexpr double kPieceFade = 0.15;
  static constexpr double kLineRest = 0.3;

  GuideAnim() : Node("GuideAnim") {}

  // The tray positions (1-based, swipe order) of the word's letters per
  // language, for the first and the second guide.
  static const std::string& LetterIndexText(LanguageType language, bool secondGuide);
  // The first two keys go round the tray the usual way (1→2, 2→3, 3→1).
  static bool InOrder(const std::vector<int>& letterIndex);
  // Tray slots (0-based) to trace for `word`: the language's table when the
  // keys at its positions spell the start of the word, otherwise the first
  // unused key showing each letter in turn. Empty when the keys cannot spell it.
  static std::vector<int> KeysToTrace(const std::string& table,
                                      const std::vector<std::string>& word,
                                      const std::vector<std::string>& keyLetters);

  // Starts both loops over these canvas points; `letterIndex` (1-based
  // positions) decides the line's rhythm.
  void DoGuideAnim(const std::vector<engine::Vector2>& points, const std::vector<int>& letterIndex);
  void StopGuideAnim();
  void SetShown(bool shown);
  bool IsShown() const { return visible; }

  engine::Node* fingerRect = nullptr;
  std::vector<engine::Circle*> lineImage;

 protected:
  void OnDisable() override { StopGuideAnim(); }

 private:
  engine::Sequence finger_;
  engine::Sequence line_;
};

}  // namespace letterfall
