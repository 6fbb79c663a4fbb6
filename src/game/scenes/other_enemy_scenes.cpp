/*
 * Builds the node trees of four enemy kinds and gives the scene library one builder function for
 * each, filed under the scene name from its kind's row. A builder makes the root, fills in the
 * names of the scenes it will spawn, hangs the body and its clips below it, and finishes with
 * enemy_children, which takes the body radius and an offset. Pointers such as animation_player and
 * laser_sound are set here to children the same root has just been given, so the enemy's own code
 * finds them ready. The two agents share the gunman helpers, while the big foot and the mini
 * piranha put together their own clip player.
 */
#include "game/scenes/other_enemy_scenes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/data/enemy_stats.hpp"
#include "game/data/collision_layers.hpp"
#include "game/enemies/big_foot.hpp"
#include "game/enemies/mini_piranha.hpp"
#include "game/enemies/penguin_agent.hpp"
#include "game/enemies/shotgun_agent.hpp"
#include "game/scenes/enemy_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {

namespace st = enemy_stats;
namespace kinds = enemy_kinds;
namespace look = clip_frames;
using scene_parts::add_clip;
using scene_parts::add_clips;
using scene_parts::add_sprite;

constexpr const char* SHOTGUN_SOUND = "Sounds/ShotgunFire.wav";
constexpr const char* RELOAD_SOUND = "Sounds/ShotgunReload.wav";
constexpr const char* BIG_FOOT_LASER_SOUND = "Sounds/BigFootRoar.wav";

// The body helper hands back the clip player it made, and that is the pointer the agent keeps.
// Sheet and clips come from the same kinds row that supplies the scene name at registration, so
// the three stay in step.
std::unique_ptr<td::Node> make_penguin_agent() {
  auto agent = std::make_unique<PenguinAgent>();
  agent->bullet_scene = std::string(st::PENGUIN_AGENT_BULLET);
  agent->animation_player = add_gunman_body(*agent, kinds::PENGUIN_AGENT.sheet, kinds::PENGUIN_AGENT.clips);
  add_gunman_gun(*agent, look::PENGUIN_GUN_SHEET, AGENT_GUN);
  enemy_children(*agent, st::SMALL_BODY_RADIUS, {0, 3});
  return agent;
}

// Same gunman frame as the penguin agent, plus two sounds and a timer that the agent reaches
// through its own pointers. A new child that the agent's code uses needs its pointer filled in
// here too.
std::unique_ptr<td::Node> make_shotgun_agent() {
  auto agent = std::make_unique<ShotgunAgent>();
  agent->super_bomb_scene = std::string(st::SHOTGUN_AGENT_BOMB);
  agent->animation_player = add_gunman_body(*agent, kinds::SHOTGUN_AGENT.sheet, kinds::SHOTGUN_AGENT.clips);
  add_gunman_gun(*agent, look::SHOTGUN_GUN_SHEET, SHOTGUN_GUN);
  agent->shotgun_sound = agent->make_child<td::AudioStreamPlayer>("ShotgunSound", SHOTGUN_SOUND);
  agent->reload_sound = agent->make_child<td::AudioStreamPlayer>("ReloadSound", RELOAD_SOUND);
  agent->timer_to_play_reload_sound = agent->make_child<td::Timer>("TimerToPlayReloadSound", 1.0, true);
  enemy_children(*agent, st::SMALL_BODY_RADIUS, {0, 3});
  return agent;
}

