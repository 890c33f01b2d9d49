// Daily save reader: any file text is either a calendar or refused (and the
// file moved aside); a calendar read back from its own written form is the
// same; loading it, completing a day and saving never fail.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "daily/DailyRecords.h"
#include "daily/DailySave.h"
#include "engine/Log.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-daily-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    engine::Log::SetEchoToStderr(false);
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto calendar = CalendarJson::Parse(text)) {
    const std::string written = CalendarJson::Write(*calendar);
    auto again = CalendarJson::Parse(written);
    if (!again || CalendarJson::Write(*again) != written) std::abort();
  }
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  std::filesystem::create_directories(Folder(), ec);
  std::ofstream(Folder() / "CalendarJson_en", std::ios::binary) << text;
  struct FixedLocale : DailySave::Locale {
    engine::DateTime Now() const override { return *engine::DateTime::FromParts(2024, 11, 5, 10); }
    std::string LanguageCode() const override { return "en"; }
  } locale;
  DailySave save(Folder(), locale);
  save.Init();
  for (int day = 1; day <= save.curMonthDays; ++day) save.CompareNew(day);
  save.RecordTodayStar();
  save.CollectFirstMilestone();
  if (!CalendarJson::Parse(CalendarJson::Write(save.Data()))) std::abort();
  return 0;
}
