/*
 * Splits the level's letter string into characters and stands one pooled key for each on a circle.
 * Two parallel vectors carry the state: index i is a slot, with its position in
 * letterAnchorPositions and its current key in letterObjectRects. A shuffle permutes only the key
 * vector and then tweens keys to the positions of their new indices. Shuffling and guide lifting
 * act on the keys of the last layout, which the view's will-appear signal triggers before tint and
 * entrance. Key tweens are kept in tweenList, so the next layout or shuffle can stop them first.
 */
#include "play/LetterTray.h"

#include "content/Utf8Text.h"
#include "engine/DrawLayers.h"
#include "engine/GUIBezierPathTool.h"
#include "engine/Random.h"
#include "engine/RoundPositionCalculator.h"
#include "engine/World.h"
#include "play/GameInfoHolder.h"
#include "play/PlayGameViewController.h"
#include "play/PlayLook.h"
#include "play/WordGestureReceiver.h"

namespace letterfall {

LetterTray::LetterTray(Sources sources)
    : SingleInstance("LetterTray"), sources_(std::move(sources)) {
  SetSize({kDefaultSize, kDefaultSize});
  auto* shadow =
      CreateChild<engine::Circle>("TrayShadow", engine::Paint::Solid(engine::Color(0, 0, 0, 0.3f)));
  shadow->StretchToParent();
  shadow->anchoredPosition = {0, -16};
  shadow->softness = 40;
  trayImage = CreateChild<engine::Circle>("TrayImage");
  trayImage->StretchToParent();
  rim_ = trayImage->CreateChild<engine::Circle>("Gloss");
  rim_->StretchToParent();
  rim_->sizeDelta = {-60, -60};
  rim_->anchoredPosition = {0, 24};

  // The stroke line is added between the tray picture and the keys by the
  // play screen, so it runs under the keys.
  letterTransform = CreateChild<engine::Node>("LetterTransform");
  letterTransform->SetSize({0, 0});

  objectPool = CreateChild<engine::ObjectPoolSimple>("KeyPool");
  // The pool's factory gets its own copy of the sound, so the lambda doesn't capture this.
  PlaySound sound = sources_.playSound;
  objectPool->SetTemplate(
      "LetterKey", [sound] { return std::make_unique<WordGestureReceiver>("LetterKey", sound); });
  objectPool->initialCapacity = 8;
  // Gives the tray and its rim their paint at once, without waiting for the view to appear.
  UpdateTrayColor();
}

void LetterTray::OnStart() {
  // Without a view nothing is connected, and the tray is laid out only when LayoutLetterAtTray is
  // called directly.
  if (PlayGameViewController* view = PlayGameViewController::Instance) {
    standing_ += view->onViewWillAppear.Connect([this] {
      LayoutLetterAtTray();
      UpdateTrayColor();
      PlayAppear();
    });
    standing_ += view->onViewWillDisAppear.Connect([this] { PlayDisappear(); });
    standing_ += view->handleShuffleEvent.Connect([this] { RearrangeLetter(); });
  }
}

std::string LetterTray::Letters() const {
  // A set source wins even when it returns an empty string; the holder's level is then not
  // consulted.
  if (sources_.trayLetters) return sources_.trayLetters();
  GameInfoHolder* holder = GameInfoHolder::Instance;
  if (holder && holder->currentLevel()) return holder->currentLevel()->words;
  return {};
}

WordGestureReceiver* LetterTray::getCellObject() {
  return objectPool->TakeAs<WordGestureReceiver>();
}

// A pooled key may still carry the scale, opacity, letter and selection flag of its last use, so
// these are all set again here. The caller places the key in its slot afterwards. The raw letter
// stays in character, while the shown text is upper-cased.
WordGestureReceiver* LetterTray::TakeKey(const std::string& letter, const PlayLook& look) {
  WordGestureReceiver* key = getCellObject();
  key->SetParent(letterTransform);
  key->localScale = {1, 1};
  key->SetLocalPosition({0, 0});
  key->wordBackground->visible = false;
  key->character = letter;
  key->letterText->text = ToUpperUtf8(letter);
  key->textColorIsBlack = look.sceneColor == 1;
  key->textColorIsDeepBlue = look.deepBlueText;
  key->didAddToList = false;
  key->Cancel();
  key->opacity = 1;
  return key;
}

// Takes child 0 until none is left, which relies on Return moving the key out of letterTransform;
// otherwise the loop would not end. The vectors are cleared as well, since their pointers now
// refer to keys the pool may hand out again.
void LetterTray::ReturnAllCell() {
  while (letterTransform->ChildCount() > 0) objectPool->Return(letterTransform->ChildAt(0));
  letterAnchorPositions.clear();
  letterObjectRects.clear();
}

void LetterTray::LayoutLetterAtTray() {
  // Tweens must stop before the keys go back to the pool, or an unfinished shuffle would go on
  // moving a key that already stands in a new slot.
  for (engine::Tween& tween : tweenList) tween.Kill();
  tweenList.clear();
  ReturnAllCell();
  // Counts characters, not bytes, so a letter of several UTF-8 bytes still gets a single key.
  const std::vector<std::string> letters = SplitCharacters(Letters());
  const int n = static_cast<int>(letters.size());
  const std::vector<engine::Vector2> units =
      engine::RoundPositionCalculator::positionForItemCount(n);
  // At the default height of 620 this is (620 - 176) * 0.5 = 222, by which the positions from the
  // calculator are scaled.
  const float radius = Radius();
  const PlayLook look = PlayLook::Current();
  letterAnchorPositions.resize(static_cast<size_t>(n));
  letterObjectRects.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    WordGestureReceiver* key = TakeKey(letters[static_cast<size_t>(i)], look);
    key->SetLocalPosition(units[static_cast<size_t>(i)] * radius);
    // The position is read back from the key, so the shuffle later compares values that come from
    // the same call.
    letterAnchorPositions[static_cast<size_t>(i)] = key->LocalPosition();
    letterObjectRects[static_cast<size_t>(i)] = key;
  }
}

