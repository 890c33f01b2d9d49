#include "screens/PlayStateMachine.h"

#include "progress/GameData.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void PlayStateMachine::OnBackBtnTap() {
  ApplicationSceneManager* manager = ApplicationSceneManager::Instance;
  if (!manager) return;
  GameData* data = GameData::Instance;
  if (data && data->curGameMode() == GameMode::Daily) {
    data->SetCurGameMode(GameMode::Normal);
    backFromDaily_ = true;
    manager->SwitchToCalendarScene();
    return;
  }
  manager->SwitchToHomeScene();
}

}  // namespace letterfall
