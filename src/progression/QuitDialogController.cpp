/*
 * Builds the quit question once, hidden, and runs it through two flags. Being enabled refreshes
 * the texts, starts the shadow's fade-in and puts the dialog on the popup stack. From there either
 * button ends it: one hands over to the host, the other goes through CloseView, which leaves the
 * stack and fades out. opening_ holds off closing until the fade-in ends, and closing_ makes
 * whichever answer comes first the final one.
 */
#include "progression/QuitDialogController.h"

#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "presentation/PopupFrame.h"
#include "screens/UIViewController.h"

namespace letterfall {

QuitDialogController::QuitDialogController(const ScreensContext& context, ScreensHost& host)
    : Node("QuitPopup"), context_(context), host_(host) {
  // Starts inactive, so the texts and the push onto the popup stack wait until the dialog is
  // opened.
  SetActive(false);
  StretchToParent();
  PopupFrame frame = PopupFrame::Build(*this, {860, 640});
  shadow_ = frame.shadow;
  panel_ = frame.panel;
  titleText = panel_->CreateChild<engine::Label>("Title");
  titleText->SetSize({760, 120});
  titleText->anchoredPosition = {0, 200};
  titleText->style.face = engine::FontFace::Display;
  titleText->style.fontSize = 64;
  titleText->style.color = engine::palette::kInk;
  contentText = panel_->CreateChild<engine::Label>("Content");
  contentText->SetSize({760, 140});
  contentText->anchoredPosition = {0, 50};
  contentText->style.fontSize = 44;
  contentText->style.wrap = true;
  contentText->style.color = engine::palette::kInkSoft;
  // Keep playing is the close button; QUIT comes after it, so Enter (the
  // front-most default button) confirms.
  keepButton = panel_->CreateChild<UIViewButton>("CloseButton", engine::Vector2{360, 130},
                                                 engine::palette::kConfirm, "");
  keepButton->cornerRadius = 65;
  keepButton->anchoredPosition = {-200, -190};
  keepButton->iconLabel()->style.fontSize = 40;
  keepButton->onTap.Connect([this] { CloseView(); }).Release();
  quitButton = panel_->CreateChild<UIViewButton>("QuitButton", engine::Vector2{360, 130},
                                                 engine::palette::kClose, "");
  quitButton->cornerRadius = 65;
  quitButton->defaultButton = true;
  quitButton->anchoredPosition = {200, -190};
  quitButton->iconLabel()->style.fontSize = 40;
  quitButton->onTap.Connect([this] { OnQuitBtnClick(); }).Release();
}

void QuitDialogController::OnEnable() {
  opacity = 1;
  // The same node is opened again and again, so what the last closing left behind is reset here.
  closing_ = false;
  titleText->text = Text("QuitTitle", "Quit the game?");
  contentText->text = Text("QuitMessage", "Your progress is saved.");
  keepButton->iconLabel()->text = Text("QuitKeepPlaying", "KEEP PLAYING");
  quitButton->iconLabel()->text = Text("QuitConfirm", "QUIT");
  shadow_->opacity = 0;
  if (engine::World* world = GetWorld()) {
    opening_ = true;
    world->Tweens().Fade(shadow_, 0.8f, kFade).OnComplete([this] { opening_ = false; });
  }
  context_.views.PushViewToPresentingStack(this);
}

void QuitDialogController::OnQuitBtnClick() {
  // The flag is shared with CloseView: a second tap cannot call Quit twice, and a quit can't
  // follow a close already under way. opening_ is not checked, so quitting works even during the
  // fade-in.
  if (closing_) return;
  closing_ = true;
  host_.Quit();
}

void QuitDialogController::CloseView() {
  if (closing_) return;
  UIViewController* views = &context_.views;
  // Still fading in: it stays, back on the stack if the stack let it go.
  if (opening_) {
    if (ActiveSelf() && views->FrontPopup() != this) views->PushViewToPresentingStack(this);
    return;
  }
  closing_ = true;
  // The pop is skipped when the dialog is no longer in front; the fade-out runs either way.
  if (views->FrontPopup() == this) views->PopPresentingViewMatchNode(this);
  PopupFrame::FadeOut(*this, *shadow_, kFade);
}

}  // namespace letterfall
