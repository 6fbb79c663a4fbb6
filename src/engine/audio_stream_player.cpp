/*
 * Turns a node's entry, exit and playback calls into commands for one voice of the tree's audio
 * backend. started_ links them: play sets it, stop and leaving the tree clear it, and _process
 * takes a started voice that the backend no longer plays as finished.
 */
#include "engine/audio_stream_player.hpp"

#include "engine/audio_backend.hpp"
#include "engine/scene_tree.hpp"

namespace td {

void AudioStreamPlayer::_engine_enter_tree() {
  // 0 means no voice yet, so re-entering keeps the first id.
  if (voice_ == 0) voice_ = get_tree()->next_voice_id++;
  if (autoplay && !autoplayed_) {
    autoplayed_ = true;
    play();
  }
}

void AudioStreamPlayer::_engine_exit_tree() {
  if (started_ && get_tree()->audio) get_tree()->audio->stop(voice_);
  started_ = false;
}

void AudioStreamPlayer::play() {
  SceneTree* t = get_tree();
  if (!t || !t->audio || stream.empty()) return;
  t->audio->play(voice_, stream, volume_db, loop);
  started_ = true;
}

void AudioStreamPlayer::stop() {
  SceneTree* t = get_tree();
  if (t && t->audio && started_) t->audio->stop(voice_);
  started_ = false;
}

bool AudioStreamPlayer::is_playing() const {
  SceneTree* t = get_tree();
  return started_ && t && t->audio && t->audio->is_playing(voice_);
}

void AudioStreamPlayer::set_volume_db(double db) {
  volume_db = db;
  SceneTree* t = get_tree();
  if (t && t->audio && started_) t->audio->set_volume(voice_, db);
}

void AudioStreamPlayer::_process(double) {
  if (started_ && !is_playing()) {
    // Cleared before the signal, so a handler that calls play keeps its new start.
    started_ = false;
    finished.emit();
  }
}

}  // namespace td
