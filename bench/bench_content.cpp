// Reading and parsing the shipped English content, each beside its floors:
// the archive read and inflate by our reader, the same bytes read by libzip
// directly (independent of our reader: decryption and inflate alone), and
// simdjson's parse alone.
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>

#include "content/BonusWordTable.h"
#include "content/ChapterData.h"
#include "content/ContentArchive.h"
#include "content/DecryptLevelDataTool.h"
#include "content/LanguageService.h"
#include "content/LevelFileBean.h"
#include "content/WordMeaningsTable.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Settings.h"

namespace letterfall {
namespace {

// The asset folder and archive password that the benchmarks share. The folder is fixed at compile
// time through LETTERFALL_SOURCE_DIR.
struct Content {
  engine::Resources resources{std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets"};
  std::string password;
  Content() {
    // Set before the settings load, so the level already applies to anything logged from there on.
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    password = engine::Settings::Load(resources.Root(), std::filesystem::path())
                   .GetString("archive_password");
  }
  // Gives the archive still compressed, or nullopt. The suffix is passed apart, so callers name
  // "Data/chapters" without ".zip".
  std::optional<std::vector<uint8_t>> Bytes(std::string_view name) const {
    return resources.ReadBytes(name, ".zip");
  }
};

// Built on the first call and kept until exit. Entry calls it ahead of the timing loop, so loading
// the settings is not timed in the benchmarks that use Entry.
const Content& Shipped() {
  static Content content;
  return content;
}

// Skips the benchmark when the English content is not there.
bool Entry(benchmark::State& state, std::string_view archive, std::string_view entry,
           std::vector<uint8_t>& bytes, std::string& text) {
  // Leaves the packed archive in bytes and the unpacked entry in text. Timed loops therefore start
  // from memory, and text supplies both the input of the parse floors and the size for the
  // throughput figures.
  auto found = Shipped().Bytes(archive);
  if (!found) {
    state.SkipWithError("archive missing");
    return false;
  }
  bytes = std::move(*found);
  // This trial read is what lets the timed loops dereference their own result untested: they
  // repeat the same call with the same bytes, entry name and password.
  auto read = DecryptLevelDataTool::DecryptFile(bytes, entry, Shipped().password);
  if (!read) {
    state.SkipWithError("entry missing");
    return false;
  }
  text = std::move(*read);
  return true;
}

// Times DecryptFile alone. Subtracting it from the full benchmark of the same entry leaves roughly
// the cost of our own parsing.
void InflateFloor(benchmark::State& state, std::string_view archive, std::string_view entry) {
  std::vector<uint8_t> bytes;
  std::string text;
  if (!Entry(state, archive, entry, bytes, text)) return;
  for (auto _ : state)
    benchmark::DoNotOptimize(DecryptLevelDataTool::DecryptFile(bytes, entry, Shipped().password));
  // Counts unpacked bytes, not archive bytes, so the rates of the inflate, libzip and parse floors
  // can be compared. Ten iterations over a 2,000,000-byte entry report 20,000,000 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// libzip alone on the same archive bytes: open, decrypt, inflate one entry.
void LibzipFloor(benchmark::State& state, std::string_view archive, std::string_view entry) {
  std::vector<uint8_t> bytes;
  std::string text;
  if (!Entry(state, archive, entry, bytes, text)) return;
  // libzip wants a null-terminated name, which a string_view does not promise.
  const std::string name(entry);
  // Sized from our reader's result and allocated once, so the loop times no allocation of the
  // output.
  std::string out(text.size(), '\0');
  for (auto _ : state) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: bytes keeps ownership and must outlive the
    // archive opened on it.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // Each step runs only if the one before succeeded; a failure anywhere falls through as null
    // and ends as a read of -1.
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_file_t* file =
        zip ? zip_fopen_encrypted(zip, name.c_str(), 0, Shipped().password.c_str()) : nullptr;
    zip_int64_t read = file ? zip_fread(file, out.data(), out.size()) : -1;
    // The file is closed before its archive. A successful open hands the source to the archive, so
    // zip_discard releases both, and the source is freed directly only when the open failed.
    // Freeing it in both cases would be a double free.
    if (file) zip_fclose(file);
    if (zip) zip_discard(zip);
    else if (source) zip_source_free(source);
    zip_error_fini(&error);
    // Checked after the clean-up, so this early return leaks nothing. A short read counts as
    // failure too, since it would time less work than our reader does.
    if (read != static_cast<zip_int64_t>(out.size())) return state.SkipWithError("libzip read failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Hot: one parser whose buffers are reused, as a loop over many documents would.
void ParseFloor(benchmark::State& state, const std::string& text) {
  // simdjson needs spare room behind its input and copies a string that has too little, so that
  // copy can be part of this floor.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    // The element points into the parser's buffers and is valid only until the next parse, hence
    // one per iteration.
    simdjson::dom::element root;
    benchmark::DoNotOptimize(parser.parse(text).get(root));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Cold: a new parser each time, its buffers allocated and first touched, as
// start-up parses each file once.
void ColdParseFloor(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    // Declared inside the loop, so freeing the buffers is timed as well as allocating them.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    benchmark::DoNotOptimize(parser.parse(text).get(root));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_LevelList(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string text;
  // Archive and entry names must match those in the loop and in the floors below, or the figures
  // would compare different data.
  if (!Entry(state, "Data/levels_word", "en_levels.txt", bytes, text)) return;
  for (auto _ : state) {
    auto entry = DecryptLevelDataTool::DecryptFile(bytes, "en_levels.txt", Shipped().password);
    // Passing on just the item count is enough to keep the parse from being optimised away.
    benchmark::DoNotOptimize(LevelFileBean::Parse(*entry).LevelItems.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
void BM_LevelList_InflateFloor(benchmark::State& state) {
  InflateFloor(state, "Data/levels_word", "en_levels.txt");
}
void BM_LevelList_LibzipFloor(benchmark::State& state) {
  LibzipFloor(state, "Data/levels_word", "en_levels.txt");
}
void BM_LevelList_ParseFloor(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string text;
  // Unpacking happens once, outside the loop. When Entry returns false it has already marked the
  // benchmark as skipped.
  if (Entry(state, "Data/levels_word", "en_levels.txt", bytes, text)) ParseFloor(state, text);
}

void BM_LevelList_ColdParseFloor(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string text;
  if (Entry(state, "Data/levels_word", "en_levels.txt", bytes, text)) ColdParseFloor(state, text);
}

// Sets no byte count, so compare it with its floors by time, not by throughput.
void BM_Chapters(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string text;
  if (!Entry(state, "Data/chapters", "chapters_en.json", bytes, text)) return;
  for (auto _ : state) {
    auto entry = DecryptLevelDataTool::DecryptFile(bytes, "chapters_en.json", Shipped().password);
    benchmark::DoNotOptimize(ChapterData::Parse(*entry).size());
  }
}
void BM_Chapters_InflateFloor(benchmark::State& state) {
  InflateFloor(state, "Data/chapters", "chapters_en.json");
}
void BM_Chapters_ParseFloor(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string text;
  if (Entry(state, "Data/chapters", "chapters_en.json", bytes, text)) ParseFloor(state, text);
}

void BM_BonusTable(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::string text;
  if (!Entry(state, "Data/bonus_word", "en_bonus_words.txt", bytes, text)) return;
  for (auto _ : state) {
    auto entry = DecryptLevelDataTool::DecryptFile(bytes, "en_bonus_words.txt", Shipped().password);
    benchmark::DoNotOptimize(BonusWordTable::ParseNormal(*entry).AllLevelBonusWord.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
void BM_BonusTable_InflateFloor(benchmark::State& state) {
  InflateFloor(state, "Data/bonus_word", "en_bonus_words.txt");
}
void BM_BonusTable_LibzipFloor(benchmark::State& state) {
  LibzipFloor(state, "Data/bonus_word", "en_bonus_words.txt");
}

void BM_Meanings(benchmark::State& state) {
  // The meanings are a plain JSON file outside the archives, so there is no inflate step. The file
  // is read before the loop and only parsing is timed.
  auto text = Shipped().resources.ReadText("Data/word_meanings", ".json");
  if (!text) return state.SkipWithError("meanings missing");
  for (auto _ : state)
    benchmark::DoNotOptimize(WordMeaningsTable::Parse(*text).size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}
void BM_Meanings_ParseFloor(benchmark::State& state) {
  auto text = Shipped().resources.ReadText("Data/word_meanings", ".json");
  if (!text) return state.SkipWithError("meanings missing");
  ParseFloor(state, *text);
}
void BM_Meanings_ColdParseFloor(benchmark::State& state) {
  auto text = Shipped().resources.ReadText("Data/word_meanings", ".json");
  if (!text) return state.SkipWithError("meanings missing");
  ColdParseFloor(state, *text);
}

// Creating the language service in English: the folder list and every text file.
void BM_Localization(benchmark::State& state) {
  for (auto _ : state) {
    // A new store each time, so nothing saved by one iteration can change what the next one does.
    engine::MemoryStore store;
    LanguageService service(Shipped().resources, store, "English");
    benchmark::DoNotOptimize(service.LanguageKeyValue().size());
  }
}
// The same files listed, read with stdio and parsed by simdjson, each time:
// the step's work is mostly opening small files.
std::string ReadWithStdio(const std::filesystem::path& path) {
  std::string text;
  // A file that cannot be opened gives an empty string, the same as an empty file.
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[4096];
    // fread returns 0 at the end or on an error, which stops the loop. A 10,000-byte file arrives
    // as 4096, 4096 and 1808 bytes.
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    std::fclose(file);
  }
  return text;
}

void BM_Localization_ReadParseFloor(benchmark::State& state) {
  const auto root = Shipped().resources.Root();
  auto config = Shipped().resources.ReadText("LocalizationConfig", ".json");
  if (!config) return state.SkipWithError("LocalizationConfig missing");
  // Only picks the folder, the first one listed, and is not timed. The loop reads and parses the
  // config file again as part of the measured work.
  auto folders = LanguageService::ParseLanguageConfig(*config);
  if (folders.empty()) return state.SkipWithError("no folders");
  const auto folder = root / "Localization" / folders[0];
  simdjson::dom::parser parser;
  for (auto _ : state) {
    std::vector<std::string> texts = {ReadWithStdio(root / "LocalizationConfig.json")};
    // Lists one level only, in no fixed order; that does not matter, as each text is parsed on its
    // own.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".json") texts.push_back(ReadWithStdio(entry.path()));
    for (const auto& text : texts) {
      simdjson::dom::element root;
      benchmark::DoNotOptimize(parser.parse(text).get(root));
    }
  }
}

BENCHMARK(BM_LevelList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelList_InflateFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelList_LibzipFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelList_ParseFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelList_ColdParseFloor)->Unit(benchmark::kMillisecond);
// The unit changes only how times are printed. The chapter benchmarks use microseconds and the
// others milliseconds, so convert before comparing them.
BENCHMARK(BM_Chapters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Chapters_InflateFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Chapters_ParseFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BonusTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BonusTable_InflateFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BonusTable_LibzipFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Meanings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Meanings_ParseFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Meanings_ColdParseFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Localization)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Localization_ReadParseFloor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace letterfall
