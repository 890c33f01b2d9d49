/*
 * Shows the letters of the current stroke in a strip sized to its text, then plays the feedback
 * for the judge's verdict. Letters and verdicts arrive through the judge's signals, connected once
 * the strip has started and a judge is given. Both pass through StopAnimation, so a new stroke
 * cuts off whatever the last one left running. On an active strip the feedback ends in a delayed
 * ResetPickupWord, which empties and hides it. Popup and guide signals are heard only while the
 * strip is enabled.
 */
#include "play/PickupLetterTextController.h"

#include <algorithm>

#include "engine/DrawLayers.h"
#include "engine/Palette.h"
#include "engine/World.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PlayGameViewController.h"
#include "play/PlayLook.h"

namespace letterfall {

PickupLetterTextController::PickupLetterTextController(PlayGameViewController& view,
                                                       PlayOverlaySignals overlay)
    : SingleInstance("PickupLetterTextController"), view_(view), overlay_(overlay) {
  SetSize({900, kStripHeight});
  PickupLetterTray =
      CreateChild<engine::RoundedRect>("PickupLetterTray", engine::Paint{}, kStripHeight * 0.5f);
  PickupLetterTray->SetSize({200, kStripHeight});
  // The shadow is stretched to the tray, so it follows each resize by FitStrip without being sized
  // itself.
  auto* shadow = PickupLetterTray->CreateChild<engine::RoundedRect>(
      "Shadow", engine::Paint::Solid(engine::Color(0, 0, 0, 0.25f)), kStripHeight * 0.5f);
  shadow->StretchToParent();
  shadow->anchoredPosition = {0, -6};
  shadow->softness = 16;
  shadow->drawBeneathParent = true;
  engine::TextStyle style;
  style.face = engine::FontFace::Display;
  style.fontSize = 76;
  style.color = engine::Color::White();
  pickupLetterText = PickupLetterTray->CreateChild<engine::Label>("PickupLetterText", "", style);
  pickupLetterText->StretchToParent();
  PickupLetterTray->visible = false;
}

void PickupLetterTextController::Follow(PickedUpLetterHandler& judge) {
  judge_ = &judge;
  // Before the start the judge is just remembered and OnStart connects to it, so Follow may come
  // before or after the start.
  if (IsStarted()) ListenToJudge();
}

// Subscribed as the strip starts, after the judge's other listeners.
void PickupLetterTextController::ListenToJudge() {
  // Dropping the old connections first keeps a second Follow from handling each signal twice or
  // still hearing the former judge.
  verdicts_.Clear();
  PickedUpLetterHandler& judge = *judge_;
  verdicts_ +=
      judge.onPickupWordChange.Connect([this](const std::string& word) { UpdatePickupWord(word); });
  // Level words and dictionary words share their feedback: what counts is whether the word is new
  // or was found before.
  auto correct = [this](const std::string& word) { PickupCorrectWord(word); };
  auto existed = [this](const std::string& word) { PickupExistedWord(word); };
  verdicts_ += judge.onPickupNewLevelWord.Connect(correct);
  verdicts_ += judge.onPickupNewDictionaryWord.Connect(correct);
  verdicts_ += judge.onPickupExistedLevelWord.Connect(existed);
  verdicts_ += judge.onPickupExistedDictionaryWord.Connect(existed);
  verdicts_ += judge.onPickupWrongWord.Connect([this] { PickupWrongWord(); });
}

void PickupLetterTextController::OnStart() {
  if (judge_) ListenToJudge();
  standing_ += view_.onViewWillDisAppear.Connect([this] { SetPickupWord(""); });
}

void PickupLetterTextController::OnEnable() {
  ApplyColors();
  if (overlay_.popupViewOnScreen) {
    whileEnabled_ += overlay_.popupViewOnScreen->Connect([this] { ResetPickupWord(); });
  }
  if (overlay_.guideViewPresent) {
    whileEnabled_ += overlay_.guideViewPresent->Connect([this](const std::string& type) {
      // This guide lifts the strip to the guide's layer and keeps its letters; other guides clear
      // the word instead. isPlayGuideShow stays set until "FirstEnterGame2" is dismissed and
      // changes how PickupWrongWord reacts in the meantime.
      if (type == "FirstEnterGame1") {
        PickupLetterTray->overrideSorting = true;
        PickupLetterTray->sortingOrder = engine::layers::kGuideLifted;
        isPlayGuideShow = true;
      } else {
        SetPickupWord("");
      }
    });
  }
  if (overlay_.guideViewDismiss) {
    whileEnabled_ += overlay_.guideViewDismiss->Connect([this](const std::string& type) {
      if (type != "FirstEnterGame2") return;
      // isClueMode may be unset, and calling an empty std::function throws, so it is tested first.
      // Without it the strip goes back to the base layer.
      const bool clue = isClueMode && isClueMode();
      PickupLetterTray->overrideSorting = clue;
      PickupLetterTray->sortingOrder = clue ? engine::layers::kPickedWord : engine::layers::kBase;
      isPlayGuideShow = false;
    });
  }
}

// StopAnimation also cancels the pending clear, so the word is emptied here directly.
void PickupLetterTextController::OnDisable() {
  whileEnabled_.Clear();
  StopAnimation();
  pickupWord_.clear();
  pickupLetterText->text.clear();
  PickupLetterTray->visible = false;
}

void PickupLetterTextController::ApplyColors() {
  const PlayLook look = PlayLook::Current();
  PickupLetterTray->paint =
      engine::Paint::Gradient(engine::GradientKind::Vertical,
                              engine::Color::Lerp(look.seriesColor, engine::Color::Black(), 0.12f),
                              engine::Color::Lerp(look.seriesColor, engine::Color::White(), 0.12f));
  pickupLetterText->style.color = look.seriesTextColor;
}

// Adds 90 to the text width and keeps the result between the strip's height and 1000: text 300
// wide gives 390, while text 20 wide gives 110, raised to 118 so that the rounded ends still fit.
void PickupLetterTextController::FitStrip() {
  float width = pickupLetterText->PreferredSize().x;
  PickupLetterTray->SetSize({std::clamp(width + 90.0f, kStripHeight, 1000.0f), kStripHeight});
}

// Brings the strip back to its resting scale, place and colours, since a pulse or shake cut short
// can leave it in between. Opacity is not restored here; SetPickupWord does that for the next word
// that has letters.
void PickupLetterTextController::StopAnimation() {
  // The name must match the one given to Invoke below, or an old timer would wipe the letters of a
  // new stroke.
  CancelInvoke("ResetPickupWord");
  animation_.Kill();
  fade_.Kill();
  feedback_.clear();
  PickupLetterTray->localScale = {1, 1};
  PickupLetterTray->anchoredPosition = {0, 0};
  ApplyColors();
}

void PickupLetterTextController::SetPickupWord(const std::string& word) {
  StopAnimation();
  pickupWord_ = word;
  pickupLetterText->text = word;
  PickupLetterTray->visible = !word.empty();
  // An empty word leaves opacity and size alone, as the strip is hidden anyway.
  if (!word.empty()) {
    PickupLetterTray->opacity = 1;
    FitStrip();
  }
}

void PickupLetterTextController::PickupCorrectWord(const std::string&) {
  StopAnimation();
  if (engine::World* world = GetWorld()) {
    // The fade takes 0.09 and the clear comes at 0.1, so the strip is fully faded before its text
    // goes.
    fade_ = world->Tweens().Fade(PickupLetterTray, 0.0f, kCorrectFade);
  }
  if (ActiveInHierarchy()) {
    Invoke("ResetPickupWord", kCorrectClear, [this] { ResetPickupWord(); });
  } else {
    ResetPickupWord();
  }
}

void PickupLetterTextController::PickupExistedWord(const std::string&) {
  StopAnimation();
  StartCorrectAnimation();
  // The four pulse steps take 0.4 together, so the clear at 0.5 comes after the last one.
  if (ActiveInHierarchy()) {
    Invoke("ResetPickupWord", kFeedbackClear, [this] { ResetPickupWord(); });
  }
}

void PickupLetterTextController::PickupWrongWord() {
  const bool clue = isClueMode && isClueMode();
  // While the play guide shows in clue mode, a miss just clears the strip, with no red and no
  // shake.
  if (isPlayGuideShow && clue) {
    ResetPickupWord();
    return;
  }
  StopAnimation();
  StartWrongAnimation();
  if (ActiveInHierarchy()) {
    Invoke("ResetPickupWord", kFeedbackClear, [this] { ResetPickupWord(); });
  }
}

// Already found: a soft double pulse.
void PickupLetterTextController::StartCorrectAnimation() {
  feedback_ = "correct";
  engine::World* world = GetWorld();
  if (!world) return;
  auto& tweens = world->Tweens();
  animation_ = tweens.NewSequence()
                   .Append(tweens.Scale(PickupLetterTray, 1.12f, 0.1))
                   .Append(tweens.Scale(PickupLetterTray, 1.0f, 0.1))
                   .Append(tweens.Scale(PickupLetterTray, 1.08f, 0.1))
                   .Append(tweens.Scale(PickupLetterTray, 1.0f, 0.1));
}

// A miss: the strip turns red and shakes sideways.
void PickupLetterTextController::StartWrongAnimation() {
  feedback_ = "wrong";
  // The red stays until StopAnimation calls ApplyColors, which happens at the latest when the next
  // word is set or cleared.
  PickupLetterTray->paint =
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kWrongWordTop,
                              engine::palette::kWrongWordBottom);
  pickupLetterText->style.color = engine::Color::White();
  engine::World* world = GetWorld();
  if (!world) return;
  auto& tweens = world->Tweens();
  engine::Sequence shake = tweens.NewSequence();
  const float offsets[] = {-26, 22, -16, 10, -5, 0};
  // Six steps of 0.05 take 0.3 and end at offset 0, so the strip rests in its place, still red,
  // until the clear at 0.5.
  for (float x : offsets) shake.Append(tweens.AnchorPos(PickupLetterTray, {x, 0}, 0.05));
  animation_ = shake;
}

}  // namespace letterfall
