#pragma once
// Takes the screenshot that goes with the support mail: runs the "before"
// hook, deletes an old "ScreenShot.png" in the data folder, captures the
// next frame there, runs the "after" hook, then checks once per frame until
// the file exists and runs the "file created" hook. Each hook runs once.
// Owned by the top-level view controller's subtree.
#include <filesystem>
#include <functional>

#include "engine/Coroutine.h"
#include "engine/Device.h"
#include "engine/Node.h"

namespace letterfall {

class ScreenShotHelper : public engine::Node {
 public:
  static constexpr const char* kFileName = "ScreenShot.png";

  ScreenShotHelper(engine::Device* device, std::filesystem::path dataDir)
      : Node("ScreenShotHelper"), device_(device), dataDir_(std::move(dataDir)) {}

  void HandleSendEmail(std::function<void()> beforeScreenShot,
                       std::function<void()> afterScreenShot,
                       std::function<void()> afterFileCreate);
  std::filesystem::path FilePath() const { return dataDir_ / kFileName; }

 private:
  engine::Co Capture();
  engine::Device* device_;
  std::filesystem::path dataDir_;
  std::function<void()> before_, after_, created_;
};

}  // namespace letterfall
