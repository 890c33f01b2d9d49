/*
 * MakeZip lays out an archive in memory: per entry a local header and its data, with a matching
 * central record collected on the side, then all central records and the end record. RawDeflate
 * and ZipCrypto prepare the data, compression coming before encryption. TempResources puts such
 * archives, or plain text, under its own root, which the tests pass to engine::Resources.
 */
#pragma once
// Test fixtures: ZIP archives written byte by byte (stored or deflated,
// optionally with traditional PKWARE encryption), so tests can also build
// damaged ones whose headers lie about sizes, and a throwaway resources folder.
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace letterfall::testing {

// The optional fields change only what the headers say. The data is still built from content and
// deflate, and the CRC and the compressed size stay true, so one lie can be tested at a time.
struct ZipEntry {
  std::string name;
  std::string content;
  bool deflate = true;
  // Written into both headers in place of the real uncompressed size.
  std::optional<uint32_t> claimedSize;
  // General-purpose flags written in place of the real ones.
  std::optional<uint16_t> flags;
  // Compression method written in place of the real one.
  std::optional<uint16_t> method;
};

// A stream cipher with three 32-bit keys. The password is fed through Update first, and after that
// the keys depend on the bytes encrypted so far, so bytes must go in file order and an object
// cannot serve a second entry.
class ZipCrypto {
 public:
  explicit ZipCrypto(const std::string& password) {
    for (char c : password) Update(static_cast<uint8_t>(c));
  }
  uint8_t Encrypt(uint8_t plain) {
    uint32_t temp = (keys_[2] | 2) & 0xffff;
    uint8_t cipher = plain ^ static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
    // The keys advance with the plain byte, not the cipher byte, and only after the key byte was
    // taken. A reader decrypts first and then makes the same update, which keeps both sides in
    // step.
    Update(plain);
    return cipher;
  }

 private:
  // One byte of the usual CRC-32, but without the inversion that zlib's crc32 applies before and
  // after, so that function cannot simply take its place. The subtraction gives a mask of all ones
  // when the lowest bit is set and zero otherwise.
  static uint32_t Crc(uint32_t crc, uint8_t byte) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    return crc;
  }
  // The order is part of the cipher: the second key uses the new first key, and the third uses the
  // top byte of the new second key. Unsigned overflow in the multiplication wraps, as the format
  // expects.
  void Update(uint8_t c) {
    keys_[0] = Crc(keys_[0], c);
    keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1;
    keys_[2] = Crc(keys_[2], static_cast<uint8_t>(keys_[1] >> 24));
  }
  uint32_t keys_[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

inline std::string RawDeflate(const std::string& in) {
  z_stream z{};
  // Negative window bits make zlib write a bare deflate stream without its own header and
  // checksum, which is the form ZIP entries hold.
  deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives an upper limit for the output, so a single deflate call with Z_FINISH can
  // complete; the string is then cut to the bytes produced.
  std::string out(deflateBound(&z, in.size()) + 16, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// An archive of `entries`; encrypted with `password` unless it is empty.
inline std::vector<uint8_t> MakeZip(const std::vector<ZipEntry>& entries,
                                    const std::string& password = "") {
  std::vector<uint8_t> out;
  // ZIP numbers are little-endian: 0x04034b50 comes out as 50 4b 03 04, whose first two bytes are
  // "PK".
  auto u16 = [&](std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 0xff);
    v.push_back((x >> 8) & 0xff);
  };
  auto u32 = [&](std::vector<uint8_t>& v, uint32_t x) {
    u16(v, x & 0xffff);
    u16(v, x >> 16);
  };
  std::vector<uint8_t> central;
  // A fixed seed, so the same entries give the same archive bytes on each run.
  std::mt19937 random(7);
  for (const auto& e : entries) {
    // Taken over the original content, before compression and encryption, because a reader checks
    // it against the unpacked result.
    const uint32_t crc = static_cast<uint32_t>(crc32(
        0, reinterpret_cast<const Bytef*>(e.content.data()), static_cast<uInt>(e.content.size())));
    std::string body = e.deflate ? RawDeflate(e.content) : e.content;
    std::vector<uint8_t> data;
    if (!password.empty()) {
      ZipCrypto crypto(password);
      // Encrypted data starts with 12 extra bytes: 11 random ones and the top byte of the CRC, by
      // which a reader can notice a wrong password. They are part of data, so the compressed size
      // in the headers includes them.
      for (int i = 0; i < 11; ++i) data.push_back(crypto.Encrypt(static_cast<uint8_t>(random())));
      data.push_back(crypto.Encrypt(static_cast<uint8_t>(crc >> 24)));
      for (char c : body) data.push_back(crypto.Encrypt(static_cast<uint8_t>(c)));
    } else {
      data.assign(body.begin(), body.end());
    }
    const uint32_t usize = e.claimedSize.value_or(static_cast<uint32_t>(e.content.size()));
    // Bit 0 of the flags marks an encrypted entry. Method 8 is deflate and 0 is stored.
    const uint16_t flags = e.flags.value_or(password.empty() ? 0 : 1);
    const uint16_t method = e.method.value_or(e.deflate ? 8 : 0);
    // Must be read before the local header is appended, since the central record points to where
    // that header starts.
    const uint32_t offset = static_cast<uint32_t>(out.size());
    u32(out, 0x04034b50);
    u16(out, 20);
    u16(out, flags);
    u16(out, method);
    u16(out, 0);
    u16(out, 0x21);
    u32(out, crc);
    u32(out, static_cast<uint32_t>(data.size()));
    u32(out, usize);
    u16(out, static_cast<uint32_t>(e.name.size()));
    u16(out, 0);
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.insert(out.end(), data.begin(), data.end());

    u32(central, 0x02014b50);
    u16(central, 20);
    u16(central, 20);
    u16(central, flags);
    u16(central, method);
    u16(central, 0);
    u16(central, 0x21);
    u32(central, crc);
    u32(central, static_cast<uint32_t>(data.size()));
    u32(central, usize);
    u16(central, static_cast<uint32_t>(e.name.size()));
    u16(central, 0);
    u16(central, 0);
    u16(central, 0);
    u16(central, 0);
    u32(central, 0);
    u32(central, offset);
    central.insert(central.end(), e.name.begin(), e.name.end());
  }
  // Noted before the central records are appended, for the end record has to give their start as
  // well as their length.
  const uint32_t centralOffset = static_cast<uint32_t>(out.size());
  out.insert(out.end(), central.begin(), central.end());
  u32(out, 0x06054b50);
  u16(out, 0);
  u16(out, 0);
  u16(out, static_cast<uint32_t>(entries.size()));
  u16(out, static_cast<uint32_t>(entries.size()));
  u32(out, static_cast<uint32_t>(central.size()));
  u32(out, centralOffset);
  u16(out, 0);
  return out;
}

inline constexpr const char* kPassword = "7590317246qx";

// A resources folder of its own under the system's temporary folder, removed afterwards.
class TempResources {
 public:
  // The process id keeps parallel test processes apart and the counter keeps folders within one
  // process apart. Clearing the path first removes leftovers from an earlier process that had the
  // same id.
  TempResources() {
    static int counter = 0;
    root_ =
        std::filesystem::temp_directory_path() /
        ("letterfall-content-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempResources() {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& Root() const { return root_; }

  void Write(const std::string& relative, const std::string& content) const {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps \r\n and archive bytes as given. The stream is a temporary, so the file is
    // closed before Write returns, and an existing file is replaced.
    std::ofstream(path, std::ios::binary) << content;
  }
  void WriteZip(const std::string& relative, const std::vector<ZipEntry>& entries,
                const std::string& password = kPassword) const {
    auto bytes = MakeZip(entries, password);
    Write(relative, std::string(bytes.begin(), bytes.end()));
  }

 private:
  std::filesystem::path root_;
};

}  // namespace letterfall::testing
