#include "app/hosts/BrowserHost.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/DrawOrder.h"
#include "engine/Log.h"

// The page's side, in web/page/letterfall-page.js.
// clang-format off
EM_JS(int, letterfall_persist_busy, (), { return Module.letterfallPersist.busy() ? 1 : 0; });
EM_JS(void, letterfall_persist_after_frame, (double frameMs),
      { Module.letterfallPersist.afterFrame(frameMs); });
// The page wakes the loop after `ms` unless input wakes it first.
EM_JS(void, letterfall_page_rest, (double ms), { Module.letterfallPage.rest(ms); });
EM_JS(void, letterfall_page_language, (const char* code),
      { Module.letterfallPage.language(UTF8ToString(code)); });
// Brings a resource file shipped on demand into the resources folder; 1 when there.
EM_JS(int, letterfall_page_fetch, (const char* file),
      { return Module.letterfallPage.fetchResource(UTF8ToString(file)) ? 1 : 0; });
EM_JS(int, letterfall_page_fine_pointer, (),
      { return typeof matchMedia === 'function' && !matchMedia('(pointer: fine)').matches ? 0 : 1; });
// clang-format on

namespace letterfall::app {

namespace {

// The page sizes the canvas; the desktop's remembered window place, size
// and fullscreen state do not apply (a page cannot start fullscreen).
HostConfig SizedToCanvas(HostConfig config) {
  config.store = nullptr;
  config.windowSizeGiven = true;
  double width = 0, height = 0;
  if (emscripten_get_element_css_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS &&
      width >= 1 && height >= 1) {
    config.windowWidth = static_cast<int>(width);
    config.windowHeight = static_cast<int>(height);
  }
  return config;
}

}  // namespace

BrowserHost* BrowserHost::current_ = nullptr;

namespace {
// A page is its own instance: no other launch to hand over to.
SingleLaunch& PageLaunch() {
  static SingleLaunch page{std::filesystem::path()};
  return page;
}
}  // namespace

BrowserHost::BrowserHost(HostConfig config)
    : DesktopHost(SizedToCanvas(std::move(config)), PageLaunch()) {
  current_ = this;
  MutableResources().SetFetcher(this);
}

bool BrowserHost::Fetch(const std::string& file) {
  return letterfall_page_fetch(file.c_str()) != 0;
}

BrowserHost::~BrowserHost() {
  MutableResources().SetFetcher(nullptr);
  if (current_ == this) current_ = nullptr;
}

void BrowserHost::ExposeDriver(const GameProbe* probe) {
  probe_ = probe;
  driver_ = std::make_unique<ScriptDriver>(*this, probe);
}

bool BrowserHost::Locate(const std::string& name, double* x, double* y) {
  const engine::Node* node = nullptr;
  if (name.rfind("tray ", 0) == 0) {
    size_t index = std::strtoul(name.c_str() + 5, nullptr, 10);
    auto keys = probe_ ? probe_->TrayKeys() : std::vector<TrayKeyInfo>();
    if (index < keys.size()) node = keys[index].node;
  } else if (driver_) {
    node = driver_->FindButton(name);
  }
  // Not a button: the front-most drawn node of that name.
  if (!node && name.rfind("tray ", 0) != 0) {
    for (const engine::DrawItem& item : engine::DrawOrder::Collect(GetWorld().Root()))
      if (item.node->Name() == name) node = item.node;
  }
  if (!node) return false;
  engine::Vector2 canvas = node->TransformPoint(node->GetRect().Center());
  // Canvas units to output pixels, then to the CSS pixels of page events.
  engine::Vector2 pixels = mapping_.ToPixels(canvas);
  int outputWidth = 1, outputHeight = 1;
  OutputSize(&outputWidth, &outputHeight);
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  *x = pixels.x * cssWidth / std::max(1, outputWidth);
  *y = pixels.y * cssHeight / std::max(1, outputHeight);
  return true;
}

bool BrowserHost::HasKeyboard() const { return letterfall_page_fine_pointer() != 0; }

void BrowserHost::Wake() {
  rest_.Woken();
  lastInput_ = emscripten_get_now() / 1000.0;
  GetWorld().Tweens().HoldEndless(false);
  ResumeAfterRest();
}

void BrowserHost::ResumeAfterRest() {
  if (!resting_ || hidden_) return;
  resting_ = false;
  emscripten_resume_main_loop();
}

void BrowserHost::PageVisible(bool visible) {
  if (visible == !hidden_) return;
  hidden_ = !visible;
  SetPaused(hidden_);
  if (hidden_) {
    // No frames, no timers: the page costs nothing in the background.
    if (!resting_) emscripten_pause_main_loop();
    resting_ = false;
    return;
  }
  // The time away is not replayed as game time.
  lastTime_ = -1;
  rest_.Woken();
  lastInput_ = emscripten_get_now() / 1000.0;
  GetWorld().Tweens().HoldEndless(false);
  RequestRedraw();
  emscripten_resume_main_loop();
}

std::string BrowserHost::RestState() {
  engine::World& world = GetWorld();
  std::ostringstream out;
  out << "{\"resting\":" << (resting_ ? "true" : "false") << ",\"still\":" << rest_.StillFrames()
      << ",\"drawn\":" << (lastFrame_.drawn ? "true" : "false")
      << ",\"tweens\":" << world.Tweens().ShownCounts().ending
      << ",\"loops\":" << world.Tweens().ShownCounts().endless
      << ",\"holding\":" << (world.Tweens().HoldingEndless() ? "true" : "false")
      << ",\"held\":" << (Input().PointerHeld() ? "true" : "false")
      << ",\"calls\":" << world.GetScheduler().PendingCallCount()
      << ",\"coroutines\":" << world.GetScheduler().RunningCoroutineCount()
      << ",\"untilDue\":" << std::min(lastFrame_.untilDue, 1e9) << ",\"tweening\":[";
  bool first = true;
  for (const engine::Node* node : world.Tweens().ShownTargets()) {
    std::string path;
    for (const engine::Node* at = node; at; at = at->Parent()) path = "/" + at->Name() + path;
    out << (first ? "" : ",") << "\"" << (node ? path : std::string("(free)")) << "\"";
    first = false;
  }
  out << "]}";
  return out.str();
}

void BrowserHost::AfterDriver() {
  FollowLanguage();
  Wake();
}

void BrowserHost::FollowLanguage() {
  if (!languageCode) return;
  std::string code = languageCode();
  if (code.empty() || code == pageLanguage_) return;
  pageLanguage_ = code;
  letterfall_page_language(code.c_str());
}

void BrowserHost::AfterFrame(long long drawnBefore) {
  const bool drawn = FramesDrawn() != drawnBefore;
  // A change of language always redraws.
  if (drawn) FollowLanguage();
  engine::World& world = GetWorld();
  FrameRest::Frame frame;
  frame.drawn = drawn;
  frame.busy = world.Tweens().ShownCounts().ending > 0 || Input().PointerHeld();
  const double quiet = emscripten_get_now() / 1000.0 - lastInput_;
  world.Tweens().HoldEndless(FrameRest::HoldLoops(quiet, frame.busy));
  frame.untilDue = world.GetScheduler().NextWake() - world.Time();
  lastFrame_ = frame;
  const double seconds = rest_.After(frame);
  if (seconds <= 0) return;
  resting_ = true;
  afterRest_ = true;
  emscripten_pause_main_loop();
  letterfall_page_rest(seconds * 1000.0);
}

void BrowserHost::PumpEvents() {
  // Window events are the browser's: the tab hidden or shown pauses and
  // resumes; focus moving to another element of the page does not.
  SDL_PumpEvents();
  SDL_Event events[16];
  int count = 0;
  while ((count = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT)) > 0) {
    for (int i = 0; i < count; ++i) {
      if (events[i].window.event == SDL_WINDOWEVENT_HIDDEN) SetPaused(true);
      if (events[i].window.event == SDL_WINDOWEVENT_SHOWN) SetPaused(false);
    }
  }
  DesktopHost::PumpEvents();
}