std::unique_ptr<td::Node> make_big_foot() {
  auto foot = std::make_unique<BigFoot>();
  foot->laser_scene = std::string(st::BIG_FOOT_LASER);
  td::Sprite* body = add_enemy_body(*foot, kinds::BIG_FOOT.sheet);
  auto* ap = body->make_child<td::AnimationPlayer>("AnimationPlayer");
  foot->animation_player = ap;
  add_clips(*ap, kinds::BIG_FOOT.clips);
  // Matched by text, so a clip called "Walk" has to be among those this player holds.
  ap->autoplay = "Walk";
  // The jaws open, then the glow pulses until the clip's end.
  const ClipFrames& open = look::BIG_FOOT_OPEN_CLIP;
  // The two rows are joined into one key list. If the jaws took 4 frames of 0.1 s and the glow had
  // 2 frames of 0.2 s, the opening keys would fall at 0, 0.1, 0.2 and 0.3, and the glow keys at
  // 0.4, 0.6, 0.8 and so on, alternating between the two glow frames.
  const ClipFrames& breath = look::BIG_FOOT_BREATH_FRAMES;
  std::vector<std::pair<double, int>> keys;
  for (int i = 0; i < open.count; ++i) keys.emplace_back(i * open.step, open.first + i);
  // The strict comparison keeps a glow key from landing on the clip's end, and the modulo repeats
  // the glow for as long as the mouth stays open. breath.step must be above zero or the loop would
  // not end.
  for (int i = 0; open.count * open.step + i * breath.step < look::BIG_FOOT_OPEN_MOUTH_LENGTH; ++i)
    keys.emplace_back(open.count * open.step + i * breath.step, breath.first + i % breath.count);
  td::AnimationClip& mouth = ap->add_clip(std::string(open.clip), look::BIG_FOOT_OPEN_MOUTH_LENGTH, false);
  mouth.frames("", keys);
  // The event is stored in a clip below the foot, so it holds a Ref and tests it instead of
  // trusting a bare pointer.
  td::Ref<BigFoot> self(foot.get());
  // The laser leaves on the clip's clock, so changing the opening frames or the clip's length
  // means checking this moment against the picture again.
  mouth.call(look::BIG_FOOT_LASER_AT, [self] {
    if (BigFoot* f = self.get()) f->spawn_laser();
  });
  foot->change_direction_timer = foot->make_child<td::Timer>("ChangeDirectionTimer", 1.0, true);
  foot->laser_sound = foot->make_child<td::AudioStreamPlayer>("LaserSound", BIG_FOOT_LASER_SOUND);
  enemy_children(*foot, st::BIG_FOOT_BODY_RADIUS, {0, 8});  // the legs and belly, under the raised head
  return foot;
}

std::unique_ptr<td::Node> make_mini_piranha() {
  auto fish = std::make_unique<MiniPiranha>();
  auto* ap = add_enemy_body(*fish, kinds::MINI_PIRANHA.sheet)->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_clips(*ap, kinds::MINI_PIRANHA.clips);
  fish->animation_player = ap;
  // Stays ahead of the mask edit below, which clears one bit from whatever mask the fish has by
  // then.
  enemy_children(*fish, st::MINI_PIRANHA_BODY_RADIUS, {0, 0});
  // A school swims through itself and keeps apart by steering alone.
  fish->collision_mask &= ~layers::ENEMY;
  // The fish's own mask no longer includes enemies, so this wider circle is how it notices its
  // neighbours. It sits on no layer and is not monitorable: it looks without being found. The mask
  // selects the ENEMY layer and not the kind, so other enemies in reach can be reported as well.
  auto* detector = fish->make_child<td::Area2D>("OtherFishDetector");
  fish->other_fish_detector = detector;
  detector->shape = td::Shape2D::circle(st::OTHER_FISH_DETECTOR_RADIUS);
  detector->collision_layer = 0;
  detector->collision_mask = layers::ENEMY;
  detector->monitorable = false;
  return fish;
}

}  // namespace

// Functions are handed over, not nodes, so a tree is built when the library calls its builder.
void register_other_enemy_scenes(td::SceneLibrary& library) {
  library.add(kinds::PENGUIN_AGENT.scene, make_penguin_agent);
  library.add(kinds::SHOTGUN_AGENT.scene, make_shotgun_agent);
  library.add(kinds::BIG_FOOT.scene, make_big_foot);
  library.add(kinds::MINI_PIRANHA.scene, make_mini_piranha);
}

}  // namespace game
