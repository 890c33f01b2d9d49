// The daily challenge and its rewards: the day-change step of the start-up,
// the calendar save and today's level for the home screen's daily button,
// the daily star of a completed daily level and its hand-over to the
// calendar, the calendar screen, the new-day test and the daily gift that
// greets the first start of a day.
#include <memory>

#include "app/hosts/GameHost.h"
#include "app/wiring/ScreenPortsWiring.h"
#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "daily/CalendarViewController.h"
#include "daily/DailyDayChange.h"
#include "daily/DailyLevelChoice.h"
#include "daily/DailyRewardViewController.h"
#include "daily/DailySave.h"
#include "daily/GUIDateTime.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "monetisation/ADClient.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"
#include "progression/HomeViewManager.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/CalendarStateMachine.h"
#include "screens/DelegatingViewController.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"
#include "services/FlurryManager.h"

namespace letterfall::app {

namespace {

// What the daily gift and the calendar's milestones pay into and ask of:
// the coins and the half-price period of the progress store, today's mark of
// the new-day test, all in one store step; and the advert client's rewarded
// video.
class GiftPurse final : public DailyRewardViewController::Purse, public DailyReward::Purse {
 public:
  GiftPurse(GameData& data, GUIDateTime& newDay, engine::LocalClock& clock,
            engine::KeyValueStore& store)
      : data_(data), newDay_(newDay), clock_(clock), store_(store) {}
  void AddCoins(float coins) override { data_.GetCoin(coins); }
  void StartHalfPrice(int seconds) override { data_.StartHalfPriceCountdown(seconds); }
  void MarkTaken() override { newDay_.MarkTaken(clock_.Now()); }
  void AsOneStep(const std::function<void()>& step) override { store_.Transaction(step); }

 private:
  GameData& data_;
  GUIDateTime& newDay_;
  engine::LocalClock& clock_;
  engine::KeyValueStore& store_;
};

class GiftVideo final : public DailyRewardViewController::Video {
 public:
  explicit GiftVideo(ADClient& ads) : ads_(ads) {}
  bool Ready() const override { return ads_.RewardVideoReady(); }
  void Show() override {
    ads_.rewardType = RewardType::Daily;
    ads_.TryShowRewardVideo();
  }
  bool IsForDaily() const override { return ads_.rewardType == RewardType::Daily; }

 private:
  ADClient& ads_;
};

// The calendar's local time is the host's clock, its language the one in
// force.
class CalendarLocale final : public DailySave::Locale {
 public:
  CalendarLocale(engine::LocalClock& clock, ContentStores& content)
      : clock_(clock), content_(content) {}
  engine::DateTime Now() const override { return clock_.Now(); }
  std::string LanguageCode() const override {
    return std::string(content_.Language().GetLanguageName());
  }

 private:
  engine::LocalClock& clock_;
  ContentStores& content_;
};

}  // namespace

// Keeps the calendar save, the new-day test and the gift's purse and video
// for the run, in the tree. Made when the progression screens are handed
// the daily challenge, before the screens that use it.
class DailyState : public engine::Node {
 public:
  DailyState(GameHost& host, ContentStores& content, engine::KeyValueStore& store, GameData& data,
             ADClient& ads)
      : Node("DailyState"), locale(host.Clock(), content) {
    persistent = true;
    save = std::make_unique<DailySave>(host.DataDir(), locale);
    newDay = std::make_unique<GUIDateTime>(store, host.Clock().Now());
    purse = std::make_unique<GiftPurse>(data, *newDay, host.Clock(), store);
    video = std::make_unique<GiftVideo>(ads);
  }
  ~DailyState() override {
    if (save->Loaded()) save->Save();
  }
  CalendarLocale locale;
  std::unique_ptr<DailySave> save;
  std::unique_ptr<GUIDateTime> newDay;
  std::unique_ptr<GiftPurse> purse;
  std::unique_ptr<GiftVideo> video;
  engine::ScopedConnections connections;
};

namespace {

int DailyLevelNumber(GameData& data, const ProgressionContext& context) {
  if (!context.levels) return 0;
  return DailyLevelChoice::TodayIndex(data, context.levels->allLevelsData(),
                                      engine::Random::Current()) +
         1;
}

}  // namespace

std::function<void()> DailyWiring::DayChangeStep(engine::KeyValueStore& store,
                                                 engine::LocalClock& clock) {
  engine::KeyValueStore* keys = &store;
  engine::LocalClock* time = &clock;
  return [keys, time] {
    // The stored date and every language's daily keys change as one step.
    keys->Transaction([&] {
      DailyDayChange::DailyDataInit(*keys, time->Now(),
                                    [keys] { GameData::ClearDailyKeys(*keys); });
    });
  };
}

namespace {

// The daily challenge as the progression screens see it.
class DailyForScreens : public ScreensDaily {
 public:
  DailyForScreens(DailyState& state, GameData& data) : state_(state), data_(data) {}
  bool IsNewDay() override { return state_.newDay->isNewDay; }
  void PrepareSave() override {
    state_.save->Init();
    state_.save->resetCurrent();
  }
  int TodayLevel(const ProgressionContext& context) override {
    return DailyLevelNumber(data_, context);
  }
  void HandStarToCalendar(engine::Node* star) override {
    CalendarViewManager::TakeCompleteStar(star);
  }

