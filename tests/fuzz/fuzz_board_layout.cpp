// The board laid out from a level record, as the play screen opens it: the
// reader's bounds keep a hostile record from stalling or overrunning the
// layout, whatever its words and places.
#include <cstdint>
#include <string_view>

#include "../play/BoardFixture.h"
#include "content/JsonFields.h"
#include "content/LevelFileBean.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  engine::Log::SetEchoToStderr(false);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  LevelFileBean bean;
  try {
    bean = LevelFileBean::Parse(text);
  } catch (const JsonFormatError&) {
    return 0;
  }
  if (bean.LevelItems.empty()) return 0;
  testing::BoardFixture board;
  board.Open(bean.LevelItems[0]);
  board.play.world.StepFrames(3);
  return 0;
}
