#include "screens/ScreenShotHelper.h"

namespace letterfall {

namespace {

void RunOnce(std::function<void()>& hook) {
  auto run = std::move(hook);
  hook = nullptr;
  if (run) run();
}

}  // namespace

void ScreenShotHelper::HandleSendEmail(std::function<void()> beforeScreenShot,
                                       std::function<void()> afterScreenShot,
                                       std::function<void()> afterFileCreate) {
  if (beforeScreenShot) before_ = std::move(beforeScreenShot);
  if (afterScreenShot) after_ = std::move(afterScreenShot);
  if (afterFileCreate) created_ = std::move(afterFileCreate);
  StartCoroutine(Capture());
}

engine::Co ScreenShotHelper::Capture() {
  RunOnce(before_);
  std::error_code ec;
  std::filesystem::remove(FilePath(), ec);
  co_await engine::EndOfFrame();
  if (device_) device_->CaptureScreen(FilePath());
  co_await engine::EndOfFrame();
  RunOnce(after_);
  // Checked once per frame (a plain loop: GCC 12 mishandles the captures of
  // a temporary awaited in a coroutine).
  while (!std::filesystem::exists(FilePath(), ec)) co_await engine::NextFrame();
  RunOnce(created_);
}

}  // namespace letterfall
