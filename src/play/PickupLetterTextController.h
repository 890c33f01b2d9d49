#pragma once
// PickupLetterTextController: the strip above the tray that shows the
// letters picked so far, in the series colour, and the feedback after a
// release: a found word fades away, a word found before pulses, a miss
// shakes in red. The strip is visible only while it has letters. Lives with
// the play screen, built with its controller (which outlives it); follows the
// judge it is given (Follow). Registered as Instance. Owns its strip nodes.
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "play/PlayOverlaySignals.h"

namespace letterfall {

class PickedUpLetterHandler;
class PlayGameViewController;

class PickupLetterTextController : public engine::SingleInstance<PickupLetterTextController> {
 public:
  static constexpr double kCorrectFade = 0.09;
  static constexpr double kCorrectClear = 0.1;
  static constexpr double kFeedbackClear = 0.5;
  static constexpr float kStripHeight = 118;

  explicit PickupLetterTextController(PlayGameViewController& view,
                                      PlayOverlaySignals overlay = {});

  // Shows the judge's picked word and its verdicts (from when the strip
  // starts); the judge must outlive the strip.
  void Follow(PickedUpLetterHandler& judge);

  const std::string& pickupWord() const { return pickupWord_; }
  void SetPickupWord(const std::string& word);

  engine::RoundedRect* PickupLetterTray = nullptr;  // the strip; its opacity is the group's
  engine::Label* pickupLetterText = nullptr;
  bool isPlayGuideShow = false;
  std::function<bool()> isClueMode;

  void UpdatePickupWord(const std::string& word) { SetPickupWord(word); }
  void ResetPickupWord() { SetPickupWord(""); }
  void PickupCorrectWord(const std::string& word);
  void PickupExistedWord(const std::string& word);
  void PickupWrongWord();
  void StopAnimation();
  // The feedback running now: "", "correct" or "wrong" (for tests and dumps).
  const std::string& RunningFeedback() const { return feedback_; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenToJudge();
  void StartCorrectAnimation();
  void StartWrongAnimation();
  void FitStrip();
  void ApplyColors();

  PlayGameViewController& view_;
  PlayOverlaySignals overlay_;
  std::string pickupWord_;
  std::string feedback_;
  engine::Tween fade_;
  engine::Tween animation_;
  engine::ScopedConnections standing_;
  PickedUpLetterHandler* judge_ = nullptr;  // none: no verdicts shown (tests)
  engine::ScopedConnections verdicts_;
  engine::ScopedConnections whileEnabled_;
};

}  // namespace letterfall
