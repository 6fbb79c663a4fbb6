/*
 * Plays named clips by moving a position through time and firing the keys passed on the way. Each
 * advance cuts its step into segments at the loop point. Within a segment, frame keys and
 * callbacks run in time order, and property tracks are then sampled once at the final position.
 * Callbacks can call back into the player, so a generation counter, raised by starting, stopping,
 * seeking and finishing, tells a running advance that its state is out of date.
 */
#include "engine/animation_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene_tree.hpp"

namespace td {

namespace {
// Summed frame times drift by a few ulps; a key at 0.5 s must still fire on the 30th 1/60 frame.
constexpr double EPS = 1e-9;
// A clip this many times shorter than one step only wraps this often; the rest is dropped.
constexpr double MAX_WRAPS_PER_STEP = 1000.0;

// The sort is stable, so among keys of equal time the one given last is applied last and wins.
template <class K>
void sort_keys(std::vector<K>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.first < b.first; });
}
}  // namespace

// Holds the first value before the first key and the last value after the last. With keys 0 s -> 0
// and 0.5 s -> 10, a time of 0.2 gives 4 when interpolating and 0 when held.
double AnimationClip::PropertyTrack::value_at(double t) const {
  if (keys.empty()) return 0.0;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].first) {
      const auto& [t0, v0] = keys[i - 1];
      const auto& [t1, v1] = keys[i];
      if (!interpolate || t1 <= t0) return v0;
      return v0 + (v1 - v0) * ((t - t0) / (t1 - t0));
    }
  }
  return keys.back().second;
}