void LetterTray::UpdateTrayColor() {
  // Only sceneColor 1 selects the light tray; any other value gets the dark one.
  trayImageIndex = PlayLook::Current().sceneColor == 1 ? 1 : 0;
  if (trayImageIndex == 1) {
    // Light backgrounds: a frosted white tray with dark letters.
    trayImage->paint =
        engine::Paint::Gradient(engine::GradientKind::Radial, engine::Color(1, 1, 1, 0.92f),
                                engine::Color(0.86f, 0.89f, 0.95f, 0.92f));
    rim_->paint = engine::Paint::Gradient(engine::GradientKind::Vertical, engine::Color(1, 1, 1, 0),
                                          engine::Color(1, 1, 1, 0.5f));
  } else {
    // Dark or busy backgrounds: a deep glass tray with white letters.
    trayImage->paint = engine::Paint::Gradient(engine::GradientKind::Radial,
                                               engine::Color(0.16f, 0.19f, 0.32f, 0.93f),
                                               engine::Color(0.07f, 0.09f, 0.18f, 0.95f));
    rim_->paint = engine::Paint::Gradient(engine::GradientKind::Vertical, engine::Color(1, 1, 1, 0),
                                          engine::Color(1, 1, 1, 0.12f));
  }
}

// Compares key pointers, not letters: swapping two keys that both show E counts as a different
// order.
bool LetterTray::arrayEquals(const std::vector<WordGestureReceiver*>& a,
                             const std::vector<WordGestureReceiver*>& b) {
  return a == b;
}

