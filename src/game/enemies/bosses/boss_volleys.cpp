/*
 * Builds the bosses' shot patterns by computing headings, handing them to spawn_shot and adjusting
 * what comes back. Kind-specific settings go through a dynamic_cast, so a scene that yields
 * another kind of shot is still launched but keeps its own values. The rings share ring_heading,
 * while fan and scattered turn the aim and then go through aimed. laser_cross instances its lasers
 * itself, because they must be configured before they enter the tree. No state is kept between
 * calls.
 */
#include "game/enemies/bosses/boss_volleys.hpp"

#include <memory>

#include "engine/scene_tree.hpp"
#include "game/enemies/hazards/fire.hpp"
#include "game/enemies/hazards/laser.hpp"
#include "game/shots/bubble.hpp"
#include "game/shots/enemy_bullet.hpp"
#include "game/shots/enemy_bullet_spiral.hpp"
#include "game/shots/shot.hpp"

namespace game::boss_volleys {

namespace {
// A heading drawn as the unit vector of two uniform reals in [-1, 1], x first.
td::Vec2 random_heading(td::Rng& rng) {
  // The draws fill a square, not a circle, so diagonal headings come up more often than level or
  // upright ones. For example a = 0.3, b = 0.4 gives (0.6, 0.8).
  const double a = rng.randf_range(-1.0, 1.0);
  const double b = rng.randf_range(-1.0, 1.0);
  const td::Vec2 d = td::Vec2{a, b}.normalized();
  return d.length_squared() > 0.0 ? d : td::Vec2{0.0, -1.0};
}

// TAU * i must come first: i / count on its own is integer division and would give 0 for every
// shot. With count = 8, i = 2 turns by TAU / 4, which points down. A count of 0 never gets here,
// since the callers' loops do not run.
td::Vec2 ring_heading(int i, int count) { return td::Vec2{1.0, 0.0}.rotated(td::TAU * i / count); }
}  // namespace

td::Vec2 heading(td::Vec2 from, td::Vec2 to) {
  const td::Vec2 d = from.direction_to(to);
  return d.length_squared() > 0.0 ? d : td::Vec2{1.0, 0.0};
}

EnemyBulletSpiral* bullet_spiral(td::Node* parent, std::string_view scene, td::Vec2 at, const SpiralRing& ring) {
  auto* s = dynamic_cast<EnemyBulletSpiral*>(spawn_shot(parent, scene, {.position = at}));
  if (!s) return nullptr;
  // Set while the spiral still waits to be added at the end of the frame. Settings that SpiralRing
  // does not carry stay as the spiral has them.
  s->amount_of_bullets = ring.amount_of_bullets;
  s->rotation_speed = ring.rotation_speed;
  s->bullet_speed_in_spiral = ring.bullet_speed_in_spiral;
  s->uses_ice_bullets = ring.uses_ice_bullets;
  return s;
}

void ring(td::Node* parent, std::string_view scene, td::Vec2 at, int count, std::optional<double> speed) {
  for (int i = 0; i < count; ++i)
    spawn_shot(parent, scene, {.position = at, .direction = ring_heading(i, count), .speed = speed});
}

void ring_of_fire(td::Node* parent, std::string_view scene, td::Vec2 at, int count, double speed, double duration) {
  for (int i = 0; i < count; ++i)
    if (auto* f = dynamic_cast<Fire*>(spawn_shot(parent, scene, {.position = at, .direction = ring_heading(i, count), .speed = speed})))
      f->duration = duration;
}

void ring_of_science_bullets(td::Node* parent, std::string_view scene, td::Vec2 at, int count) {
  // The launch puts each bullet's travelling centre where it starts.
  ring(parent, scene, at, count);
}

Shot* aimed(td::Node* parent, std::string_view scene, td::Vec2 at, td::Vec2 aim, double speed_raise) {
  Shot* s = spawn_shot(parent, scene, {.position = at, .direction = aim});
  // The raise is added to the bullet's own speed, which is why no speed is passed at launch. A
  // shot that is not an EnemyBullet, or a null one, is returned unchanged.
  if (auto* b = dynamic_cast<EnemyBullet*>(s)) b->bullet_speed += speed_raise;
  return s;
}

void fan(td::Node* parent, std::string_view scene, td::Vec2 at, td::Vec2 aim, int count, double first, double step,
         double speed_raise) {
  // The fan is not centred for the caller: first = -0.4, step = 0.2, count = 5 gives -0.4 to 0.4
  // with bullet 2 on the aim.
  for (int i = 0; i < count; ++i) aimed(parent, scene, at, aim.rotated(first + step * i), speed_raise);
}

Shot* scattered(td::Node* parent, std::string_view scene, td::Vec2 at, td::Vec2 aim, double spread, double speed_raise) {
  td::SceneTree* tree = parent ? parent->get_tree() : nullptr;
  if (!tree) return nullptr;
  const double turn = tree->rng.randf_range(-spread, spread);
  return aimed(parent, scene, at, aim.rotated(turn), speed_raise);
}

Bubble* stray_bubble(td::Node* parent, std::string_view scene, td::Vec2 at, double min_speed, double max_speed) {
  td::SceneTree* tree = parent ? parent->get_tree() : nullptr;
  if (!tree) return nullptr;
  const td::Vec2 d = random_heading(tree->rng);
  const double speed = tree->rng.randf_range(min_speed, max_speed);
  return dynamic_cast<Bubble*>(spawn_shot(parent, scene, {.position = at, .direction = d, .speed = speed}));
}

std::array<td::Ref<Laser>, 4> laser_cross(td::Node* parent, std::string_view scene, td::Vec2 at, double rotation_speed,
                                          double duration) {
  static constexpr td::Vec2 ARMS[4] = {{1.0, 0.0}, {-1.0, 0.0}, {0.0, -1.0}, {0.0, 1.0}};
  std::array<td::Ref<Laser>, 4> out{};
  for (int i = 0; i < 4; ++i) {
    // Settings first: the laser reads them as it enters the tree, which AddShot::Now does at once.
    td::SceneTree* tree = parent ? parent->get_tree() : nullptr;
    if (!tree) break;
    std::unique_ptr<Laser> l = tree->scenes.instance_as<Laser>(scene);
    if (!l) break;
    l->launch({.position = at, .direction = ARMS[i]});
    l->rotation_speed = rotation_speed;
    l->duration = duration;
    // The handle is taken before the move empties l. After an early break the remaining slots stay
    // empty, while lasers already added live on.
    out[static_cast<size_t>(i)] = td::Ref<Laser>(l.get());
    parent->add_child(std::move(l));
  }
  return out;
}

}  // namespace game::boss_volleys
