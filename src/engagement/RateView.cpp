/*
 * Shows a rating popup that is built once, kept inactive and reused. Display() activates it, and
 * OnEnable then resets the state of the last visit and puts the popup on the presenting stack. A
 * star tap stores the rating, and Submit() sends a full rating to the store page and a lower one
 * to the support mail. Both ways end in CloseView(), which leaves the stack and fades out. The
 * flags closing_, submitting_ and shaking_ keep repeated taps from starting a step twice.
 */
#include "engagement/RateView.h"

#include "engagement/InviteToGooglePlay.h"
#include "engagement/ToolkitManager.h"
#include "engine/Circle.h"
#include "engine/Icons.h"
#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "presentation/PopupFrame.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"

namespace letterfall {

namespace {

const engine::Color kFilled = engine::palette::kRateStarFilled;
const engine::Color kEmpty = engine::palette::kRateStarEmpty;

}  // namespace

RateView::RateView(UIViewController& views, GUIEventHandler& events, InviteToGooglePlay& storePages,
                   ToolkitManager& supportMail, TextLookup text)
    : Node("RatePopup"),
      views_(views),
      events_(events),
      storePages_(storePages),
      supportMail_(supportMail),
      text_(std::move(text)) {
  // Made inactive before anything is built, because OnEnable uses the panel, the shadow and the
  // stars, which do not exist yet.
  SetActive(false);
  StretchToParent();
  PopupFrame frame = PopupFrame::Build(*this, {900, 860});
  shadow_ = frame.shadow;
  mainViewObj = frame.panel;

  auto* heart = mainViewObj->CreateChild<engine::Circle>(
      "Badge", engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kHeartLight,
                                       engine::palette::kHeartDeep));
  heart->SetSize({170, 170});
  heart->anchoredPosition = {0, 430};
  auto* heartIcon = heart->CreateChild<engine::Label>("Icon", engine::icons::kHeart);
  heartIcon->style.face = engine::FontFace::Icons;
  heartIcon->style.fontSize = 86;
  heartIcon->style.color = engine::Color::White();
  heartIcon->SetSize({170, 170});

  auto* title =
      mainViewObj->CreateChild<engine::Label>("Title", Text("RateTitle", "Enjoying the game?"));
  title->SetSize({800, 100});
  title->anchoredPosition = {0, 270};
  title->style.face = engine::FontFace::Display;
  title->style.fontSize = 62;
  title->style.bestFit = true;
  title->style.color = engine::palette::kInk;
  auto* content = mainViewObj->CreateChild<engine::Label>(
      "Content",
      Text("RateContent", "Tap a star to rate it. Your rating helps us make more puzzles!"));
  content->SetSize({780, 170});
  content->anchoredPosition = {0, 140};
  content->style.fontSize = 42;
  content->style.wrap = true;
  content->style.bestFit = true;
  content->style.color = engine::palette::kRateText;

  for (int i = 0; i < kStars; ++i) {
    auto* star = mainViewObj->CreateChild<UIViewButton>(
        "StarButton" + std::to_string(i + 1), engine::Vector2{140, 140}, engine::Color(1, 1, 1, 0),
        engine::icons::kStar, kEmpty);
    star->iconLabel()->style.fontSize = 110;
    // Index 2 is the middle, so five stars stand at -300, -150, 0, 150 and 300. The 2 has to
    // change if kStars does.
    star->anchoredPosition = {static_cast<float>((i - 2) * 150), -30};
    // The callback passes the zero-based index, while the node names count from 1: "StarButton3"
    // calls SetStarNumber(2).
    star->onTap.Connect([this, i] { SetStarNumber(i); }).Release();
    starImages[static_cast<size_t>(i)] = star;
  }

