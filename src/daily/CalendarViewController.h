#pragma once
// The calendar screen (SceneType Calendar): its own backdrop, the month of
// the daily challenge and its milestones. On appearing it reloads the daily
// save, hides the play screens' shared backdrop and lays the month out
// (playing the star handed over by the completion screen); on leaving it
// fades out and saves (the save's owner
// writes it once more at the end of the run). Registered as Instance for
// the dump; owned by the screens layer.
#include "daily/CalendarViewManager.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "progression/ProgressionScreen.h"

namespace letterfall {

class CalendarViewController
    : public engine::SingleInstance<CalendarViewController, ProgressionScreen> {
 public:
  CalendarViewController(CalendarViewManager::Month month, CalendarViewManager::Play play);

  void ViewWillAppear() override;
  void ViewWillDisappear() override;
  void OnLanguageChanged();

  CalendarViewManager* manager() const { return manager_; }
  // The manager's DailyTapped, open to connect before the screen first shows.
  engine::Sink<void()> DailyTapped() { return dailyTapped_.AsSink(); }
  engine::Node* Background = nullptr;

 protected:
  void OnCreate() override;

 private:
  CalendarViewManager::Month month_;
  CalendarViewManager::Play play_;
  CalendarViewManager* manager_ = nullptr;
  engine::Signal<void()> dailyTapped_;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
