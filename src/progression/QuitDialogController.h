#pragma once
// The quit question, asked when the back key is pressed on the home screen:
// "Quit the game?" with KEEP PLAYING (its close button, also the back key)
// and QUIT. Progress is saved as it changes, so quitting loses nothing.
// Texts are looked up each time it opens, in the player's language. Owned
// by the popup layer; pushes itself on the popup stack when it opens.
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "progression/ProgressionContext.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class QuitDialogController : public engine::Node, public IPopupView {
 public:
  static constexpr double kFade = 0.3;

  // QUIT leaves through `host`; the popup stack is the context's view controller.
  QuitDialogController(const ScreensContext& context, ScreensHost& host);

  void OnQuitBtnClick();
  void CloseView() override;
  engine::Node* PopupNode() override { return this; }

  engine::Label* titleText = nullptr;
  engine::Label* contentText = nullptr;
  UIViewButton* keepButton = nullptr;
  UIViewButton* quitButton = nullptr;

 protected:
  void OnEnable() override;

 private:
  std::string Text(const std::string& key, const std::string& fallback) const {
    return context_.Text(key, fallback);
  }

  const ScreensContext& context_;
  ScreensHost& host_;
  bool closing_ = false;
  bool opening_ = false;
  engine::RoundedRect* shadow_ = nullptr;
  engine::RoundedRect* panel_ = nullptr;
};

}  // namespace letterfall