  auto* submit =
      mainViewObj->CreateChild<UIViewButton>("SubmitButton", engine::Vector2{420, 130},
                                             engine::palette::kConfirm, Text("RateSubmit", "RATE"));
  submit->cornerRadius = 65;
  submit->anchoredPosition = {0, -230};
  submit->iconLabel()->style.fontSize = 54;
  submit->onTap.Connect([this] { Submit(); }).Release();
  auto* later = mainViewObj->CreateChild<UIViewButton>(
      "LaterButton", engine::Vector2{300, 80}, engine::Color(1, 1, 1, 0),
      Text("RateLater", "LATER"), engine::palette::kLaterButton);
  later->anchoredPosition = {0, -355};
  later->iconLabel()->style.fontSize = 40;
  later->onTap.Connect([this] { CloseView(); }).Release();
  auto* close = mainViewObj->CreateChild<UIViewButton>(
      "CloseButton", engine::Vector2{110, 110}, engine::palette::kClose, engine::icons::kClose);
  close->SetAnchors({1, 1}, {1, 1});
  close->anchoredPosition = {-20, -20};
  close->onTap.Connect([this] { CloseView(); }).Release();

  waitASecondObj = CreateChild<engine::RoundedRect>(
      "WaitPanel", engine::Paint::Solid(engine::Color::White()), 40);
  waitASecondObj->SetSize({620, 200});
  auto* wait = waitASecondObj->CreateChild<engine::Label>(
      "WaitText", Text("RateThanks", "Thanks for your rating!"));
  wait->SetSize({560, 160});
  wait->style.fontSize = 46;
  wait->style.wrap = true;
  wait->style.bestFit = true;
  wait->style.color = engine::palette::kInk;
  waitASecondObj->SetActive(false);
}

void RateView::Display() {
  // A popup that is already open is left alone, so a second call does not wipe the chosen star.
  if (ActiveSelf() && !closing_) return;
  SetActive(true);
}

// Nodes are found by the names given in the constructor; a renamed or missing one fails the cast
// and silently keeps its old text. The fallback texts are written in both places and have to be
// kept alike.
void RateView::RefreshTexts() {
  // Looked up at each opening, so a language change since is followed.
  auto set = [](engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) label->text = text;
  };
  set(mainViewObj->FindChild("Title"), Text("RateTitle", "Enjoying the game?"));
  set(mainViewObj->FindChild("Content"),
      Text("RateContent", "Tap a star to rate it. Your rating helps us make more puzzles!"));
  if (auto* submit = dynamic_cast<UIViewButton*>(mainViewObj->FindChild("SubmitButton")))
    submit->iconLabel()->text = Text("RateSubmit", "RATE");
  if (auto* later = dynamic_cast<UIViewButton*>(mainViewObj->FindChild("LaterButton")))
    later->iconLabel()->text = Text("RateLater", "LATER");
  set(waitASecondObj->FindChild("WaitText"), Text("RateThanks", "Thanks for your rating!"));
}

void RateView::OnEnable() {
  RefreshTexts();
  // Still true from the last close; left so, Submit() and CloseView() would return at once.
  closing_ = false;
  submitting_ = false;
  didSelectStar = false;
  rateStar = 0;
  // Undoes the fade-out of the last close, as the lines below undo the panel swap made for a lower
  // rating.
  opacity = 1;
  mainViewObj->SetActive(true);
  waitASecondObj->SetActive(false);
  for (UIViewButton* star : starImages) star->iconLabel()->style.color = kEmpty;
  shadow_->opacity = 0;
  // The shadow starts at 0 and fades in to 0.8; without a world there are no tweens and it stays
  // clear.
  if (engine::World* world = GetWorld()) world->Tweens().Fade(shadow_, 0.8f, kFade);
  views_.PushViewToPresentingStack(this);
}

void RateView::SetStarNumber(int idx) {
  // Once a rating is submitted the stars no longer react, so the rating sent and the stars shown
  // stay the same.
  if (idx < 0 || idx >= kStars || submitting_) return;
  didSelectStar = true;
  rateStar = idx;
  // Fills each star up to and including the tapped one: idx 2 colours indices 0, 1 and 2. Tapping
  // a lower star later empties those above it.
  for (int i = 0; i < kStars; ++i)
    starImages[static_cast<size_t>(i)]->iconLabel()->style.color = i <= idx ? kFilled : kEmpty;
}

