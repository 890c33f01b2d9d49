// The support mail's screenshot: hooks in order, each once, the old file
// replaced, and the last hook only once the new file exists.
#include <gtest/gtest.h>

#include <fstream>

#include "../engine/TempDataFolder.h"
#include "engine/World.h"
#include "screens/ScreenShotHelper.h"

namespace letterfall {
namespace {

// A device that writes the capture when the test says the frame was drawn.
class FakeDevice : public engine::Device {
 public:
  std::string SystemLanguage() const override { return "English"; }
  engine::Vector2 ScreenSize() const override { return {1080, 1920}; }
  engine::LocalClock& Clock() override { return clock_; }
  void Quit() override {}
  void CaptureScreen(const std::filesystem::path& file, std::function<void(bool)>) override {
    pending = file;
  }
  void Draw() {
    if (!pending.empty()) std::ofstream(pending) << "png";
    pending.clear();
  }
  std::filesystem::path pending;

 private:
  engine::LocalClock clock_;
};

TEST(ScreenShotHelperTest, HooksRunInOrderOnceTheFileExists) {
  engine::testing::TempDataFolder data;
  std::ofstream(data.Path() / "ScreenShot.png") << "old";
  engine::World world;
  FakeDevice device;
  auto* helper = world.Root().CreateChild<ScreenShotHelper>(&device, data.Path());
  std::vector<std::string> calls;
  helper->HandleSendEmail([&] { calls.push_back("before"); }, [&] { calls.push_back("after"); },
                          [&] { calls.push_back("created"); });
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  EXPECT_FALSE(std::filesystem::exists(helper->FilePath()));  // the old one is gone
  world.StepFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
  device.Draw();
  world.StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "created"}));
  world.StepFrames(5);
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace letterfall
