#pragma once
// The calendar screen (SceneType Calendar): its own backdrop, the month of
// the daily challenge and its milestones. On appearing it reloads the daily
// save and lays the month out (playing the star handed over by the
// completion screen); on leaving it fades out and saves (the save's owner
// writes it once more at the end of the run). Registered as Instance for
// the dump; owned by the screens layer.
#include <functional>

#include "daily/CalendarViewManager.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "progression/ProgressionScreen.h"

namespace letterfall {

class CalendarViewController
    : public engine::SingleInstance<CalendarViewController, ProgressionScreen> {
 public:
  struct Sources {
    CalendarViewManager::Sources manager;
    std::function<void()> hideSharedBackground;  // the play screens' backdrop
  };

  CalendarViewController(Sources sources, CalendarViewManager::Play play);

  void ViewWillAppear() override;
  void ViewWillDisappear() override;
  void OnLanguageChanged();

  CalendarViewManager* manager() const { return manager_; }
  engine::Node* Background = nullptr;

 protected:
  void OnCreate() override;

 private:
  Sources sources_;
  CalendarViewManager::Play play_;
  CalendarViewManager* manager_ = nullptr;
  engine::ScopedConnections connections_;
};

}  // namespace letterfall