// Shuffles the key order first, then sends every key that isn't at its new slot there along a path
// of short moves. Keys start from where they stand, so a shuffle may interrupt another one
// halfway.
void LetterTray::RearrangeLetter() {
  for (engine::Tween& tween : tweenList) tween.Kill();  // stops where it stands
  tweenList.clear();
  const size_t n = letterObjectRects.size();
  // Two keys or fewer than two: no other order exists to shuffle into.
  if (n < 2) return;
  engine::Random& random = engine::Random::Current();
  const std::vector<WordGestureReceiver*> before = letterObjectRects;
  // Each pass walks k from n down to 2 and swaps entry k - 1 with a random entry j below k. This
  // needs Range to leave out its upper bound, since j = n would index past the end. The pass
  // repeats while the order is unchanged: with two keys, only j = 0 swaps them, so j = 1 leads to
  // another pass.
  do {
    for (size_t k = n; k >= 2; --k) {
      size_t j = static_cast<size_t>(random.Range(0, static_cast<int>(k)));
      std::swap(letterObjectRects[k - 1], letterObjectRects[j]);
    }
  } while (arrayEquals(before, letterObjectRects));

  engine::World* world = GetWorld();
  for (size_t i = 0; i < n; ++i) {
    WordGestureReceiver* key = letterObjectRects[i];
    const engine::Vector2 p = key->LocalPosition();
    const engine::Vector2 q = letterAnchorPositions[i];
    // A key already at its slot, within about 0.00001 units, needs no tween. A key stopped in
    // mid-flight fails this test and is moved even if its slot is the same as before.
    if ((p - q).SqrMagnitude() < 1e-10f) continue;
    const int a = random.Range(0, 100);
    float f, g;
    if (a >= 51) {
      f = std::min(p.x, q.x);
      g = std::max(p.y, q.y);
    } else {
      f = std::max(p.x, q.x);
      g = std::min(p.y, q.y);
    }
    // The control point lies halfway between the midpoint of p and q and the corner (f, g). For p
    // = (0, 0) and q = (200, 200), the midpoint is (100, 100); the first branch has the corner (0,
    // 200) and gives c = (50, 150), the second has (200, 0) and gives (150, 50). If the point with
    // the smaller x has the larger y, the corner is an endpoint and c stays on the straight line.
    const engine::Vector2 c{((p.x + q.x) * 0.5f + f) * 0.5f, ((p.y + q.y) * 0.5f + g) * 0.5f};
    const std::vector<engine::Vector2> path =
        engine::GUIBezierPathTool::bezierPathForPoints({p, c, q}, kShuffleSegments);
    // Tweens come from the world, so without one the key is put straight into its slot.
    if (!world) {
      key->SetLocalPosition(q);
      continue;
    }
    auto& tweens = world->Tweens();
    engine::Sequence sequence = tweens.NewSequence();
    // Divides the total time by the number of points, so every key arrives after 0.3 seconds; 10
    // points would take 0.03 each.
    const double step = kShuffleDuration / static_cast<double>(path.size());
    for (const engine::Vector2& point : path) sequence.Append(tweens.LocalMove(key, point, step));
    tweenList.push_back(sequence);
  }
}

void LetterTray::onGuideViewPresent(const std::string& type) {
  // The lift starts when step 1 is presented and ends when step 2 is dismissed; dismissing step 1
  // leaves the keys lifted.
  if (type != "FirstEnterGame1") return;
  keysLifted = true;
  for (WordGestureReceiver* key : letterObjectRects) {
    key->overrideSorting = true;
    key->sortingOrder = engine::layers::kGuideLiftedTop;
  }
}

void LetterTray::onGuideViewDismiss(const std::string& type) {
  if (type != "FirstEnterGame2") return;
  keysLifted = false;
  for (WordGestureReceiver* key : letterObjectRects) {
    key->overrideSorting = false;
    key->sortingOrder = engine::layers::kBase;
  }
}

void LetterTray::PlayAppear() {
  show_.Kill();
  engine::World* world = GetWorld();
  // Returns before scale and opacity are touched; otherwise a tray without a world would stay
  // shrunken and invisible.
  if (!world) return;
  localScale = {0.82f, 0.82f};
  opacity = 0;
  auto& tweens = world->Tweens();
  show_ = tweens.Scale(this, 1.0f, 0.35).SetEase(engine::Ease::OutBack);
  tweens.Fade(this, 1.0f, 0.25);
}

// Sets no start values, so it continues from the current scale and opacity, even halfway through
// the entrance. The old scale tween is killed first so that two don't pull on the same scale.
void LetterTray::PlayDisappear() {
  show_.Kill();
  engine::World* world = GetWorld();
  if (!world) return;
  auto& tweens = world->Tweens();
  show_ = tweens.Scale(this, 0.85f, 0.3).SetEase(engine::Ease::InQuad);
  tweens.Fade(this, 0.0f, 0.3);
}

}  // namespace letterfall
