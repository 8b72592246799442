#include "quorvik/platform/linux/pulse_sound_player.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "quorvik/platform/common/sound_queue.h"
#include "quorvik/platform/linux/thread_tuning.h"
#include "quorvik/sound_cues.h"

namespace quorvik::platform {

namespace {

// How much the server buffers ahead: small, so that a cue starts at once.
constexpr int TARGET_LATENCY_MS = 40;

std::runtime_error pulse_error(const char* what, int error) {
  return std::runtime_error(std::string(what) + ": " + pa_strerror(error));
}

class PulseSoundOutput final : public SoundOutput {
 public:
  ~PulseSoundOutput() override { close(); }

  void open() override {
    if (!_stream) _open(CUE_SAMPLE_RATE);
  }

  void play_blocking(const PcmSound& sound) override {
    if (_stream && _rate != sound.sample_rate) close();
    if (!_stream) _open(sound.sample_rate);
    int error = 0;
    if (pa_simple_write(_stream, sound.samples.data(), sound.samples.size() * sizeof(std::int16_t),
                        &error) < 0) {
      throw pulse_error("writing to the sound server failed", error);
    }
    // Returns once the server has played it all, so that the next cue comes
    // after it.
    if (pa_simple_drain(_stream, &error) < 0) {
      throw pulse_error("the sound server did not play the cue", error);
    }
  }

  void close() override {
    if (_stream) pa_simple_free(_stream);
    _stream = nullptr;
  }

 private:
  void _open(int rate) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = static_cast<std::uint32_t>(rate);
    spec.channels = 1;
    const auto bytes = static_cast<std::uint32_t>(rate * 2 * TARGET_LATENCY_MS / 1000);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = bytes;
    attr.prebuf = static_cast<std::uint32_t>(-1);  // as much as tlength
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    _stream = pa_simple_new(nullptr, "Quorvik", PA_STREAM_PLAYBACK, nullptr, "Sound cues", &spec,
                            nullptr, &attr, &error);
    if (!_stream) throw pulse_error("no sound server", error);
    _rate = rate;
  }

  pa_simple* _stream = nullptr;
  int _rate = 0;
};

}  // namespace

std::unique_ptr<SoundPlayer> make_pulse_sound_player() {
  SoundQueueOptions options;
  options.on_thread_start = [] { tune_background_thread("QuorvikSound"); };
  return std::make_unique<QueuedSoundPlayer>(std::make_unique<PulseSoundOutput>(),
                                             std::move(options));
}

}  // namespace quorvik::platform
