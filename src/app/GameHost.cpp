/*
 * Brings up SDL and everything a running game needs, then turns each frame into events, a world
 * step, drawing and queued screenshots. Start must succeed before the frame functions or the World
 * accessor are used, because they dereference objects it creates. Renderer, window and event
 * details come from the subclass through virtual calls. The host also registers itself, its sound
 * device and its fonts as process-wide current objects, and ReleaseScene withdraws them before
 * they are destroyed.
 */
#include "app/GameHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/DrawOrder.h"
#include "engine/Log.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace letterfall::app {

// resources_ reads config_.resourcesRoot, not the parameter, which is already moved from. This
// relies on config_ being declared before resources_ in the class.
GameHost::GameHost(HostConfig config, bool headless)
    : config_(std::move(config)), headless_(headless), resources_(config_.resourcesRoot) {}

// By this point the subclass has already run ReleaseScene and the second call finds only null
// pointers. SDL goes last because textures and audio must be freed while it is still up.
GameHost::~GameHost() {
  ReleaseScene();
  if (sdlStarted_) {
    IMG_Quit();
    SDL_Quit();
  }
}

void GameHost::ReleaseScene() {
  // Each global is cleared only if it still points at this host's object, so one installed by
  // somebody else stays in place.
  if (engine::Device::Current() == this) engine::Device::SetCurrent(nullptr);
  if (engine::AudioDevice::Current() == audio_.get()) engine::AudioDevice::SetCurrent(nullptr);
  // The tree goes first: its nodes may hold audio players and draw resources.
  input_.reset();
  world_.reset();
  audio_.reset();
  draw_.reset();
  if (&engine::TextMetrics::Current() == fonts_.get()) engine::TextMetrics::Install(nullptr);
  fonts_.reset();
}

bool GameHost::Start(std::string* error) {
  // SDL reads the video driver hint during SDL_Init, so it has to be set first. The dummy driver
  // lets a headless run start on a machine without a display.
  if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Stops SDL from making mouse events out of touches, which would deliver one finger press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  // Set before the renderer opens, so that a failure there still shuts SDL down in the destructor.
  sdlStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  if (!OpenRenderer(error)) return false;

  world_ = std::make_unique<engine::World>();
  input_ = std::make_unique<engine::InputDispatcher>(*world_);
  fonts_ = std::make_unique<engine::FontLibrary>(resources_);
  // Missing fonts are logged but do not stop the start.
  if (!fonts_->Loaded()) engine::LogError("fonts: none found under " + resources_.Root().string());
  engine::TextMetrics::Install(fonts_.get());
  draw_ = std::make_unique<engine::SdlDrawContext>(renderer_, resources_, *fonts_);

  // Gives the reason in the log line below when no mixer was attempted.
  std::string audioError = "headless run";
  std::unique_ptr<engine::MixerAudioDevice> mixer;
  if (!headless_) mixer = engine::MixerAudioDevice::Open(resources_, &audioError);
  if (mixer) {
    audio_ = std::move(mixer);
  } else {
    engine::World* world = world_.get();
    // The recorder takes its time from the world, so recorded sounds follow stepped time instead
    // of the wall clock.
    audio_ = std::make_unique<engine::RecordingAudioDevice>(&resources_,
                                                            [world] { return world->Time(); });
    engine::LogInfo("audio: sounds are recorded, not played (" + audioError + ")");
  }
  engine::AudioDevice::SetCurrent(audio_.get());
  engine::Device::SetCurrent(this);

  int width = 0, height = 0;
  OutputSize(&width, &height);
  // Input needs a usable mapping before the first Draw, and a headless run may go many frames
  // without drawing.
  mapping_ = engine::CanvasMapping::Fit(width, height);
  draw_->SetMapping(mapping_);
  return true;
}

// Events come before the step so that input acts in the same frame. A capture requested during
// either is served at the end of this frame; one requested between frames waits for the next.
// Captures are read before Present, since SDL does not guarantee the back buffer's contents
// afterwards.
void GameHost::Frame(double dt) {
  PumpEvents();
  world_->Step(dt);
  // Nobody watches a headless run: it draws only the frames that are captured,
  // which keeps long end-to-end scripts fast. The window draws every frame.
  frameDrawn_ = false;
  if (!headless_ || !captures_.empty()) Draw();
  for (auto& [file, done] : captures_) {
    bool ok = SaveScreenshot(file);
    if (done) done(ok);
  }
  captures_.clear();
  Present();
}

