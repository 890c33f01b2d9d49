#pragma once
// ToolkitManager: the support mail. It takes a screenshot, composes the
// mail (a lead-in, then the block of device and progress facts) and hands
// it to the desktop's mail program as a mailto: link whose body names the
// screenshot file (a link carries no attachment). The screenshot is waited
// for a few seconds at most; without it the body does not name one.
// Only the facts listed go into the mail (no setting, no stored secret).
// The facts are read, when a mail is composed, from the SupportFacts it is
// handed. Lives under the popup layer; registered as Instance (for the
// script driver). The opener and the facts outlive it.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Coroutine.h"
#include "engine/Device.h"
#include "engine/SingleInstance.h"
#include "platform/ExternalOpener.h"

namespace letterfall {

class ToolkitManager : public engine::SingleInstance<ToolkitManager> {
 public:
  static constexpr const char* kSubject = "Game Support (Letterfall)";
  static constexpr const char* kScreenShot = "ScreenShot.png";
  static constexpr double kScreenShotTimeout = 3.0;

  struct Facts {
    std::string operatingSystem, model;
    int width = 0, height = 0;
    std::string language;  // its name in English ("German")
    int level = 0;
    std::string appVersion, countryCode;
    int purchases = 0;
  };

  // Where the mail's facts come from: the device and the progress.
  class SupportFacts {
   public:
    virtual ~SupportFacts() = default;
    virtual Facts Read() const = 0;
  };

  struct Setup {
    std::filesystem::path dataDir;
    std::string contactTarget;  // the support address (a setting)
  };

  ToolkitManager(platform::ExternalOpener& opener, const SupportFacts& facts, Setup setup);

  static std::string FactsBlock(const Facts& facts);
  // The rating popup's lead-in is "-_-" and ten line breaks; the settings'
  // ten line breaks alone.
  static std::string Body(bool fromRating, const Facts& facts);

  // Screenshot, then the mail. `captured` runs once the capture is over
  // (taken or not), just before the mail is handed over.
  void SendSupportMail(bool fromRating, std::function<void()> beforeCapture = {},
                       std::function<void()> afterCapture = {},
                       std::function<void()> captured = {});
  void SendEmailWithImage(const std::string& title, const std::string& text,
                          const std::filesystem::path& path);
  bool ContactWithImage(const std::filesystem::path& path, const std::string& to,
                        const std::string& title, const std::string& text);

  std::filesystem::path ScreenShotPath() const { return setup_.dataDir / kScreenShot; }
  bool Busy() const { return busy_; }

 private:
  engine::Co Capture(bool fromRating, std::function<void()> before, std::function<void()> after,
                     std::function<void()> captured);

  platform::ExternalOpener& opener_;
  const SupportFacts& facts_;
  Setup setup_;
  bool busy_ = false;
};

}  // namespace letterfall
