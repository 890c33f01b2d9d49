#pragma once
// What both hosts share: SDL start-up, the World and its input dispatcher,
// fonts, the draw context, the audio device, the local clock, and one frame
// (events, World::Step, drawing, screen captures). It is the game's Device.
// DesktopHost adds the window and real time; HeadlessHost draws with the
// software renderer into a 1080 x 1920 surface. Owns everything it creates;
// created and destroyed on the main thread, one at a time.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/InputDispatcher.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/render/CanvasMapping.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameCanvas.h"
#include "engine/render/SdlDrawContext.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace letterfall::app {

struct HostConfig {
  std::filesystem::path resourcesRoot;
  std::filesystem::path dataDir;
  std::string deviceLanguage;  // empty: ask the system
  int windowWidth = 540, windowHeight = 960;
  bool windowSizeGiven = false;  // the size was asked for: the remembered one yields
  // Where the window remembers its place and fullscreen state (may be null).
  engine::KeyValueStore* store = nullptr;
};

class GameHost : public engine::Device {
 public:
  ~GameHost() override;
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Starts SDL, the renderer, fonts and sound. False with a reason on failure.
  bool Start(std::string* error);

  engine::World& GetWorld() { return *world_; }
  engine::InputDispatcher& Input() { return *input_; }
  engine::AudioDevice& Audio() { return *audio_; }
  const engine::Resources& GetResources() const { return resources_; }
  const engine::CanvasMapping& Mapping() const { return mapping_; }
  bool IsHeadless() const { return headless_; }
  const std::filesystem::path& DataDir() const { return config_.dataDir; }

  // One frame of `dt` seconds: events, the world's step, drawing, captures.
  void Frame(double dt);
  // Frames until the game quits: real time on the desktop, 1/60 s headless.
  virtual int RunUntilQuit();
  // The current frame as a PNG (drawn first when the frame was not drawn).
  bool SaveScreenshot(const std::filesystem::path& file);
  // Draws the tree as it stands into the render target, finished (benchmarks).
  void DrawNow();
  // A headless run that draws every changed frame as a window does, only
  // what changed, from a kept canvas (benchmarks).
  void DrawEveryFrame(bool on);
  // Called at the end of each frame, before the wait for the next one, with
  // whether the frame was drawn.
  std::function<void(bool drawn)> afterFrame;
  SDL_Renderer* Renderer() const { return renderer_; }
  // Also true once a quit signal arrived (see QuitSignal.h).
  bool QuitRequested() const;
  // Ends the run so that the game forgets its progress and starts again
  // (the settings' reset; the main function does both once the game is gone).
  void StartAfresh() {
    afresh_ = true;
    Quit();
  }
  bool AfreshAsked() const { return afresh_; }

  // ---- The keyboard, from the window's events and from scripts ----
  // Text as typed (UTF-8): each letter goes to the input dispatcher.
  void TypeText(const std::string& text);
  // A key by name, as SDL or X11 spell it, in any case: Return, BackSpace,
  // Escape, space, Tab, F11, F12. False for a key the game does not use.
  bool PressKey(const std::string& name);
  // Desktop fullscreen on or off (windowed host only; headless keeps its surface).
  virtual void SetFullscreen(bool on) {}
  virtual bool Fullscreen() const { return false; }
  // F12: the frame as a PNG with a dated name in the pictures folder (or the
  // data folder), announced on screen; done(file) once it is written.
  void TakePlayerScreenshot(std::function<void(const std::filesystem::path&)> done = {});
  // Where a player's screenshots go: $XDG_PICTURES_DIR, the pictures folder
  // of the desktop's user-dirs.dirs when it exists, else the data folder.
  std::filesystem::path PicturesFolder() const;
  // A short message shown over the game for a few seconds.
  void ShowNotice(const std::string& text);
  // The notice on screen (empty when none).
  std::string NoticeText() const;
  // Interface texts in the player's language, for the host's own messages
  // (key, English fallback); set once the game's texts are loaded.
  std::function<std::string(const std::string&, const std::string&)> texts;
  // The colour of the scene on show (the series'), for the frame drawn
  // around the canvas in windows of another shape.
  std::function<engine::Color()> frameColor;
  // Frames drawn so far (a window draws only frames that differ from the last).
  long long FramesDrawn() const { return framesDrawn_; }

