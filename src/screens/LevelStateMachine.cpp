/*
 * Hands the back tap to the scene manager, which does the switching.
 */
#include "screens/LevelStateMachine.h"

#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void LevelStateMachine::OnBackBtnTap() { scenes_.SwitchToSelectChapterScene(); }

}  // namespace letterfall
