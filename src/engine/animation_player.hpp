#pragma once
// Named clips that set sprite frames, call back into their object at set moments and report
// their end. Timing lives here, in data, instead of in hand-written countdowns.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/interned_name.hpp"
#include "engine/node.hpp"
#include "engine/signal.hpp"
#include "engine/sprite.hpp"

namespace td {

struct AnimationClip {
  struct FrameTrack {
    std::string target_path;  // from the player's parent ("" is the parent itself)
    Ref<Sprite> target;       // used while alive; otherwise found again by path
    std::vector<std::pair<double, int>> keys;  // time -> frame, sorted by time
    bool by_ref = false;  // a track built from a Ref is never looked up by path
    bool reported_missing = false;
  };
  struct CallKey {
    double time;
    std::function<void()> fn;
  };
  struct PropertyTrack {
    std::function<void(double)> apply;
    std::vector<std::pair<double, double>> keys;  // time -> value, sorted by time
    bool interpolate = true;                      // linear between keys, else held
    double value_at(double t) const;
  };

  double length = 1.0;
  bool loop = false;
  std::vector<FrameTrack> frame_tracks;
  std::vector<CallKey> call_keys;  // sorted by time; equal times keep the order they were added
  std::vector<PropertyTrack> property_tracks;

  AnimationClip& frames(std::string target_path, std::vector<std::pair<double, int>> keys);
  AnimationClip& frames(Ref<Sprite> target, std::vector<std::pair<double, int>> keys);
  // Frame list shown at a steady rate: frames[i] from time i * step.
  AnimationClip& frame_sequence(std::string target_path, double step, const std::vector<int>& frames);
  AnimationClip& call(double time, std::function<void()> fn);
  AnimationClip& property(std::function<void(double)> apply, std::vector<std::pair<double, double>> keys,
                          bool interpolate = true);
};

// Clips by name, in name order. Adding or removing a clip moves the version, so a player can
// find the clip it plays by interned name and rebuild that index only after such a change.
class ClipMap {
 public:
  using Map = std::map<std::string, AnimationClip, std::less<>>;
  AnimationClip& operator[](std::string_view name);
  Map::iterator find(std::string_view name) { return map_.find(name); }
  Map::const_iterator find(std::string_view name) const { return map_.find(name); }
  Map::iterator begin() { return map_.begin(); }
  Map::iterator end() { return map_.end(); }
  Map::const_iterator begin() const { return map_.begin(); }
  Map::const_iterator end() const { return map_.end(); }
  size_t size() const { return map_.size(); }
  bool erase(std::string_view name);
  // The clip of an interned name; null when there is none.
  AnimationClip* find_id(NameId name);

 private:
  Map map_;
  uint64_t version_ = 0;
  std::vector<std::pair<NameId, AnimationClip*>> by_id_;  // sorted by id
  uint64_t by_id_version_ = UINT64_MAX;
};

class AnimationPlayer : public Node {
 public:
  explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}

  ClipMap clips;
  std::string autoplay;  // clip started when the player first enters a tree
  double playback_speed = 1.0;  // negative counts as 0
  Signal<const std::string&> animation_finished;

  AnimationClip& add_clip(std::string name, double length, bool loop = false);
  bool has_animation(std::string_view name) const { return clips.find(name) != clips.end(); }

  // The clip already playing runs on; a clip that ended, or another clip, starts from 0.
  // An unknown name is refused with a console line. An empty name replays the last clip.
  void play(std::string_view name = {});
  void stop();  // no finished report
  bool is_playing() const { return playing_; }
  const std::string& current_animation() const { return playing_ ? current_ : empty_; }
  const std::string& assigned_animation() const { return current_; }
  double current_position() const { return pos_; }
  // Jumps to a time in the current clip; keys between are skipped, frames take the value at t.
  void seek(double time);

  void advance(double dt);
  void _process(double dt) final { advance(dt); }

 protected:
  void _engine_enter_tree() override;

 private:
  AnimationClip* clip();
  bool run_segment(AnimationClip& c, double from, double to, bool include_from);
  void apply_frames_at(AnimationClip& c, double t);
  void apply_properties_at(AnimationClip& c, double t);
  Sprite* resolve(AnimationClip::FrameTrack& tr);

  std::string current_;
  NameId current_id_ = NO_NAME;
  static inline const std::string empty_;
  double pos_ = 0.0;
  bool include_start_ = false;  // keys at pos_ itself are still due (a fresh start or a wrap)
  bool playing_ = false;
  bool autoplayed_ = false;
  uint64_t gen_ = 0;  // bumped by play/stop/seek so a callback's change stops the running advance
};

}  // namespace td
