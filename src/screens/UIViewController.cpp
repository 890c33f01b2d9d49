/*
 * Keeps the popups in two parallel stacks, one of views and one of their nodes, and tells
 * listeners through onPopupViewOnScreen and onPopupViewClear whether a popup is showing. Openers
 * only activate a popup's node; the popup then pushes itself, and closing goes through one of the
 * two pop methods. Scene changes arrive by the connection made in OnCreate and slide the screen
 * buttons in or out. Button taps pass the buttonCanResponse lock and reach the presented state
 * machine through Route, while guides and DisableButtonFor share that same lock.
 */
#include "screens/UIViewController.h"

#include <algorithm>

#include "engine/DrawLayers.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/SceneButtonHandlers.h"

namespace letterfall {

UIViewController::UIViewController(ApplicationSceneManager& scenes, const PlayModes& modes,
                                   ViewControllerContext& context)
    : SingleInstance("UIViewController"), scenes_(scenes), modes_(modes), context_(context) {
  StretchToParent();
  // The rows are indexed by SceneType's values, so both must keep the same order. Button 6, the
  // bonus-word button, is in no row because PrepareForView decides it separately.
  ButtonIndexArrayForScene = {{
      {0, 1, 3},           // Home
      {1, 2, 3, 4, 5, 8},  // GamePlay
      {3, 7},              // GameComplete
      {1, 2, 3},           // LevelSelect
      {1, 2, 3},           // ChapterSelect
      {1, 2, 3},           // Calendar
      {1, 2, 3, 4, 5, 8},  // ClueGamePlay
      {0, 1, 2, 3},        // IAP
      {},                  // Undefined
  }};
}

void UIViewController::OnCreate() {
  sceneChange_ = scenes_.onPresentingSceneChange.Connect(
      [this](SceneType source, SceneType destination) { PrepareForView(source, destination); });
}

// ---- Popup stack ----

void UIViewController::HideForegroundPopView() {
  if (currentPresentingViewObjectStack_.empty()) return;
  // Not drawn and not touchable while another popup is in front.
  if (engine::Node* node = currentPresentingViewObjectStack_.back().Get()) node->visible = false;
  // Raised although the popup stays on the stack: PopupInputLayer then leaves the input stack
  // until ShowForegroundPopView raises the opposite signal.
  onPopupViewClear.Raise();
}

void UIViewController::ShowForegroundPopView() {
  if (currentPresentingViewObjectStack_.empty()) return;
  if (engine::Node* node = currentPresentingViewObjectStack_.back().Get()) node->visible = true;
  onPopupViewOnScreen.Raise();
}

void UIViewController::onPopupViewNumbersChange() {
  if (!currentPresentingViewStack_.empty()) {
    onPopupViewOnScreen.Raise();
  } else {
    onPopupViewClear.Raise();
  }
}

// With A in front, pushing B hides A and raises onPopupViewClear, then shows B and raises
// onPopupViewOnScreen, so the input layer is removed and pushed again. A null view adds nothing
// but still hides the front popup.
void UIViewController::PushViewToPresentingStack(IPopupView* view) {
  if (!currentPresentingViewStack_.empty()) HideForegroundPopView();
  if (view) {
    currentPresentingViewStack_.push_back(view);
    engine::Node* node = view->PopupNode();
    if (node) node->visible = true;
    // A view without a node still gets an entry, which keeps the two stacks equally long and their
    // last entries on the same popup.
    currentPresentingViewObjectStack_.push_back(engine::NodeRef<engine::Node>(node));
  }
  onPopupViewNumbersChange();
}

void UIViewController::PopViewFromPresentingStack() {
  if (!currentPresentingViewStack_.empty()) {
    // Popped before CloseView, so a popup that then asks to be removed finds
    // itself no longer in front.
    IPopupView* front = currentPresentingViewStack_.back();
    currentPresentingViewStack_.pop_back();
    front->CloseView();
    currentPresentingViewObjectStack_.pop_back();
  }
  // If a popup remains, this call and the next both raise onPopupViewOnScreen, so listeners must
  // accept it twice in a row. After the last popup this call does nothing and the next raises
  // onPopupViewClear.
  ShowForegroundPopView();
  onPopupViewNumbersChange();
}

void UIViewController::PopPresentingViewMatchNode(IPopupView* view) {
  if (currentPresentingViewStack_.empty()) return;
  // Only the popup in front can be removed this way. A popup that calls this from its own
  // CloseView no longer matches, so the one behind it is not closed by mistake.
  if (currentPresentingViewStack_.back() == view) {
    currentPresentingViewStack_.pop_back();
    view->CloseView();
    currentPresentingViewObjectStack_.pop_back();
  }
  ShowForegroundPopView();
  onPopupViewNumbersChange();
}

bool UIViewController::TryHidePresentingView() {
  if (currentPresentingViewStack_.empty()) return false;
  PopViewFromPresentingStack();
  return true;
}

std::vector<std::string> UIViewController::PopupNames() const {
  std::vector<std::string> names;
  for (const auto& ref : currentPresentingViewObjectStack_) {
    // Entries without a node are skipped, so the list can be shorter than PopupCount.
    if (engine::Node* node = ref.Get()) names.push_back(node->Name());
  }
  return names;
}

// ---- Screen buttons ----

void UIViewController::PrepareForView(SceneType source, SceneType destination) {
  // Only the difference between the two rows moves. From Home {0, 1, 3} to GamePlay {1, 2, 3, 4,
  // 5, 8}, button 0 slides out, 2, 4, 5 and 8 slide in, and 1 and 3 stay.
  const std::vector<int>& from = ButtonIndexArrayForScene[static_cast<size_t>(source)];
  const std::vector<int>& to = ButtonIndexArrayForScene[static_cast<size_t>(destination)];
  auto contains = [](const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
  };
  for (int index : from) {
    if (contains(to, index)) continue;
    if (UIViewAnimatableButton* button = ButtonAnimationController[index]) button->Evacuate();
  }
  for (int index : to) {
    if (contains(from, index)) continue;
    if (index == 1) {
      if (!isFirstInHomeView) continue;
      isFirstInHomeView = false;
    }
    if (UIViewAnimatableButton* button = ButtonAnimationController[index]) button->Enter();
  }

  UIViewAnimatableButton* bonus = ButtonAnimationController[kBonusWordButton];
  if (!bonus) return;
  // The bonus-word button stays in place from play to the completion screen and back to play, and
  // slides out when either is left for another screen.
  const bool leavingPlay = IsGamePlayScene(source) && destination != SceneType::GameComplete;
  const bool leavingComplete = source == SceneType::GameComplete && !IsGamePlayScene(destination);
  if (bonus->didEnter && (leavingPlay || leavingComplete)) bonus->Evacuate();
  if (IsGamePlayScene(destination) && !bonus->didEnter && context_.BonusWordButtonAllowed()) {
    bonus->Enter();
  }
}

void UIViewController::ShowBonusWordBtn() {
  UIViewAnimatableButton* bonus = ButtonAnimationController[kBonusWordButton];
  if (bonus && !bonus->didEnter) bonus->Enter();
}

void UIViewController::HideBonusWordBtn() {
  if (UIViewAnimatableButton* bonus = ButtonAnimationController[kBonusWordButton]) {
    bonus->Evacuate();
  }
}

void UIViewController::DisableButtonFor(double delay) {
  buttonCanResponse = false;
  // Every call schedules its own re-enable; the first to fire unlocks.
  if (ActiveInHierarchy()) {
    Invoke("EnableButton", delay, [this] { EnableButton(); });
  }
}

// ---- Routed buttons ----

template <typename Handler, typename Call>
void UIViewController::Route(Call call) {
  // The cast crosses from the state machine to an unrelated button interface. It gives null when
  // the screen lacks that interface or no machine is presented, and the tap is then dropped.
  if (auto* handler = dynamic_cast<Handler*>(scenes_.PresentingSceneFSM())) call(*handler);
}

void UIViewController::GoBack() {
  if (!buttonCanResponse) return;
  Route<IBack>([](IBack& h) { h.OnBackBtnTap(); });
}

void UIViewController::InviteFriends() {
  if (!buttonCanResponse) return;
  Route<IInvite>([](IInvite& h) { h.OnInviteBtnTap(); });
}

void UIViewController::ShuffleWord() {
  if (!buttonCanResponse) return;
  context_.PlaySound("shuffle");
  Route<IShuffle>([](IShuffle& h) { h.OnShuffleBtnTap(); });
}

void UIViewController::TakeTheHint() {
  if (!buttonCanResponse) return;
  Route<IHint>([](IHint& h) { h.OnHintBtnTap(); });
}

void UIViewController::CheckBonusWord() {
  if (!buttonCanResponse) return;
  Route<IBonusWords>([](IBonusWords& h) { h.OnBonusWordBtnTap(); });
}

void UIViewController::OpenDictionary() {
  if (!buttonCanResponse) return;
  Route<IDic>([](IDic& h) { h.OnDictionaryBtnTap(); });
}

void UIViewController::OpenSettingPage() {
  if (!buttonCanResponse) return;
  const bool home = context_.CurrentViewName() == "HomeView";
  // Entry 0 is the settings popup for the home view, entry 1 the one for every other view.
  Open(settingPage[home ? 0 : 1]);
}

void UIViewController::OpenIAP() {
  if (!buttonCanResponse) return;
  storeOpening_.Raise(true);
  Open(IAPPage);
}

void UIViewController::ShowLanguageDialog() {
  if (!buttonCanResponse) return;
  Open(LanguageDialogObj);
}

// ---- Openers ----

void UIViewController::Open(engine::Node* popup) {
  if (!popup) return;
  // Activation makes the popup push itself.
  if (popup->ActiveSelf()) return;
  popup->SetActive(true);
}

void UIViewController::OpenMainDictionary() {
  const bool clue = modes_.ClueMode();
  // Without a clue page, the clue mode falls back to the main dictionary.
  Open(clue && ClueWordDictionaryPage ? ClueWordDictionaryPage : MainDictionaryPage);
}

void UIViewController::OpenBonusWordDictionary() {
  // A second call closes the page. PopupInputLayer lets a press through to the bonus-word button
  // only while this page is in front, so for that press the popup popped is this one.
  if (BonusWordDictionaryPage && BonusWordDictionaryPage->ActiveSelf()) {
    PopViewFromPresentingStack();
    return;
  }
  Open(BonusWordDictionaryPage);
}

void UIViewController::OpenSimpleDictionary() { Open(simpleDictionary); }

void UIViewController::ShowIAPViewOnCoinNotEnough() {
  storeOpening_.Raise(false);
  Open(IAPPage);
}

void UIViewController::DisplayRateView() { Open(rateView); }
void UIViewController::ShowDailyReward() { Open(dailyRewardPanel); }

void UIViewController::ShowOnSaleView() {
  // Only an offer that opens counts as seen this launch; once the advert
  // removal is bought the offer (coins and no adverts) is not made.
  if (!onSaleViewObject || onSaleViewObject->ActiveSelf() || modes_.AdRemoved()) return;
  displayedOnsaleThisLaunch = true;
  Open(onSaleViewObject);
}

// ---- Guides ----

void UIViewController::onGuideViewPresent(const std::string& type) {
  buttonCanResponse = false;
  if (type == "ShuffleHint") {
    // These two buttons are drawn on the guide's lifted layer until onGuideViewDismiss puts them
    // back on the base layer.
    for (int index : {kShuffleButton, kHintButton}) {
      if (UIViewAnimatableButton* button = ButtonAnimationController[index]) {
        button->overrideSorting = true;
        button->sortingOrder = engine::layers::kGuideLifted;
      }
    }
  }
}

void UIViewController::onGuideViewDismiss(const std::string& type) {
  // Dismissing "FirstEnterGame1" leaves the buttons locked; the dismissal of another guide or
  // EnableButton releases them.
  if (type != "FirstEnterGame1") buttonCanResponse = true;
  if (type == "ShuffleHint") {
    for (int index : {kShuffleButton, kHintButton}) {
      if (UIViewAnimatableButton* button = ButtonAnimationController[index]) {
        button->overrideSorting = false;
        button->sortingOrder = engine::layers::kBase;
      }
    }
  }
}

}  // namespace letterfall
