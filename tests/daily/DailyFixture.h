#pragma once
// A data folder, a settable local clock and a language for the daily save.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../engine/TempDataFolder.h"
#include "daily/DailySave.h"
#include "engine/DateTime.h"

namespace letterfall::testing {

inline engine::DateTime Day(int year, int month, int day, int hour = 10) {
  return *engine::DateTime::FromParts(year, month, day, hour);
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A local time and a language the test sets.
struct TestLocale : DailySave::Locale {
  engine::DateTime now = Day(2024, 11, 5);
  std::string language = "en";
  engine::DateTime Now() const override { return now; }
  std::string LanguageCode() const override { return language; }
};

struct DailyFixture : TestLocale {
  engine::testing::TempDataFolder folder;
  std::unique_ptr<DailySave> save;

  DailyFixture() { Restart(); }
  // A new start of the app: a fresh save object over the same folder.
  void Restart() {
    save.reset();
    save = std::make_unique<DailySave>(folder.Path(), *this);
  }
  std::filesystem::path File(const std::string& code = "en") const {
    return folder.Path() / ("CalendarJson_" + code);
  }
  // Plays and completes the daily level on `date`.
  int CompleteOn(const engine::DateTime& date) {
    now = date;
    save->Init();
    save->resetCurrent();
    return save->RecordTodayStar();
  }
};

}  // namespace letterfall::testing
