/*
 * Drives the input dispatcher's pointer from typed letters. A letter is normalised, on a kana tray
 * through the romaji buffer, and Type moves the pointer to the first unused tray key that shows
 * it. The keys of the stroke, its last point and whether the pointer is down are kept between
 * calls. Enter and a cancel both end in Lift, but a cancel empties the selection before the
 * pointer goes up.
 */
#include "app/hosts/KeyboardSwipe.h"

#include <algorithm>

#include "content/Utf8Text.h"
#include "play/GameEventController.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PickedUpLetterSelection.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall::app {

namespace {

// Encodes one code point by its size class: U+00E9 falls under 0x800 and gives C3 A9.
std::string Utf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

engine::Vector2 CenterOf(const engine::Node& node) {
  return node.TransformPoint(node.GetRect().Center());
}

}  // namespace

KeyboardSwipe::KeyboardSwipe(engine::InputDispatcher& input, const GameProbe& probe)
    : input_(input), probe_(probe) {
  letter_ = input.onLetterKey.Connect([this](char32_t c) { Letter(c); });
  key_ = input.onKey.Connect([this](engine::KeyPress& press) { Key(press); });
  press_ = input.onPressFed.Connect([this] {
    // feeding_ marks the stroke's own PointerDown, so that press does not cancel the word it
    // starts.
    if (!feeding_) Cancel();
  });
}

void KeyboardSwipe::Letter(char32_t letter) {
  std::vector<TrayKeyInfo> keys = probe_.TrayKeys();
  bool kanaTray = std::any_of(keys.begin(), keys.end(),
                              [](const TrayKeyInfo& key) { return IsKana(key.letter); });
  // ASCII on a kana tray may complete no kana yet, or several at once; other input, such as kana
  // from an input method, is matched directly below.
  if (kanaTray && letter < 0x80) {
    for (const std::string& kana : romaji_.Feed(static_cast<char>(letter))) Type(kana);
    return;
  }
  Type(ToHiragana(ToUpperUtf8(Utf8(letter))));
}

void KeyboardSwipe::Type(const std::string& letter) {
  for (const TrayKeyInfo& key : probe_.TrayKeys()) {
    // The tray letter gets the same folding as the typed one, so neither case nor katakana against
    // hiragana matters.
    if (!key.node || ToHiragana(ToUpperUtf8(key.letter)) != letter) continue;
    // With two A keys on the tray, a second typed A takes the second key; a third finds none free
    // and is ignored.
    if (std::find(used_.begin(), used_.end(), key.node) != used_.end()) continue;
    last_ = CenterOf(*key.node);
    if (active_) {
      input_.PointerMove(last_);
    } else {
      // These connections last for one stroke: Lift drops them again.
      WatchInterruptions();
      feeding_ = true;
      input_.PointerDown(last_);
      feeding_ = false;
      active_ = true;
    }
    used_.push_back(key.node);
    return;
  }
}

void KeyboardSwipe::WatchInterruptions() {
  // The screens are built after the keyboard; they live for the whole run.
  if (ApplicationSceneManager* scenes = ApplicationSceneManager::Instance)
    sceneChange_ =
        scenes->onPresentingSceneChange.Connect([this](SceneType, SceneType) { Cancel(); });
  if (UIViewController* views = UIViewController::Instance)
    popup_ = views->onPopupViewOnScreen.Connect([this] { Cancel(); });
}

void KeyboardSwipe::Key(engine::KeyPress& press) {
  // Without a word in progress the key passes on, so Enter can still reach the default button.
  if (press.handled || !Active()) return;
  switch (press.key) {
    case engine::Key::Enter:
      Finish();
      break;
    case engine::Key::Back:
      Cancel();
      break;
    case engine::Key::Backspace:
      Backspace();
      break;
    default:
      return;  // shuffle and hint keep the word
  }
  press.handled = true;
}

void KeyboardSwipe::Backspace() {
  // Pending romaji goes first: with "k" waiting, Backspace removes the k and the pointer stays
  // where it is.
  if (romaji_.DropLast()) return;
  if (used_.size() <= 1) {
    Cancel();
    return;
  }
  // Back onto the key before the last one: the stroke steps back, as a finger's.
  used_.pop_back();
  last_ = CenterOf(*used_.back());
  input_.PointerMove(last_);
}

void KeyboardSwipe::Finish() {
  // A trailing "n" must be typed before the lift; afterwards it would start a new stroke.
  for (const std::string& kana : romaji_.Flush()) Type(kana);
  Lift();
}

void KeyboardSwipe::Cancel() {
  // Romaji can be pending before any key is pressed, so it is cleared even without an active
  // stroke.
  romaji_.Reset();
  if (!active_) return;
  // Forget the letters first, so the lift that follows judges nothing.
  if (PickedUpLetterSelection* selection = PickedUpLetterSelection::Instance) {
    selection->cleanWords();
    if (PickedUpLetterHandler* judge = PickedUpLetterHandler::Instance) judge->pickupWordChange();
  }
  if (GameEventController* hub = GameEventController::Instance) hub->CleanAllAnchorPoints();
  Lift();
}

void KeyboardSwipe::Lift() {
  if (!active_) return;
  input_.PointerUp(last_);
  active_ = false;
  used_.clear();
  sceneChange_.Disconnect();
  popup_.Disconnect();
}

}  // namespace letterfall::app
