#pragma once
// AudioBackend on SDL2_mixer. Every cue is a Mix_Chunk played on one of 32 channels: each voice
// (one AudioStreamPlayer) owns at most one channel at a time, so playing it again restarts it,
// while different voices overlap freely. Music tracks are WAV loops played with infinite loops
// on a channel, which joins end to start without a gap. The mix is summed in floating point and
// passes a peak limiter before the device, so many cues at once never clip.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_backend.hpp"
#include "engine/peak_limiter.hpp"

namespace td {

class SdlMixerAudio : public AudioBackend {
 public:
  static constexpr int CHANNELS = 32;

  // Opens the audio device. On failure returns null and sets `error` (no device is not fatal).
  static std::unique_ptr<SdlMixerAudio> open(const std::string& asset_dir, std::string& error);
  ~SdlMixerAudio() override;

  void play(uint32_t voice, const std::string& stream, double volume_db, bool loop) override;
  void stop(uint32_t voice) override;
  bool is_playing(uint32_t voice) const override;
  void set_volume(uint32_t voice, double volume_db) override;
  double stream_length(const std::string& stream) const override;
  void set_levels(double music, double effects) override;

  // dB, times a group's level in [0, 1], to Mix_Volume's 0..128.
  static int mixer_volume(double volume_db, double level = 1.0);
  // What the channel of a sounding voice is set to now, 0..128; -1 when it is not sounding.
  int voice_mixer_volume(uint32_t voice) const;

 private:
  explicit SdlMixerAudio(std::string asset_dir) : asset_dir_(std::move(asset_dir)) {}
  Mix_Chunk* chunk(const std::string& stream) const;
  int channel_of(uint32_t voice) const;  // -1 when the voice is not sounding
  int free_channel();

  static void limit(void* self, Uint8* stream, int bytes);

  std::string asset_dir_;
  std::unique_ptr<PeakLimiter> limiter_;
  int frequency_ = 44100, channels_out_ = 2;
  Uint16 format_ = AUDIO_F32SYS;
  mutable std::map<std::string, Mix_Chunk*> chunks_;  // null for a stream that failed to load
  struct Channel {
    uint32_t voice = 0;
    uint64_t started = 0;
    bool loop = false;
    double volume_db = 0.0;  // the voice's own level, before its group's
    bool music = false;
  };
  void apply_volume(int ch);
  std::vector<Channel> owner_ = std::vector<Channel>(CHANNELS);
  uint64_t plays_ = 0;
};

}  // namespace td
