/*
 * Runs a game on an SDL renderer that a subclass opens: Start builds the world, input, fonts,
 * drawing and sound, Frame advances them by one step, and ReleaseScene takes them down. Within a
 * frame, events come first, then the canvas shape, the world's step, drawing, captures and
 * presenting, so a frame already answers its own input. The members redrawRequested_, frameDrawn_
 * and captures_ carry the decision whether a frame is painted and shown. Start must have succeeded
 * before a frame runs, since Frame uses world_ unchecked.
 */
#include "app/hosts/GameHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "app/hosts/FramePacer.h"
#include "app/hosts/QuitSignal.h"
#include "app/hosts/ScreenNotice.h"
#include "engine/DrawOrder.h"
#include "engine/Log.h"
#include "engine/Palette.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"

namespace letterfall::app {

GameHost::GameHost(HostConfig config, bool headless)
    : config_(std::move(config)), headless_(headless), resources_(config_.resourcesRoot) {}

// DesktopHost's destructor has already released the scene while its renderer was still open; the
// second call then finds null pointers and does nothing of note. sdlStarted_ keeps SDL_Quit away
// from a start that failed before or in SDL_Init.
GameHost::~GameHost() {
  ReleaseScene();
  if (sdlStarted_) {
    IMG_Quit();
    SDL_Quit();
  }
}

void GameHost::ReleaseScene() {
  if (!headless_ && framesRun_ > 0)
    engine::LogInfo("render: drew " + std::to_string(framesDrawn_) + " of " +
                    std::to_string(framesRun_) + " frames");
  // Zeroed so that a second call does not log the count again.
  framesRun_ = 0;
  // Unregisters only what is still registered as this host's own, so a device installed by someone
  // else since then stays in place.
  if (engine::Device::Current() == this) engine::Device::SetCurrent(nullptr);
  if (engine::AudioDevice::Current() == audio_.get()) engine::AudioDevice::SetCurrent(nullptr);
  // The tree goes first: its nodes may hold audio players and draw resources.
  input_.reset();
  world_.reset();
  // A bare pointer into audio_, cleared before the device it points to is destroyed.
  deferredAudio_ = nullptr;
  audio_.reset();
  canvas_.reset();
  // The drawing context was given references to the renderer and fonts_, so it goes before the
  // fonts, and a subclass closes the renderer only after this method. The installed text metrics
  // are the same fonts object and are taken out before it is freed.
  draw_.reset();
  if (&engine::TextMetrics::Current() == fonts_.get()) engine::TextMetrics::Install(nullptr);
  fonts_.reset();
}

bool GameHost::Start(std::string* error) {
  // Hints are read by SDL_Init, so they come first. The dummy driver needs no display, which lets
  // a headless run start anywhere.
  if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
#if !defined(__EMSCRIPTEN__)
  // Without a desktop SDL would settle for the console's graphics device (or
  // nothing that shows) and the game would run unseen; a chosen driver wins.
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value;
  };
  if (!headless_ && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    *error =
        "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (start it from a desktop, or "
        "use --headless --script FILE)";
    return false;
  }
#endif
  // Without this SDL also reports each touch as a mouse event, and one tap could arrive as two
  // presses.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  // Set before the renderer is opened: if that fails, the destructor still has SDL to shut down.
  sdlStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  if (!OpenRenderer(error)) return false;
  // After the renderer, which sets SDL's hints the sound system reads.
  if (!headless_) StartOpeningAudio();

  // Built in order of need: the dispatcher takes the world, and the drawing context takes the
  // renderer, the resources and the fonts.
  world_ = std::make_unique<engine::World>();
  input_ = std::make_unique<engine::InputDispatcher>(*world_);
  fonts_ = std::make_unique<engine::FontLibrary>(resources_);
  if (!fonts_->Loaded()) engine::LogError("fonts: none found under " + resources_.Root().string());
  engine::TextMetrics::Install(fonts_.get());
  draw_ = std::make_unique<engine::SdlDrawContext>(renderer_, resources_, *fonts_);
  if (!headless_) canvas_ = std::make_unique<engine::FrameCanvas>(renderer_);

  // In a window audio_ was already set by StartOpeningAudio; a headless run gets its recording
  // device here. Either way it exists before it is made the current one.
  if (headless_) {
    audio_ = SilentAudio();
    engine::LogInfo("audio: headless run, sounds are recorded, not played");
  }
  engine::AudioDevice::SetCurrent(audio_.get());
  engine::Device::SetCurrent(this);

