/*
 * Shared behaviour for items lying in the level: wall tracking, drift toward the player, clip
 * playing and removal. Derived pickups report contacts through note_wall_entered and
 * note_wall_exited, ask taker whether the body may collect them, and finish with taken. _process
 * moves the item only while is_inside_a_wall is set.
 */
#include "game/items/pickup.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

Pickup::Pickup(std::string name, bool merchants_are_walls)
    : td::Area2D(std::move(name)), merchants_are_walls_(merchants_are_walls) {}

bool Pickup::is_wall(const td::Node* body) const {
  if (!body) return false;
  if (body->name == "TileLayer") return true;
  return merchants_are_walls_ && (body->name == "CamelShop" || body->name == "Dealer");
}

void Pickup::bind_clip_player() { animation_player = get_node_as<td::AnimationPlayer>("Sprite/AnimationPlayer"); }

// Does nothing when the clip player is unbound or lacks the named clip.
void Pickup::play_clip(const std::string& name) {
  if (td::AnimationPlayer* ap = animation_player.get(); ap && ap->has_animation(name)) ap->play(name);
}

void Pickup::note_wall_entered(const td::Node* body) {
  if (is_wall(body)) is_inside_a_wall = true;
}

void Pickup::note_wall_exited(const td::Node* body) {
  if (is_wall(body)) is_inside_a_wall = false;
}

// Null unless the body is a player and the item is still live, which lets callers apply their
// effect once.
PlayerCharacter* Pickup::taker(td::Node* body) const {
  if (is_queued_for_deletion()) return nullptr;
  return dynamic_cast<PlayerCharacter*>(body);
}

void Pickup::taken(bool leaves_pickup_references) {
  if (leaves_pickup_references) {
    if (MapGenerator* mg = globals(*this).map_generator) {
      // The list is cleared by object id before deletion is queued, leaving other entries alone.
      const td::ObjectId me = handle();
      std::erase_if(mg->pickup_references, [me](const td::Ref<td::Node>& r) { return r.id() == me; });
    }
  }
  queue_free();
}

void Pickup::find_player() {
  // A held player is kept; the map generator is asked only when the reference is empty.
  if (player.get()) return;
  if (MapGenerator* mg = globals(*this).map_generator) player = mg->player;
}

void Pickup::_process(double dt) {
  find_player();
  PlayerCharacter* p = player.get();
  if (!is_inside_a_wall || !p) return;
  const td::Vec2 to_player = p->global_position() - global_position();
  // This comparison also covers zero distance, so a zero vector is never normalized.
  const double step = DRIFT_SPEED * dt;
  // Never past the player: it stops on the player, who takes it.
  if (to_player.length() <= step)
    set_global_position(p->global_position());
  else
    set_global_position(global_position() + to_player.normalized() * step);
}

}  // namespace game
