/*
 * Makes a support mail in one coroutine run. SendSupportMail claims busy_ and starts Capture,
 * which lets the caller clear the screen, waits for the screenshot, builds the text with Body and
 * passes it through SendEmailWithImage to ContactWithImage, where the link is opened. busy_ stays
 * set for the whole run, so requests never overlap.
 */
#include "engagement/ToolkitManager.h"

#include <memory>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/SupportMailLink.h"

namespace letterfall {

ToolkitManager::ToolkitManager(platform::ExternalOpener& opener, const SupportFacts& facts,
                               Setup setup)
    : SingleInstance("ToolkitManager"), opener_(opener), facts_(facts), setup_(std::move(setup)) {}

// The "Version" line carries the operating system; the game's own version stands under "App
// Version".
std::string ToolkitManager::FactsBlock(const Facts& facts) {
  const std::string br = "\n";
  return "Please don't delete the important info below!" + br + "Version:" + facts.operatingSystem +
         br + "Model:" + facts.model + br + "Resolution:" + std::to_string(facts.width) + " * " +
         std::to_string(facts.height) + br + "Language:" + facts.language + br +
         "Level:" + std::to_string(facts.level) + br + "App Version:" + facts.appVersion + br +
         "Code:" + facts.countryCode + br + "IAP:" + std::to_string(facts.purchases);
}

std::string ToolkitManager::Body(bool fromRating, const Facts& facts) {
  return (fromRating ? "-_-" : "") + std::string(10, '\n') + FactsBlock(facts);
}

void ToolkitManager::SendSupportMail(bool fromRating, std::function<void()> beforeCapture,
                                     std::function<void()> afterCapture,
                                     std::function<void()> captured) {
  // A request during a run is dropped, and its callbacks are not called.
  if (busy_) return;
  // Checked before busy_ is set, so a refused request does not block later ones.
  if (!ActiveInHierarchy()) {
    engine::LogWarning("support mail: asked for while the mail helper is off");
    return;
  }
  busy_ = true;
  StartCoroutine(
      Capture(fromRating, std::move(beforeCapture), std::move(afterCapture), std::move(captured)));
}

engine::Co ToolkitManager::Capture(bool fromRating, std::function<void()> before,
                                   std::function<void()> after, std::function<void()> captured) {
  if (before) before();
  const std::filesystem::path file = ScreenShotPath();
  std::error_code ec;
  // A screenshot left from an earlier mail would pass the exists() tests below and be named in
  // this one. The error code overload keeps a missing file from throwing.
  std::filesystem::remove(file, ec);
  co_await engine::EndOfFrame();
  // The device answers when the capture is written or has failed.
  auto outcome = std::make_shared<int>(0);  // 0 pending, 1 written, -1 failed
  if (engine::Device* device = engine::Device::Current()) {
    // The callback shares ownership of outcome, so an answer that comes after the timeout still
    // writes to a live int.
    device->CaptureScreen(file, [outcome](bool ok) { *outcome = ok ? 1 : -1; });
  } else {
    *outcome = -1;
  }
  co_await engine::EndOfFrame();
  if (after) after();
  engine::World* world = GetWorld();
  const double deadline = (world ? world->Time() : 0) + kScreenShotTimeout;
  // Ends on the device's answer, on the file appearing or at the deadline, whichever is first.
  // Without a world there is no clock, so it does not wait at all.
  while (*outcome == 0 && !std::filesystem::exists(file, ec) && world && world->Time() < deadline) {
    co_await engine::NextFrame();
  }
  // The file itself decides, not the device's answer: a reported success without a file still
  // gives a mail without a screenshot.
  const bool attached = std::filesystem::exists(file, ec);
  if (!attached) engine::LogWarning("support mail: no screenshot, sent without it");
  if (captured) captured();
  const std::string body = Body(fromRating, facts_.Read());
  SendEmailWithImage(kSubject, body, attached ? file : std::filesystem::path());
  busy_ = false;
}

void ToolkitManager::SendEmailWithImage(const std::string& title, const std::string& text,
                                        const std::filesystem::path& path) {
  ContactWithImage(path, setup_.contactTarget, title, text);
}

bool ToolkitManager::ContactWithImage(const std::filesystem::path& path, const std::string& to,
                                      const std::string& title, const std::string& text) {
  std::error_code ec;
  // Tested again because this method is public and may be given a path that is empty or no longer
  // exists.
  const bool shot = !path.empty() && std::filesystem::exists(path, ec);
  engine::LogInfo(shot ? "support mail: handed to the mail program, naming the screenshot"
                       : "support mail: handed to the mail program, without a screenshot");
  return opener_.Open(platform::SupportMailLink::Uri({to, title, text, shot ? path : ""}));
}

}  // namespace letterfall