  // A first fit, so that whatever is laid out between Start and the first frame finds a real
  // canvas size. screenSeen_ stays untouched, which is how Frame recognises its first run.
  int width = 0, height = 0;
  OutputSize(&width, &height);
  mapping_ = engine::CanvasMapping::Fit(width, height);
  draw_->SetMapping(mapping_);
  world_->SetCanvasSize(mapping_.VisibleSize());
  return true;
}

void GameHost::StartOpeningAudio() {
  // The opener writes the failure text and the last callback reads it. Shared ownership keeps the
  // string alive as long as either lambda exists, well after this method's own variables are gone.
  auto reason = std::make_shared<std::string>();
  const engine::Resources* resources = &resources_;
  auto deferred = std::make_unique<engine::DeferredAudioDevice>(
      [resources, reason]() -> std::unique_ptr<engine::AudioDevice> {
        return engine::MixerAudioDevice::Open(*resources, reason.get());
      },
      [this] { return SilentAudio(); },
      [resources](std::string_view name) {
        return !engine::AudioDevice::FileFor(*resources, name).empty();
      },
      [reason](const engine::AudioDevice& device) {
        if (device.IsSilent())
          engine::LogInfo("audio: no sound device, sound is off (" + *reason + ")");
      });
  // audio_ owns the device through its base type; this pointer keeps the concrete type so that
  // Frame can call Poll. It stays null in a headless run.
  deferredAudio_ = deferred.get();
  audio_ = std::move(deferred);
}

// The clock looks up world_ when it is asked, not when the device is made: StartOpeningAudio hands
// this method on before Start has created the world.
std::unique_ptr<engine::AudioDevice> GameHost::SilentAudio() {
  return std::make_unique<engine::RecordingAudioDevice>(&resources_,
                                                        [this] { return world_->Time(); });
}

void GameHost::Frame(double dt) {
  ++framesRun_;
  PumpEvents();
  // A waiting capture keeps the host from resting, so a screenshot asked for while the window is
  // minimised is still taken. A resting frame ends here: no step, no afterFrame and no
  // WaitForNextFrame, since WaitAtRest does the waiting.
  if (AtRest() && captures_.empty()) {
    WaitAtRest();
    return;
  }
  // A resized window reshapes the canvas before the game's step lays it out.
  int width = 0, height = 0;
  OutputSize(&width, &height);
  mapping_ = engine::CanvasMapping::Fit(width, height);
  world_->SetCanvasSize(mapping_.VisibleSize());
  // The screen's new shape is told before the step, so the frame's layout
  // and drawing already follow it.
  const engine::Vector2 screen = ScreenSize();
  // The first frame only records the size. Started at 1280 by 720 nothing is raised; when the
  // output later becomes 1920 by 1080, the listeners get that new size once.
  if (screen.x != screenSeen_.x || screen.y != screenSeen_.y) {
    const bool first = screenSeen_.x == 0 && screenSeen_.y == 0;
    screenSeen_ = screen;
    if (!first) onScreenResize.Raise(screen);
  }
  world_->Step(dt);
  // Nobody watches a headless run: it draws only the frames that are captured,
  // which keeps long end-to-end scripts fast. The window draws a frame only
  // when it would differ from the one on screen; game time runs on either way.
  frameDrawn_ = false;
  if (!captures_.empty())
    Draw(true);
  else if (canvas_ && (!headless_ || drawEveryFrame_))
    Draw(redrawRequested_);
  // The pixels are read before Present, because the back buffer need not keep them once shown.
  // Captures waiting together all save this one frame, and a failed save still reports false to
  // its callback.
  for (auto& [file, done] : captures_) {
    bool ok = SaveScreenshot(file);
    if (done) done(ok);
  }
  captures_.clear();
  if (frameDrawn_) Present();
  // The sound device opens while the first frames are drawn; it is taken
  // up once ready (a sound asked for before then waits for it).
  if (deferredAudio_ && framesDrawn_ > 0) deferredAudio_->Poll();
  if (afterFrame) afterFrame(frameDrawn_);
  WaitForNextFrame();
}

// The kept textures have lost their pixels, so the cached layers and the canvas must be painted
// again, and the redraw request gets the result shown even if the scene itself is unchanged.
// Either pointer may be null, as canvas_ usually is in a headless run.
void GameHost::RenderTargetsLost() {
  if (draw_) draw_->DropCachedLayers();
  if (canvas_) canvas_->Invalidate();
  RequestRedraw();
}

