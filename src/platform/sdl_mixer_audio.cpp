/*
 * Plays the game's sounds through SDL_mixer, with chunks loaded on first use and kept until the
 * end. owner_ remembers which voice last started on each channel, but an entry counts only while
 * the mixer says the channel is playing, so a sound that ends needs no clean-up. The calls by
 * voice find their channel through channel_of and do nothing, or report nothing, once the voice is
 * silent. Volume combines the voice's own dB with the level of its group, music or effects.
 */
#include "platform/sdl_mixer_audio.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "engine/asset_check.hpp"
#include "engine/printable.hpp"
#include "engine/same_math.hpp"

namespace td {

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(const std::string& asset_dir, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // 1024 frames: about 23 ms of latency, small enough for hits, large enough not to crackle.
  // Float samples: SDL sums float channels without clamping, so the limiter sees the true sum.
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerAudio> a(new SdlMixerAudio(asset_dir));
  int channels = 0;
  Mix_QuerySpec(&a->frequency_, &a->format_, &channels);
  a->channels_out_ = channels > 0 ? channels : 2;
  Mix_AllocateChannels(CHANNELS);
  // limit reads the samples as floats, so it is installed for that format only. The limiter must
  // exist before the hook is set, because the mixer may call it at once from the audio thread.
  if (a->format_ == AUDIO_F32SYS) {
    a->limiter_ = std::make_unique<PeakLimiter>(td::pow(10.0, MIX_CEILING_DBFS / 20.0), a->frequency_,
                                                MIX_RELEASE_SECONDS);
    Mix_SetPostMix(&SdlMixerAudio::limit, a.get());
  }
  return a;
}

// Called by the mixer with the finished mix, which it changes in place. With two float channels,
// 8192 bytes are 1024 frames.
void SdlMixerAudio::limit(void* self, Uint8* stream, int bytes) {
  auto* a = static_cast<SdlMixerAudio*>(self);
  const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * static_cast<size_t>(a->channels_out_));
  a->limiter_->process(reinterpret_cast<float*>(stream), frames, a->channels_out_);
}

// The hook goes first, since it points at this object; then playback halts before the chunks it
// reads are freed.
SdlMixerAudio::~SdlMixerAudio() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// -6 dB is a gain of about 0.501 and gives 64 of 128; a group level of 0.5 makes that 32. Gains
// above 0 dB stop at 128, and a level that is not a number gives silence.
int SdlMixerAudio::mixer_volume(double volume_db, double level) {
  if (!std::isfinite(volume_db) || volume_db <= -80.0 || !(level > 0.0)) return 0;
  double gain = td::pow(10.0, volume_db / 20.0) * (level < 1.0 ? level : 1.0);
  long v = std::lround(gain * MIX_MAX_VOLUME);
  return static_cast<int>(v < 0 ? 0 : (v > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : v));
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& stream) const {
  auto it = chunks_.find(stream);
  if (it != chunks_.end()) return it->second;
  std::string file = asset_dir_.empty() ? stream : asset_dir_ + "/" + stream;
  // The file is looked at first so that the line says what is wrong with it: the mixer's own
  // error for a missing file names neither the file nor the reason.
  Mix_Chunk* c = nullptr;
  if (std::string problem = asset_problem(asset_dir_, stream); !problem.empty()) {
    std::fprintf(stderr, "trapdoor: cannot load sound: %s\n", problem.c_str());
  } else if (!(c = Mix_LoadWAV(file.c_str()))) {
    std::fprintf(stderr, "trapdoor: cannot load sound %s: damaged (%s)\n", printable(stream, 256).c_str(),
                 Mix_GetError());
  }
  // A failure is stored as null too, so a bad sound is reported once and not loaded again at each
  // play.
  chunks_[stream] = c;
  return c;
}

int SdlMixerAudio::channel_of(uint32_t voice) const {
  for (int ch = 0; ch < CHANNELS; ++ch)
    if (owner_[static_cast<size_t>(ch)].voice == voice && Mix_Playing(ch)) return ch;
  return -1;
}

// Returns -1 only when all the channels are looping; play then drops the new sound.
int SdlMixerAudio::free_channel() {
  for (int ch = 0; ch < CHANNELS; ++ch)
    if (!Mix_Playing(ch)) return ch;
  // All busy: the oldest one-shot cue gives way; looping music is never cut for an effect.
  int oldest = -1;
  for (int ch = 0; ch < CHANNELS; ++ch) {
    const Channel& c = owner_[static_cast<size_t>(ch)];
    if (!c.loop && (oldest < 0 || c.started < owner_[static_cast<size_t>(oldest)].started)) oldest = ch;
  }
  if (oldest >= 0) Mix_HaltChannel(oldest);
  return oldest;
}

// The voice's old sound is halted even when the new one cannot be loaded.
void SdlMixerAudio::play(uint32_t voice, const std::string& stream, double volume_db, bool loop) {
  Mix_Chunk* c = chunk(stream);
  int ch = channel_of(voice);
  if (ch >= 0) Mix_HaltChannel(ch);  // a voice restarts itself
  if (!c) return;
  if (ch < 0) ch = free_channel();
  if (ch < 0) return;
  owner_[static_cast<size_t>(ch)] = {voice, ++plays_, loop, volume_db, is_music(stream)};
  // A channel keeps its volume from the sound before, so it is set before playback starts.
  apply_volume(ch);
  if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) owner_[static_cast<size_t>(ch)].voice = 0;
}

void SdlMixerAudio::apply_volume(int ch) {
  const Channel& c = owner_[static_cast<size_t>(ch)];
  Mix_Volume(ch, mixer_volume(c.volume_db, c.music ? music_level() : effects_level()));
}

void SdlMixerAudio::set_levels(double music, double effects) {
  // The base class goes first, because apply_volume reads the levels back from it. Idle channels
  // get theirs at the next play.
  AudioBackend::set_levels(music, effects);
  for (int ch = 0; ch < CHANNELS; ++ch)
    if (Mix_Playing(ch)) apply_volume(ch);
}

int SdlMixerAudio::voice_mixer_volume(uint32_t voice) const {
  const int ch = channel_of(voice);
  // A volume of -1 asks the mixer for the setting without changing it.
  return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

void SdlMixerAudio::stop(uint32_t voice) {
  int ch = channel_of(voice);
  if (ch >= 0) Mix_HaltChannel(ch);
}

bool SdlMixerAudio::is_playing(uint32_t voice) const { return channel_of(voice) >= 0; }

void SdlMixerAudio::set_volume(uint32_t voice, double volume_db) {
  int ch = channel_of(voice);
  if (ch < 0) return;
  owner_[static_cast<size_t>(ch)].volume_db = volume_db;
  apply_volume(ch);
}

// The mixer converts a chunk to the output format on loading, so its byte count is measured in
// that format: 352800 bytes at 8 per frame and 44100 Hz last one second.
double SdlMixerAudio::stream_length(const std::string& stream) const {
  Mix_Chunk* c = chunk(stream);
  if (!c) return 0.0;
  int bytes_per_frame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_out_;
  return bytes_per_frame > 0 ? static_cast<double>(c->alen) / bytes_per_frame / frequency_ : 0.0;
}

}  // namespace td
