#pragma once
// Length of a sound file read from its headers alone (Ogg Vorbis: the last
// page's granule position over the sample rate; WAV: data size over byte
// rate), so the silent device knows how long a clip "plays".
#include <string>

namespace engine {

class SoundFileInfo {
 public:
  // Seconds; 0 when the file cannot be read or is of another kind.
  static double Duration(const std::string& path);
};

}  // namespace engine
