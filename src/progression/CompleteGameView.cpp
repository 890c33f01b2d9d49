/*
 * Builds the level-completion content once, then replays a timed reveal of it each time the screen
 * is prepared. prepareGameView takes a snapshot of the completion facts, and the reveal, the
 * button choice and the tap handlers work from that snapshot, so they stay consistent even after
 * the level holder has moved on. Sequence walks the steps chosen for those facts, switching parts
 * on and running each step's action. A tap or a finished reward video then leads to the next
 * level, chapter selection or the calendar. The view must be enabled before it is prepared,
 * because disabling it hides the revealed parts.
 */
#include "progression/CompleteGameView.h"

#include <algorithm>

#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "engine/Star.h"
#include "play/GameInfoHolder.h"
#include "presentation/GUIElementScaleSequenceAnimation.h"
#include "progress/GameData.h"
#include "progress/PlayerCoinManager.h"
#include "progression/ChapterSelectView.h"
#include "progression/HomeViewManager.h"
#include "progression/PointsStar.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/GUIEventHandler.h"

namespace letterfall {

// The context, the daily screens and the coin target are kept as references, so they must outlive
// this view.
CompleteGameView::CompleteGameView(const ScreensContext& context, ScreensDaily& daily,
                                   engine::Node& coinTarget)
    : Node("CompleteGameView"), context_(context), daily_(daily), coinTarget_(coinTarget) {
  StretchToParent();
}

// Creates the parts once and leaves them switched off. Texts bound through texts_ are filled in
// again by OnEnable, so a label that must follow a language change has to be bound here rather
// than set once.
void CompleteGameView::OnCreate() {
  TextBindings::TextOf text = [this](const std::string& key, const std::string& fallback) {
    return context_.Text(key, fallback);
  };
  // The title over a dark copy of itself a little lower, which keeps it
  // legible where it crosses the sun and the clouds.
  auto* heading = CreateChild<engine::Node>("Heading");
  // Clear of the screen's edges by the width of a corner button.
  heading->SetSize({880, 200});
  heading->anchoredPosition = {0, 560};
  for (const char* name : {"TitleShade", "Title"}) {
    auto* label = texts_.Bind(heading->CreateChild<engine::Label>(name), "Congratulation",
                              "Congratulations!", text);
    label->StretchToParent();
    label->style.face = engine::FontFace::Display;
    label->style.fontSize = 120;
    // Longer languages shrink to the width rather than run off the screen.
    label->style.bestFit = true;
    label->style.color = engine::Color::White();
    if (label->Name() == "TitleShade") {
      label->anchoredPosition = {0, -6};
      label->style.color = engine::Color(0.05f, 0.12f, 0.25f, 0.35f);
    }
  }
  // The positions in objects are the part numbers the completion steps use: 0 title, 1 points, 2
  // series progress, 3 buttons, 4 clue note. Reordering them would reveal the wrong parts.
  objects[0] = heading;
  auto* points = CreateChild<engine::RoundedRect>(
      "Points", engine::Paint::Solid(engine::palette::kPointsBacking), 50);
  points->SetSize({520, 110});
  points->anchoredPosition = {0, 360};
  // The star says what the number counts: the same points as the home
  // screen's star counter.
  auto* icon = points->CreateChild<engine::Star>("Star", PointsStarPaint());
  icon->SetSize({76, 76});
  icon->anchoredPosition = {-110, 0};
  pointsText = points->CreateChild<engine::Label>("Text");
  pointsText->StretchToParent();
  pointsText->anchoredPosition = {30, 0};
  pointsText->style.fontSize = 56;
  pointsText->style.color = engine::palette::kPointsText;
  objects[1] = points;
  progress = CreateChild<CompletedLevelProgress>(&context_);
  progress->anchoredPosition = {0, 120};
  objects[2] = progress;
  // The buttons sit in the bottom area, which rises out of the way of the
  // cross-promotion strip.
  bottomViewRect = CreateChild<engine::Node>("BottomViewRect");
  bottomViewRect->SetAnchors({0, 0}, {1, 0});
  bottomViewRect->pivot = {0.5f, 0.0f};
  bottomViewRect->sizeDelta = {0, 858};
  nextBtn = bottomViewRect->CreateChild<NextBtn>(context_, coinTarget_);
  nextBtn->SetAnchors({0.5f, 0}, {0.5f, 0});
  // Measured from the bottom edge of the bottom area: 960 - 420 puts the anchor point 540 units
  // up, so the buttons move along when that area is lifted.
  nextBtn->anchoredPosition = {0, 960 - 420};
  objects[3] = nextBtn;
  texts_.Bind(nextBtn->continueButton->iconLabel(), "CONTINUE", "CONTINUE", text);
  texts_.Bind(nextBtn->dailyButton->iconLabel(), "CONTINUE", "CONTINUE", text);
  auto* clue =
      texts_.Bind(CreateChild<engine::Label>("ClueNote"), "CLUE_DONE", "All clues solved", text);
  clue->SetSize({900, 80});
  clue->anchoredPosition = {0, 250};
  clue->style.fontSize = 44;
  clue->style.color = engine::Color::White();
  objects[4] = clue;
  auto* star = CreateChild<engine::Star>("DailyStar");
  star->SetSize({150, 150});
  star->anchoredPosition = {0, 120};
  // Kept outside objects because the DailyStar action switches it on, not a part number.
  dailyStarObj = star;
  // Each part the sequence reveals pops in as it is switched on.
  for (engine::Node* part : {objects[0], objects[1], objects[2], objects[4], dailyStarObj}) {
    // Grows from zero to 1.12 in 0.22 s and settles at 1 in another 0.1 s, 0.32 s in total. The
    // buttons, objects[3], are left out of this loop and appear without a pop.
    auto* pop = part->CreateChild<GUIElementScaleSequenceAnimation>();
    pop->playOnActivation = true;
    pop->startFromZero = true;
    pop->allSequence = {{.x = 1.12f, .y = 1.12f, .duration = 0.22f},
                        {.x = 1, .y = 1, .duration = 0.1f}};
  }
  // The pop plays on activation, so the parts have to start switched off for their first reveal to
  // animate.
  for (engine::Node* part : objects) part->SetActive(false);
  dailyStarObj->SetActive(false);

  nextBtn->continueButton->onTap.Connect([this] { Continue(); }).Release();
  nextBtn->collectButton->onTap.Connect([this] { Continue(); }).Release();
  nextBtn->RewardAdBtns[0]->onTap.Connect([this] { OnRewardBtnClick(); }).Release();
  nextBtn->RewardAdBtns[1]->onTap.Connect([this] { OnRewardBtnClick(); }).Release();
  nextBtn->dailyButton->onTap.Connect([this] { OnDailyBtnClick(); }).Release();
}

// Refreshes the bound texts and listens for reward videos only while the view is enabled;
// OnDisable drops the connections, so repeated showings don't stack up handlers.
void CompleteGameView::OnEnable() {
  texts_.Apply([this](const std::string& key, const std::string& fallback) {
    return context_.Text(key, fallback);
  });
  GUIEventHandler& events = context_.events;
  videoEvents_ += events.onRewardVideoCompleted.Connect([this] {
    // The video events are shared, so a video that was started for another purpose is ignored
    // here.
    if (context_.shop.RewardIsForLevelComplete()) OnRewardSuccess();
  });
  videoEvents_ += events.onRewardVideoInterrupted.Connect([this] {
    if (context_.shop.RewardIsForLevelComplete()) OnRewardInterrupted();
  });
}

void CompleteGameView::OnDisable() {
  videoEvents_.Clear();
  // Puts every part back to hidden, so the next showing reveals them from the start.
  for (engine::Node* part : objects)
    if (part) part->SetActive(false);
  if (dailyStarObj) dailyStarObj->SetActive(false);
}

// Collects the facts from the game data and the level holder. With no completed level the order,
// unlock level and last-of-series facts keep their defaults, and without chapters only the
// last-of-series fact does.
CompletionFacts CompleteGameView::Facts() const {
  CompletionFacts facts;
  GameData* data = &context_.data;
  GameInfoHolder* holder = &context_.holder;
  const ScreensContext& ctx = context_;
  facts.dailyMode = data->curGameMode() == GameMode::Daily;
  facts.clueMode = ctx.Clue();
  facts.allLevelsComplete = data->Store().HasKey(data->IsAllLevelComplete());
  // The saved mark read above is only the fallback; for a completed level the value recorded
  // before its payout replaces it, so finishing the very last level still counts as not yet all
  // complete.
  if (holder->completedLevel) {
    // The completion itself may have set the mark with the series reward.
    facts.allLevelsComplete = holder->payout.allLevelsCompleteBefore;
    facts.order = holder->completedLevel->order;
    facts.lastUnlockLevel = holder->lastUnlockLevel;
    if (ctx.chapters) {
      if (auto series = holder->completedLevel->Series(*ctx.chapters))
        facts.lastLevelAtSet = series->lastLevelAtSet;
    }
  }
  return facts;
}

void CompleteGameView::prepareGameView() {
  facts_ = Facts();
  context_.look.SetBackground();
  // The level's points were added with the completion; they show at the points update.
  if (pointsText) pointsText->text = std::to_string(context_.holder.payout.brilliancePointBefore);
  // Ends a sequence still running from an earlier call, so two of them never reveal parts side by
  // side.
  StopAllCoroutines();
  StartCoroutine(Sequence(facts_));
  Invoke("CheckBonusWord", kCheckBonusWordDelay, [this] { CheckBonusWord(); });
}

// Takes the facts by value because the coroutine is suspended between steps and must not depend on
// a later change to facts_. Within a step the parts come on first, then the action runs, then the
// wait follows.
engine::Co CompleteGameView::Sequence(CompletionFacts facts) {
  using A = CompletionStep::Action;
  for (const CompletionStep& step : CompletionCase::SequenceFor(facts)) {
    for (int part : step.parts)
      if (objects[part]) objects[part]->SetActive(true);
    switch (step.action) {
      case A::PointsUpdate:
        context_.Play("welldone");
        if (pointsText) pointsText->text = std::to_string(context_.data.BrilliancePoint());
        break;
      case A::DailyStar:
        dailyStarObj->SetActive(true);
        break;
      case A::Interstitial:
        context_.shop.TryInterstitial();
        break;
      case A::Buttons:
        switch (CompletionCase::ButtonsFor(facts)) {
          case CompletionButtons::Daily:
            nextBtn->SetViewAsDaily();
            break;
          case CompletionButtons::CollectBonus:
            nextBtn->SetViewAsCollectBonusLevelCompleted();
            break;
          case CompletionButtons::LevelCompleted:
            nextBtn->SetViewAsLevelCompleted();
            break;
          case CompletionButtons::Next:
            nextBtn->SetViewAsNext();
            break;
        }
        break;
      case A::None:
        break;
    }
    // The progress bar is started only by a step that reveals part 2 alone, after the part was
    // switched on above. It animates for a new level and shows its final count at once otherwise.
    if (step.action == A::None || step.wait > 0) {
      GameInfoHolder& holder = context_.holder;
      if (step.parts.size() == 1 && step.parts[0] == 2 && holder.completedLevel &&
          context_.chapters) {
        if (auto series = holder.completedLevel->Series(*context_.chapters))
          progress->Show(*series, facts.order, facts.Kind() == CompletionKind::New);
      }
      // A step without a wait runs straight on into the next one, so both show at the same moment.
      if (step.wait > 0) co_await engine::Wait(step.wait);
    }
  }
}

// The coins were paid with the completion; this only flies them.
void CompleteGameView::CheckBonusWord() {
  if (facts_.Kind() != CompletionKind::New) return;
  bonusCheck_.Raise();
}

// Asks for a rating only when none was given, a config exists and the finished level's order is
// listed in review_level; with 20 and 50 listed, order 20 asks and 21 does not. It uses
// facts_.order because the holder may already have gone on to the next level.
void CompleteGameView::RateCheck() {
  if (context_.data.isRated() || !context_.config) return;
  const auto& levels = context_.config().review_level;
  if (std::find(levels.begin(), levels.end(), facts_.order) == levels.end()) return;
  context_.events.DisplayRateView();
}

// Passes the holder's verdict on through static flags of ChapterSelectView, so the callers run it
// before switching the scene. None leaves both flags as they were.
void CompleteGameView::GoToChapterSelect() {
  switch (context_.holder.GoToChapterSelectAction()) {
    case GameInfoHolder::ChapterFinish::FinishSeries:
      ChapterSelectView::FinishSeries = true;
      break;
    case GameInfoHolder::ChapterFinish::FinishChapter:
      ChapterSelectView::FinishChapter = true;
      break;
    case GameInfoHolder::ChapterFinish::None:
      break;
  }
}

void CompleteGameView::Continue() {
  if (!nextBtn->Interactive()) return;
  // Turning the buttons off at the first tap keeps a second one from advancing the level twice or
  // queuing another scene switch.
  nextBtn->SetInteractive(false);
  ApplicationSceneManager* scenes = &context_.scenes;
  GameInfoHolder* holder = &context_.holder;
  const ScreensContext& ctx = context_;
  bool last = facts_.LastOfSeries();
  if (facts_.Kind() == CompletionKind::New && last) {
    // The reward was paid with the completion (see GameInfoHolder::PayCompletion).
    if (!facts_.allLevelsComplete) nextBtn->PlayCoinAnimation(1);
    ctx.Play("click");
    GoToChapterSelect();
    // Both calls wait 0.55 s while this screen stays up, and the rating check is queued ahead of
    // the scene switch.
    Invoke("RateCheck", 0.55, [this] { RateCheck(); });
    Invoke("SwitchToSelectChapterScene", 0.55, [scenes] { scenes->SwitchToSelectChapterScene(); });
  } else if (facts_.Kind() == CompletionKind::New) {
    // The rating check outlives this screen's switch-off, so it runs on the scene manager.
    CompleteGameView* self = this;
    scenes->Invoke("RateCheck", 0.5, [self] { self->RateCheck(); });
    holder->GoToNextLevel();
    ctx.Play("play");
    scenes->SwitchToPlayGameScene();
  } else if (last) {
    ctx.Play("click");
    GoToChapterSelect();
    scenes->SwitchToSelectChapterScene();
  } else {
    // A replayed level goes on at once, with no coins and no rating check.
    holder->GoToNextLevel();
    ctx.Play("play");
    scenes->SwitchToPlayGameScene();
  }
}

void CompleteGameView::OnRewardBtnClick() {
  if (!nextBtn->Interactive()) return;
  nextBtn->SetInteractive(false);
  context_.shop.ShowLevelCompleteVideo();
}

void CompleteGameView::OnRewardInterrupted() {
  // Has to come before Continue, which returns at once while the buttons are off.
  nextBtn->SetInteractive(true);
  Continue();
}

// Runs with the buttons still off from the tap that opened the video, so it doesn't test
// Interactive as the tap handlers do. The buttons stay off during the 0.55 s before the scene
// switch.
void CompleteGameView::OnRewardSuccess() {
  ApplicationSceneManager* scenes = &context_.scenes;
  GameInfoHolder* holder = &context_.holder;
  GameData* data = &context_.data;
  const ScreensContext& ctx = context_;
  bool last = facts_.LastOfSeries();
  bool isNew = facts_.Kind() == CompletionKind::New;
  if (isNew && last) {
    nextBtn->PlayCoinAnimation(2);
    // Double the reward: the completion has paid it once already.
    context_.coins.PlayerFinishChapter(!holder->payout.seriesRewardPaid);
    ctx.Play("click");
    GoToChapterSelect();
    Invoke("RateCheck", 0.55, [this] { RateCheck(); });
    Invoke("SwitchToSelectChapterScene", 0.55, [scenes] { scenes->SwitchToSelectChapterScene(); });
    return;
  }
  // Reached for replayed levels and for new levels that don't end a series; these get a fixed
  // amount instead of the series reward.
  nextBtn->PlayCoinAnimation(0);
  data->GetCoin(10);
  if (last) {
    ctx.Play("click");
    GoToChapterSelect();
    Invoke("SwitchToSelectChapterScene", 0.55, [scenes] { scenes->SwitchToSelectChapterScene(); });
    return;
  }
  // The holder advances immediately while the scene switch waits 0.55 s, so code run in between
  // must read the finished level from facts_.
  holder->GoToNextLevel();
  ctx.Play(isNew ? "click" : "play");
  if (isNew) Invoke("RateCheck", 0.55, [this] { RateCheck(); });
  Invoke("SwitchToPlayGameScene", 0.55, [scenes] { scenes->SwitchToPlayGameScene(); });
}

void CompleteGameView::OnDailyBtnClick() {
  if (!nextBtn->Interactive()) return;
  nextBtn->SetInteractive(false);
  context_.Play("play");
  HomeViewManager::isBackFromDaily = true;
  // Facts reads the daily case from this mode, so it may be reset only now that the sequence and
  // the button choice have used it.
  context_.data.SetCurGameMode(GameMode::Normal);
  daily_.HandStarToCalendar(dailyStarObj);
  context_.scenes.SwitchToCalendarScene();
}

}  // namespace letterfall