int BrowserHost::RunUntilQuit() {
  // 0 fps: the browser's animation frames. Returns at once; the caller
  // keeps the game alive for the page.
  emscripten_set_main_loop_arg(&BrowserHost::Tick, this, 0, 0);
  return 0;
}

void BrowserHost::Tick(void* raw) {
  auto* self = static_cast<BrowserHost*>(raw);
  // The previous frame's change of the data folder is being stored: the
  // game waits for it rather than run ahead of what would survive a reload.
  if (letterfall_persist_busy()) return;
  double now = emscripten_get_now() / 1000.0;
  double dt = self->lastTime_ < 0 ? engine::World::kFrameTime : now - self->lastTime_;
  self->lastTime_ = now;
  // A stall is not replayed as one giant step; after a rest (nothing moved,
  // nothing was due) the game's clock catches up with the time rested.
  const double longest = self->afterRest_ ? FrameRest::kHeartbeat + 0.1 : 0.1;
  self->afterRest_ = false;
  dt = std::min(std::max(dt, 0.0), longest);
  const long long drawnBefore = self->FramesDrawn();
  double start = emscripten_get_now();
  self->Frame(dt);
  letterfall_persist_after_frame(emscripten_get_now() - start);
  if (self->QuitRequested() || self->GetWorld().IsQuitting()) {
    engine::LogInfo("browser: the game asked to quit; the page stays on its last frame");
    emscripten_cancel_main_loop();
    return;
  }
  self->AfterFrame(drawnBefore);
}

}  // namespace letterfall::app

