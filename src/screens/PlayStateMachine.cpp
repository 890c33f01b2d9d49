/*
 * Back asks for the daily mode before ending it, because EndDailyMode rewrites that same answer,
 * and sets the caller's backFromDaily_ flag before the scene switch starts.
 */
#include "screens/PlayStateMachine.h"

#include "progress/GameData.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

bool StoreDailyPlayMode::InDailyMode() const { return data_.curGameMode() == GameMode::Daily; }

void StoreDailyPlayMode::EndDailyMode() { data_.SetCurGameMode(GameMode::Normal); }

void PlayStateMachine::OnBackBtnTap() {
  if (daily_.InDailyMode()) {
    daily_.EndDailyMode();
    backFromDaily_ = true;
    scenes_.SwitchToCalendarScene();
    return;
  }
  scenes_.SwitchToHomeScene();
}

}  // namespace letterfall