// Measures the output on every call, so a resized window gets a new mapping with its next drawn
// frame.
void GameHost::Draw() {
  int width = 0, height = 0;
  OutputSize(&width, &height);
  mapping_ = engine::CanvasMapping::Fit(width, height);
  draw_->SetMapping(mapping_);
  // Outside the design area (screens of another shape) the backdrop is a calm dark blue.
  SDL_SetRenderDrawColor(renderer_, 22, 30, 58, 255);
  SDL_RenderClear(renderer_);
  engine::DrawOrder::DrawTree(world_->Root(), *draw_);
  draw_->EndFrame();
  frameDrawn_ = true;
}

// Stops on either the device's quit flag or the world's own. Both are tested between frames, so
// the frame in which the quit is requested still finishes.
int GameHost::RunUntilQuit() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!quit_ && !world_->IsQuitting()) {
    // Headless frames keep this fixed step whatever time really passes, which makes runs
    // repeatable; the sleep below only paces them.
    double dt = engine::World::kFrameTime;
    if (!headless_) {
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      // For example, a 2.5 s stall advances the world by 0.1 s, and the rest is dropped because
      // last has already moved on.
      last = now;
      // A long stall (a dragged window, a debugger) is not replayed as one giant step.
      dt = std::min(std::max(dt, 0.0), 0.1);
    }
    Frame(dt);
    if (headless_) std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return 0;
}

bool GameHost::SaveScreenshot(const std::filesystem::path& file) {
  if (!frameDrawn_) Draw();
  SDL_Surface* frame = ReadFrame();
  if (!frame) {
    engine::LogError(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
    return false;
  }
  // A folder that cannot be created is not reported here; the PNG write then fails and logs the
  // path.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  bool ok = IMG_SavePNG(frame, file.string().c_str()) == 0;
  if (!ok) engine::LogError("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(frame);
  return ok;
}

// Only queues the request; Frame writes the file and calls done with the result.
void GameHost::CaptureScreen(const std::filesystem::path& file, std::function<void(bool)> done) {
  captures_.emplace_back(file, std::move(done));
}

engine::Vector2 GameHost::ScreenSize() const {
  int width = 0, height = 0;
  OutputSize(&width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Only the part before the first separator counts, ignoring case: "pt_BR.UTF-8" is cut to "pt" and
// gives "Portuguese". Without a separator the whole code is looked up.
std::string GameHost::LanguageName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"en", "English"},    {"de", "German"},    {"fr", "French"},    {"es", "Spanish"},
      {"it", "Italian"},    {"nl", "Dutch"},     {"da", "Danish"},    {"pt", "Portuguese"},
      {"pl", "Polish"},     {"sv", "Swedish"},   {"cs", "Czech"},     {"hu", "Hungarian"},
      {"ja", "Japanese"},   {"fi", "Finnish"},   {"no", "Norwegian"}, {"nb", "Norwegian"},
      {"nn", "Norwegian"},  {"ru", "Russian"},   {"ko", "Korean"},    {"zh", "Chinese"},
      {"tr", "Turkish"},    {"el", "Greek"},     {"uk", "Ukrainian"}, {"ro", "Romanian"},
      {"ar", "Arabic"},     {"he", "Hebrew"},    {"th", "Thai"},      {"vi", "Vietnamese"},
      {"id", "Indonesian"}, {"bg", "Bulgarian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
  };
  std::string lower;
  for (char c : code.substr(0, code.find_first_of("_-.")))
    lower += static_cast<char>(std::tolower(c));
  auto it = names.find(lower);
  return it == names.end() ? "Unknown" : it->second;
}

// A configured name wins and is returned as given. Otherwise the system's first preferred locale
// decides; English is used only when there is none, while a language outside the table gives
// "Unknown".
std::string GameHost::SystemLanguage() const {
  if (!config_.deviceLanguage.empty()) return config_.deviceLanguage;
  std::string name = "English";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) name = LanguageName(locales[0].language);
    SDL_free(locales);
  }
  return name;
}

}  // namespace letterfall::app
