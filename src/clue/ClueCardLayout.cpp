/*
 * Runs the stack of clue cards: deals them when the play screen appears, keeps the selected word
 * in front, retires found words and slides the rest out when the screen goes. clueCardList is
 * indexed by puzzle item and holds null for a retired card, while cardOrderList holds the puzzle
 * indices still in play, front first. Handlers change the order and selectWordIndex at once, and
 * coroutines started through Run then move the cards to match. Sequences that must not be
 * disturbed block input with AnimPlaying and free it with AnimStop.
 */
#include "clue/ClueCardLayout.h"

#include <algorithm>

#include "clue/ClueGameModeStrategy.h"
#include "engine/DrawLayers.h"
#include "engine/InputDispatcher.h"
#include "engine/World.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/LetterGridLayout.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PlayGameViewController.h"
#include "play/PlayLook.h"

namespace letterfall {

// Builds a hidden panel and the card pool. Signals are not connected until OnStart, and cards are
// first taken from the pool in LayoutClueCard.
ClueCardLayout::ClueCardLayout(Play play, engine::Sink<void(const std::string&)> guidePresent,
                               engine::Sink<void(const std::string&)> guideDismiss)
    : SingleInstance("ClueCardLayout"),
      letterLayout(&play.board),
      play_(play),
      guidePresent_(guidePresent),
      guideDismiss_(guideDismiss) {
  isGuidePlaying = false;
  isAnimPlaying = false;
  selectWordIndex = kNoSelection;
  StretchToParent();
  cardPanelTrans = CreateChild<engine::Node>("ClueCardPanel");
  cardPanelTrans->SetAnchors({0.5f, 1}, {0.5f, 1});
  cardPanelTrans->SetSize({ClueCard::kWidth, ClueCard::kHeight});
  cardPanelTrans->pivot = {0.5f, 0.5f};
  // Below the top bar; the back card's lower edge stays clear of the board.
  cardPanelTrans->anchoredPosition = {0, -344};
  cardPanelTrans->SetActive(false);
  objectPool = CreateChild<engine::ObjectPoolSimple>("ClueCardPool");
  objectPool->SetTemplate("ClueCard", [] { return std::make_unique<ClueCard>(); });
  objectPool->initialCapacity = 6;
}

// ---------------------------------------------------------------- slots

ClueCardLayout::Slots ClueCardLayout::ComputeCardPosAndScale(int count) {
  Slots slots;
  if (count <= 0) return slots;
  // Single precision, as the stack has always been laid out.
  const float gaps = static_cast<float>(count - 1);
  // Slot 0 is the front card and sits highest. Four cards have 3 gaps, so the step is 30 / 3 = 10
  // and the heights are 30, 20, 10 and 0. From 4 to 14 cards the stack spans 30 units; more cards
  // hit the 2.3 floor and make it taller. A single card is handled apart, since its gap count of
  // zero would be a divisor.
  const float step = count == 1 ? 10.0f : std::clamp(30.0f / gaps, 2.3f, 10.0f);
  // Only the width shrinks towards the back. Four cards lose 0.03 / 3 = 0.01 each, giving 1, 0.99,
  // 0.98 and 0.97; with two or three cards the 0.015 cap applies.
  const float shrink = count == 1 ? 0.015f : std::clamp((1.0f - 0.97f) / gaps, 0.0f, 0.015f);
  for (int i = 0; i < count; ++i) {
    slots.positions.push_back({0, step * static_cast<float>(count - 1 - i)});
    slots.scales.push_back({1.0f - shrink * static_cast<float>(i), 1});
  }
  return slots;
}

// Slots depend on the count alone, so each count is computed once and kept. The result is a
// reference into the cache; the coroutines copy it because they use it across waits.
const ClueCardLayout::Slots& ClueCardLayout::GetCardPosAndScale(int count) {
  auto it = cardTransInfoDic.find(count);
  if (it == cardTransInfoDic.end())
    it = cardTransInfoDic.emplace(count, ComputeCardPosAndScale(count)).first;
  return it->second;
}

double ClueCardLayout::CardInterval(int cardsInPlay) {
  if (cardsInPlay <= 0) return 0.05;
  // Spreads the card starts over about half a second: up to 10 cards go 0.05 s apart, 20 cards
  // 0.025 s, and from 50 cards on the gap stays at 0.01 s.
  return std::clamp(0.5 / cardsInPlay, 0.01, 0.05);
}

double ClueCardLayout::CellInterval(int letters) {
  if (letters <= 0) return 0.05;
  // The same idea within 0.3 s: words of up to six letters use 0.05 s per cell, and ten letters
  // use 0.03 s.
  return std::clamp(0.3 / letters, 0.01, 0.05);
}

// ---------------------------------------------------------------- lookups

ClueCard* ClueCardLayout::CardOf(int index) const {
  // Null stands both for an index out of range and for a card already retired, so callers test the
  // result before use.
  if (index < 0 || index >= static_cast<int>(clueCardList.size())) return nullptr;
  return clueCardList[static_cast<size_t>(index)];
}

// Front card first. An index without a card is skipped, so position i matches slot i only while
// each index in the order has its card.
std::vector<ClueCard*> ClueCardLayout::CardsInOrder() const {
  std::vector<ClueCard*> cards;
  for (int index : cardOrderList)
    if (ClueCard* card = CardOf(index)) cards.push_back(card);
  return cards;
}

bool ClueCardLayout::InOrder(int index) const {
  return std::find(cardOrderList.begin(), cardOrderList.end(), index) != cardOrderList.end();
}

std::string ClueCardLayout::WordAt(int index) const {
  if (!curLevel || index < 0 || index >= static_cast<int>(curLevel->PuzzleItems.size())) return {};
  return curLevel->PuzzleItems[static_cast<size_t>(index)].puzzle;
}

void ClueCardLayout::RemoveFromOrder(int index) {
  cardOrderList.erase(std::remove(cardOrderList.begin(), cardOrderList.end(), index),
                      cardOrderList.end());
}

void ClueCardLayout::MoveToBack(int index) {
  // A retired index must not come back into the order, so one that is not there is left out
  // instead of being added. With 0, 1, 2, moving 0 to the back gives 1, 2, 0.
  if (!InOrder(index)) return;
  RemoveFromOrder(index);
  cardOrderList.push_back(index);
}

void ClueCardLayout::MoveToFront(int index) {
  if (!InOrder(index)) return;
  RemoveFromOrder(index);
  cardOrderList.insert(cardOrderList.begin(), index);
}

// ---------------------------------------------------------------- life

void ClueCardLayout::OnStart() {
  // The play screen lays the board out first (its handler connected earlier).
  connections_ += play_.view.onViewWillAppear.Connect([this] {
    if (IsClueMode()) {
      LayoutClueCard();
    } else {
      // The panel's active flag doubles as the clue mode switch: the selection, word and letter
      // handlers do nothing while it is off.
      cardPanelTrans->SetActive(false);
    }
  });
  connections_ += play_.view.onViewWillDisAppear.Connect([this] { ViewWillDisappear(); });
  connections_ += play_.judge.onPickupNewLevelWord.Connect(
      [this](const std::string& word) { OnNewWordMatch(word); });
  connections_ += play_.hub.onSelectIndexChange.Connect([this](int index) {
    if (cardPanelTrans->ActiveSelf()) OnSelectIndexChange(index);
  });
  // Letters of a found word land in crossing words too.
  connections_ += play_.hub.afterAddWordAnimation.Connect([this] {
    if (cardPanelTrans->ActiveSelf()) UpdateClueCardState();
  });
  connections_ +=
      guidePresent_.Connect([this](const std::string& type) { OnGuideViewPresent(type); });
  connections_ +=
      guideDismiss_.Connect([this](const std::string& type) { OnGuideViewDismiss(type); });
}

bool ClueCardLayout::IsClueMode() { return ClueGameModeStrategy::IsShowClueGameMode(); }

void ClueCardLayout::OnDisable() {
  // The dropped sequences can no longer reach their own AnimStop, so input is switched back on
  // here.
  running_.clear();  // the scheduler drops the sequences of an inactive owner
  AnimStop();
}

// Starts a sequence only while this node is active in a world, and otherwise drops it. The id is
// kept so that StopSequences can end it.
void ClueCardLayout::Run(engine::Co routine) {
  if (!GetWorld() || !ActiveInHierarchy()) return;
  running_.push_back(StartCoroutine(std::move(routine)));
}

void ClueCardLayout::StopSequences() {
  for (engine::CoroutineId id : running_) StopCoroutine(id);
  running_.clear();
}

void ClueCardLayout::AnimPlaying() {
  // This is a flag, not a count: a single AnimStop frees input however many sequences have asked
  // for the block.
  isAnimPlaying = true;
  if (engine::InputDispatcher* input = engine::InputDispatcher::Current()) input->SetEnabled(false);
}

void ClueCardLayout::AnimStop() {
  isAnimPlaying = false;
  if (engine::InputDispatcher* input = engine::InputDispatcher::Current()) input->SetEnabled(true);
}

void ClueCardLayout::ReturnCard(ClueCard* card) {
  if (!card) return;
  // Reverting first means that the pool gets the card back blank, as InitCard needs it.
  card->Revert();
  objectPool->Return(card);
}

// ---------------------------------------------------------------- layout

void ClueCardLayout::LayoutClueCard() {
  // Running sequences hold plain card pointers, so they are stopped before the cards go back to
  // the pool.
  StopSequences();
  cardPanelTrans->SetActive(true);
  AnimPlaying();
  selectWordIndex = kNoSelection;
  clueCardList.clear();
  cardOrderList.clear();
  // The loop relies on the pool taking each returned card out of the panel, and the cast relies on
  // the panel holding nothing but clue cards.
  while (cardPanelTrans->ChildCount() > 0)
    ReturnCard(static_cast<ClueCard*>(cardPanelTrans->ChildAt(0)));

  curLevel = play_.holder.currentLevel();
  if (!curLevel) {
    AnimStop();
    return;
  }
  const engine::Color series = PlayLook::Current().seriesColor;
  const auto& items = curLevel->PuzzleItems;
  for (size_t k = 0; k < items.size(); ++k) {
    auto* card = objectPool->TakeAs<ClueCard>();
    card->SetParent(cardPanelTrans);
    card->localScale = {1, 1};
    card->SetName("ClueCard_" + std::to_string(k));
    card->InitCard(static_cast<int>(k), items[k].puzzle, items[k].wordclue, series);
    // A pooled card keeps its handler, so it is attached only once. The handler carries no index:
    // a tap on whichever card acts on the front one.
    if (!card->hasAddEvent) card->AddButtonEvent([this] { OnClueCardTap(); });
    clueCardList.push_back(card);
    cardOrderList.push_back(static_cast<int>(k));
  }
  // Words found earlier in this level leave the stack at once.
  for (size_t k = 0; k < items.size(); ++k) {
    const auto& found = play_.record.matchedLevelWord;
    if (std::find(found.begin(), found.end(), items[k].puzzle) == found.end()) continue;
    ReturnCard(clueCardList[k]);
    clueCardList[k] = nullptr;
    RemoveFromOrder(static_cast<int>(k));
  }
  UpdateClueCardState();
  if (cardOrderList.empty()) {
    // Every word is found: the level-complete flow takes over.
    AnimStop();
    return;
  }
  // With no earlier selection, OnSelectIndexChange has no card to lift or cells to unselect; it
  // only places the stack and focuses the first word.
  selectWordIndex = kNoSelection;
  play_.hub.OnSelectIndexChange(cardOrderList.front());
  Run(CardInSequence());
}

// Sets the stack up one screen width to the right and brings it in from the back card to the front
// one. With four cards the moves start 0, 0.05, 0.10 and 0.15 s after the first delay. Input,
// blocked by LayoutClueCard, is freed after the last wait.
engine::Co ClueCardLayout::CardInSequence() {
  const int count = static_cast<int>(cardOrderList.size());
  const Slots slots = GetCardPosAndScale(count);
  const std::vector<ClueCard*> cards = CardsInOrder();
  const float shift = kScreenWidth;
  for (int i = 0; i < count; ++i) {
    ClueCard* card = cards[static_cast<size_t>(i)];
    card->SetCardTrans(slots.positions[static_cast<size_t>(i)] + engine::Vector2{shift, 0},
                       slots.scales[static_cast<size_t>(i)]);
  }
  for (auto it = cards.rbegin(); it != cards.rend(); ++it) (*it)->SetAsLastSibling();
  co_await engine::Wait(kCardInDelay);
  const double interval = CardInterval(count);
  for (int i = count - 1; i >= 0; --i) {
    cards[static_cast<size_t>(i)]->ClueCardInAnim(slots.positions[static_cast<size_t>(i)]);
    if (i > 0) co_await engine::Wait(interval);
  }
  co_await engine::Wait(kMoveDuration);
  AnimStop();
}

// Puts the cards into their slots at once, without tweens.
void ClueCardLayout::ReOrderCard() {
  const int count = static_cast<int>(cardOrderList.size());
  const Slots& slots = GetCardPosAndScale(count);
  const std::vector<ClueCard*> cards = CardsInOrder();
  for (size_t i = 0; i < cards.size(); ++i)
    cards[i]->SetCardTrans(slots.positions[i], slots.scales[i]);
  // Front card drawn last, on top.
  for (auto it = cards.rbegin(); it != cards.rend(); ++it) (*it)->SetAsLastSibling();
}

// Cell i of a word stands for box i of its card. Letters are only ever opened here, so repeated
// calls do no harm; hiding them again is left to the card's Revert.
void ClueCardLayout::UpdateClueCardState() {
  if (!letterLayout) return;
  for (int index : cardOrderList) {
    ClueCard* card = CardOf(index);
    const LetterGridLayout::CellList* cells = letterLayout->CellsOf(WordAt(index));
    if (!card || !cells) continue;
    for (size_t i = 0; i < cells->size(); ++i)
      if ((*cells)[i]->isReveal) card->UpdataCardLetterState(static_cast<int>(i));
  }
}

// ---------------------------------------------------------------- selection

void ClueCardLayout::UnselectCellsNextFrame(int lastIndex, int selectIndex) {
  Run(UnselectNextFrame(lastIndex, selectIndex));
}

engine::Co ClueCardLayout::UnselectNextFrame(int lastIndex, int selectIndex) {
  co_await engine::NextFrame();
  if (!letterLayout) co_return;
  // The cells are looked up after the wait, so the word is taken from the level current at that
  // time.
  if (const LetterGridLayout::CellList* cells = letterLayout->CellsOf(WordAt(lastIndex)))
    for (GameLetterGridCell* cell : *cells) cell->SetViewToUnSelectAnim(lastIndex, selectIndex);
}

engine::Co ClueCardLayout::FocusBoard(int index, double delay, bool oneFrame) {
  if (oneFrame) {
    co_await engine::NextFrame();
  } else {
    co_await engine::Wait(delay);
  }
  // The selection may have moved on during the wait; without this check, cells of a word no longer
  // in front would light up.
  if (!letterLayout || selectWordIndex != index) co_return;
  const LetterGridLayout::CellList* found = letterLayout->CellsOf(WordAt(index));
  if (!found) co_return;
  // A copy, because the loop waits between cells and must not depend on the board keeping its list
  // unchanged. Five cells light 0.05 s apart, the last one 0.2 s after the first.
  const LetterGridLayout::CellList cells = *found;
  const double step = CellInterval(static_cast<int>(cells.size()));
  for (size_t i = 0; i < cells.size(); ++i) {
    if (selectWordIndex != index) co_return;  // another word took the focus
    cells[i]->SetViewToSelectAnim();
    if (i + 1 < cells.size()) co_await engine::Wait(step);
  }
}

void ClueCardLayout::OnSelectIndexChange(int newIndex) {
  // Stops a repeat of the current selection, such as an echo of a tap that has already set
  // selectWordIndex, and refuses words whose card has left the stack.
  if (newIndex == selectWordIndex || !InOrder(newIndex)) return;
  const int previous = selectWordIndex;
  if (previous >= 0) {
    // The old front goes to the back before the new one comes forward: 0, 1, 2, 3 with 0 selected
    // becomes 1, 2, 3, 0 and, on choosing 2, ends as 2, 1, 3, 0.
    MoveToBack(previous);
    UnselectCellsNextFrame(previous, newIndex);
  }
  // Set before FocusBoard starts, since that sequence gives up when selectWordIndex is not its own
  // index.
  selectWordIndex = newIndex;
  MoveToFront(newIndex);
  Run(FocusBoard(newIndex, kFirstFocusDelay, previous >= 0));
  // A real earlier selection animates the change, and a fresh deal is placed at once. The
  // kJustFound case matches neither branch, because FindSequence already moves the remaining
  // cards.
  if (previous >= 0) {
    Run(SelectCardSequence(newIndex));
  } else if (previous == kNoSelection) {
    ReOrderCard();
  }
}

// Swells the card and brings it back to the front slot's scale. Null is accepted, so callers can
// pass the front card even when the stack has emptied.
void ClueCardLayout::Pulse(ClueCard* card, double up) {
  engine::World* world = GetWorld();
  if (!card || !world) return;
  const Slots& slots = GetCardPosAndScale(static_cast<int>(cardOrderList.size()));
  const engine::Vector2 front = slots.scales.empty() ? engine::Vector2{1, 1} : slots.scales[0];
  auto& tweens = world->Tweens();
  tweens.NewSequence()
      .Append(tweens.Scale(card, kPulseScale, up).SetEase(engine::Ease::OutBack))
      .Append(tweens.Scale(card, front, 0.1))
      .SetLink(card);
}

// Raises the card clear of the stack, keeping its x. It blocks input but does not free it, so the
// calling sequence must reach AnimStop.
engine::Co ClueCardLayout::LiftCard(ClueCard* card) {
  AnimPlaying();
  co_await engine::NextFrame();
  if (engine::World* world = GetWorld()) {
    // A settle or pulse still running would pull against the lift.
    world->Tweens().KillTweensOf(card);
    world->Tweens().AnchorPos(card, {card->anchoredPosition.x, clueCardAnimPosY}, kMoveDuration);
  }
  co_await engine::NextFrame();
  co_await engine::Wait(kMoveDuration);
}

engine::Co ClueCardLayout::SelectCardSequence(int front) {
  ClueCard* card = CardOf(front);
  engine::World* world = GetWorld();
  if (!card || !world) co_return;
  auto& tweens = world->Tweens();
  co_await LiftCard(card);
  // Read after the lift, because the number of cards may have changed while it ran.
  const Slots slots = GetCardPosAndScale(static_cast<int>(cardOrderList.size()));
  // The card is raised at this point, so it can change its drawing order before coming down on top
  // of the others.
  card->SetAsLastSibling();
  tweens.AnchorPos(card, slots.positions[0], kMoveDuration);
  tweens.Scale(card, slots.scales[0], kMoveDuration);
  co_await engine::Wait(kMoveDuration);
  // Input returns before the other cards settle, so a quick player need not wait for the whole
  // ripple.
  AnimStop();
  ReOrderCard();
  const std::vector<ClueCard*> cards = CardsInOrder();
  const double interval = CardInterval(static_cast<int>(cards.size()));
  // Settles from the back up to slot 1: four cards give i = 3, 2, 1. Slot 0 is left out because
  // the chosen card has already landed there.
  for (size_t i = cards.size(); i-- > 1;) {
    cards[i]->SelectClueCardAnim(slots.positions[i], slots.scales[i]);
    co_await engine::Wait(interval);
  }
  Pulse(CardOf(cardOrderList.empty() ? -1 : cardOrderList[0]), 0.15);
}

void ClueCardLayout::OnClueCardTap() {
  // A lone card has nothing to change places with, and a tap during a sequence or a tracing guide
  // must not alter the order.
  if (cardOrderList.size() < 2 || isGuidePlaying || isAnimPlaying) return;
  const int front = cardOrderList[0];
  const int next = cardOrderList[1];
  MoveToBack(front);
  UnselectCellsNextFrame(front, next);
  // The selection is stored before the hub is told, so a change signal for the same index is taken
  // as already done. With 0, 1, 2 a tap leaves 1, 2, 0 and selects 1.
  selectWordIndex = next;
  Run(FocusBoard(next, 0, true));
  Run(SendBackSequence(front));
  play_.hub.OnTapClueCard(next);
}

engine::Co ClueCardLayout::SendBackSequence(int back) {
  ClueCard* card = CardOf(back);
  engine::World* world = GetWorld();
  if (!card || !world) co_return;
  auto& tweens = world->Tweens();
  co_await LiftCard(card);
  const int count = static_cast<int>(cardOrderList.size());
  const Slots slots = GetCardPosAndScale(count);
  // While lifted, the card goes behind the others in drawing order and then comes down into the
  // last slot.
  card->SetAsFirstSibling();
  tweens.AnchorPos(card, slots.positions.back(), kMoveDuration);
  tweens.Scale(card, slots.scales.back(), kMoveDuration);
  co_await engine::Wait(kMoveDuration);
  AnimStop();
  const std::vector<ClueCard*> cards = CardsInOrder();
  for (auto it = cards.rbegin(); it != cards.rend(); ++it) (*it)->SetAsLastSibling();
  const double interval = CardInterval(static_cast<int>(cards.size()));
  // Unlike the selection sequence this loop includes slot 0, because sending one card back moves
  // each of the others up a slot.
  for (size_t i = cards.size(); i-- > 0;) {
    cards[i]->SelectClueCardAnim(slots.positions[i], slots.scales[i]);
    if (i > 0) co_await engine::Wait(interval);
  }
  Pulse(CardOf(cardOrderList.empty() ? -1 : cardOrderList[0]), 0.15);
}

// ---------------------------------------------------------------- found words

void ClueCardLayout::OnNewWordMatch(const std::string& word) {
  // The card of the word found leaves, whichever card was selected: a
  // swipe may form another board word from the selected word's letters.
  MatchWordByOtherWay({word});
}

void ClueCardLayout::MatchWordByOtherWay(const std::vector<std::string>& wordList) {
  if (!cardPanelTrans->ActiveSelf() || !curLevel) return;
  for (const std::string& word : wordList) {
    // The search goes on after a hit, so a word listed twice retires both cards. InOrder keeps a
    // card from being retired a second time.
    for (size_t k = 0; k < curLevel->PuzzleItems.size(); ++k) {
      if (curLevel->PuzzleItems[k].puzzle == word && InOrder(static_cast<int>(k)))
        RetireCard(static_cast<int>(k));
    }
  }
}

void ClueCardLayout::RetireCard(int index) {
  // The index leaves the order at once, so the others close up without it, but clueCardList keeps
  // the card until its flight is over.
  RemoveFromOrder(index);
  if (ClueCard* card = CardOf(index)) card->SetAsLastSibling();  // seen turning green
  if (play_.record.levelCompleted()) {
    Run(LastWordSequence(index));
    return;
  }
  Run(FindSequence(index));
  if (cardOrderList.empty()) return;
  // Marks the old selection as gone, so the change to the new front card does not try to send the
  // found card to the back.
  selectWordIndex = kJustFound;
  play_.hub.OnSelectIndexChange(cardOrderList.front());
  UpdateClueCardState();
}

engine::Co ClueCardLayout::FindSequence(int index) {
  ClueCard* card = CardOf(index);
  if (!card) co_return;
  AnimPlaying();
  card->ClueMatchWordAnim();
  co_await engine::Wait(kMatchWait);
  // Gathered after the wait, so the settle uses the order as it stands once the card has turned
  // green.
  const std::vector<ClueCard*> cards = CardsInOrder();
  const Slots slots = GetCardPosAndScale(static_cast<int>(cards.size()));
  const double interval = CardInterval(static_cast<int>(cards.size()));
  for (size_t i = cards.size(); i-- > 0;) {
    cards[i]->SelectClueCardAnim(slots.positions[i], slots.scales[i]);
    if (i > 0) co_await engine::Wait(interval);
  }
  // The found card stays on top until it flies.
  card->SetAsLastSibling();
  co_await engine::Wait(0.15);
  // Input returns before the found card flies off, so play can go on during the flight.
  AnimStop();
  Pulse(CardOf(cardOrderList.empty() ? -1 : cardOrderList[0]), 0.1);
  co_await engine::Wait(0.2);
  card->ClueCardFlyAnime(kFlyDuration);
  co_await engine::Wait(kFlyDuration);
  // The list lets go of the card before the pool gets it; otherwise CardOf could hand out a card
  // already reused for another word.
  clueCardList[static_cast<size_t>(index)] = nullptr;
  ReturnCard(card);
}

// The last word has no remaining stack to settle. Its letters fade over 0.4 s within a 0.8 s pause
// before the card flies, and the card's Revert later restores their opacity.
engine::Co ClueCardLayout::LastWordSequence(int index) {
  ClueCard* card = CardOf(index);
  if (!card) co_return;
  AnimPlaying();
  card->ClueMatchWordAnim();
  co_await engine::Wait(kMatchWait);
  if (engine::World* world = GetWorld()) world->Tweens().Fade(card->letterOpacityGroup, 0.0f, 0.4);
  co_await engine::Wait(0.8);
  card->ClueCardFlyAnime(kFlyDuration);
  co_await engine::Wait(kFlyDuration);
  clueCardList[static_cast<size_t>(index)] = nullptr;
  ReturnCard(card);
  // Input stays blocked until the play screen goes.
}

// ---------------------------------------------------------------- leaving

void ClueCardLayout::ViewWillDisappear() {
  // Comes before the panel test, so input is freed in each mode, also after LastWordSequence has
  // left it blocked.
  AnimStop();
  if (!cardPanelTrans->ActiveSelf()) return;
  // Ends deals, lifts and settles that would move the cards against the slide out.
  StopSequences();
  if (!cardOrderList.empty()) Run(CardOutSequence());
}

// Slides the cards right from front to back, the reverse of the deal. They stay in the panel
// afterwards; the next LayoutClueCard returns them to the pool.
engine::Co ClueCardLayout::CardOutSequence() {
  const std::vector<ClueCard*> cards = CardsInOrder();
  const Slots slots = GetCardPosAndScale(static_cast<int>(cards.size()));
  const double interval = CardInterval(static_cast<int>(cards.size()));
  const float shift = kScreenWidth;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (engine::World* world = GetWorld())
      world->Tweens().AnchorPos(cards[i], slots.positions[i] + engine::Vector2{shift, 0},
                                kMoveDuration);
    if (i + 1 < cards.size()) co_await engine::Wait(interval);
  }
  co_await engine::Wait(kMoveDuration);
  AnimStop();
}

