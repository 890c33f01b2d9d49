#include "progression/HomeViewManager.h"

#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

namespace {

int UnlockLevel() { return GameData::Instance ? GameData::Instance->UnlockLevel() : 1; }

void MakeLevelCurrent(int order, const ProgressionContext& ctx) {
  GameInfoHolder* holder = GameInfoHolder::Instance;
  if (!holder || !ctx.levels) return;
  auto level = ctx.levels->Level(order);
  if (!level) return;
  holder->SetCurrentLevel(level);
  if (ctx.chapters) {
    holder->currentSeries = level->Series(*ctx.chapters);
    if (holder->currentSeries)
      holder->currentChapter = holder->currentSeries->Chapter(*ctx.chapters);
  }
}

}  // namespace

HomeViewManager::HomeViewManager(Sources sources)
    : Node("HomeViewManager"), sources_(std::move(sources)) {
  StretchToParent();
}

std::string HomeViewManager::PlayLabel(bool neverPlayed, int unlockLevel,
                                       const ProgressionContext& ctx) {
  if (neverPlayed) return ctx.Text("PLAY", "PLAY");
  return FormatText(ctx.Text("Level", "Level {0}"), std::to_string(unlockLevel));
}

void HomeViewManager::OnCreate() {
  playBtn = CreateChild<UIViewButton>("PlayButton", engine::Vector2{560, 170},
                                      engine::palette::kPlay, "");
  // The column of buttons stands clear of the banner advert at the bottom
  // (150 units high), which may show from an early level on.
  playBtn->anchoredPosition = {0, -360};
  playBtn->cornerRadius = 85;
  playBtn->SetClickSound(UIAFX::play_click);
  LevelText = playBtn->iconLabel();
  LevelText->style.fontSize = 72;
  connections_ += playBtn->onTap.Connect([this] { Play(); });

  noticeText = CreateChild<engine::Label>("HomeNotice", "");
  noticeText->SetSize({900, 200});
  noticeText->anchoredPosition = {0, -150};
  noticeText->style.fontSize = 44;
  noticeText->style.color = engine::Color::White();
  noticeText->style.wrap = true;
  noticeText->SetActive(false);

  dailyBtn = CreateChild<UIViewButton>("DailyButton", engine::Vector2{420, 130},
                                       engine::palette::kSecondaryButton, "");
  dailyBtn->anchoredPosition = {0, -550};
  dailyBtn->cornerRadius = 65;
  dailyBtn->iconLabel()->text = sources_.context->Text("Daily", "DAILY");
  dailyBtn->iconLabel()->style.fontSize = 52;
  connections_ += dailyBtn->onTap.Connect([this] { OnDailyBtnClick(); });
  auto* lock = dailyBtn->CreateChild<engine::RoundedRect>(
      "DailyLock", engine::Paint::Solid(engine::palette::kLock), 30);
  lock->SetSize({64, 64});
  lock->anchoredPosition = {190, 50};
  auto* glyph = lock->CreateChild<engine::Label>("Glyph", "\xEF\x80\xA3");  // padlock icon
  glyph->StretchToParent();
  glyph->style.face = engine::FontFace::Icons;
  glyph->style.fontSize = 36;
  glyph->style.color = engine::Color::White();
  dailyLock = lock;
}

void HomeViewManager::OnEnable() {
  playBtnClick = false;
  dailyBtnClick = false;
  if (LevelText) {
    bool never = GameData::Instance ? GameData::Instance->NeverPlayBefore() : true;
    LevelText->text = PlayLabel(never, UnlockLevel(), *sources_.context);
  }
  UpdatePadlock();
}

void HomeViewManager::OnStart() {
  if (sources_.context->language) {
    connections_ +=
        sources_.context->language->ChangeLanguageEvent().Connect([this] { OnLanguageChanged(); });
  }
  if (sources_.isPopupViewAboutToShow && sources_.isPopupViewAboutToShow()) {
    playBtn->touchable = false;
    Invoke("EnablePlayBtn", kPlayButtonHold, [this] { EnablePlayBtn(); });
  }
}

void HomeViewManager::EnablePlayBtn() { playBtn->touchable = true; }

void HomeViewManager::UpdatePadlock() {
  if (dailyLock) dailyLock->SetActive(DailyLocked(UnlockLevel()) || !DailyBuilt());
}

