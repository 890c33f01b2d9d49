/*
 * Gives progression-screen tests a single object that implements eight screen ports at once, so
 * one instance can be passed wherever one of them is wanted. Sounds are appended in the order they
 * are played, three requests each leave a flag behind, and the other overrides give fixed answers
 * or do nothing. A test therefore drives a screen first and reads the fields afterwards. Nothing
 * here clears those fields, so a test that expects an empty record needs a fresh object.
 */
#pragma once
// Plain stand-ins for the features around the progression screens.
#include <string>
#include <vector>

#include "content/WordSeries.h"
#include "engine/DateTime.h"
#include "engine/Palette.h"
#include "progression/ProgressionContext.h"
#include "progression/ScreenPorts.h"

namespace letterfall::testing {

// The features around the screens as plain stand-ins: sounds recorded, each
// series in its own fill colour, no daily level, the clue mode off, no
// adverts and no cross-promotion strip.
struct StandInFeatures : ScreensLook,
                         ScreensHost,
                         ScreensDaily,
                         ScreensClue,
                         ScreensMonetisation,
                         ScreensPromotion,
                         ScreensServices,
                         ScreensAnalytics {
  std::vector<std::string> sounds;
  bool quitAsked = false;
  bool resetAsked = false;
  bool helpOpened = false;

  void PlaySound(const std::string& name) override { sounds.push_back(name); }
  // A fill colour that does not parse falls back to the palette's default, so a test series may
  // carry an incomplete colour without failing here.
  engine::Color SeriesColor(const WordSeries& series) override {
    return ParseSeriesColor(series.fill_color).value_or(engine::palette::kDefaultSeries);
  }
  engine::Color CurrentSeriesTextColor() override { return engine::Color::White(); }
  void SetBackground() override {}
  std::string SceneryName() override { return {}; }
  // Width over height of a portrait screen: 1080 / 1920 = 0.5625.
  float ScreenAspect() override { return 1080.0f / 1920.0f; }
  // Time stands still, so results that depend on the hour or day are the same in every run.
  engine::DateTime Now() override { return *engine::DateTime::ParseIso("2026-03-02T10:00:00"); }
  void Quit() override { quitAsked = true; }
  std::string Version() override { return "9.8.7"; }
  // Only notes the request: no stored progress is touched, so a test can check that a reset was
  // asked for and still read its data.
  void ResetProgress() override { resetAsked = true; }
  bool IsNewDay() override { return false; }
  void PrepareSave() override {}
  int TodayLevel(const ProgressionContext&) override { return 0; }
  void HandStarToCalendar(engine::Node*) override {}
  bool IsClueMode() override { return false; }
  int ChangeMode() override { return 0; }
  bool AdRemovalBought() override { return false; }
  bool RewardVideoReady() override { return false; }
  void TryInterstitial() override {}
  void ShowLevelCompleteVideo() override {}
  bool RewardIsForLevelComplete() override { return true; }
  void SetBannerShown(bool) override {}
  void RestorePurchases() override {}
  bool PushCrossPromotion() override { return false; }
  void PullCrossPromotion() override {}
  void SetOriPos() override {}
  void UpByPush() override {}
  void ResetByPull() override {}
  void OpenStorePage(const std::string&) override {}
  void ShowNotification(const std::string&) override {}
  void SendSupportMail() override {}
  void OpenPrivacyPolicy() override {}
  void OpenHelp() override { helpOpened = true; }
  void ModeTapped(bool) override {}
  void FirstHome() override {}
  void DailyChallengeDone() override {}
};

}  // namespace letterfall::testing
