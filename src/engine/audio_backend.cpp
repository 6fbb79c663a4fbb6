/*
 * Keeps the music and effects gains shared by the backends, and implements the silent backend,
 * which imitates playing by counting down the seconds left to each voice. play files a voice and
 * logs it under the current frame number; update then moves the frame on and drops the voices that
 * have run out.
 */
#include "engine/audio_backend.hpp"

#include <algorithm>

namespace td {

void AudioBackend::set_levels(double music, double effects) {
  // Anything outside [0, 1] (or not a number) is brought into it.
  auto unit = [](double v) { return v > 1.0 ? 1.0 : (v > 0.0 ? v : 0.0); };
  // NaN fails both comparisons and ends up as 0.
  music_level_ = unit(music);
  effects_level_ = unit(effects);
}

// Searching from position 0 only matches at the very start, so "Sounds/Music/a.wav" counts as an
// effect.
bool AudioBackend::is_music(const std::string& stream) { return stream.rfind("Music/", 0) == 0; }

double AudioBackend::level_of(const std::string& stream) const {
  return is_music(stream) ? music_level_ : effects_level_;
}

void RecordingAudioBackend::play(uint32_t voice, const std::string& stream, double volume_db, bool loop) {
  // Removing the old entry first keeps one entry per voice id.
  stop(voice);
  double len = stream_length(stream);
  voices_.push_back({voice, stream, len > 0 ? len : 0.5, loop, volume_db});
  // With a limit of 0 the next test would hold for an empty history, and pop_front on an empty
  // deque is undefined.
  if (history_limit == 0) return;
  if (history.size() >= history_limit) history.pop_front();
  history.push_back({frame, stream, loop, volume_db});
}

void RecordingAudioBackend::set_volume(uint32_t voice, double volume_db) {
  for (auto& v : voices_)
    if (v.id == voice) v.volume_db = volume_db;
}

// Points into voices_, so use it before the next play, stop or update.
const double* RecordingAudioBackend::voice_volume_db(uint32_t voice) const {
  for (auto& v : voices_)
    if (v.id == voice) return &v.volume_db;
  return nullptr;
}

void RecordingAudioBackend::stop(uint32_t voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool RecordingAudioBackend::is_playing(uint32_t voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

double RecordingAudioBackend::stream_length(const std::string& stream) const {
  for (auto& [name, len] : lengths)
    if (name == stream) return len;
  return 0.0;
}

void RecordingAudioBackend::set_stream_length(const std::string& stream, double seconds) {
  for (auto& [name, len] : lengths)
    if (name == stream) {
      len = seconds;
      return;
    }
  lengths.emplace_back(stream, seconds);
}

void RecordingAudioBackend::update(double dt) {
  ++frame;
  for (auto& v : voices_) v.left -= dt;
  // A looping voice counts down too, but stays until stopped.
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.left <= 0; });
}

std::vector<std::string> RecordingAudioBackend::played_in_frame(uint64_t f) const {
  std::vector<std::string> out;
  for (auto& p : history)
    if (p.frame == f) out.push_back(p.stream);
  return out;
}

}  // namespace td