// Reads the colour actually on the icon, not rateStar, so it reports what the player sees; an
// index out of range gives false.
bool RateView::StarFilled(int idx) const {
  return idx >= 0 && idx < kStars &&
         starImages[static_cast<size_t>(idx)]->iconLabel()->style.color == kFilled;
}

// Tells the player to pick a star first. A tap during a running shake is ignored, so sequences do
// not pile up on the same star.
void RateView::ShakeStars() {
  if (shaking_) return;
  engine::World* world = GetWorld();
  if (!world) return;
  // Set after the world check; set earlier, a call without a world would block later shakes, since
  // no timer would clear it.
  shaking_ = true;
  auto& tweens = world->Tweens();
  for (int i = 0; i < kStars; ++i) {
    UIViewButton* star = starImages[static_cast<size_t>(i)];
    engine::Sequence shake = tweens.NewSequence();
    // One round swings to 14, over to -14 and back to 0, taking 0.06 + 0.12 + 0.06 = 0.24. The
    // middle step covers twice the angle in twice the time, which keeps the speed even.
    shake.Append(tweens.Rotate(star, 14, 0.06))
        .Append(tweens.Rotate(star, -14, 0.12))
        .Append(tweens.Rotate(star, 0, 0.06))
        .SetLoops(-1)
        .SetLink(star);
    // The sequence is kept because it repeats until TurnOffShakeStars() kills it.
    starRotationController_[static_cast<size_t>(i)] = shake;
  }
  Invoke("TurnOffShakeStars", kShake, [this] { TurnOffShakeStars(); });
}

void RateView::TurnOffShakeStars() {
  for (size_t i = 0; i < starRotationController_.size(); ++i) {
    starRotationController_[i].Kill();
    // A killed sequence leaves the star at whatever angle it had reached, so it is set upright by
    // hand.
    starImages[i]->localRotation = 0;
  }
  shaking_ = false;
}

void RateView::Submit() {
  if (submitting_ || closing_) return;
  if (!didSelectStar) {
    ShakeStars();
    return;
  }
  // Set before the event is raised and the branches run, so a second tap on the button does not
  // report the rating twice. It stays set until the next OnEnable.
  submitting_ = true;
  events_.RateCompleted();
  // rateStar counts from 0, so with five stars a full rating is 4. A rating of four stars is
  // stored as 3 and goes to the support mail.
  if (rateStar == kStars - 1) {
    // rtUs() returns nothing, so the popup closes whether or not the store page could be opened.
    ShowInvitationView();
    CloseView();
    return;
  }
  ShowSuggestionView();
}

void RateView::ShowInvitationView() { storePages_.rtUs(); }

void RateView::ShowSuggestionView() {
  // The callbacks hide the rating panel, show the thanks and finally close the popup; when each
  // one runs is up to supportMail_. They capture this, so the popup has to live until the last has
  // run.
  supportMail_.SendSupportMail(
      true, [this] { mainViewObj->SetActive(false); }, [this] { waitASecondObj->SetActive(true); },
      [this] {
        waitASecondObj->SetActive(false);
        CloseView();
      });
}

void RateView::CloseView() {
  // Several paths lead here, such as the later and close buttons and the mail callback; the first
  // one wins and the others do nothing.
  if (closing_ || !ActiveSelf()) return;
  closing_ = true;
  TurnOffShakeStars();
  // The shake has just been ended by hand. Its timer, left running, could fire after a quick
  // reopening and cut a new shake short.
  CancelInvoke("TurnOffShakeStars");
  // Popped only while it is the front popup, so another one that has come on top stays in place.
  if (views_.FrontPopup() == this) views_.PopPresentingViewMatchNode(this);
  PopupFrame::FadeOut(*this, *shadow_, kFade);
}

}  // namespace letterfall
