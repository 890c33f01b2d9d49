/*
 * Turns lookupWords into a parallel list of finished pages on opening, arranges the popup for one
 * word or two, and shows the first. Opening and the word buttons both go through lookupThisWord,
 * which marks the button and hands the page to the text view. lookupWords is static and must be
 * filled before OnEnable runs, which reads it to build the pages.
 */
#include "dictionary/SimpleDictionaryViewController.h"

#include "engine/Palette.h"
#include "engine/World.h"

namespace letterfall {

namespace {

const engine::Color kSelected = engine::palette::kSelection;
const engine::Color kNotSelected = engine::palette::kSimpleTabIdle;
constexpr float kButtonsHeight = 120;

}  // namespace

SimpleDictionaryViewController::SimpleDictionaryViewController(const DictionaryBook& book)
    : GUIShadowViewController("SimpleDictionaryPopup", "", {980, 1100}), book_(book) {
  closeFade = kClose;
}

void SimpleDictionaryViewController::OnCreate() {
  engine::Node* body = Body();
  twoWords_ = body->CreateChild<engine::Node>("twoWordsObject");
  twoWords_->SetAnchors({0, 1}, {1, 1});
  twoWords_->pivot = {0.5f, 1};
  twoWords_->sizeDelta = {0, kButtonsHeight};
  for (int i = 0; i < 2; ++i) {
    auto* button = twoWords_->CreateChild<UIViewButton>(
        "WordButton_" + std::to_string(i), engine::Vector2{420, 104}, kNotSelected, "");
    button->cornerRadius = 34;
    // The centres are 440 apart and each button is 420 wide, leaving a gap of 20.
    button->anchoredPosition = {i == 0 ? -220.0f : 220.0f, 0};
    button->iconLabel()->style.bestFit = true;
    button->iconLabel()->style.fontSize = 50;
    button->onTap.Connect([this, i] { lookupThisWord(i); }).Release();
    buttons_[i] = button;
  }
  explanation_ = body->CreateChild<MeaningTextView>("explanationText");
  explanation_->StretchToParent();
}

void SimpleDictionaryViewController::OnEnable() {
  GUIShadowViewController::OnEnable();
  explanation_->verticalScrolling = false;
  // Without a world the scroll lock is lifted at once instead of after kScrollLock.
  if (GetWorld()) {
    Invoke("UnlockScroll", kScrollLock, [this] { explanation_->verticalScrolling = true; });
  } else {
    explanation_->verticalScrolling = true;
  }
  // Rebuilt on each opening so that index i here matches lookupWords[i].
  wordExplanation.clear();
  for (const std::string& word : lookupWords)
    wordExplanation.push_back(DictionaryTexts::PageFor(word, book_.AsLookup(), book_.AsText()));

  const bool two = lookupWords.size() > 1;
  twoWords_->SetActive(two);
  // With two words the header stays empty, as the buttons carry the words.
  Title()->text = two || lookupWords.empty() ? std::string() : lookupWords.front();
  // The explanation sits below the header or the word buttons, anchored at the top.
  const float below = two ? kButtonsHeight + 20 : 0;
  // With the pivot at the top, two words move the upper edge down by 140 and cut the height by the
  // same 140, so the lower edge stays put.
  explanation_->pivot = {0.5f, 1};
  explanation_->sizeDelta = {0, -below};
  explanation_->anchoredPosition = {0, -below};
  if (two) {
    for (int i = 0; i < 2; ++i) buttons_[i]->iconLabel()->text = lookupWords[i];
  }
  // Comes last because it needs the filled wordExplanation, and SetText lays the lines out at the
  // size set above.
  lookupThisWord(0);
}

void SimpleDictionaryViewController::MarkSelected(int idx) {
  selected = idx;
  for (int i = 0; i < 2; ++i) {
    const engine::Color face = i == idx ? kSelected : kNotSelected;
    buttons_[i]->paint = engine::Paint::Gradient(
        engine::GradientKind::Vertical, engine::Color::Lerp(face, engine::Color::Black(), 0.18f),
        engine::Color::Lerp(face, engine::Color::White(), 0.2f));
  }
}

void SimpleDictionaryViewController::lookupThisWord(int idx) {
  // With no words even index 0 is out of range: the text is cleared and selected keeps its earlier
  // value.
  if (idx < 0 || idx >= static_cast<int>(wordExplanation.size())) {
    explanation_->SetText({});
    return;
  }
  MarkSelected(idx);
  explanation_->SetText(wordExplanation[idx]);  // laid out from the top
}

DictionaryPopupState SimpleDictionaryViewController::State() const {
  // selected can outlast the list it was chosen from, so it is checked against the current size.
  const std::string word =
      selected < static_cast<int>(lookupWords.size()) ? lookupWords[selected] : std::string();
  return {"simple", word, explanation_->Text(), lookupWords};
}

}  // namespace letterfall
