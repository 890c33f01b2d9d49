#pragma once
// The language popup: a grid of the sixteen languages, the current one
// marked. Picking one only moves the mark; closing the popup applies the
// marked language, which reloads levels, chapters, bonus words, progress
// keys and texts before CloseView returns. Closing is ignored during the
// 0.3 s opening fade and after the first close. Owned by the popup layer;
// pushes itself on the popup stack when it opens.
#include <array>

#include "content/LanguageService.h"
#include "engine/Label.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class LanguageDialogController : public engine::Node, public IPopupView {
 public:
  static constexpr double kFade = 0.3;
  static constexpr float kShadowAlpha = 0.8f;
  static constexpr float kCellHeight = 130;
  static constexpr float kSpacing = 22;

  // Opens on and leaves `stack`; both outlive the popup.
  LanguageDialogController(LanguageService& language, PopupStack& stack);

  LanguageType languageType = LanguageType::EN;
  bool didCloseSetting = false;
  engine::Color defaultColor = engine::palette::kLanguageText;
  // How far the grid would scroll to show the marked language.
  float GridScroll() const;

  void SelectLanguage(LanguageType language);
  void CloseView() override;
  engine::Node* PopupNode() override { return this; }

  UIViewButton* LanguageButton(LanguageType language) const {
    return entries_[static_cast<int>(language)];
  }
  engine::Node* SelectionMark(LanguageType language) const {
    return marks_[static_cast<int>(language)];
  }
  const engine::Label& Title() const { return *title_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  LanguageService& language_;
  PopupStack& stack_;
  bool closing_ = false;
  engine::RoundedRect* shadow_ = nullptr;
  engine::RoundedRect* panel_ = nullptr;
  engine::Label* title_ = nullptr;
  std::array<UIViewButton*, kLanguageCount> entries_{};
  std::array<engine::Node*, kLanguageCount> marks_{};
};

}  // namespace letterfall
