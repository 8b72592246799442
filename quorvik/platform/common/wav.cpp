#include "quorvik/platform/common/wav.h"

#include <cstdint>

namespace quorvik::platform {
namespace {

void put_le(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string to_wav(const PcmSound& sound) {
  const auto data_bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sound.sample_rate);
  std::string out;
  out.reserve(44 + data_bytes);
  out += "RIFF";
  put_le(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  put_le(out, 16, 4);        // the format chunk's size
  put_le(out, 1, 2);         // PCM
  put_le(out, 1, 2);         // mono
  put_le(out, rate, 4);      // samples per second
  put_le(out, rate * 2, 4);  // bytes per second
  put_le(out, 2, 2);         // bytes per frame
  put_le(out, 16, 2);        // bits per sample
  out += "data";
  put_le(out, data_bytes, 4);
  for (const std::int16_t sample : sound.samples) {
    put_le(out, static_cast<std::uint16_t>(sample), 2);
  }
  return out;
}

}  // namespace quorvik::platform
