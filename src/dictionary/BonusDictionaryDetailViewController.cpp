#include "dictionary/BonusDictionaryDetailViewController.h"

namespace letterfall {

BonusDictionaryDetailViewController::BonusDictionaryDetailViewController(Sources sources)
    : GUIShadowViewController("BonusWordDetailPopup", "", {940, 1000}),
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
}

DictionaryPopupState BonusDictionaryDetailViewController::State() const {
  return {"detail", checkingWord, detail_->Text(), {}};
}

}  // namespace letterfall
