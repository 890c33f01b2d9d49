/*
 * Handles one letter key of the tray: pointer events pick it into the stroke or step the stroke
 * back, and its highlight and flight animations are run here. A press marks the shared
 * GestureController as pressed, after which entering a key selects it through the
 * GameEventController. didAddToList decides whether an entry selects the key or tries to undo the
 * one after it. Select and Cancel only change the look; picking a key does not call them directly.
 */
#include "play/WordGestureReceiver.h"

#include <algorithm>

#include "engine/Palette.h"
#include "engine/World.h"
#include "play/GUILinePath.h"
#include "play/GameEventController.h"
#include "play/GestureController.h"
#include "play/PickedUpLetterSelection.h"
#include "play/PlayLook.h"

namespace letterfall {

WordGestureReceiver::WordGestureReceiver(std::string name, PlaySound playSound)
    : Node(std::move(name)), playSound_(std::move(playSound)) {
  SetSize({kKeySize, kKeySize});
  touchable = true;
  hitShape = engine::HitShape::Circle;

  wordBackground = CreateChild<engine::Circle>("WordBackground");
  wordBackground->StretchToParent();
  wordBackground->visible = false;
  auto* shine = wordBackground->CreateChild<engine::Circle>(
      "Shine", engine::Paint::Gradient(engine::GradientKind::Radial, engine::Color(1, 1, 1, 0.35f),
                                       engine::Color(1, 1, 1, 0)));
  shine->StretchToParent();
  shine->sizeDelta = {-24, -24};
  shine->anchoredPosition = {0, 18};

  engine::TextStyle style;
  style.face = engine::FontFace::Display;
  style.fontSize = 112;
  style.color = engine::Color::White();
  letterText = CreateChild<engine::Label>("Letter", "", style);
  letterText->StretchToParent();
  letterText->anchoredPosition = {0, 4};
}

void WordGestureReceiver::OnCreate() {
  connections_ +=
      onPointerDown.Connect([this](const engine::PointerEvent&) { OnPointerPressedKey(); });
  connections_ +=
      onPointerEnter.Connect([this](const engine::PointerEvent&) { OnPointerEnteredKey(); });
}

// Stops the key in mid-flight and restores its resting look, so it does not come back still
// highlighted.
void WordGestureReceiver::OnDisable() {
  keyAnime_.Kill();
  Cancel();
}

// Either the key's own flag or the controller's is enough to block input; with no controller only
// the key's own counts.
bool WordGestureReceiver::disableGesture() const {
  GestureController* controller = GestureController::Instance;
  return dg_ || (controller && controller->disableGesture());
}

// The flag goes up at once, but the timed EnableButton call is scheduled only for a key that is
// active in the hierarchy.
void WordGestureReceiver::DisableButtonFor(double delay) {
  dg_ = true;
  if (ActiveInHierarchy()) Invoke("EnableButton", delay, [this] { EnableButton(); });
}

void WordGestureReceiver::OnPointerPressedKey() {
  if (disableGesture() || GestureController::PointerOverInterface()) return;
  GestureController* controller = GestureController::Instance;
  // Has to come before the call below, which ignores a key while the controller is not pressed.
  // This is how the first key of a stroke gets selected without a separate enter event.
  if (controller && !controller->Pressed()) controller->SetPressed(true);
  OnPointerEnteredKey();
}

void WordGestureReceiver::OnPointerEnteredKey() {
  GestureController* controller = GestureController::Instance;
  if (disableGesture() || !controller || !controller->Pressed()) return;
  if (didAddToList) {
    TryUnSelectWord();
    return;
  }
  // Marked before selecting, so that another entry during the stroke goes to TryUnSelectWord
  // instead of adding the key twice.
  didAddToList = true;
  SelectWord();
}

void WordGestureReceiver::SelectWord() {
  GameEventController* hub = GameEventController::Instance;
  if (!hub) return;
  hub->AddWord(this);
  hub->AddAnchorPoint(LocalPosition(), false);
  // Read after the hub has been told, so the count can include this key and the sound's number
  // follows the length of the word. Without a selection it falls back to 1.
  size_t count = PickedUpLetterSelection::Instance ? PickedUpLetterSelection::Instance->Count() : 1;
  Play(playSound_, "letter" + std::to_string(count));
}

void WordGestureReceiver::TryUnSelectWord() {
  GUILinePath* line = GUILinePath::Instance;
  GameEventController* hub = GameEventController::Instance;
  if (!line || !hub) return;
  const std::vector<engine::Vector2>& anchors = line->anchorPointsList;
  if (anchors.size() < 3) return;
  const engine::Vector2 mine = LocalPosition();
  // Keys are recognised by exact position, so this works only while the key stays where it was
  // when its anchor was added. The test below allows for one entry after the last key's anchor:
  // with A, B, C and that entry the size is 4, so B at index 1 passes (1 + 3 = 4), while A and C
  // do nothing.
  auto found = std::find(anchors.begin(), anchors.end(), mine);
  if (found == anchors.end()) return;
  // Only the key selected just before the last one steps the stroke back.
  if (static_cast<size_t>(found - anchors.begin()) + 3 != anchors.size()) return;
  hub->RemoveAnchorPoint(false);
  // Counted after the removal, so the sound can match the shortened word.
  size_t count = PickedUpLetterSelection::Instance ? PickedUpLetterSelection::Instance->Count() : 0;
  Play(playSound_, "unletter" + std::to_string(count));
}

// Reads the look on every call, so a change of series colour shows at the next selection. The
// gradient runs between the series colour moved 15 % towards black and 15 % towards white.
void WordGestureReceiver::Select() {
  const PlayLook look = PlayLook::Current();
  if (textColorIsDeepBlue) {
    letterText->style.color = look.specialYellowFontColor;
  } else {
    letterText->style.color = engine::Color::White();
  }
  wordBackground->visible = true;
  wordBackground->paint =
      engine::Paint::Gradient(engine::GradientKind::Vertical,
                              engine::Color::Lerp(look.seriesColor, engine::Color::Black(), 0.15f),
                              engine::Color::Lerp(look.seriesColor, engine::Color::White(), 0.15f));
  // The shrink to 0.7 happens only when a tween can bring the circle back to 1; without a world it
  // would stay small.
  if (engine::World* world = GetWorld()) {
    wordBackground->localScale = {0.7f, 0.7f};
    world->Tweens().Scale(wordBackground, 1.0f, 0.12).SetEase(engine::Ease::OutBack);
  }
}

void WordGestureReceiver::RestingLabelColor() {
  letterText->style.color = textColorIsBlack ? engine::palette::kKeyInk : engine::Color::White();
}

void WordGestureReceiver::Cancel() {
  RestingLabelColor();
  wordBackground->visible = false;
}

// Both key animations follow a quadratic curve between the key's place and
// the tray centre, stepped once per frame for kKeyAnimeDuration.
void WordGestureReceiver::ShowKeyDisappearAnime() {
  engine::World* world = GetWorld();
  if (!world) return;
  keyAnime_.Kill();
  const engine::Vector2 p = LocalPosition();
  // The curve's control point: halfway to the centre, plus p turned by a right angle, which bends
  // the path sideways. For p = (0, 200) it is (200, 100), and at t = 0.5 the key is at (100, 100)
  // rather than (0, 100).
  const engine::Vector2 c{p.y + 0.5f * p.x, 0.5f * p.y - p.x};
  auto& tweens = world->Tweens();
  tweens.Fade(this, 0.0f, kKeyAnimeDuration).SetEase(engine::Ease::Linear);
  tweens.Scale(this, 0.5f, kKeyAnimeDuration).SetEase(engine::Ease::Linear);
  // Only the movement is kept in keyAnime_, so killing that leaves the fade and the scaling alone.
  keyAnime_ = tweens
                  .Float(0, 1, kKeyAnimeDuration,
                         [this, p, c](float t) {
                           float u = 1 - t;
                           SetLocalPosition(p * (u * u) + c * (2 * u * t));
                         })
                  .SetEase(engine::Ease::Linear)
                  .SetLink(this)
                  .OnComplete([this] {
                    // Lands the key exactly on the centre, whatever the last step's rounding gave.
                    SetLocalPosition({0, 0});
                  });
}

void WordGestureReceiver::ShowKeyAppearAnime(engine::Vector2 q) {
  engine::World* world = GetWorld();
  if (!world) return;
  keyAnime_.Kill();
  // The same control point as for the way out, so a key returning to the place it left retraces
  // its path backwards. The centre's term is zero and is left out of the formula below.
  const engine::Vector2 c{0.5f * q.x + q.y, 0.5f * q.y - q.x};
  auto& tweens = world->Tweens();
  // Fade and scale are given only their targets, which undo the 0 and 0.5 that
  // ShowKeyDisappearAnime ends on. A key that was never hidden just moves.
  tweens.Fade(this, 1.0f, kKeyAnimeDuration).SetEase(engine::Ease::Linear);
  tweens.Scale(this, 1.0f, kKeyAnimeDuration).SetEase(engine::Ease::Linear);
  keyAnime_ = tweens
                  .Float(0, 1, kKeyAnimeDuration,
                         [this, q, c](float t) {
                           float u = 1 - t;
                           SetLocalPosition(c * (2 * u * t) + q * (t * t));
                         })
                  .SetEase(engine::Ease::Linear)
                  .SetLink(this)
                  .OnComplete([this, q] { SetLocalPosition(q); });
}

}  // namespace letterfall
