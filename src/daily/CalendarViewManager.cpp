/*
 * Lays out the month card, milestones, tip and play button, and decides where the play button
 * leads. OnViewWillAppear fits the layout to the banner, prepares the save and hands it to the
 * grid and the milestones; StarAnim comes last because it needs today's cell and the final layout.
 * The star arrives through the static completeStar and is used up by one appearance. The button
 * reads the completion state again at the tap, so its action follows the data and not its label.
 */
#include "daily/CalendarViewManager.h"

#include <algorithm>

#include "engine/DrawLayers.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "engine/Star.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"
#include "progression/HomeViewManager.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/BottomArea.h"

namespace letterfall {

bool CalendarViewManager::TodayComplete() const { return play_.data.IsNewDailyComplete(); }

// A null level leaves the holder as it was. Series and chapter are found by going up from the
// level, and the chapter is looked up only through a series that was found.
void CalendarViewManager::MakeLevelCurrent(const std::shared_ptr<WordLevel>& level) {
  if (!level) return;
  GameInfoHolder& holder = play_.holder;
  const ProgressionContext& ctx = month_.context;
  holder.SetCurrentLevel(level);
  if (ctx.chapters) {
    holder.currentSeries = level->Series(*ctx.chapters);
    if (holder.currentSeries) holder.currentChapter = holder.currentSeries->Chapter(*ctx.chapters);
  }
}

CalendarViewManager::CalendarViewManager(Month month, Play play)
    : Node("CalendarViewManager"), month_(month), play_(play) {
  StretchToParent();
  auto* card = CreateChild<engine::RoundedRect>(
      "MonthCard",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kMonthCardTop,
                              engine::Color::White()),
      56);
  card->SetSize({960, 860});
  card->anchoredPosition = {0, 150};
  auto* shadow = CreateChild<engine::RoundedRect>(
      "MonthCardShadow", engine::Paint::Solid(engine::palette::kMonthCardShadow), 60);
  shadow->SetSize({980, 880});
  shadow->anchoredPosition = {0, 135};
  shadow->softness = 40;
  // Created after the card, the shadow has to move to the front of the sibling list to be drawn
  // beneath it.
  shadow->SetAsFirstSibling();

  calendarPanel = card->CreateChild<CalendarPanel>();
  calendarPanel->StretchToParent();
  calendarPanel->Content->anchoredPosition = {0, 0};
  calendarPanel->Header()->anchoredPosition = {0, 80};
  rewardPanel =
      CreateChild<DailyReward>(month_.purse, month_.context, month_.random, month_.coinTarget);
  rewardPanel->anchoredPosition = {0, -470};

  TipObj = CreateChild<engine::Label>(
      "Tip", month_.context.Text("DailyDone", "Come back tomorrow for a new daily puzzle!"));
  auto* tip = static_cast<engine::Label*>(TipObj);
  tip->SetSize({960, 90});
  tip->anchoredPosition = {0, -650};
  tip->style.fontSize = 40;
  tip->style.wrap = true;
  tip->style.color = engine::Color::White();

  playButton = CreateChild<UIViewButton>("CalendarPlayButton", engine::Vector2{520, 150},
                                         engine::palette::kPlay, "");
  playButton->cornerRadius = 75;
  playButton->SetClickSound(UIAFX::play_click);
  playButton->anchoredPosition = {0, -790};
  PlayBtnText = playButton->iconLabel();
  PlayBtnText->style.fontSize = 64;
  playButton->onTap.Connect([this] { OnPlayBtnClick(); }).Release();
}

void CalendarViewManager::RefreshButton() {
  const bool done = TodayComplete();
  const ProgressionContext& ctx = month_.context;
  PlayBtnText->text = done ? ctx.Text("BACK", "BACK") : ctx.Text("PLAY", "BACK");
  TipObj->SetActive(done);
}

void CalendarViewManager::OnEnable() {
  playBtnClick = false;
  RefreshButton();
}

void CalendarViewManager::MakeRoomForBanner() {
  // The play button's lower edge stands this far below the screen's middle.
  constexpr float kButtonBottom = 790 + 75;
  constexpr float kGap = 30;
  const float height = Parent() ? Parent()->Size().y : 1920.0f;
  laidOutHeight_ = height;
  // In a parent 1920 high, 95 units lie under the button. A banner of 150 plus the gap of 30 needs
  // 85 more, so the scale becomes 1835/1920, about 0.956, and the node moves up by 42.5: its top
  // edge stays put and its bottom edge rises by 85.
  const float under = height * 0.5f - kButtonBottom;
  const float room = std::max(0.0f, bannerRoom_ + kGap - under);
  // Shrunk towards the top of the screen so the bottom edge rises by `room`.
  const float scale = height > room ? (height - room) / height : 1.0f;
  localScale = {scale, scale};
  anchoredPosition = {0, room * 0.5f};
}

void CalendarViewManager::OnUpdate(float) {
  // Laid out again only when the parent's height differs from the one last used; the banner height
  // measured at the appearance is kept.
  if (Parent() && Parent()->Size().y != laidOutHeight_) MakeRoomForBanner();
}

void CalendarViewManager::OnViewWillAppear() {
  bannerRoom_ = play_.banner.BannerToShow() ? play_.banner.BannerHeight() : 0;
  MakeRoomForBanner();
  DailySave& save = month_.save;
  // The save is prepared before the panels take it, because the milestone panel reads its star and
  // day counts straight away in its own Init.
  save.Init();
  save.resetCurrent();
  calendarPanel->init(save);
  rewardPanel->Init(save);
  playBtnClick = false;
  RefreshButton();
  StarAnim();
}

