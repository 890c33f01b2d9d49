/*
 * Builds the play and daily buttons and turns a tap into a change of scene. A tap first checks
 * that the language has levels, then raises its click flag, sets the game mode, puts the chosen
 * level into the shared GameInfoHolder and asks the scene manager to switch. The flag blocks
 * further taps until a refused switch or the next OnEnable clears it. Labels and padlock are
 * recomputed from the saved progress on each enable and language change, so nothing about progress
 * is cached here.
 */
#include "progression/HomeViewManager.h"

#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "play/GameInfoHolder.h"
#include "progress/GameData.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

HomeViewManager::HomeViewManager(const Needs& needs)
    : Node("HomeViewManager"), needs_(needs), context_(needs.context) {
  StretchToParent();
}

std::string HomeViewManager::PlayLabel(bool neverPlayed, int unlockLevel,
                                       const LanguageService* language) {
  // Without a language service the English fallback is used, so the label has text either way.
  auto text = [language](const std::string& key, const std::string& fallback) {
    return language ? language->GetStringByKey(key, fallback) : fallback;
  };
  if (neverPlayed) return text("PLAY", "PLAY");
  // Unlock level 12 gives "Level 12" with the fallback text.
  return FormatText(text("Level", "Level {0}"), std::to_string(unlockLevel));
}

std::string HomeViewManager::PlayText() const {
  return PlayLabel(context_.data.NeverPlayBefore(), context_.data.UnlockLevel(), context_.language);
}

// Fills level, series and chapter in that order, because each is looked up from the one before. An
// order with no level returns early and leaves the holder as it was.
void HomeViewManager::MakeLevelCurrent(int order) {
  if (!context_.levels) return;
  auto level = context_.levels->Level(order);
  if (!level) return;
  GameInfoHolder& holder = context_.holder;
  holder.SetCurrentLevel(level);
  if (context_.chapters) {
    holder.currentSeries = level->Series(*context_.chapters);
    if (holder.currentSeries)
      holder.currentChapter = holder.currentSeries->Chapter(*context_.chapters);
  }
}

void HomeViewManager::OnCreate() {
  playBtn = CreateChild<UIViewButton>("PlayButton", engine::Vector2{560, 170},
                                      engine::palette::kPlay, "");
  playBtn->defaultButton = true;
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
  dailyBtn->iconLabel()->text = context_.Text("Daily", "DAILY");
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
  // LevelText is null until OnCreate has built the buttons, and UpdatePadlock checks dailyLock for
  // the same reason, so an earlier enable does no harm.
  if (LevelText) LevelText->text = PlayText();
  UpdatePadlock();
}

void HomeViewManager::OnStart() {
  if (context_.language) {
    connections_ +=
        context_.language->ChangeLanguageEvent().Connect([this] { OnLanguageChanged(); });
  }
  // PLAY ignores touches for 2.5 s, which outlasts the home screen's 0.5 s popup delay, so a quick
  // tap cannot start a level just as the popup arrives.
  if (needs_.launch.isPopupViewAboutToShow()) {
    playBtn->touchable = false;
    Invoke("EnablePlayBtn", kPlayButtonHold, [this] { EnablePlayBtn(); });
  }
}

void HomeViewManager::EnablePlayBtn() { playBtn->touchable = true; }

void HomeViewManager::UpdatePadlock() {
  // Either reason shows the padlock: level 14 is locked, and level 15 opens only if the calendar
  // scene exists.
  if (dailyLock) dailyLock->SetActive(DailyLocked(context_.data.UnlockLevel()) || !DailyBuilt());
}

bool HomeViewManager::DailyBuilt() const {
  // The daily puzzle ends on its calendar; without that screen it stays shut.
  return context_.scenes.HasScene(SceneType::Calendar);
}

void HomeViewManager::OnLanguageChanged() {
  if (!LevelText) return;
  LevelText->text = PlayText();
  dailyBtn->iconLabel()->text = context_.Text("Daily", "DAILY");
  UpdatePadlock();
}