// With `show` the frame is put out even when it equals the last one; without it an unchanged scene
// returns early. The fit is repeated here because DrawNow arrives without going through Frame.
void GameHost::Draw(bool show) {
  int width = 0, height = 0;
  OutputSize(&width, &height);
  mapping_ = engine::CanvasMapping::Fit(width, height);
  draw_->SetMapping(mapping_);
  world_->SetCanvasSize(mapping_.VisibleSize());
  // The canvas covers the whole output: screens fit themselves to its shape.
  SDL_Rect canvas = CanvasRect();
  if (canvas_) {
    engine::PixelBounds scene;
    scene.Add(static_cast<float>(canvas.x), static_cast<float>(canvas.y));
    scene.Add(static_cast<float>(canvas.x + canvas.w), static_cast<float>(canvas.y + canvas.h));
    engine::Color around = frameColor ? frameColor() : engine::palette::kLetterbox;
    // Apart from the sizes, the surroundings are painted from this colour alone, so its hash
    // serves as their version: the same colour gives the same number, and a new series colour
    // gives another.
    uint64_t aroundVersion = std::hash<std::string>()(around.ToHex());
    // Without a kept texture the output holds nothing to show again.
    if (show && !canvas_->Keeps()) canvas_->Invalidate();
    const bool changed = canvas_->Update(world_->Root(), *draw_, width, height, scene,
                                         aroundVersion, [&] { DrawFrame(canvas, width, height); });
    // A frame that draws as the last one is not shown again, unless the
    // output lost it (an exposed window) or it is captured.
    if (!changed && !show) return;
    canvas_->Show();
  } else {
    // Without a canvas the tree is painted straight onto the output. The clip keeps nodes that
    // reach past the canvas from covering the frame around it, and is lifted again below.
    DrawFrame(canvas, width, height);
    SDL_RenderSetClipRect(renderer_, &canvas);
    engine::DrawOrder::DrawTree(world_->Root(), *draw_);
  }
  draw_->EndFrame();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The early return above leaves frameDrawn_ false, so Frame does not present. It cannot lose a
  // redraw request either: Frame passes the request as `show`, and with that set the return is not
  // taken.
  frameDrawn_ = true;
  redrawRequested_ = false;
  ++framesDrawn_;
}

// A headless run has no canvas until this makes one, which needs the renderer; call it after
// Start. Switching off keeps the canvas but Frame stops using it. In a window it changes nothing,
// as frames are considered for drawing there anyway.
void GameHost::DrawEveryFrame(bool on) {
  drawEveryFrame_ = on;
  if (on && !canvas_ && renderer_) canvas_ = std::make_unique<engine::FrameCanvas>(renderer_);
}

// Paints outside the frame loop. The flush hands SDL's batched commands to the driver; nothing is
// presented here.
void GameHost::DrawNow() {
  Draw(true);
  SDL_RenderFlush(renderer_);
}

SDL_Rect GameHost::CanvasRect() const {
  const engine::Vector2 low = mapping_.VisibleMin(), size = mapping_.VisibleSize();
  // Canvas units grow upwards and pixels downwards, so the top edge is the lowest y plus the
  // height.
  engine::Vector2 topLeft = mapping_.ToPixels({low.x, low.y + size.y});
  engine::Vector2 bottomRight = mapping_.ToPixels({low.x + size.x, low.y});
  // Edges on the nearest whole pixels: a column only partly inside the
  // canvas would show the scene's edge blended with what lies beyond it.
  int x = static_cast<int>(std::lround(topLeft.x)), y = static_cast<int>(std::lround(topLeft.y));
  // The size is the distance between rounded edges, not a rounded size. With edges at 10.4 and
  // 110.6 the rectangle starts at 10 and is 101 wide, ending at 111; rounding the width of 100.2
  // would end it at 110 and leave a column uncovered.
  return {x, y, static_cast<int>(std::lround(bottomRight.x)) - x,
          static_cast<int>(std::lround(bottomRight.y)) - y};
}