 private:
  DailyState& state_;
  GameData& data_;
};

}  // namespace

std::unique_ptr<ScreensDaily> DailyWiring::ForScreens(Wiring& w) {
  w.daily = w.root.CreateChild<DailyState>(w.host, *w.content, w.store, *w.data, *w.ads);
  return std::make_unique<DailyForScreens>(*w.daily, *w.data);
}

void DailyWiring::Build(Wiring& w) {
  DailyState* state = w.daily;
  // A completed daily level earns today's star in the calendar's save.
  state->connections +=
      w.holder->DailyStarDue().Connect([save = state->save.get()] { save->RecordTodayStar(); });
  const ProgressionContext* ctx = w.progression.context.get();

  // ---- The calendar screen ----
  auto* screen = w.screensLayer->CreateChild<CalendarViewController>(
      CalendarViewManager::Month{.context = *ctx,
                                 .save = *state->save,
                                 .purse = *state->purse,
                                 .random = engine::Random::Current(),
                                 .coinTarget = *w.buttons.coinTarget},
      CalendarViewManager::Play{
          .data = *w.data, .holder = *w.holder, .scenes = *w.scenes, .banner = *w.banner});
  state->connections += screen->DailyTapped().Connect([] {
    if (FlurryManager::Instance) FlurryManager::Instance->DailyModeReport(true);
  });
  ApplicationSceneManager* scenes = w.scenes;
  screen->CanvasObject()->SetActive(false);
  scenes->RegisterScene(SceneType::Calendar, screen, [scenes, screen] {
    return std::make_unique<CalendarStateMachine>(
        *scenes, std::make_unique<DelegatingViewController>(
                     screen, [screen] { screen->ViewWillAppear(); },
                     [screen] { screen->ViewWillDisappear(); }));
  });
  state->connections += w.content->Language().ChangeLanguageEvent().Connect(
      [screen] { screen->OnLanguageChanged(); });

  // ---- The daily gift ----
  auto* popup = w.popupsLayer->CreateChild<DailyRewardViewController>(
      *ctx, *state->purse, *state->video, engine::Random::Current(), *w.views, *w.events,
      *w.buttons.coinTarget, w.content->Language().ChangeLanguageEvent());
  w.views->dailyRewardPanel = popup;
}

void DailyWiring::FillDump(DumpValue& dump) {
  DumpValue daily = DumpValue::Object();
  daily["newDay"] = GUIDateTime::Instance && GUIDateTime::Instance->isNewDay;
  UIViewController* views = UIViewController::Instance;
  if (auto* gift =
          views ? dynamic_cast<DailyRewardViewController*>(views->dailyRewardPanel) : nullptr) {
    daily["giftType"] = gift->dailyReward.type;
    daily["giftCount"] = gift->dailyReward.count;
    daily["giftOpened"] = gift->Opened();
    daily["giftPaid"] = gift->Paid();
  }
  dump["daily"] = daily;
  DailySave* save = DailySave::Instance;
  CalendarViewController* screen = CalendarViewController::Instance;
  if (!screen || !save || !save->Loaded()) return;
  CalendarViewManager* manager = screen->manager();
  DumpValue view = DumpValue::Object();
  view["year"] = save->GetCurrent().x;
  view["month"] = save->GetCurrent().y;
  view["today"] = save->GetNowDay();
  view["stars"] = save->StarCount();
  view["days"] = save->curMonthDays;
  view["rows"] = manager->calendarPanel->Rows();
  view["shift"] = static_cast<double>(manager->calendarPanel->Content->anchoredPosition.y);
  view["progress"] = manager->rewardPanel->progressText->text;
  view["bar"] = static_cast<double>(manager->rewardPanel->processLineImage->fillAmount);
  CalendarItem* today = manager->calendarPanel->curItem;
  view["todayStar"] = today ? today->StarState() : -1;
  view["starFlying"] = manager->StarFlying();
  view["button"] = manager->PlayBtnText->text;
  view["tip"] = manager->TipObj->ActiveSelf();
  std::string boxes;
  for (RewardItem* box : manager->rewardPanel->coinBtnsTransform) {
    boxes += box->State == RewardState::Received     ? "R"
             : box->State == RewardState::CanReceive ? "C"
                                                     : "-";
  }
  view["boxes"] = boxes;
  dump["calendar"] = view;
}

}  // namespace letterfall::app
