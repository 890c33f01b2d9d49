#pragma once
// The settings popup: switches for sound effects, music and reminder
// notifications (the values live in GameSetting; a tap inverts one and the
// SettingChange event redraws it), and buttons for the store, support mail,
// language choice and privacy page; on a desktop, the keyboard's keys. It fades its shade in over
// 0.3 s, during which closing is ignored, and closes once. The popup stack is reached through
// Sources, so this layer stays below the screens. Owned by the popup layer.
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "presentation/TextBindings.h"
#include "presentation/UISwitchButton.h"
#include "progress/GameSetting.h"

namespace letterfall {

class SettingViewController : public engine::Node {
 public:
  static constexpr double kFade = 0.3;
  static constexpr double kSupportDelay = 0.35;

  struct Sources {
    GameSetting* settings = nullptr;  // required
    std::function<void()> pushOnStack;
    std::function<void()> popFromStack;
    std::function<void()> openShop;
    std::function<void()> openLanguageDialog;
    std::function<void()> sendEmailRequest;  // screenshot, then the support mail
    std::function<void()> openPrivacyPolicy;
    std::function<void()> restorePurchases;  // the store brings back ad removal
    std::function<std::string(const std::string&, const std::string&)> text;
    // Connects a handler to the language change (the texts then refresh).
    std::function<engine::Connection(std::function<void()>)> subscribeLanguageChange;
    bool keyboardKeys = false;  // list the keyboard's keys (desktop)
  };

  explicit SettingViewController(Sources sources);

  void ChangeSound();
  void ChangeMusic();
  void ChangeNotification();
  void OpenShop();
  void OpenLanguageDialog();
  void GetSupport();
  void OnPrivacyPolicyClick();
  void updateBtnAppearance();
  void onSettingChange(const std::string& name, bool value);
  void CloseView();

  bool didCloseSetting = false;
  bool IsClosing() const { return closing_; }
  UISwitchButton* soundBtn = nullptr;
  UISwitchButton* musicBtn = nullptr;
  UISwitchButton* NotificationBtn = nullptr;
  engine::Label* keysText = nullptr;  // null unless the keys are listed

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RoundedRect* AddButton(const std::string& name, const std::string& key,
                                 const std::string& fallback, engine::Vector2 at,
                                 std::function<void()> action);
  UISwitchButton* AddSwitch(const std::string& name, const std::string& key,
                            const std::string& fallback, float y, std::function<void()> action);
  std::string Text(const std::string& key, const std::string& fallback) const {
    return sources_.text ? sources_.text(key, fallback) : fallback;
  }

  Sources sources_;
  TextBindings texts_;
  engine::Connection languageChange_;
  bool closing_ = false;
  engine::RoundedRect* shadow_ = nullptr;
  engine::RoundedRect* panel_ = nullptr;
  engine::Connection settingChange_;
};

}  // namespace letterfall
