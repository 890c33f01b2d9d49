#pragma once
// The settings popup: switches for sound effects, music and reminder
// notifications (the values live in GameSetting; a tap inverts one and the
// SettingChange event redraws it), sliders for the sound and music levels,
// and buttons for the store, support mail, language choice, privacy page,
// the About panel (version, licences, data sources) and a reset of all
// progress behind a confirmation; on a desktop, the keyboard's keys. It fades its shade in over
// 0.3 s, during which closing is ignored, and closes once. The popup stack and the
// buttons' destinations are reached through SettingsActions, so this layer stays below
// the screens. Owned by the popup layer.
#include <functional>
#include <string>

#include "content/LanguageService.h"
#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "presentation/TextBindings.h"
#include "presentation/UISwitchButton.h"
#include "presentation/VolumeSlider.h"
#include "progress/GameSetting.h"

namespace letterfall {

// What the settings popup asks of the screens around it: its place on the
// popup stack and what its buttons open.
class SettingsActions {
 public:
  virtual ~SettingsActions() = default;
  virtual void PushOnStack() = 0;
  virtual void PopFromStack() = 0;
  virtual void OpenShop() = 0;
  virtual bool HasShop() = 0;  // something can really be bought
  virtual void OpenLanguageDialog() = 0;
  virtual void SendSupportMail() = 0;  // screenshot, then the support mail
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenHelp() = 0;          // how to play, a page shipped with the game
  virtual void RestorePurchases() = 0;  // the store brings back ad removal
  virtual std::string Version() = 0;    // as `letterfall --version` names it
  // Forgets every language's progress, keeps the settings, starts afresh.
  virtual void ResetProgress() = 0;
};

class SettingViewController : public engine::Node {
 public:
  static constexpr double kFade = 0.3;
  static constexpr double kSupportDelay = 0.35;

  struct Needs {
    GameSetting& settings;
    SettingsActions& actions;
    // The texts, in the language of the moment (refreshed as it changes);
    // absent: the English defaults.
    LanguageService* language = nullptr;
    bool keyboardKeys = false;  // list the keyboard's keys (desktop)
  };

  explicit SettingViewController(const Needs& needs);

  void ChangeSound();
  void ChangeMusic();
  void ChangeNotification();
  void OpenShop();
  void OpenLanguageDialog();
  void GetSupport();
  void OnPrivacyPolicyClick();
  void ShowAbout(bool shown);
  void AskReset(bool asked);  // the confirmation, shown or put away
  void ConfirmReset();
  void updateBtnAppearance();
  void onSettingChange(const std::string& name, bool value);
  void CloseView();

  bool didCloseSetting = false;
  bool IsClosing() const { return closing_; }
  UISwitchButton* soundBtn = nullptr;
  UISwitchButton* musicBtn = nullptr;
  UISwitchButton* NotificationBtn = nullptr;
  engine::Label* keysText = nullptr;  // null unless the keys are listed
  VolumeSlider* soundLevel = nullptr;
  VolumeSlider* musicLevel = nullptr;
  engine::Node* aboutPanel = nullptr;  // over the popup while shown
  engine::Label* aboutText = nullptr;
  engine::Node* resetConfirm = nullptr;  // over the popup while asked
  engine::Node* shopButton = nullptr;
  engine::Node* restoreButton = nullptr;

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
  // A panel over the whole popup with a title, a text and its buttons.
  engine::Node* AddOverlay(const std::string& name, const std::string& titleKey,
                           const std::string& titleFallback, engine::Label** text);
  std::string Text(const std::string& key, const std::string& fallback) const {
    return needs_.language ? needs_.language->GetStringByKey(key, fallback) : fallback;
  }
  TextBindings::TextOf TextSource() {
    return
        [this](const std::string& key, const std::string& fallback) { return Text(key, fallback); };
  }

  Needs needs_;
  TextBindings texts_;
  engine::Connection languageChange_;
  bool closing_ = false;
  engine::RoundedRect* shadow_ = nullptr;
  engine::RoundedRect* panel_ = nullptr;
  engine::Node* languageButton_ = nullptr;
  engine::Connection settingChange_;
};

}  // namespace letterfall
