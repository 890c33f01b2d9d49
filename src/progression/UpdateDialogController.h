#pragma once
// The update reminder: shown at home-screen start while the configuration's
// reminder count for the stored app version is not used up (counted in
// "remindCountVersion"); with 100 or more reminders it cannot be closed and
// the back key is held off. Its button opens the store page of the new app.
// Owned by the popup layer; pushes itself on the popup stack when it opens.
#include <string>

#include "content/LanguageService.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "progression/ScreenPorts.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"
#include "services/GameConfig.h"

namespace letterfall {

class ApplicationController;
class UIViewController;

class UpdateDialogController : public engine::Node, public IPopupView {
 public:
  static constexpr double kFade = 0.3;
  static constexpr int kMandatoryTimes = 100;

  struct Needs {
    GameConfig& config;
    engine::KeyValueStore& store;
    UIViewController& views;                    // the popup stack
    ApplicationController& app;                 // holds the back key off for a mandatory update
    ScreensServices& services;                  // the store page of the new app
    const LanguageService* language = nullptr;  // absent: the English texts
  };

  explicit UpdateDialogController(const Needs& needs);

  // 0: not decided in this run, 2: to be shown, -1: closed in this run.
  int updateFlag = 0;
  bool didCloseSetting = false;
  bool IsShowUpdateDialog();
  void OnUpdateBtnClick();
  void CloseView() override;
  engine::Node* PopupNode() override { return this; }

  engine::Label* titleText = nullptr;
  engine::Label* contentText = nullptr;
  UIViewButton* updateButton = nullptr;
  UIViewButton* closeObj = nullptr;

 protected:
  void OnEnable() override;

 private:
  Needs needs_;
  bool shownThisRun_ = false;
  bool closing_ = false;
  engine::RoundedRect* shadow_ = nullptr;
};

}  // namespace letterfall
