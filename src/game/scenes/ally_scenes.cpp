#include "game/scenes/ally_scenes.hpp"

#include <memory>
#include <string>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "game/allies/chicken_ally.hpp"
#include "game/allies/devils_advocate.hpp"
#include "game/allies/flying_meatball.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/collision_layers.hpp"
#include "game/scenes/player_shot_scenes.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {

namespace paths = ally_scene_paths;
namespace look = clip_frames;
using scene_parts::add_clips;
using scene_parts::add_sprite;

// Sizes that are ours to choose.
constexpr double CHICKEN_BODY_RADIUS = 5.0;   // slips through the gaps the player fits through
constexpr double CHICKEN_BITE_RADIUS = 9.0;   // reaches a little past its beak
constexpr double MEATBALL_RADIUS = 5.0;       // the drawn ball: what you see is what stops shots
constexpr double BITE_VOLUME_DB = -4.0;       // under the player's own shots
constexpr const char* SHADOW = "Sprites/Player/Shadow.png";
struct Sound {
  const char* player;
  const char* stream;
};
constexpr Sound CHICKEN_SOUNDS[] = {{"ChickenAttackSound1", "Sounds/ChickenAttackSound1.wav"},
                                    {"ChickenAttackSound2", "Sounds/ChickenAttackSound2.wav"},
                                    {"ChickenAttackSound3", "Sounds/ChickenAttackSound3.wav"},
                                    {"UFOAttackSound", "Sounds/UFOAttackSound.wav"}};
constexpr double SHADOW_ALPHA = 0.45;
constexpr td::Vec2 CHICKEN_SHADOW_AT{0.0, 5.0};
constexpr td::Vec2 DEVIL_SHADOW_AT{0.0, 6.0};
constexpr double DEVIL_SHADOW_ALPHA = 0.3;    // it hovers: a fainter shadow, well below it

void add_shadow(td::Node& owner, td::Vec2 at, double alpha) {
  auto* shadow = owner.make_child<td::Sprite>("Shadow", SHADOW);
  shadow->position = at;
  shadow->modulate.a = alpha;
}

std::unique_ptr<td::Node> make_chicken_ally() {
  auto c = std::make_unique<ChickenAlly>();
  c->shape = td::Shape2D::circle(CHICKEN_BODY_RADIUS);
  // On no layer: nothing else collides with it or hears it, so it neither stops enemy shots nor
  // hides an enemy from the aim's rays. Walls and the merchants' bodies stop it.
  c->collision_layer = 0;
  c->collision_mask = layers::WALL | layers::MERCHANT;
  auto* hitbox = c->make_child<td::Area2D>("Hitbox");
  hitbox->shape = td::Shape2D::circle(CHICKEN_BITE_RADIUS);
  hitbox->collision_layer = 0;
  hitbox->collision_mask = layers::ENEMY;
  hitbox->monitorable = false;
  add_shadow(*c, CHICKEN_SHADOW_AT, SHADOW_ALPHA);
  add_clips(*add_sprite(*c, "Sprite", look::CHICKEN_SHEET)->make_child<td::AnimationPlayer>("AnimationPlayer"),
            look::CHICKEN_CLIPS);
  for (const Sound& s : CHICKEN_SOUNDS) c->make_child<td::AudioStreamPlayer>(s.player, s.stream)->volume_db = BITE_VOLUME_DB;
  return c;
}

std::unique_ptr<td::Node> make_flying_meatball() {
  auto m = std::make_unique<FlyingMeatball>();
  m->shape = td::Shape2D::circle(MEATBALL_RADIUS);
  // Seen by enemy shots, fire and enemies' touch areas; it listens to nothing itself.
  m->collision_layer = layers::ALLY;
  m->collision_mask = 0;
  m->monitoring = false;
  add_clips(*add_sprite(*m, "Sprite", look::MEATBALL_SHEET)->make_child<td::AnimationPlayer>("AnimationPlayer"),
            look::MEATBALL_CLIPS);
  return m;
}

std::unique_ptr<td::Node> make_devils_advocate() {
  auto d = std::make_unique<DevilsAdvocate>();
  d->homing_bullet_scene = std::string(player_shot_scene_paths::HOMING_BULLET);
  add_shadow(*d, DEVIL_SHADOW_AT, DEVIL_SHADOW_ALPHA);
  auto* ap = add_sprite(*d, "Sprite", look::DEVIL_SHEET)->make_child<td::AnimationPlayer>("AnimationPlayer");
  add_clips(*ap, look::DEVIL_CLIPS);
  td::Ref<DevilsAdvocate> self(d.get());
  ap->clips["Attack"].call(look::DEVIL_CAST_STEP * look::DEVIL_SHOOT_FRAME, [self] {
    if (DevilsAdvocate* a = self.get()) a->shoot();
  });
  return d;
}

}  // namespace

void register_ally_scenes(td::SceneLibrary& library) {
  library.add(paths::CHICKEN_ALLY, make_chicken_ally);
  library.add(paths::FLYING_MEATBALL, make_flying_meatball);
  library.add(paths::DEVILS_ADVOCATE, make_devils_advocate);
}

}  // namespace game
