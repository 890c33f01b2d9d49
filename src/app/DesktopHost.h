#pragma once
// The desktop host: a resizable, high-DPI aware SDL window showing the
// fitted canvas. Mouse and touch are the primary pointer, Escape and the
// Android back key the back key, typed letters and Enter go to the input
// dispatcher, losing and regaining focus pause and resume, closing quits.
#include "app/GameHost.h"

struct SDL_Window;

namespace letterfall::app {

class DesktopHost : public GameHost {
 public:
  explicit DesktopHost(HostConfig config) : GameHost(std::move(config), false) {}
  ~DesktopHost() override;

 protected:
  bool OpenRenderer(std::string* error) override;
  void PumpEvents() override;
  void Present() override;
  void OutputSize(int* width, int* height) const override;
  SDL_Surface* ReadFrame() override;
  void CloseRenderer() override;

 private:
  // Window coordinates (points) to canvas units.
  engine::Vector2 ToCanvas(float windowX, float windowY) const;

  SDL_Window* window_ = nullptr;
  long long finger_ = -1;  // the touch that acts as the primary pointer
  int screenshots_ = 0;
};

}  // namespace letterfall::app
