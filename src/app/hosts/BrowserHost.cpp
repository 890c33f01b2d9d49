#include "app/hosts/BrowserHost.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/Log.h"

// The page's side, in web/page/letterfall-page.js.
// clang-format off
EM_JS(int, letterfall_persist_busy, (), { return Module.letterfallPersist.busy() ? 1 : 0; });
EM_JS(void, letterfall_persist_after_frame, (double frameMs),
      { Module.letterfallPersist.afterFrame(frameMs); });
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
}

BrowserHost::~BrowserHost() {
  if (current_ == this) current_ = nullptr;
}

void BrowserHost::ExposeDriver(const GameProbe* probe) {
  probe_ = probe;
  driver_ = std::make_unique<ScriptDriver>(*this, probe);
}

bool BrowserHost::Locate(const std::string& name, double* x, double* y) const {
  const engine::Node* node = nullptr;
  if (name.rfind("tray ", 0) == 0) {
    size_t index = std::strtoul(name.c_str() + 5, nullptr, 10);
    auto keys = probe_ ? probe_->TrayKeys() : std::vector<TrayKeyInfo>();
    if (index < keys.size()) node = keys[index].node;
  } else if (driver_) {
    node = driver_->FindButton(name);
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
  // A hidden tab gets no frames; its return is not replayed as one giant step.
  dt = std::min(std::max(dt, 0.0), 0.1);
  double start = emscripten_get_now();
  self->Frame(dt);
  letterfall_persist_after_frame(emscripten_get_now() - start);
  if (self->QuitRequested() || self->GetWorld().IsQuitting()) {
    engine::LogInfo("browser: the game asked to quit; the page stays on its last frame");
    emscripten_cancel_main_loop();
  }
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
  if (host->Driver()->Run(script) == 0) return nullptr;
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
  if (auto* host = letterfall::app::BrowserHost::Current()) host->Input().BackKey();
}
}
