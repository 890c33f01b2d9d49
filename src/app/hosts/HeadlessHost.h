#pragma once
// The host without a display: SDL's dummy video driver, the software
// renderer drawing into a 1080 x 1920 surface (or the size --window gives),
// silent recording sound.
// Frames are driven by the caller (the script driver) in 1/60 s steps.
#include "app/hosts/GameHost.h"

namespace letterfall::app {

class HeadlessHost : public GameHost {
 public:
  explicit HeadlessHost(HostConfig config) : GameHost(std::move(config), true) {}
  ~HeadlessHost() override;

 protected:
  bool OpenRenderer(std::string* error) override;
  void PumpEvents() override;
  void Present() override {}
  void OutputSize(int* width, int* height) const override;
  SDL_Surface* ReadFrame() override;
  void CloseRenderer() override;

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace letterfall::app
