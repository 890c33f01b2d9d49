/*
 * Drives a guide that has the player swipe one given word. The first OnEnable calls Start, which
 * looks up the play board, requests the word, works out which keys spell it and starts the finger;
 * if anything it needs is missing, the guide removes itself. From then on the hub's and the
 * judge's signals move it along, with the finger's shown state telling whether a swipe is under
 * way.
 */
#include "engagement/TracingGuideView.h"

#include "content/Utf8Text.h"
#include "engagement/GuideViewController.h"
#include "engine/Log.h"
#include "engine/RoundedRect.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/LetterTray.h"
#include "play/PickedUpLetterHandler.h"
#include "play/WordGestureReceiver.h"

namespace letterfall {

namespace {

// Replaces the first "{0}" only, 3 being its length; a text without the mark comes back unchanged.
std::string WithWord(std::string text, const std::string& word) {
  size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, word);
  return text;
}

}  // namespace

// The base is initialised first, so it reads the name and type before step is moved into step_.
TracingGuideView::TracingGuideView(Step step)
    : GuideViewScript(step.name, step.type), step_(std::move(step)) {
  StretchToParent();
  // The swipe goes through to the lifted keys: nothing here takes touches.
  auto* dim = CreateChild<engine::RoundedRect>(
      "Dim", engine::Paint::Solid(engine::Color(0.03f, 0.04f, 0.12f, 0.62f)));
  dim->StretchToParent();
  container = CreateChild<engine::Node>("Container");
  container->StretchToParent();
  guideAnim = container->CreateChild<GuideAnim>();
  guideAnim->StretchToParent();
  msgRect = CreateChild<GuideMessage>();
}

bool TracingGuideView::IsClue() const { return Guides() && Guides()->Context().IsClueMode(); }

void TracingGuideView::OnEnable() {
  GuideViewScript::OnEnable();
  if (started_) return;
  // Set before Start, so a guide that is enabled again neither connects its handlers twice nor
  // retries a failed start.
  started_ = true;
  if (!Start()) Remove();
}

bool TracingGuideView::Start() {
  GuideViewController* guides = Guides();
  const GuidePlayBoard board = guides ? guides->Context().PlayBoard() : GuidePlayBoard{};
  PickedUpLetterHandler* judge = board.judge;
  GameInfoHolder* holder = board.holder;
  LetterTray* tray = board.tray;
  tray_ = tray;
  // Stored ahead of the checks, so Judge() can return a judge even when the start then fails.
  judge_ = judge;
  if (!judge || !holder || !holder->currentLevel() || !guides || !tray || !board.hub) {
    engine::LogWarning("guide: no level in play for " + Name());
    return false;
  }
  const auto& items = holder->currentLevel()->PuzzleItems;
  if (step_.wordIndex >= items.size()) {
    engine::LogWarning("guide: the level has no word " + std::to_string(step_.wordIndex + 1));
    return false;
  }
  // Upper-cased like the key letters below, so both sides are compared in the same case.
  word_ = ToUpperUtf8(items[step_.wordIndex].puzzle);
  judge->RequestMatchWord = word_;
  msgRect->SetText(WithWord(guides->Text(step_.textKey, step_.defaultText), word_));

  // The finger over the real keys.
  LanguageType language = guides->Context().Language();
  std::string table = GuideAnim::LetterIndexText(language, step_.second);
  if (IsClue() && language == LanguageType::EN) table = "123";
  std::vector<std::string> keyLetters;
  for (WordGestureReceiver* key : tray->letterObjectRects)
    keyLetters.push_back(ToUpperUtf8(key->character));
  std::vector<int> keys = GuideAnim::KeysToTrace(table, SplitCharacters(word_), keyLetters);
  std::vector<engine::Vector2> points;
  letterIndex.clear();
  for (int slot : keys) {
    // Where the key stands once laid out: the clue tray may still be flying it in.
    const size_t at = static_cast<size_t>(slot);
    // Both branches give world positions; a slot without an anchor falls back to where its key is
    // now.
    points.push_back(at < tray->letterAnchorPositions.size()
                         ? tray->letterTransform->TransformPoint(tray->letterAnchorPositions[at])
                         : tray->letterObjectRects[at]->WorldPosition());
    letterIndex.push_back(slot + 1);
  }
  // Comes after SetText because Layout reads the message's height.
  Layout();
  guideAnim->DoGuideAnim(points, letterIndex);

  // Connected after the last failing return, so a failed start leaves no handlers behind.
  listening_ += board.hub->onAddWord.Connect([this](WordGestureReceiver*) { OnLetterTouched(); });
  listening_ += judge->onPickupWrongWord.Connect([this] { OnWrongWord(); });
  listening_ += judge->onPickupCorrectWord.Connect([this] {
    // The finger is put away first, since OnRequestedWordSwiped may remove the guide.
    guideAnim->SetShown(false);
    guideAnim->StopGuideAnim();
    OnRequestedWordSwiped();
  });
  return true;
}

void TracingGuideView::Layout() {
  if (IsClue()) {
    // Under the board, where the picked letters show once the swipe starts:
    // the clue cards stand at the top of the screen.
    msgRect->anchoredPosition = {0, kClueMessageY};
    return;
  }
  // Between the board and the tray, just above the tray's rim.
  LetterTray* tray = tray_;
  engine::Vector2 corners[4];
  tray->GetWorldCorners(corners);
  // Corners 1 and 2 are the ends of the tray's top edge; only the height is used further on.
  engine::Vector2 top = {(corners[1].x + corners[2].x) * 0.5f, corners[1].y};
  engine::Vector2 local = InverseTransformPoint(top);
  // Leaves 30 between rim and message: with the rim at -200 and a message 120 high, the centre
  // goes to -200 + 30 + 60 = -110.
  msgRect->anchoredPosition = {0, local.y + 30 + msgRect->Size().y * 0.5f};
}

void TracingGuideView::OnLetterTouched() {
  // Only the first letter of a swipe finds the finger shown; the later ones change nothing.
  if (!guideAnim->IsShown()) return;
  guideAnim->SetShown(false);
  // The picked letters show where the message stands (in either mode).
  msgRect->visible = false;
}

void TracingGuideView::OnWrongWord() {
  // With the finger still showing there is nothing to bring back.
  if (guideAnim->IsShown()) return;
  guideAnim->SetShown(true);
  msgRect->visible = true;
}

void TracingGuideView::OnGuideRemoved() {
  listening_.Clear();
  guideAnim->StopGuideAnim();
}

}  // namespace letterfall
