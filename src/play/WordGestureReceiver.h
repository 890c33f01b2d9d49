#pragma once
// WordGestureReceiver: one round key of the letter tray. It notices the
// finger pressing on or sliding into it and adds itself to the stroke's
// selection, or, when the finger slides back onto the key selected just
// before the last one, drops the last key. Lit (a disc in the series colour)
// while selected. Made and reused by the tray's key pool; its input follows
// the swipe tracker's on/off switch plus its own.
#include <string>

#include "engine/Circle.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "play/PlaySound.h"

namespace letterfall {

class WordGestureReceiver : public engine::Node {
 public:
  static constexpr float kKeySize = 164;
  static constexpr double kKeyAnimeDuration = 0.3;

  explicit WordGestureReceiver(std::string name = "LetterKey", PlaySound playSound = {});

  bool didAddToList = false;
  std::string character;  // the letter as stored in the level
  engine::Circle* wordBackground = nullptr;
  engine::Label* letterText = nullptr;
  bool textColorIsBlack = false;
  bool textColorIsDeepBlue = false;
  engine::Node* myOpacityGroup() { return this; }

  // Off when this key or the swipe tracker is off.
  bool disableGesture() const;
  void SetDisableGesture(bool disabled) { dg_ = disabled; }
  void DisableButtonFor(double delay);
  void EnableButton() { dg_ = false; }

  void OnPointerPressedKey();
  void OnPointerEnteredKey();
  void SelectWord();
  void TryUnSelectWord();
  // Lit and unlit looks.
  void Select();
  void Cancel();

  // The clue tray's key animations: to the centre and out, or back from it.
  void ShowKeyDisappearAnime();
  void ShowKeyAppearAnime(engine::Vector2 position);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void RestingLabelColor();

  PlaySound playSound_;
  bool dg_ = false;
  engine::Tween keyAnime_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