void HomeViewManager::ShowNotice(const std::string& text) {
  noticeText->text = text;
  noticeText->SetActive(true);
  // Restarts the countdown. Without this, a notice shown 2 s after another would be hidden by the
  // first timer after 1 s.
  CancelInvoke("HideNotice");
  Invoke("HideNotice", kNoticeSeconds, [this] { noticeText->SetActive(false); });
}

void HomeViewManager::Play() {
  if (playBtnClick) return;
  const ScreensContext& context = context_;
  if (!context.levels || context.levels->allLevelsData().empty()) {
    // Nothing to play in this language (its levels are missing from the
    // archive): say so, and neither enter play nor pay anything.
    ShowNotice(context.Text("NoLevels", "No puzzles in this language yet."));
    return;
  }
  // Raised only after the check for levels, so that repeated taps with no levels show the notice
  // each time.
  playBtnClick = true;
  GameData* data = &context_.data;
  ApplicationSceneManager* scenes = &context_.scenes;
  // The choice of mode is reported from the level at which the daily button opens too.
  if (data->UnlockLevel() >= kDailyUnlockLevel) needs_.analytics.ModeTapped(false);
  data->SetCurGameMode(GameMode::Normal);
  if (data->NeverPlayBefore()) data->SetNeverPlayBefore(false);
  // With everything complete there is no newest level to start, so the chapter selection opens
  // instead. The presence of the key counts, not its value.
  if (data->Store().HasKey(data->IsAllLevelComplete())) {
    if (!scenes->SwitchToSelectChapterScene()) playBtnClick = false;
    return;
  }
  if (context.levels && !context.levels->allLevelsData().empty())
    MakeLevelCurrent(data->UnlockLevel());
  isBackFromDaily = false;
  // A refused switch (during the rest after the previous one) leaves the
  // button usable.
  if (!scenes->SwitchToPlayGameScene()) playBtnClick = false;
}

void HomeViewManager::OnDailyBtnClick() {
  if (dailyBtnClick) return;
  GameData* data = &context_.data;
  ApplicationSceneManager* scenes = &context_.scenes;
  const ScreensContext& context = context_;
  if (!context.levels || context.levels->allLevelsData().empty()) {
    ShowNotice(context.Text("NoLevels", "No puzzles in this language yet."));
    return;
  }
  // Below its level the daily button says when it opens, calendar or not.
  if (DailyLocked(data->UnlockLevel())) {
    // The click flag is still down here, so each tap on the locked button repeats the message.
    std::string text = context_.Text("Unlocked at Level", "Unlocked at Level");
    // The text carries "{0}" for the level in most languages; the English
    // default has none, so the number follows it.
    std::string level = std::to_string(kDailyUnlockLevel);
    // A text with the placeholder gets 15 put in its place; the default becomes "Unlocked at Level
    // 15".
    text = text.find("{0}") != std::string::npos ? FormatText(text, level) : text + " " + level;
    needs_.services.ShowNotification(text);
    return;
  }
  if (!DailyBuilt()) return;  // the padlock shows
  dailyBtnClick = true;
  needs_.analytics.ModeTapped(true);
  needs_.daily.PrepareSave();
  // Sets the newest level as a fallback; today's level replaces it below only when TodayLevel
  // returns a number above 0.
  MakeLevelCurrent(data->UnlockLevel());
  // Today's puzzle is already solved: show the calendar, in normal mode, instead of playing it
  // again.
  if (data->IsNewDailyComplete()) {
    data->SetCurGameMode(GameMode::Normal);
    if (!scenes->SwitchToCalendarScene()) dailyBtnClick = false;
    return;
  }
  data->SetCurGameMode(GameMode::Daily);
  int daily = needs_.daily.TodayLevel(context);
  if (context.levels && !context.levels->allLevelsData().empty() && daily > 0)
    MakeLevelCurrent(daily);
  // The mode was set to Daily before the switch, so a refusal must put it back to Normal while the
  // player is still on the home screen.
  if (!scenes->SwitchToPlayGameScene()) {
    dailyBtnClick = false;
    data->SetCurGameMode(GameMode::Normal);
  }
}

}  // namespace letterfall
