#pragma once
// The update reminder: shown at home-screen start while the configuration's
// reminder count for the stored app version is not used up (counted in
// "remindCountVersion"); with 100 or more reminders it cannot be closed and
// the back key is held off. Its button opens the store page of the new app.
// Owned by the popup layer; pushes itself on the popup stack when it opens.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"
#include "services/GameConfig.h"

namespace letterfall {

class UpdateDialogController : public engine::Node, public IPopupView {
 public:
  static constexpr double kFade = 0.3;
  static constexpr int kMandatoryTimes = 100;

  struct Sources {
    GameConfig* config = nullptr;            // required
    engine::KeyValueStore* store = nullptr;  // required
    std::function<LanguageType()> language;
    std::function<void(const std::string& appId)> openStorePage;
    std::function<void(bool)> setDisableEscape;
  };

  explicit UpdateDialogController(Sources sources);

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
  Sources sources_;
  bool shownThisRun_ = false;
  bool closing_ = false;
  engine::RoundedRect* shadow_ = nullptr;
};

}  // namespace letterfall
