/*
 * Extracts one entry from an in-memory ZIP with libzip. DecryptFile opens the archive over the
 * caller's bytes, scans the entries by index for the name, vets the match and inflates it in
 * chunks under a size limit. libzip failures become ContentReadError carrying libzip's own text,
 * and the two closers release the handles on return and on throw.
 */
#include "content/DecryptLevelDataTool.h"

#include <zip.h>

#include <memory>

#include "content/ContentReadError.h"

namespace letterfall {

namespace {

// Discards rather than closes, since the archive is only read and there is nothing to write back.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Copies the message before zip_error_fini, which may free it; the error must not be used again
// afterwards.
std::string ErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

}  // namespace

std::optional<std::string> DecryptLevelDataTool::DecryptFile(std::span<const uint8_t> archive,
                                                             std::string_view entryName,
                                                             std::string_view password,
                                                             size_t maxBytes) {
  // libzip opens a zero-length input as an empty archive; a resource that
  // short cannot even hold the end-of-archive record, so it is damaged.
  constexpr size_t kEndRecordBytes = 22;
  if (archive.size() < kEndRecordBytes)
    throw ContentReadError("not a zip archive (" + std::to_string(archive.size()) + " bytes)");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It reads the caller's bytes in place, so they must
  // stay valid until zip is destroyed.
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  if (!source) throw ContentReadError(ErrorText(&error));
  std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!zip) {
    // A failed open leaves the source with the caller; after a successful one the archive owns it.
    zip_source_free(source);
    throw ContentReadError(ErrorText(&error));
  }
  zip_error_fini(&error);
  const std::string secret(password);
  if (zip_set_default_password(zip.get(), secret.c_str()) != 0)
    throw ContentReadError(zip_strerror(zip.get()));

  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    // Raw names come back without charset conversion, so the match below is byte for byte and
    // case-sensitive.
    const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (!name) throw ContentReadError(zip_strerror(zip.get()));
    if (entryName != name) continue;

    // Only stored or supported compression under no or traditional PKWARE
    // encryption is ours; anything else is refused before libzip opens it
    // (its open path leaks on an unsupported encryption method).
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0)
      throw ContentReadError(zip_strerror(zip.get()));
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE &&
        stat.encryption_method != ZIP_EM_TRAD_PKWARE)
      throw ContentReadError("entry \"" + std::string(entryName) + "\": encryption method " +
                             std::to_string(stat.encryption_method) + " not supported");
    if ((stat.valid & ZIP_STAT_COMP_METHOD) &&
        !zip_compression_method_supported(stat.comp_method, 0))
      throw ContentReadError("entry \"" + std::string(entryName) + "\": compression method " +
                             std::to_string(stat.comp_method) + " not supported");
    // Declared after zip, so the entry is closed before its archive is discarded.
    std::unique_ptr<zip_file_t, EntryCloser> file(
        zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0));
    if (!file) throw ContentReadError(zip_strerror(zip.get()));
    std::string text;
    char chunk[64 * 1024];
    for (;;) {
      zip_int64_t got = zip_fread(file.get(), chunk, sizeof chunk);
      if (got < 0) throw ContentReadError(zip_file_strerror(file.get()));
      if (got == 0) break;
      // Checked before appending, so text never grows past maxBytes. With a limit of 100000, a
      // full first chunk of 65536 passes and a full second one makes 131072 and throws.
      if (text.size() + static_cast<size_t>(got) > maxBytes)
        throw ContentReadError("entry \"" + std::string(entryName) + "\" inflates beyond " +
                               std::to_string(maxBytes) + " bytes");
      text.append(chunk, static_cast<size_t>(got));
    }
    return text;
  }
  return std::nullopt;
}

}  // namespace letterfall