  // engine::Device
  std::string SystemLanguage() const override;
  engine::Vector2 ScreenSize() const override;
  // Width over height of the screen; the design canvas's while the size is unknown.
  float ScreenAspect() const {
    const engine::Vector2 screen = ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1080.0f / 1920.0f;
  }
  engine::LocalClock& Clock() override { return clock_; }
  void Quit() override { quit_ = true; }
  void CaptureScreen(const std::filesystem::path& file, std::function<void(bool)> done) override;

  // English name of a language code ("pt" -> "Portuguese"; unknown -> "Unknown").
  static std::string LanguageName(const std::string& code);

 protected:
  GameHost(HostConfig config, bool headless);

  // Creates renderer_ (and the window or surface).
  virtual bool OpenRenderer(std::string* error) = 0;
  // Feeds pending SDL events to the input dispatcher and the device.
  virtual void PumpEvents() = 0;
  virtual void Present() = 0;
  // Pixel size of what the renderer draws into.
  virtual void OutputSize(int* width, int* height) const = 0;
  // A copy of the last drawn frame (caller frees), or null.
  virtual SDL_Surface* ReadFrame() = 0;
  virtual void CloseRenderer() = 0;
  // Deletes the world, sound, fonts and textures; the renderer must still
  // exist. Subclasses call it first in their destructors.
  void ReleaseScene();
  // Called at the end of every frame: a window waits for its next frame slot.
  virtual void WaitForNextFrame() {}
  // A window nobody looks at (minimised, hidden, long without the focus): the
  // frame neither steps the game nor draws, and WaitAtRest sleeps until the
  // window's next event instead of the frame slot.
  virtual bool AtRest() { return false; }
  virtual void WaitAtRest() {}
  // The next frame is drawn even if the tree draws as before (the window was
  // exposed or resized, its pixels are lost).
  void RequestRedraw() { redrawRequested_ = true; }
  // The renderer lost what was drawn into its textures (a device reset).
  void RenderTargetsLost();
  // For a host that fetches resources on demand (before Start).
  engine::Resources& MutableResources() { return resources_; }

  HostConfig config_;
  SDL_Renderer* renderer_ = nullptr;
  engine::CanvasMapping mapping_;

 private:
  // The window's sound device opens on a worker thread (DeferredAudioDevice).
  void StartOpeningAudio();
  // Headless runs (and windows without sound) record sounds instead.
  std::unique_ptr<engine::AudioDevice> SilentAudio();
  // Brings the picture up to date and puts it in the output when it changed
  // or when `show` asks (a capture, an exposed window).
  void Draw(bool show);
  // The design canvas in output pixels.
  SDL_Rect CanvasRect() const;
  void DrawFrame(const SDL_Rect& canvas, int width, int height);

  bool headless_;
  engine::Vector2 screenSeen_{};  // the size onScreenResize last told
  bool frameDrawn_ = false;       // the current frame is in the render target
  bool redrawRequested_ = true;
  long long framesDrawn_ = 0;
  long long framesRun_ = 0;
  bool drawEveryFrame_ = false;
  engine::Resources resources_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::InputDispatcher> input_;
  std::unique_ptr<engine::FontLibrary> fonts_;
  std::unique_ptr<engine::SdlDrawContext> draw_;
  std::unique_ptr<engine::FrameCanvas> canvas_;  // the window's: redraws only what changed
  std::unique_ptr<engine::AudioDevice> audio_;
  engine::DeferredAudioDevice* deferredAudio_ = nullptr;  // audio_, while a window's
  engine::LocalClock clock_;
  std::vector<std::pair<std::filesystem::path, std::function<void(bool)>>> captures_;
  bool quit_ = false;
  bool afresh_ = false;
  bool sdlStarted_ = false;
  engine::NodeRef<engine::Node> notice_;
};

}  // namespace letterfall::app