void CalendarViewManager::OnViewWillDisAppear() {
  // The star hangs under the world's root and not under this node, so hiding the calendar alone
  // would not end its flight.
  if (sequence.IsActive()) sequence.Complete();
}

void CalendarViewManager::OnPlayBtnClick() {
  if (playBtnClick) return;
  // Stays set until the node is enabled or appears again, so a second tap cannot switch scenes
  // twice.
  playBtnClick = true;
  GameData* data = &play_.data;
  ApplicationSceneManager* scenes = &play_.scenes;
  // Raised for both outcomes, going home included, as the completion check comes later.
  if (data->UnlockLevel() >= HomeViewManager::kDailyUnlockLevel) dailyTapped_.Raise();
  const ProgressionContext& ctx = month_.context;
  // The unlocked level is what normal play gets; on the daily route it is a starting value that
  // today's level replaces below.
  if (ctx.levels) MakeLevelCurrent(ctx.levels->Level(data->UnlockLevel()));
  if (data->IsNewDailyComplete()) {
    data->SetCurGameMode(GameMode::Normal);
    scenes->SwitchToHomeScene();
    return;
  }
  data->SetCurGameMode(GameMode::Daily);
  if (ctx.levels && !ctx.levels->allLevelsData().empty()) {
    const int index =
        DailyLevelChoice::TodayIndex(play_.data, ctx.levels->allLevelsData(), month_.random);
    if (index >= 0) MakeLevelCurrent(ctx.levels->allLevelsData()[index]);
  }
  scenes->SwitchToPlayGameScene();
  // Raised on the daily route alone: the way home has returned above without it.
  leftForPlay_.Raise();
}

void CalendarViewManager::TakeCompleteStar(engine::Node* star) {
  engine::World* world = star ? star->GetWorld() : nullptr;
  if (!world) return;
  auto* flying = world->Root().CreateChild<engine::Star>("CompleteStar");
  // The look can be copied only from a Star; for another kind of node the copy keeps its default
  // paint and ratio.
  if (auto* shape = dynamic_cast<engine::Star*>(star)) {
    flying->paint = shape->paint;
    flying->innerRatio = shape->innerRatio;
  }
  // The copy hangs under the root, outside the original's scaled parents, so their scale is worked
  // into its size: 100 units at a scale of 0.5 become 50.
  const engine::Vector2 scale = star->LossyScale();
  flying->SetSize({star->Size().x * scale.x, star->Size().y * scale.y});
  flying->SetWorldPosition(star->WorldPosition());
  flying->overrideSorting = true;
  flying->sortingOrder = engine::layers::kCalendarStar;
  star->SetActive(false);
  completeStar = flying;
}

void CalendarViewManager::StarAnim() {
  engine::Node* star = completeStar.Get();
  if (!star) return;
  // Cleared before the early return below, so the same star is never played by a later appearance.
  completeStar = {};
  DailySave& save = month_.save;
  const int stars = save.StarCount();
  const int days = save.curMonthDays;
  // The panel's Init has already shown the full count, so the bar is set back by one star: with 8
  // stars in 30 days it shows 7/30 until FillTo runs it up to 8/30.
  rewardPanel->ShowProgress(stars > 0 ? stars - 1 : 0, days);
  CalendarItem* today = calendarPanel->curItem;
  engine::World* world = GetWorld();
  // Without a cell to land on there is no flight, and the bar has to be put back to the full count
  // lowered just above.
  if (!today || !world) {
    star->Destroy();
    rewardPanel->ShowProgress(stars, days);
    return;
  }
  today->OnPlayStarAnim(true);
  star->overrideSorting = true;
  star->sortingOrder = engine::layers::kCalendarStar;
  // The star keeps flying in the overlay it was handed over in, so the
  // calendar's fade-in never hides it; it heads for today's star holder.
  auto& tweens = world->Tweens();
  // The callbacks run later, when a node may be gone, so they hold references they can test
  // instead of bare pointers.
  engine::NodeRef<engine::Node> starRef(star);
  engine::NodeRef<CalendarItem> todayRef(today);
  engine::NodeRef<DailyReward> panelRef(rewardPanel);
  const engine::Vector2 landing = today->starRect->WorldPosition();
  const engine::Vector2 landedSize = today->starRect->Size();
  sequence = tweens.NewSequence();
  // After a wait of 0.3 s the star flies for 1.0 and shrinks for 0.3, so the cell is told at 1.6
  // s. The fade is joined to the scaling, both end at 2.1 s, and only then does the bar fill, in
  // another 0.3 s.
  sequence.AppendInterval(kStarDelay)
      .Append(tweens.Move(star, landing, kStarFlight))
      .Append(tweens.Size(star, landedSize, kStarShrink))
      .AppendCallback([todayRef] {
        if (CalendarItem* cell = todayRef.Get()) cell->OnPlayStarAnim(false);
      })
      .Append(tweens.Scale(star, 5.0f, kStarBurst))
      .Join(tweens.Fade(star, 0.0f, kStarBurst))
      .AppendCallback([starRef, panelRef, stars, days] {
        if (DailyReward* panel = panelRef.Get()) panel->FillTo(stars, days, kBarFill);
        if (engine::Node* s = starRef.Get()) {
          s->SetActive(false);
          s->Destroy();
        }
      });
}

}  // namespace letterfall
