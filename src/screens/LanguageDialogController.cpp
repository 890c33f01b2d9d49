/*
 * Shows the languages as a two-column grid of buttons and applies the marked one on closing.
 * OnCreate builds everything once; the arrays of buttons and marks, the names and LanguageType
 * share one index order. Two flags steer closing: `didCloseSetting` refuses a close while the
 * popup is opening, closing or off, and `closing_` tells the opening phase apart from the other
 * two.
 */
#include "screens/LanguageDialogController.h"

#include <algorithm>

#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "presentation/PopupFrame.h"
#include "screens/UIViewController.h"

namespace letterfall {

namespace {

// Each language by its own name.
constexpr const char* kNames[kLanguageCount] = {
    "English", "Deutsch", "Français", "Español", "Italiano", "Nederlands", "Dansk", "Português",
    "Polski",  "Svenska", "Čeština",  "Magyar",  "日本語",   "Suomi",      "Norsk", "Русский"};

}  // namespace

LanguageDialogController::LanguageDialogController(LanguageService& language, PopupStack& stack)
    : Node("LanguagePopup"), language_(language), stack_(stack) {
  StretchToParent();
}

void LanguageDialogController::OnCreate() {
  PopupFrame frame = PopupFrame::Build(*this, {960, 1500});
  shadow_ = frame.shadow;
  panel_ = frame.panel;
  auto* title = title_ = panel_->CreateChild<engine::Label>("Title", "Language");
  title->SetAnchors({0, 1}, {1, 1});
  title->pivot = {0.5f, 1};
  title->sizeDelta = {-160, 120};
  title->anchoredPosition = {0, -30};
  title->style.face = engine::FontFace::Display;
  title->style.fontSize = 64;
  title->style.color = engine::palette::kInk;
  for (int i = 0; i < kLanguageCount; ++i) {
    int row = i / 2, column = i % 2;
    std::string code(LanguageCode(i));
    auto* entry = panel_->CreateChild<UIViewButton>(
        "Language_" + code, engine::Vector2{420, kCellHeight}, engine::palette::kLanguageRow, "");
    entry->cornerRadius = 30;
    // Index 5 is row 2, column 1, so it lands at x 220 and y 500 - 2 * 152 = 196.
    entry->anchoredPosition = {column == 0 ? -220.0f : 220.0f,
                               500 - row * (kCellHeight + kSpacing)};
    entry->iconLabel()->text = kNames[i];
    entry->iconLabel()->style.fontSize = 46;
    entry->iconLabel()->style.color = defaultColor;
    auto* mark = entry->CreateChild<engine::Label>("Mark", "\xEF\x80\x8C");  // check icon
    mark->SetSize({60, 60});
    mark->anchoredPosition = {160, 0};
    mark->style.face = engine::FontFace::Icons;
    mark->style.fontSize = 44;
    mark->style.color = engine::palette::kConfirm;
    mark->SetActive(false);
    LanguageType type = static_cast<LanguageType>(i);
    entry->onTap.Connect([this, type] { SelectLanguage(type); }).Release();
    entries_[i] = entry;
    marks_[i] = mark;
  }
  auto* close = panel_->CreateChild<UIViewButton>("CloseButton", engine::Vector2{110, 110},
                                                  engine::palette::kClose, "\xEF\x80\x8D");
  close->SetAnchors({1, 1}, {1, 1});
  close->anchoredPosition = {-20, -20};
  close->onTap.Connect([this] { CloseView(); }).Release();
  languageType = language_.CurrentLanguage();
}

// One step of 152 per language from the third on: index 5 gives 3 * 152 = 456, while indexes 0 to
// 2 are held at 0.
float LanguageDialogController::GridScroll() const {
  float at = (kCellHeight + kSpacing) * (static_cast<int>(languageType) - 2);
  return std::min(2256.0f, std::max(0.0f, at));
}

void LanguageDialogController::OnEnable() {
  title_->text = language_.GetStringByKey("Language", "Language");  // in the language of now
  opacity = 1;
  // Set while the backdrop fades in, so CloseView refuses; cleared at the end of the fade, or at
  // once without a world.
  didCloseSetting = true;
  closing_ = false;
  for (int i = 0; i < kLanguageCount; ++i)
    marks_[i]->SetActive(i == static_cast<int>(languageType));
  shadow_->opacity = 0;
  if (engine::World* world = GetWorld()) {
    world->Tweens().Fade(shadow_, kShadowAlpha, kFade).OnComplete([this] {
      didCloseSetting = false;
    });
  } else {
    didCloseSetting = false;
  }
  stack_.PushViewToPresentingStack(this);
}

void LanguageDialogController::OnDisable() {
  // Switched off from outside (or when built): never left on the stack.
  didCloseSetting = true;
  // Both flags are set before the pop, so a CloseView call made from the stack returns without
  // pushing the popup back.
  closing_ = true;
  if (stack_.FrontPopup() == this) stack_.PopPresentingViewMatchNode(this);
}

// Moves the mark only; the language service hears of the choice in CloseView.
void LanguageDialogController::SelectLanguage(LanguageType language) {
  if (language == languageType) return;
  marks_[static_cast<int>(languageType)]->SetActive(false);
  marks_[static_cast<int>(language)]->SetActive(true);
  languageType = language;
}

void LanguageDialogController::CloseView() {
  PopupStack* views = &stack_;
  // Refused. Only an opening popup, with `closing_` still false, goes back on the stack; a
  // repeated call during the closing fade must not return it there.
  if (didCloseSetting) {
    // The back key pops the stack before asking; a refused close stays open
    // and therefore stays on the stack.
    if (!closing_ && ActiveSelf() && views->FrontPopup() != this)
      views->PushViewToPresentingStack(this);
    return;
  }
  // The flags go first, because applying the language and popping the stack may lead back into
  // this method.
  didCloseSetting = true;
  closing_ = true;
  // Applied on every accepted close, even when the mark has not moved.
  language_.SetCurrentLanguage(languageType);
  if (views->FrontPopup() == this) views->PopPresentingViewMatchNode(this);
  PopupFrame::FadeOut(*this, *shadow_, kFade);
}

}  // namespace letterfall