AnimationClip& AnimationClip::frames(std::string target_path, std::vector<std::pair<double, int>> keys) {
  sort_keys(keys);
  frame_tracks.push_back({std::move(target_path), {}, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::frames(Ref<Sprite> target, std::vector<std::pair<double, int>> keys) {
  sort_keys(keys);
  frame_tracks.push_back({{}, target, std::move(keys)});
  frame_tracks.back().by_ref = true;
  return *this;
}

// A step of 0.1 with frames 4, 5, 6 makes keys at 0, 0.1 and 0.2. The clip's length is not
// touched, so it must be long enough to show the last frame.
AnimationClip& AnimationClip::frame_sequence(std::string target_path, double step, const std::vector<int>& fr) {
  std::vector<std::pair<double, int>> keys;
  keys.reserve(fr.size());
  for (size_t i = 0; i < fr.size(); ++i) keys.emplace_back(static_cast<double>(i) * step, fr[i]);
  return frames(std::move(target_path), std::move(keys));
}

AnimationClip& AnimationClip::call(double time, std::function<void()> fn) {
  // Finds the place after any keys of the same time, which keeps callbacks in the order they were
  // added.
  auto at = std::upper_bound(call_keys.begin(), call_keys.end(), time,
                             [](double t, const CallKey& k) { return t < k.time; });
  call_keys.insert(at, CallKey{time, std::move(fn)});
  return *this;
}

AnimationClip& AnimationClip::property(std::function<void(double)> apply, std::vector<std::pair<double, double>> keys,
                                       bool interpolate) {
  sort_keys(keys);
  property_tracks.push_back({std::move(apply), std::move(keys), interpolate});
  return *this;
}

AnimationClip& AnimationPlayer::add_clip(std::string name, double length, bool loop) {
  AnimationClip& c = clips[std::move(name)];
  // An existing clip of this name is emptied in place. Its address stays the same, so the id index
  // needs no rebuild.
  c = AnimationClip{};
  c.length = length;
  c.loop = loop;
  return c;
}

AnimationClip& ClipMap::operator[](std::string_view name) {
  if (auto it = map_.find(name); it != map_.end()) return it->second;
  ++version_;
  return map_.emplace(std::string(name), AnimationClip{}).first->second;
}

bool ClipMap::erase(std::string_view name) {
  auto it = map_.find(name);
  if (it == map_.end()) return false;
  map_.erase(it);
  ++version_;
  return true;
}

AnimationClip* ClipMap::find_id(NameId name) {
  // The index holds pointers to map nodes, which stay put when other clips are added. The starting
  // version matches no real one at first, so the first lookup builds the index.
  if (by_id_version_ != version_) {
    by_id_.clear();
    for (auto& [text, c] : map_) by_id_.emplace_back(intern(text), &c);
    std::sort(by_id_.begin(), by_id_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    by_id_version_ = version_;
  }
  auto it = std::lower_bound(by_id_.begin(), by_id_.end(), name, [](const auto& e, NameId n) { return e.first < n; });
  return it != by_id_.end() && it->first == name ? it->second : nullptr;
}

AnimationClip* AnimationPlayer::clip() { return clips.find_id(current_id_); }

void AnimationPlayer::_engine_enter_tree() {
  if (!autoplayed_ && !autoplay.empty()) {
    // Set before playing, so leaving and entering a tree again does not restart the clip.
    autoplayed_ = true;
    play(autoplay);
  }
}

void AnimationPlayer::play(std::string_view name) {
  if (name.empty()) name = current_;
  if (playing_ && name == current_) return;
  if (!has_animation(name)) {
    if (SceneTree* t = get_tree())
      t->console.printerr("erro: animação inexistente \"" + std::string(name) + "\" em " + this->name);
    return;
  }
  current_ = std::string(name);
  current_id_ = intern(current_);
  pos_ = 0.0;
  // Nothing is applied here; keys at time 0 fire on the next advance.
  include_start_ = true;
  playing_ = true;
  ++gen_;
}

void AnimationPlayer::stop() {
  playing_ = false;
  pos_ = 0.0;
  include_start_ = false;
  ++gen_;
}

// Works on a stopped player too and leaves the playing state alone. Callbacks at the target time
// do not fire, neither now nor on the next advance, because the start is no longer included.
void AnimationPlayer::seek(double time) {
  AnimationClip* c = clip();
  if (!c) return;
  pos_ = std::clamp(time, 0.0, std::max(0.0, c->length));
  include_start_ = false;
  ++gen_;
  apply_frames_at(*c, pos_);
  apply_properties_at(*c, pos_);
}

// Looks the path up once and keeps the reference while the sprite lives. A missing target is
// searched for again on each use but reported once per track.
Sprite* AnimationPlayer::resolve(AnimationClip::FrameTrack& tr) {
  if (Sprite* s = tr.target.get()) return s;
  if (tr.by_ref) return nullptr;
  Node* base = get_parent();
  Sprite* s = base ? base->get_node_as<Sprite>(tr.target_path) : nullptr;
  if (s) {
    tr.target = Ref<Sprite>(s);
  } else if (!tr.reported_missing && get_tree()) {
    tr.reported_missing = true;
    get_tree()->console.printerr("erro: animação \"" + current_ + "\" sem alvo \"" + tr.target_path + "\"");
  }
  return s;
}

void AnimationPlayer::apply_frames_at(AnimationClip& c, double t) {
  for (auto& tr : c.frame_tracks) {
    const std::pair<double, int>* last = nullptr;
    for (auto& k : tr.keys)
      if (k.first <= t + EPS) last = &k;
    // Before its first key a track leaves the sprite's frame as it is.
    if (!last) continue;
    if (Sprite* s = resolve(tr)) s->frame = last->second;
  }
}

void AnimationPlayer::apply_properties_at(AnimationClip& c, double t) {
  for (auto& tr : c.property_tracks)
    if (tr.apply && !tr.keys.empty()) tr.apply(tr.value_at(t));
}

// Gathers the keys due in the window, then fires them by time across all tracks. Returns false
// when a callback has changed or destroyed the player, and the caller must then return without
// touching any member.
bool AnimationPlayer::run_segment(AnimationClip& c, double from, double to, bool include_from) {
  // Half-open windows (from, to] shifted by EPS: consecutive steps never fire a key twice.
  auto due = [&](double t) { return (include_from ? t >= from - EPS : t > from + EPS) && t <= to + EPS; };
  struct Event {
    double t;
    int kind;  // 0 frame (first, so a callback at the same time sees the new frame), 1 call
    size_t track, key;
  };
  std::vector<Event> ev;
  for (size_t i = 0; i < c.frame_tracks.size(); ++i) {
    const auto& keys = c.frame_tracks[i].keys;
    for (size_t k = 0; k < keys.size(); ++k)
      if (due(keys[k].first)) ev.push_back({keys[k].first, 0, i, k});
  }
  for (size_t k = 0; k < c.call_keys.size(); ++k)
    if (due(c.call_keys[k].time)) ev.push_back({c.call_keys[k].time, 1, 0, k});
  if (ev.empty()) return true;
  std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
    return a.t != b.t ? a.t < b.t : a.kind < b.kind;
  });
  const ObjectId self = handle();
  const uint64_t gen = gen_;
  for (const Event& e : ev) {
    if (e.kind == 0) {
      auto& tr = c.frame_tracks[e.track];
      if (Sprite* s = resolve(tr)) s->frame = tr.keys[e.key].second;
      continue;
    }
    std::function<void()> fn = c.call_keys[e.key].fn;  // the callback may edit the clip
    if (fn) fn();
    // The callback may have played another clip, stopped us, or detached and dropped us.
    if (HandleTable::instance().lookup(self) != this || gen_ != gen) return false;
  }
  return true;
}

void AnimationPlayer::advance(double dt) {
  if (!playing_) return;
  AnimationClip* c = clip();
  if (!c) {
    playing_ = false;
    return;
  }
  double step = dt * std::max(0.0, playback_speed);
  double end = pos_ + step;
  if (c->loop && c->length > 0.0) {
    // For a 0.01 s clip the limit is 10 s. A step of 25.003 s becomes one full turn plus the
    // remaining 0.003 s.
    if (step > c->length * MAX_WRAPS_PER_STEP) end = pos_ + std::fmod(step, c->length) + c->length;
    // With length 0.5, position 0.49 and a step of 1/60, the first segment runs from 0.49 to 0.5
    // and the next from 0 to about 0.0067.
    while (end >= c->length - EPS) {
      if (!run_segment(*c, pos_, c->length, include_start_)) return;
      end = std::max(0.0, end - c->length);
      pos_ = 0.0;
      include_start_ = true;  // keys at 0 come round again
    }
    if (!run_segment(*c, pos_, end, include_start_)) return;
    pos_ = end;
    include_start_ = false;
    apply_properties_at(*c, pos_);
    return;
  }
  // A looping clip of zero length also comes here and finishes on its first advance, as it could
  // never get past a wrap.
  const double len = std::max(0.0, c->length);
  const bool finished = end >= len - EPS;
  if (finished) end = len;
  if (!run_segment(*c, pos_, end, include_start_)) return;
  // Moved only after the segment has run, so a callback that asks for the position gets the start
  // of the step.
  pos_ = end;
  include_start_ = false;
  apply_properties_at(*c, pos_);
  if (finished) {
    // The player is already stopped when the signal goes out, so a handler can start the same clip
    // again.
    playing_ = false;
    ++gen_;
    std::string name = current_;  // a handler that plays another clip must not change our report
    animation_finished.emit(name);
  }
}

}  // namespace td
