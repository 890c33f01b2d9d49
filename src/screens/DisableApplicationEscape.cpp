/*
 * Holds the back key off while the node is active by answering every clearing of the escape switch
 * with a new set.
 */
#include "screens/DisableApplicationEscape.h"

#include "screens/ApplicationController.h"

namespace letterfall {

void DisableApplicationEscape::OnEnable() {
  ApplicationController* app = &app_;
  app->SetDisableEscape(true);
  changed_ = app->onDisableEscapeValueChanged.Connect([app](bool value) {
    if (!value) app->SetDisableEscape(true);
  });
}

void DisableApplicationEscape::OnDisable() {
  // Must come first, or the listener would undo the clearing below.
  changed_.Disconnect();
  app_.SetDisableEscape(false);
}

}  // namespace letterfall
