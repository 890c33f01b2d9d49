#include "dictionary/BonusDictionaryDetailViewController.h"

#include <algorithm>

namespace letterfall {

BonusDictionaryDetailViewController::BonusDictionaryDetailViewController(Sources sources)
    : GUIShadowViewController("BonusWordDetailPopup", "", {940, kMinHeight}),
      sources_(std::move(sources)) {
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
  std::string description =
      sources_.lookup ? sources_.lookup(DictionaryTexts::Lower(checkingWord)) : std::string();
  detail_->SetText(description.empty() ? DictionaryTexts::NoMeaning(sources_.text)
                                       : std::move(description));
  // The panel fits its text, up to the tallest panel; longer texts scroll.
  const float chrome = Panel()->Size().y - Body()->Size().y;
  const float height = std::clamp(chrome + detail_->ContentHeight() + 40, kMinHeight, kMaxHeight);
  Panel()->SetSize({Panel()->Size().x, height});
  detail_->ScrollToTop();
}

DictionaryPopupState BonusDictionaryDetailViewController::State() const {
  return {"detail", checkingWord, detail_->Text(), {}};
}

}  // namespace letterfall
