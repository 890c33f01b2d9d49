/*
 * Fills the popup from the static checkingWord each time it is enabled, then sizes the panel to
 * the text. The word must be set before the popup is activated, because OnEnable is where the
 * title and meaning are read from it.
 */
#include "dictionary/BonusDictionaryDetailViewController.h"

#include <algorithm>

namespace letterfall {

BonusDictionaryDetailViewController::BonusDictionaryDetailViewController(const DictionaryBook& book)
    : GUIShadowViewController("BonusWordDetailPopup", "", {940, kMinHeight}), book_(book) {
  shadowAlpha = kShadowAlpha;
  closeFade = kClose;
}

void BonusDictionaryDetailViewController::OnCreate() {
  detail_ = Body()->CreateChild<MeaningTextView>("wordDetailText");
  detail_->StretchToParent();
}

void BonusDictionaryDetailViewController::OnEnable() {
  GUIShadowViewController::OnEnable();
  WordText()->text = checkingWord;
  // The lookup uses the lower-case word, while the title keeps the spelling it was given.
  std::string description = book_.Meaning(DictionaryTexts::Lower(checkingWord));
  detail_->SetText(description.empty() ? DictionaryTexts::NoMeaning(book_.AsText())
                                       : std::move(description));
  // The panel fits its text, up to the tallest panel; longer texts scroll.
  const float chrome = Panel()->Size().y - Body()->Size().y;
  // Needs the text set first. With 160 of chrome and 700 of text the height is 160 + 700 + 40 =
  // 900, inside the limits.
  const float height = std::clamp(chrome + detail_->ContentHeight() + 40, kMinHeight, kMaxHeight);
  Panel()->SetSize({Panel()->Size().x, height});
  detail_->ScrollToTop();
}

DictionaryPopupState BonusDictionaryDetailViewController::State() const {
  return {"detail", checkingWord, detail_->Text(), {}};
}

}  // namespace letterfall