// The page's test and navigation hooks.
extern "C" {

// Runs one script-driver line; returns null on success or the failure text
// (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* letterfall_run(const char* line) {
  static std::string error;
  auto* host = letterfall::app::BrowserHost::Current();
  if (!host || !host->Driver()) return (error = "the game has not started").c_str();
  std::istringstream script(line ? line : "");
  const int code = host->Driver()->Run(script);
  // What the driver did stands for a player's input.
  host->AfterDriver();
  if (code == 0) return nullptr;
  error = host->Driver()->Error();
  return error.c_str();
}

// The dump's JSON text (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* letterfall_dump() {
  static std::string json;
  auto* host = letterfall::app::BrowserHost::Current();
  json = host && host->Driver() ? host->Driver()->Dump().ToJson() : std::string("{}");
  return json.c_str();
}

// Writes the page position of a button or tray key into xy[0..1]; 0 when
// it is not on screen.
EMSCRIPTEN_KEEPALIVE int letterfall_locate(const char* name, double* xy) {
  auto* host = letterfall::app::BrowserHost::Current();
  return host && name && host->Locate(name, &xy[0], &xy[1]) ? 1 : 0;
}

// The browser's back gesture.
EMSCRIPTEN_KEEPALIVE void letterfall_back() {
  if (auto* host = letterfall::app::BrowserHost::Current()) {
    host->Input().BackKey();
    host->Wake();
  }
}

// Input reached the page, or it was resized: frames are wanted now.
EMSCRIPTEN_KEEPALIVE void letterfall_wake() {
  if (auto* host = letterfall::app::BrowserHost::Current()) host->Wake();
}

// A rest is over: one frame to see whether anything is due (not input, so
// the loop may rest again at once).
EMSCRIPTEN_KEEPALIVE void letterfall_rest_over() {
  auto* host = letterfall::app::BrowserHost::Current();
  if (host && host->Resting()) host->ResumeAfterRest();
}

// The page was hidden (0) or shown (1).
EMSCRIPTEN_KEEPALIVE void letterfall_visible(int visible) {
  if (auto* host = letterfall::app::BrowserHost::Current()) host->PageVisible(visible != 0);
}

// Why the loop rests or not, as JSON (for the page's tests).
EMSCRIPTEN_KEEPALIVE const char* letterfall_rest_state() {
  static std::string json;
  auto* host = letterfall::app::BrowserHost::Current();
  json = host ? host->RestState() : std::string("{}");
  return json.c_str();
}

// 1 while the loop rests (for the page's tests).
EMSCRIPTEN_KEEPALIVE int letterfall_resting() {
  auto* host = letterfall::app::BrowserHost::Current();
  return host && host->Resting() ? 1 : 0;
}
}
