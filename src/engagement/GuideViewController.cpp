/*
 * Turns game events into guides. A trigger checks its conditions and a one-time key in the store,
 * then shows the guide directly or through a named Invoke after a delay. The Show methods build a
 * guide and hand it to Present, which links it to this controller and puts it on guideCanvas; the
 * guide then reports its coming and going back here. Invoke names and node names both matter,
 * because DismissPlayGuides uses them to find what belongs to the play screen.
 */
#include "engagement/GuideViewController.h"

#include "engagement/BonusWordGuide.h"
#include "engagement/FirstCompleteOneSeriesView.h"
#include "engagement/FirstEnterGameGuideView.h"
#include "engagement/GuideNoteView.h"
#include "engagement/SecondEnterGameGuideView.h"
#include "engagement/UseShuffleGuide.h"
#include "engine/DrawLayers.h"
#include "engine/Icons.h"
#include "engine/Log.h"
#include "screens/GUIEventHandler.h"
#include "screens/GUIView.h"

namespace letterfall {

namespace {

// Node names of the guides that leave with the play screen. A new play guide has to be listed here
// under the name its node carries, or DismissPlayGuides passes over it.
const char* const kPlayGuides[] = {FirstEnterGameGuideView::kName, SecondEnterGameGuideView::kName,
                                   UseShuffleGuide::kName,         BonusWordGuide::kName,
                                   "ChallengeWordFirstFoundGuide", "ExchangeClueCardGuide_1",
                                   "ExchangeClueCardGuide_2"};
// Names given to Invoke for guides still waiting; they must match the scheduling calls letter for
// letter. The ad-removal and finished-series guides are not listed, so leaving the play screen
// does not cancel them.
const char* const kPlayGuideInvokes[] = {
    "ShowPlayGuideView_1", "ShowPlayGuideView_2", "ShowUseShuffleOrHintGuideView",
    "ShowFirstMeetStarWordView", "ShowExchangeClueCardGuide_1"};

}  // namespace

GuideViewController::GuideViewController(engine::KeyValueStore& store, GUIEventHandler& events,
                                         GuideContext& context, GuideActions& actions,
                                         TextLookup text)
    : SingleInstance("Guide"),
      store_(store),
      events_(events),
      context_(context),
      actions_(actions),
      text_(std::move(text)) {
  StretchToParent();
  guideCanvas = CreateChild<engine::Node>("GuideCanvas");
  guideCanvas->StretchToParent();
  guideCanvas->overrideSorting = true;
  guideCanvas->sortingOrder = engine::layers::kGuide;
}

void GuideViewController::OnStart() {
  // Three triggers come from the screen events; onBonusWordReveal is not connected here and has to
  // be called directly.
  connections_ += events_.onEnterPlayGameView.Connect([this] { onEnterPlayGameView(); });
  connections_ += events_.onInterstitialCompleted.Connect([this] { onInterstitialCompleted(); });
  connections_ += events_.onFinishSeriesAtChapterSelectPage.Connect(
      [this] { onFinishSeriesAtChapterSelectPage(); });
}

std::string GuideViewController::Text(const std::string& key, const std::string& fallback) const {
  return text_ ? text_(key, fallback) : fallback;
}

// Tests whether the key exists, not its value, so a stored 0 would also count as taken. Since
// asking uses the key up, the other conditions of a guide belong before this call.
bool GuideViewController::TakeOnce(std::string_view key) {
  if (store_.HasKey(key)) return false;
  store_.SetInt(key, 1);
  return true;
}

// ---------------------------------------------------------------- triggers

void GuideViewController::onEnterPlayGameView() {
  const int level = context_.LevelInPlay();
  // The play screen is checked when the delay ends, not when the guide is scheduled. If the player
  // has left by then the guide is dropped, and its key stays set.
  auto later = [this](const char* name, double delay, void (GuideViewController::*show)()) {
    Invoke(name, delay, [this, show] {
      if (context_.PlayScreenShown()) (this->*show)();
    });
  };
  if (level == 1) {
    if (TakeOnce(kFirstPlayLevel1))
      later("ShowPlayGuideView_1", kPlayGuideDelay, &GuideViewController::ShowPlayGuideView_1);
  } else if (level == 2) {
    // The mode is tested first, so entering level 2 outside the clue mode leaves the key unset and
    // the guide can still come on a later visit in that mode.
    if (IsClue() && TakeOnce(kExchangeGuide1))
      later("ShowExchangeClueCardGuide_1", kExchangeGuideDelay,
            &GuideViewController::ShowExchangeClueCardGuide_1);
  } else if (level == 3) {
    if (TakeOnce(kFirstPlayLevel3))
      later("ShowUseShuffleOrHintGuideView", kPlayGuideDelay,
            &GuideViewController::ShowUseShuffleOrHintGuideView);
  } else if (level == 8) {
    const bool english = context_.Language() == LanguageType::EN;
    // Language and mode come before TakeOnce for the same reason: a visit that does not qualify
    // must not use up the key.
    if (english && !IsClue() && TakeOnce(kFirstPlayLevel8))
      later("ShowFirstMeetStarWordView", kPlayGuideDelay,
            &GuideViewController::ShowFirstMeetStarWordView);
  }
}

void GuideViewController::onInterstitialCompleted() {
  if (TakeOnce(kFirstCloseInterstitial))
    Invoke("ShowRemoveAdView", kRemoveAdDelay, [this] { ShowRemoveAdView(); });
}

// Shown at once, with no delay and no check of the play screen.
void GuideViewController::onBonusWordReveal() {
  if (TakeOnce(kFirstBonusWord)) ShowFirstFoundBonusWordView();
}

void GuideViewController::onFinishSeriesAtChapterSelectPage() {
  // The key is taken before the level is looked at. With the limit of 6, an unlock level of 5
  // schedules the guide, while 6 shows nothing and the key is used up all the same.
  if (!TakeOnce(kFirstFinishSeries)) return;
  const int unlock = context_.UnlockLevel();
  if (unlock < kFinishSeriesGuideBelowLevel)
    Invoke("ShowFirstCompleteOneSeriesView", kFinishSeriesDelay,
           [this] { ShowFirstCompleteOneSeriesView(); });
}

// Uses the key up without showing anything, so a later finished series finds it taken.
void GuideViewController::SetFinishSeriesAtChapterSelectPageFlag() {
  store_.SetInt(kFirstFinishSeries, 1);
}

void GuideViewController::DismissPlayGuides() {
  // Waiting guides are cancelled as well as visible ones removed; a timer left running could still
  // fire if the play screen were back before its delay ended.
  for (const char* name : kPlayGuideInvokes) CancelInvoke(name);
  for (engine::Node* child : guideCanvas->Children()) {
    auto* guide = dynamic_cast<GuideViewScript*>(child);
    // A removed guide stays a child until the end of the frame, so those already on their way out
    // are skipped.
    if (!guide || guide->IsDestroying()) continue;
    for (const char* name : kPlayGuides)
      if (guide->Name() == name) guide->Remove();
  }
}

// ---------------------------------------------------------------- showing

void GuideViewController::Present(std::unique_ptr<GuideViewScript> guide) {
  // While the controller is inactive the guide is refused and destroyed with its unique_ptr,
  // without having raised any notification.
  if (!ActiveInHierarchy()) {
    engine::LogWarning("guide: " + guide->Name() + " asked for while the guides are off");
    return;
  }
  // Set before the guide is presented, because OnEnable reads it to hide the popup and raise the
  // present notification. With a null pointer OnEnable would still mark the guide as shown, and
  // the notification would not be made up later.
  guide->guides_ = this;
  // The builder holds the local `guide` by reference and moves it out, so it can deliver one node
  // and has to run before Present returns.
  GUIView::PresentPopoverViewFromNode(
      guideCanvas, [&guide]() -> std::unique_ptr<engine::Node> { return std::move(guide); }, {1, 1},
      {0, 0}, presentType::directly, 0.5, engine::Ease::Linear);
}

void GuideViewController::ShowPlayGuideView_1() {
  Present(std::make_unique<FirstEnterGameGuideView>());
}

void GuideViewController::ShowPlayGuideView_2() {
  Present(std::make_unique<SecondEnterGameGuideView>());
}

// Whether a first guide is still there is decided when the delay ends, so if it was removed
// meanwhile no second guide appears. The Invoke name is among kPlayGuideInvokes, so leaving the
// play screen cancels the hand-over.
void GuideViewController::HandOverToSecondGuide() {
  Invoke("ShowPlayGuideView_2", kSecondGuideDelay, [this] {
    for (engine::Node* child : guideCanvas->Children()) {
      if (auto* first = dynamic_cast<FirstEnterGameGuideView*>(child)) {
        if (first->IsDestroying()) continue;
        ShowPlayGuideView_2();
        first->MarkHandedOver();
        first->Remove();
      }
    }
  });
}

void GuideViewController::ShowUseShuffleOrHintGuideView() {
  Present(std::make_unique<UseShuffleGuide>(
      Text("ShuffleGuide", "Stuck? Shuffle the letters or use a hint."),
      Text("GuideGotIt", "Got it")));
}

// The node name has to match its entry in kPlayGuides. No target is given, so the note stands in
// the centre, and tapAnywhereCloses keeps its default of true.
void GuideViewController::ShowFirstMeetStarWordView() {
  Present(std::make_unique<GuideNoteView>(
      GuideNoteView::Look{.name = "ChallengeWordFirstFoundGuide",
                          .type = "FirstMeetStarWord",
                          .icon = engine::icons::kStar,
                          .text = Text("StarWordGuide", "Find the star word to earn extra coins!"),
                          .buttonText = Text("GuideGotIt", "Got it")}));
}

void GuideViewController::ShowFirstFoundBonusWordView() {
  const float banner = context_.BannerHeight();
  Present(std::make_unique<BonusWordGuide>(
      Text("BonusGuide", "You found a bonus word! Collect bonus words to earn coins."),
      Text("GuideGotIt", "Got it"), banner));
}

void GuideViewController::ShowFirstCompleteOneSeriesView() {
  Present(std::make_unique<FirstCompleteOneSeriesView>(
      Text("FinishSeriesGuide", "Well done! The next set of puzzles is open."),
      Text("GuideGo", "GO"), [this] { actions_.GoToSecondSeries(); }));
}

void GuideViewController::ShowRemoveAdView() {
  auto panel = std::make_unique<GuideNoteView>(GuideNoteView::Look{
      .name = "RemoveAdPanel",
      .type = "RemoveAd",
      .icon = engine::icons::kShield,
      .text = Text("RemoveAdGuide", "Tired of adverts? Remove them for good in the shop."),
      .buttonName = "RemoveAdsButton",
      .buttonText = Text("RemoveAds", "Remove Ads")});
  // The note removes itself before it runs this, so the shop opens with the guide already
  // dismissed.
  panel->onButton = [this] { actions_.OpenRemoveAds(); };
  Present(std::move(panel));
}

void GuideViewController::ShowExchangeClueCardGuide_1() {
  // A null answer means there is no such guide in the current mode, and nothing is presented.
  if (auto guide = actions_.ExchangeClueCardGuide(1, *this)) Present(std::move(guide));
}

void GuideViewController::ShowExchangeClueCardGuide_2() {
  if (auto guide = actions_.ExchangeClueCardGuide(2, *this)) Present(std::move(guide));
}

// Takes away one child per call, the first in child order that is not already going. A guide
// leaves through Remove(), so its dismiss notification is raised; another kind of node is just
// destroyed.
void GuideViewController::DestroyGuideView() {
  for (engine::Node* child : guideCanvas->Children()) {
    if (child->IsDestroying()) continue;
    if (auto* guide = dynamic_cast<GuideViewScript*>(child)) {
      guide->Remove();
    } else {
      child->Destroy();
    }
    return;
  }
}

void GuideViewController::HideForegroundPopup() { actions_.HideForegroundPopup(); }

void GuideViewController::ShowForegroundPopup() { actions_.ShowForegroundPopup(); }

GuideViewScript* GuideViewController::FrontGuide() const {
  if (!guideCanvas) return nullptr;
  // Searched from the last child backwards, so the latest added guide counts as the front one. A
  // guide that was dismissed but still waits for its destruction is passed over.
  const auto& children = guideCanvas->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* guide = dynamic_cast<GuideViewScript*>(*it);
    if (guide && guide->IsShowing() && !guide->IsDestroying()) return guide;
  }
  return nullptr;
}

std::string GuideViewController::GuideOnScreen() const {
  GuideViewScript* guide = FrontGuide();
  return guide ? guide->Name() : std::string();
}

}  // namespace letterfall
