/*
 * Answers back by requesting the home screen; a refused switch leaves the calendar presented.
 */
#include "screens/CalendarStateMachine.h"

#include "screens/ApplicationSceneManager.h"

namespace letterfall {

void CalendarStateMachine::OnBackBtnTap() { scenes_.SwitchToHomeScene(); }

}  // namespace letterfall