void GameHost::DrawFrame(const SDL_Rect& canvas, int width, int height) {
  // The scene's colour (the series'), darkened, a little lighter at the top.
  engine::Color base = frameColor ? frameColor() : engine::palette::kLetterbox;
  // The base moves 30% towards its own grey, then 68% and 84% towards black. Pure red has grey 0.3
  // and becomes (0.79, 0.09, 0.09); its red part is then about 0.25 at the top and 0.13 at the
  // bottom.
  float grey = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
  base = engine::Color::Lerp(base, engine::Color(grey, grey, grey), 0.3f);
  engine::Color top = engine::Color::Lerp(base, engine::Color::Black(), 0.68f);
  engine::Color bottom = engine::Color::Lerp(base, engine::Color::Black(), 0.84f);
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  auto vertex = [&](float x, float y, engine::Color c) {
    return SDL_Vertex{{x, y}, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}, {0, 0}};
  };
  // The gradient is drawn only where it shows, around the canvas: under the
  // scene a plain fill is enough, and far cheaper for a software renderer.
  float w = static_cast<float>(width), h = static_cast<float>(height);
  // The guard avoids dividing by a zero height.
  auto at = [&](float y) { return engine::Color::Lerp(top, bottom, h > 0 ? y / h : 0); };
  // Two triangles share four corners. An empty or inverted band is skipped, so the calls below
  // need not ask whether there is a border on that side.
  auto band = [&](float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    const int quad[] = {0, 1, 2, 1, 3, 2};
    SDL_Vertex fill[] = {vertex(x0, y0, at(y0)), vertex(x1, y0, at(y0)), vertex(x0, y1, at(y1)),
                         vertex(x1, y1, at(y1))};
    SDL_RenderGeometry(renderer_, nullptr, fill, 4, quad, 6);
  };
  float left = static_cast<float>(canvas.x), right = static_cast<float>(canvas.x + canvas.w);
  float upper = static_cast<float>(canvas.y), lower = static_cast<float>(canvas.y + canvas.h);
  float clippedUpper = std::clamp(upper, 0.0f, h), clippedLower = std::clamp(lower, 0.0f, h);
  // The upper and lower bands take the full width and the side bands only the height between them,
  // so no corner is painted twice.
  band(0, 0, w, clippedUpper);
  band(0, clippedLower, w, h);
  band(0, clippedUpper, std::clamp(left, 0.0f, w), clippedLower);
  band(std::clamp(right, 0.0f, w), clippedUpper, w, clippedLower);
  engine::Color under = at(0.5f * (clippedUpper + clippedLower));
  SDL_SetRenderDrawColor(renderer_, byte(under.r), byte(under.g), byte(under.b), 255);
  // Blending is off so that the fill replaces the old pixels, and on again afterwards for the
  // shadow and the scene.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Rect inside = canvas;
  SDL_Rect output{0, 0, width, height};
  if (SDL_IntersectRect(&canvas, &output, &inside)) SDL_RenderFillRect(renderer_, &inside);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A canvas that covers the output has no visible border for a shadow to fall on.
  if (canvas.w >= width && canvas.h >= height) return;
  // A soft shadow along the canvas edges lifts the game off the frame.
  const float soft = std::max(8.0f, 0.03f * static_cast<float>(std::min(canvas.w, canvas.h)));
  engine::Color dark(0, 0, 0, 0.45f), clear(0, 0, 0, 0);
  // Four strips, left, right, top and bottom, each dark at the canvas edge and clear outwards.
  // Their width is 3% of the canvas's shorter side but at least 8 pixels: 1000 by 600 gives 18,
  // while 200 by 200 would give 6 and gets 8.
  SDL_Vertex shadows[] = {
      vertex(left - soft, upper, clear), vertex(left, upper, dark),
      vertex(left - soft, lower, clear), vertex(left, lower, dark),
      vertex(right, upper, dark),        vertex(right + soft, upper, clear),
      vertex(right, lower, dark),        vertex(right + soft, lower, clear),
      vertex(left, upper - soft, clear), vertex(right, upper - soft, clear),
      vertex(left, upper, dark),         vertex(right, upper, dark),
      vertex(left, lower, dark),         vertex(right, lower, dark),
      vertex(left, lower + soft, clear), vertex(right, lower + soft, clear),
  };
  // Six indices per strip, each strip's four corners starting 4 further on: 0, 4, 8 and 12.
  const int quads[] = {0, 1, 2,  1, 3,  2,  4,  5,  6,  5,  7,  6,
                       8, 9, 10, 9, 11, 10, 12, 13, 14, 13, 15, 14};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, shadows, 16, quads, 24);
}