// ---------------------------------------------------------------- guides

void ClueCardLayout::SetGuideLayer(bool on) {
  // Raises the whole panel to the guide layer and later puts it back on the base layer.
  cardPanelTrans->overrideSorting = on;
  cardPanelTrans->sortingOrder = on ? engine::layers::kGuideLiftedTop : engine::layers::kBase;
}

void ClueCardLayout::OnGuideViewPresent(const std::string& type) {
  const bool tracing = type == "FirstEnterGame1" || type == "FirstEnterGame2";
  if (!tracing && type != "ExchangeClueCardGuide") return;
  // Two sets are kept because guides can overlap and differ: ExchangeClueCardGuide only lifts the
  // stack and leaves taps working, while the tracing guides also hold the order through
  // isGuidePlaying.
  guidesLiftingCards_.insert(type);
  SetGuideLayer(true);
  // While a tracing guide asks for its word, the stack keeps that word in front.
  if (tracing) guidesHoldingCards_.insert(type);
  isGuidePlaying = !guidesHoldingCards_.empty();
}

void ClueCardLayout::OnGuideViewDismiss(const std::string& type) {
  guidesHoldingCards_.erase(type);
  isGuidePlaying = !guidesHoldingCards_.empty();
  // The layer drops only when the last lifting guide goes. If a tracing guide and the exchange
  // guide are both up, dismissing the tracing one frees taps but leaves the stack raised. Other
  // guide types change nothing here.
  if (guidesLiftingCards_.erase(type) > 0 && guidesLiftingCards_.empty()) SetGuideLayer(false);
}

}  // namespace letterfall