bool HomeViewManager::DailyBuilt() {
  // The daily puzzle ends on its calendar; without that screen it stays shut.
  ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
  return scenes && scenes->HasScene(SceneType::Calendar);
}

void HomeViewManager::OnLanguageChanged() {
  if (!LevelText) return;
  bool never = GameData::Instance ? GameData::Instance->NeverPlayBefore() : true;
  LevelText->text = PlayLabel(never, UnlockLevel(), *sources_.context);
  dailyBtn->iconLabel()->text = sources_.context->Text("Daily", "DAILY");
  UpdatePadlock();
}

void HomeViewManager::ShowNotice(const std::string& text) {
  noticeText->text = text;
  noticeText->SetActive(true);
  CancelInvoke("HideNotice");
  Invoke("HideNotice", kNoticeSeconds, [this] { noticeText->SetActive(false); });
}

void HomeViewManager::Play() {
  if (playBtnClick) return;
  const ProgressionContext& context = *sources_.context;
  if (!context.levels || context.levels->allLevelsData().empty()) {
    // Nothing to play in this language (its levels are missing from the
    // archive): say so, and neither enter play nor pay anything.
    ShowNotice(context.Text("NoLevels", "No puzzles in this language yet."));
    return;
  }
  playBtnClick = true;
  GameData* data = GameData::Instance;
  ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
  if (!data || !scenes) return;
  if (data->UnlockLevel() >= kDailyUnlockLevel && sources_.reportTap) sources_.reportTap("normal");
  data->SetCurGameMode(GameMode::Normal);
  if (data->NeverPlayBefore()) data->SetNeverPlayBefore(false);
  if (data->Store().HasKey(data->IsAllLevelComplete())) {
    if (!scenes->SwitchToSelectChapterScene()) playBtnClick = false;
    return;
  }
  const ProgressionContext& ctx = *sources_.context;
  if (ctx.levels && !ctx.levels->allLevelsData().empty())
    MakeLevelCurrent(data->UnlockLevel(), ctx);
  isBackFromDaily = false;
  // A refused switch (during the rest after the previous one) leaves the
  // button usable.
  if (!scenes->SwitchToPlayGameScene()) playBtnClick = false;
}

void HomeViewManager::OnDailyBtnClick() {
  if (dailyBtnClick) return;
  GameData* data = GameData::Instance;
  ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
  if (!data || !scenes) return;
  const ProgressionContext& context = *sources_.context;
  if (!context.levels || context.levels->allLevelsData().empty()) {
    ShowNotice(context.Text("NoLevels", "No puzzles in this language yet."));
    return;
  }
  // Below its level the daily button says when it opens, calendar or not.
  if (DailyLocked(data->UnlockLevel())) {
    std::string text = sources_.context->Text("Unlocked at Level", "Unlocked at Level");
    // The text carries "{0}" for the level in most languages; the English
    // default has none, so the number follows it.
    std::string level = std::to_string(kDailyUnlockLevel);
    text = text.find("{0}") != std::string::npos ? FormatText(text, level) : text + " " + level;
    if (sources_.showNotification) sources_.showNotification(text);
    return;
  }
  if (!DailyBuilt()) return;  // the padlock shows
  dailyBtnClick = true;
  if (sources_.reportTap) sources_.reportTap("daily");
  if (sources_.prepareDailySave) sources_.prepareDailySave();
  const ProgressionContext& ctx = *sources_.context;
  MakeLevelCurrent(data->UnlockLevel(), ctx);
  if (data->IsNewDailyComplete()) {
    data->SetCurGameMode(GameMode::Normal);
    if (!scenes->SwitchToCalendarScene()) dailyBtnClick = false;
    return;
  }
  data->SetCurGameMode(GameMode::Daily);
  int daily = sources_.dailyLevelIndex ? sources_.dailyLevelIndex() : 0;
  if (ctx.levels && !ctx.levels->allLevelsData().empty() && daily > 0) MakeLevelCurrent(daily, ctx);
  if (!scenes->SwitchToPlayGameScene()) {
    dailyBtnClick = false;
    data->SetCurGameMode(GameMode::Normal);
  }
}

}  // namespace letterfall