bool GameHost::QuitRequested() const { return quit_ || QuitSignalReceived(); }

int GameHost::RunUntilQuit() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  FramePacer pacer = FramePacer::RealTime(engine::World::kFrameTime);
  while (!QuitRequested() && !world_->IsQuitting()) {
    // A headless run steps by the fixed frame time, so its game time does not depend on the
    // machine's speed. A window uses the measured time, held between 0 and 0.1 seconds: a stall of
    // 2 seconds moves the game on by 0.1. The local pacer serves headless runs only; a window
    // waits inside Frame.
    double dt = engine::World::kFrameTime;
    if (!headless_) {
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
      // A long stall (a dragged window, a debugger) is not replayed as one giant step.
      dt = std::min(std::max(dt, 0.0), 0.1);
    }
    Frame(dt);
    // A headless run without a script keeps real time's 60 Hz beat too.
    if (headless_) pacer.EndFrame();
  }
  return 0;
}

bool GameHost::SaveScreenshot(const std::filesystem::path& file) {
  // Captures taken by Frame find the frame already painted; a call at another time may not, and
  // paints one first.
  if (!frameDrawn_) Draw(true);
  SDL_Surface* frame = ReadFrame();
  if (!frame) {
    engine::LogError(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
    return false;
  }
  // A folder that cannot be made is not reported here: writing the file then fails, and that is
  // logged.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  bool ok = IMG_SavePNG(frame, file.string().c_str()) == 0;
  if (!ok) engine::LogError("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(frame);
  return ok;
}

// Only queues the request. The next Frame paints, saves and calls `done` from inside that frame.
void GameHost::CaptureScreen(const std::filesystem::path& file, std::function<void(bool)> done) {
  captures_.emplace_back(file, std::move(done));
}

engine::Vector2 GameHost::ScreenSize() const {
  int width = 0, height = 0;
  OutputSize(&width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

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
  // The region and encoding are cut off: "pt-BR" looks up "pt" and "de_DE.UTF-8" looks up "de".
  // With no separator the whole code is used; a code not in the table, or an empty one, gives
  // "Unknown".
  for (char c : code.substr(0, code.find_first_of("_-.")))
    lower += static_cast<char>(std::tolower(c));
  auto it = names.find(lower);
  return it == names.end() ? "Unknown" : it->second;
}

// A configured language wins over the system's. Of SDL's list only the first, most preferred entry
// counts; English stands in when there is no list, but a language missing from the table gives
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

namespace letterfall::app {

namespace {

std::string Lower(std::string text) {
  // The cast keeps bytes above 127 from turning negative, which tolower does not accept.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The code points of UTF-8 text; a broken sequence is skipped.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // character.
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    // A wrong lead byte, or a sequence cut off by the end of the text, costs one byte and the
    // search goes on.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. For C3 A9 that leaves 3, and (3 << 6) | 0x29 gives 0xE9, "é".
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = valid && (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    // After a broken sequence only the lead byte is passed over, so a good character right behind
    // it is still read.
    i += valid ? static_cast<size_t>(extra) + 1 : 1;
    if (valid) out.push_back(cp);
  }
  return out;
}

std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text;
}

// $HOME/... of a user-dirs.dirs value ("$HOME/Pictures").
std::filesystem::path ExpandHome(std::string value) {
  const char* home = std::getenv("HOME");
  // Only a leading $HOME is replaced; other values pass unchanged.
  if (value.rfind("$HOME", 0) == 0) value = std::string(home ? home : "") + value.substr(5);
  return value;
}

}  // namespace

void GameHost::TypeText(const std::string& text) {
  for (char32_t cp : CodePoints(text)) {
    // Letters only: digits, spaces and punctuation select nothing.
    if (cp < 0x80 && !std::isalpha(static_cast<int>(cp)) && cp != '-') continue;
    if (cp >= 0x80 && cp < 0xC0) continue;      // Latin-1 signs and punctuation
    if (cp >= 0x3000 && cp < 0x3040) continue;  // CJK punctuation
    // Only ASCII letters are put in upper case here; "é" goes on as typed. Text composed as
    // several characters becomes one LetterKey call each: "a-1é" sends A, the hyphen and é.
    if (cp < 0x80) cp = static_cast<char32_t>(std::toupper(static_cast<int>(cp)));
    input_->LetterKey(cp);
  }
}

bool GameHost::PressKey(const std::string& name) {
  // Names are compared in lower case, so SDL's "Keypad Enter" and a script's "enter" both match.
  // Letter keys return false on purpose: letters arrive as typed text through TypeText, and
  // handling them here too would enter them twice.
  const std::string key = Lower(name);
  if (key == "return" || key == "enter" || key == "kp_enter" || key == "keypad enter")
    input_->EnterKey();
  else if (key == "backspace")
    input_->KeyDown(engine::Key::Backspace);
  else if (key == "escape" || key == "ac back")
    input_->BackKey();
  else if (key == "space")
    input_->KeyDown(engine::Key::Space);
  else if (key == "tab")
    input_->KeyDown(engine::Key::Hint);
  else if (key == "f11")
    SetFullscreen(!Fullscreen());
  else if (key == "f12")
    TakePlayerScreenshot();
  else
    return false;
  return true;
}

std::filesystem::path GameHost::PicturesFolder() const {
  std::error_code ec;
  // The environment's folder comes first and is created if missing. The desktop's user-dirs.dirs
  // file is asked next, but its folder must already exist; the data folder is the last resort,
  // also when the file cannot be opened.
  if (const char* set = std::getenv("XDG_PICTURES_DIR"); set && *set) {
    std::filesystem::path folder = ExpandHome(set);
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::is_directory(folder, ec)) return folder;
  }
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path dirs = config && *config ? std::filesystem::path(config)
                               : home            ? std::filesystem::path(home) / ".config"
                                                 : std::filesystem::path();
  std::ifstream in(dirs / "user-dirs.dirs");
  for (std::string line; std::getline(in, line);) {
    const std::string prefix = "XDG_PICTURES_DIR=\"";
    if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1) continue;
    // Takes what stands between the quotes, counting the last character as the closing one. For
    // XDG_PICTURES_DIR="$HOME/Pictures" the prefix is 18 of 33 characters, leaving 14:
    // $HOME/Pictures.
    std::filesystem::path folder =
        ExpandHome(line.substr(prefix.size(), line.size() - prefix.size() - 1));
    if (std::filesystem::is_directory(folder, ec)) return folder;
  }
  return config_.dataDir;
}

void GameHost::TakePlayerScreenshot(std::function<void(const std::filesystem::path&)> done) {
  engine::DateTime now = clock_.Now();
  std::string stamp = std::to_string(now.Year()) + "-" + TwoDigits(now.Month()) + "-" +
                      TwoDigits(now.Day()) + "_" + TwoDigits(now.Hour()) + "-" +
                      TwoDigits(now.Minute()) + "-" + TwoDigits(now.Second());
  std::filesystem::path folder = PicturesFolder();
  // The first picture of a second carries no number; the loop below tries -2, -3 and so on up to
  // -999.
  std::filesystem::path file = folder / ("letterfall-" + stamp + ".png");
  std::error_code ec;
  // Two in the same second, or one left by an earlier run, are never overwritten.
  for (int n = 2; std::filesystem::exists(file, ec) && n < 1000; ++n)
    file = folder / ("letterfall-" + stamp + "-" + std::to_string(n) + ".png");
  // The callback runs in a later frame, so it holds copies of the path and of `done`. The picture
  // has been read by then, which keeps the notice out of it.
  CaptureScreen(file, [this, file, done](bool ok) {
    if (!ok) return;  // the capture logged why
    engine::LogInfo("screenshot: saved " + file.string());
    std::string text = texts ? texts("ScreenshotSaved", "Screenshot saved: {0}")
                             : std::string("Screenshot saved: {0}");
    // Only the file's name goes into the text, not its folder; a translation without {0} is shown
    // as it is.
    if (size_t at = text.find("{0}"); at != std::string::npos)
      text.replace(at, 3, file.filename().string());
    ShowNotice(text);
    if (done) done(file);
  });
}

void GameHost::ShowNotice(const std::string& text) {
  // One notice node is made on first use and used again. Screens may have been added since, so it
  // is moved behind them in the sibling order before each text.
  auto* notice = static_cast<ScreenNotice*>(notice_.Get());
  if (!notice) {
    notice = world_->Root().CreateChild<ScreenNotice>();
    notice_ = notice;
  }
  notice->SetAsLastSibling();
  notice->Show(text);
}

std::string GameHost::NoticeText() const {
  auto* notice = static_cast<const ScreenNotice*>(notice_.Get());
  return notice ? notice->Text() : std::string();
}

}  // namespace letterfall::app
