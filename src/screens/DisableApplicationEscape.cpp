/*
 * Keeps the escape switch on by answering every change to false with true; a change to true is
 * ignored, which stops the handler from triggering itself endlessly.
 */
#include "screens/DisableApplicationEscape.h"

#include "screens/ApplicationController.h"

namespace letterfall {

void DisableApplicationEscape::OnEnable() {
  ApplicationController* app = ApplicationController::Instance;
  if (!app) return;
  app->SetDisableEscape(true);
  changed_ = app->onDisableEscapeValueChanged.Connect([app](bool value) {
    if (!value) app->SetDisableEscape(true);
  });
}

void DisableApplicationEscape::OnDisable() {
  // Disconnected first, or the handler would undo the clearing below.
  changed_.Disconnect();
  if (ApplicationController* app = ApplicationController::Instance) app->SetDisableEscape(false);
}

}  // namespace letterfall
