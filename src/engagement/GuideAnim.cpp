/*
 * Picks the tray keys that spell a word and animates a finger and a dotted line over them.
 * LetterIndexText supplies a language's positions, KeysToTrace checks such positions against the
 * letters really on the keys, and DoGuideAnim animates the canvas points it is given. Each
 * DoGuideAnim call first stops the running loops, then rebuilds the dots, reuses the finger and
 * starts two separate sequences. StopGuideAnim ends both sequences but leaves the nodes where they
 * are.
 */
#include "engagement/GuideAnim.h"

#include <array>

#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

namespace {

constexpr const char* kHandPointer = "\uf25a";  // the icon font's pointing hand

// LanguageType order: EN DE FR ES IT NL DA PT PL SE CS HU JP FI NO RU.
const std::array<std::string, 16> kFirst = {"123", "23",  "32",  "321", "12",  "123", "123", "312",
                                            "213", "231", "123", "321", "123", "312", "312", "213"};
const std::array<std::string, 16> kSecond = {"231", "123", "123", "12",  "123", "23",
                                             "21",  "12",  "123", "132", "321", "123",
                                             "213", "123", "321", "132"};

}  // namespace

// A language value outside the tables falls back to the first entry. The reference points into
// static tables, so it stays valid after the call.
const std::string& GuideAnim::LetterIndexText(LanguageType language, bool secondGuide) {
  size_t index = static_cast<size_t>(language);
  if (index >= kFirst.size()) index = 0;
  return secondGuide ? kSecond[index] : kFirst[index];
}

// Looks at the first two positions only: 2, 3, 1 is in order and 2, 1, 3 is not. Fewer than two
// count as in order.
bool GuideAnim::InOrder(const std::vector<int>& letterIndex) {
  if (letterIndex.size() < 2) return true;
  int a = letterIndex[0], b = letterIndex[1];
  return (a == 1 && b == 2) || (a == 2 && b == 3) || (a == 3 && b == 1);
}

// With table "231", word C A T and keys T C A, the positions give slots 1, 2, 0, which show C, A,
// T, so the table is used. A table shorter than the word traces only its first letters.
std::vector<int> GuideAnim::KeysToTrace(const std::string& table,
                                        const std::vector<std::string>& word,
                                        const std::vector<std::string>& keyLetters) {
  std::vector<int> keys;
  bool tableFits = !table.empty() && table.size() <= word.size();
  for (size_t i = 0; tableFits && i < table.size(); ++i) {
    int slot = table[i] - '1';
    // The range test comes first, so a character that names no key, such as '0' with slot -1,
    // rejects the table before any key is read.
    tableFits = slot >= 0 && slot < static_cast<int>(keyLetters.size()) &&
                keyLetters[static_cast<size_t>(slot)] == word[i];
    if (tableFits) keys.push_back(slot);
  }
  if (tableFits) return keys;
  keys.clear();
  // Marking used keys gives a doubled letter two different keys: A N N on keys N A N becomes slots
  // 1, 0, 2. A letter with no free key empties the whole result, so no partial word is traced.
  std::vector<bool> used(keyLetters.size(), false);
  for (const std::string& letter : word) {
    int found = -1;
    for (size_t k = 0; k < keyLetters.size() && found < 0; ++k)
      if (!used[k] && keyLetters[k] == letter) found = static_cast<int>(k);
    if (found < 0) return {};
    used[static_cast<size_t>(found)] = true;
    keys.push_back(found);
  }
  return keys;
}

void GuideAnim::DoGuideAnim(const std::vector<engine::Vector2>& points,
                            const std::vector<int>& letterIndex) {
  StopGuideAnim();
  engine::World* world = GetWorld();
  // The old loops are already stopped at this point, so an empty list ends the animation. A single
  // point gives a finger but no dots.
  if (!world || points.empty()) return;
  auto& tweens = world->Tweens();

  // Dots first, so the finger is drawn over them.
  for (engine::Circle* piece : lineImage) piece->Destroy();
  lineImage.clear();
  for (size_t s = 0; s + 1 < points.size(); ++s) {
    for (int p = 0; p < kPiecesPerStretch; ++p) {
      // Five dots sit at 1/6 to 5/6 of the stretch, so none lies on a key.
      float t = (p + 1.0f) / (kPiecesPerStretch + 1.0f);
      auto* piece =
          CreateChild<engine::Circle>("LinePiece", engine::Paint::Solid(engine::Color::White()));
      piece->SetSize({30, 30});
      piece->SetWorldPosition(points[s] + (points[s + 1] - points[s]) * t);
      piece->opacity = 0;
      lineImage.push_back(piece);
    }
  }
  if (!fingerRect) {
    fingerRect = CreateChild<engine::Node>("Finger");
    fingerRect->SetSize({150, 150});
    auto* shadow = fingerRect->CreateChild<engine::Label>("Shadow", kHandPointer);
    shadow->style.face = engine::FontFace::Icons;
    shadow->style.fontSize = 150;
    shadow->style.color = engine::Color(0, 0, 0, 0.35f);
    shadow->SetSize({170, 170});
    shadow->anchoredPosition = {34, -62};
    auto* hand = fingerRect->CreateChild<engine::Label>("Hand", kHandPointer);
    hand->style.face = engine::FontFace::Icons;
    hand->style.fontSize = 150;
    hand->style.color = engine::Color::White();
    hand->SetSize({170, 170});
    hand->anchoredPosition = {28, -56};  // the fingertip sits on the point
  }
  // From the second call on, the finger is older than the new dots and has to be moved in front of
  // them again.
  fingerRect->SetAsLastSibling();
  fingerRect->SetWorldPosition(points[0]);

  finger_ = tweens.NewSequence();
  finger_.Append(tweens.Move(fingerRect, points[0], kFingerJump));
  for (size_t i = 1; i < points.size(); ++i)
    finger_.Append(
        tweens.Move(fingerRect, points[i], kFingerGlide).SetEase(engine::Ease::InOutQuad));
  finger_.AppendInterval(kFingerRest).SetLoops(-1).SetLink(this);

  const bool inOrder = InOrder(letterIndex);
  // One stretch lasts 1.0 second in either rhythm: 5 * 0.15 + 0.25 in order, or 0.1 + 5 * 0.15 +
  // 0.15 otherwise. That equals one finger glide, and the rest of 0.3 equals the finger's 0.01 +
  // 0.29, so both loops have the same length. Changing one of these times alone makes them drift
  // apart.
  line_ = tweens.NewSequence();
  std::vector<engine::Circle*> pieces = lineImage;
  // Hides the dots at the start of each round, since the fades of the round before left them
  // opaque. The list is captured by value, so it does not depend on later changes to lineImage.
  line_.AppendCallback([pieces] {
    for (engine::Circle* piece : pieces) piece->opacity = 0;
  });
  for (size_t s = 0; s + 1 < points.size(); ++s) {
    if (!inOrder) line_.AppendInterval(0.1);
    for (int p = 0; p < kPiecesPerStretch; ++p)
      line_.Append(
          tweens.Fade(pieces[s * kPiecesPerStretch + static_cast<size_t>(p)], 1.0f, kPieceFade));
    line_.AppendInterval(inOrder ? 0.25 : 0.15);
  }
  line_.AppendInterval(kLineRest).SetLoops(-1).SetLink(this);
}

void GuideAnim::StopGuideAnim() {
  finger_.Kill();
  line_.Kill();
}

void GuideAnim::SetShown(bool shown) { visible = shown; }

}  // namespace letterfall
