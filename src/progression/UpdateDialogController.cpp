/*
 * Decides once a run whether the update reminder is due, then shows it and counts it in the store.
 * IsShowUpdateDialog makes the decision and activates the dialog; OnEnable counts, fills in the
 * texts and joins the popup stack; CloseView marks the reminder as done for this run.
 * didCloseSetting blocks closing while the dialog fades in and again once it is closing. The
 * visibility of closeObj doubles as the record of whether closing is allowed at all.
 */
#include "progression/UpdateDialogController.h"

#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "presentation/PopupFrame.h"
#include "screens/ApplicationController.h"
#include "screens/UIViewController.h"

namespace letterfall {

UpdateDialogController::UpdateDialogController(const Needs& needs)
    : Node("UpdatePopup"), needs_(needs) {
  // Built closed: opening it counts a reminder.
  SetActive(false);
  StretchToParent();
  shadow_ = CreateChild<engine::RoundedRect>(
      "BackgroundShadow", engine::Paint::Solid(engine::Color(0.02f, 0.03f, 0.08f)));
  shadow_->StretchToParent();
  shadow_->touchable = true;
  auto* panel = CreateChild<engine::RoundedRect>(
      "Panel", engine::Paint::Solid(engine::palette::kPanelPlain), 48);
  panel->SetSize({880, 820});
  PopupFrame::AddAppearAnimation(*panel);
  titleText = panel->CreateChild<engine::Label>("Title");
  titleText->SetSize({760, 110});
  titleText->anchoredPosition = {0, 300};
  titleText->style.face = engine::FontFace::Display;
  titleText->style.fontSize = 60;
  titleText->style.color = engine::palette::kInk;
  contentText = panel->CreateChild<engine::Label>("Content");
  contentText->SetSize({760, 360});
  contentText->anchoredPosition = {0, 40};
  contentText->style.fontSize = 44;
  contentText->style.wrap = true;
  contentText->style.color = engine::palette::kInkSoft;
  updateButton = panel->CreateChild<UIViewButton>("UpdateButton", engine::Vector2{480, 140},
                                                  engine::palette::kConfirm, "");
  updateButton->cornerRadius = 70;
  updateButton->anchoredPosition = {0, -270};
  updateButton->iconLabel()->style.fontSize = 52;
  updateButton->onTap.Connect([this] { OnUpdateBtnClick(); }).Release();
  closeObj = panel->CreateChild<UIViewButton>("CloseButton", engine::Vector2{110, 110},
                                              engine::palette::kClose, "\xEF\x80\x8D");
  closeObj->SetAnchors({1, 1}, {1, 1});
  closeObj->anchoredPosition = {-20, -20};
  closeObj->onTap.Connect([this] { CloseView(); }).Release();
}

bool UpdateDialogController::IsShowUpdateDialog() {
  // Only an undecided run looks at the counts. With 3 reminders allowed and 2 counted the dialog
  // shows and the count becomes 3, so the next run stays quiet. A flag of 2 keeps showing it
  // without checking again, and -1 keeps it shut.
  if (updateFlag == 0) {
    int times = needs_.config.GetRemindTimes();
    int count = needs_.store.GetInt(GameConfig::VersionRemindCount, 0);
    if (times > 0 && count < times) updateFlag = 2;
  }
  if (updateFlag > 0) {
    SetActive(true);
    return true;
  }
  return false;
}

void UpdateDialogController::OnEnable() {
  opacity = 1;
  closing_ = false;
  // True means that CloseView is refused; it is lifted when the shadow has faded in, or at once
  // when there is no world to run the fade.
  didCloseSetting = true;
  shadow_->opacity = 0;
  if (engine::World* world = GetWorld()) {
    world->Tweens().Fade(shadow_, 0.8f, kFade).OnComplete([this] { didCloseSetting = false; });
  } else {
    didCloseSetting = false;
  }
  // Opening the dialog again in the same run neither counts another reminder nor looks up the
  // texts again.
  if (!shownThisRun_) {
    shownThisRun_ = true;
    needs_.store.SetInt(GameConfig::VersionRemindCount,
                        needs_.store.GetInt(GameConfig::VersionRemindCount, 0) + 1);
    LanguageType language = needs_.language ? needs_.language->CurrentLanguage() : LanguageType::EN;
    auto texts = needs_.config.GetUpdateStr(language);
    titleText->text = texts[0];
    contentText->text = texts[1];
    updateButton->iconLabel()->text = texts[2];
    // Hiding the close button is what makes CloseView refuse, so this also covers closing calls
    // that don't come from the button.
    if (needs_.config.GetRemindTimes() >= kMandatoryTimes) {
      closeObj->SetActive(false);
      needs_.app.SetDisableEscape(true);
    }
  }
  needs_.views.PushViewToPresentingStack(this);
}

void UpdateDialogController::OnUpdateBtnClick() {
  const ConfigClass& config = needs_.config.config();
  // With no update entry in the configuration no store page opens, but an optional reminder still
  // closes.
  if (config.Update) needs_.services.OpenStorePage(config.Update->NewAppID);
  // A mandatory reminder stays up after the store page was asked for.
  if (closeObj->ActiveSelf()) CloseView();
}

void UpdateDialogController::CloseView() {
  UIViewController* views = &needs_.views;
  // A mandatory reminder stays; so does one still fading in (back on the stack).
  if (didCloseSetting || !closeObj->ActiveSelf()) {
    // A refused close goes back on the stack only if the dialog is showing and not already in
    // front. closing_ keeps a second call during the fade-out from pushing it back.
    if (!closing_ && ActiveSelf() && views->FrontPopup() != this)
      views->PushViewToPresentingStack(this);
    return;
  }
  didCloseSetting = true;
  closing_ = true;
  // Stops IsShowUpdateDialog from opening it again in this run.
  updateFlag = -1;
  if (views->FrontPopup() == this) views->PopPresentingViewMatchNode(this);
  PopupFrame::FadeOut(*this, *shadow_, kFade);
}

}  // namespace letterfall
