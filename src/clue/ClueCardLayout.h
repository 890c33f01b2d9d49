#pragma once
// ClueCardLayout: the clue board of the play screen in clue mode. Every
// board word of the level is a ClueCard; the cards lie in a stack whose
// front card is the selected word (the tray shows its letters, the board
// outlines its cells). Tapping the stack sends the front card to the back;
// tapping a board cell of another word brings that word's card to the front;
// a found word's card turns green and flies off, and the next card comes
// forward. While cards move, all touch input is blocked.
//
// Lives under the play screen for the whole run and does nothing while the
// clue mode is off (its card panel is then hidden). It connects itself to the
// play screen's appear/disappear notifications, the judge's new-word
// notification, the hub's selection notification and the guide
// notifications when it starts, all given at construction; the board
// reaches it through the static selection and its hooks. Owns its cards
// through the pool. Registered as ClueCardLayout::Instance for the dump,
// the guides and the tests.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "clue/ClueCard.h"
#include "content/WordLevel.h"
#include "engine/Coroutine.h"
#include "engine/ObjectPoolSimple.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"

namespace letterfall {

class GameEventController;
class GameInfoHolder;
class LetterGridLayout;
class MatchedWordHandler;
class PickedUpLetterHandler;
class PlayGameViewController;

class ClueCardLayout : public engine::SingleInstance<ClueCardLayout> {
 public:
  static constexpr float kDefaultAnimPosY = 370;
  static constexpr double kCardInDelay = 0.25;
  static constexpr double kMoveDuration = 0.3;
  static constexpr double kFirstFocusDelay = 0.5;
  static constexpr double kMatchWait = 0.4;
  static constexpr double kFlyDuration = 0.5;
  static constexpr float kPulseScale = 1.005f;
  // The cards come in from beyond the right edge of the canvas.
  static constexpr float kScreenWidth = 1080;
  // -1: no card selected yet; -2: the selected word was just found.
  static constexpr int kNoSelection = -1;
  static constexpr int kJustFound = -2;

  // The play objects the card board follows and drives; all outlive it.
  struct Play {
    PlayGameViewController& view;  // the play screen's appear / disappear
    PickedUpLetterHandler& judge;  // a new level word found
    GameEventController& hub;      // the selection, card taps, letters landed
    GameInfoHolder& holder;        // the level in play
    MatchedWordHandler& record;    // the words found so far
    LetterGridLayout& board;       // the cells of each word
  };

  // Stack slots for a card count, front slot first.
  struct Slots {
    std::vector<engine::Vector2> positions;
    std::vector<engine::Vector2> scales;
  };

  // The guide notifications say which guides hold or lift the cards.
  ClueCardLayout(Play play, engine::Sink<void(const std::string&)> guidePresent,
                 engine::Sink<void(const std::string&)> guideDismiss);

  static inline bool isGuidePlaying = false;
  static inline bool isAnimPlaying = false;
  static inline int selectWordIndex = kNoSelection;

  LetterGridLayout* letterLayout = nullptr;
  engine::ObjectPoolSimple* objectPool = nullptr;
  engine::Node* cardPanelTrans = nullptr;
  float clueCardAnimPosY = kDefaultAnimPosY;
  std::shared_ptr<WordLevel> curLevel;
  std::map<int, Slots> cardTransInfoDic;
  std::vector<ClueCard*> clueCardList;  // card k: board word k (null once retired)
  std::vector<int> cardOrderList;       // board-word indices still in play, front first

  static Slots ComputeCardPosAndScale(int count);
  const Slots& GetCardPosAndScale(int count);
  // Time between two cards of a cascade.
  static double CardInterval(int cardsInPlay);
  // Time between two cells of the board's focus cascade.
  static double CellInterval(int letters);

  void LayoutClueCard();
  void OnSelectIndexChange(int newIndex);
  void OnClueCardTap();
  void OnNewWordMatch(const std::string& word);
  void MatchWordByOtherWay(const std::vector<std::string>& wordList);
  void UpdateClueCardState();
  void ReOrderCard();
  void AnimPlaying();
  void AnimStop();
  void OnGuideViewPresent(const std::string& type);
  void OnGuideViewDismiss(const std::string& type);
  void ViewWillDisappear();

  static bool IsClueMode();
  ClueCard* CardOf(int index) const;
  ClueCard* FrontCard() const { return cardOrderList.empty() ? nullptr : CardOf(cardOrderList[0]); }
  // The cards in play, front first.
  std::vector<ClueCard*> CardsInOrder() const;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void Run(engine::Co routine);
  void StopSequences();
  void ReturnCard(ClueCard* card);
  void RetireCard(int index);
  void MoveToBack(int index);
  void MoveToFront(int index);
  void RemoveFromOrder(int index);
  bool InOrder(int index) const;
  std::string WordAt(int index) const;
  void UnselectCellsNextFrame(int lastIndex, int selectIndex);
  void Pulse(ClueCard* card, double up);
  void SetGuideLayer(bool on);

  engine::Co CardInSequence();
  engine::Co FocusBoard(int index, double delay, bool oneFrame);
  engine::Co UnselectNextFrame(int lastIndex, int selectIndex);
  // Blocks input and lifts the card above the stack.
  engine::Co LiftCard(ClueCard* card);
  engine::Co SelectCardSequence(int front);
  engine::Co SendBackSequence(int back);
  engine::Co FindSequence(int index);
  engine::Co LastWordSequence(int index);
  engine::Co CardOutSequence();

  Play play_;
  engine::Sink<void(const std::string&)> guidePresent_;
  engine::Sink<void(const std::string&)> guideDismiss_;
  std::vector<engine::CoroutineId> running_;
  std::set<std::string> guidesHoldingCards_;  // tracing guides during which taps are ignored
  std::set<std::string> guidesLiftingCards_;  // guides over which the cards are drawn
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
