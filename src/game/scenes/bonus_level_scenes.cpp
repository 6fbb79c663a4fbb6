/*
 * Builds the two bonus levels and the bubble as node trees and registers a builder for each under
 * its scene path. Both levels go through add_scenery, which lays a backdrop, a far strip and a
 * scrolling band from the look passed in, each under its own parent with its own depth. The desert
 * then hangs its sun on the backdrop, so the scenery has to exist first.
 */
#include "game/scenes/bonus_level_scenes.hpp"

#include <memory>

#include "engine/animation_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "game/bonus/depths_bubble.hpp"
#include "game/bonus/depths_level.hpp"
#include "game/bonus/desert_level.hpp"
#include "game/bonus/scrolling_wall_parent.hpp"
#include "game/data/bonus_level_looks.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace {

namespace look = bonus_looks;
using scene_parts::add_sprite;

void add_scenery(BonusLevel& level, const look::LevelLook& l) {
  auto* backdrop = level.make_child<td::Node2D>("Backdrop");
  backdrop->z_index = look::Z_BACKDROP;
  for (int i = 0; i < look::BACKDROP_PIECES; ++i) {
    td::Sprite* s = add_sprite(*backdrop, "Piece" + std::to_string(i), l.backdrop);
    // Centres fall at -0.5, 0.5, 1.5 frame widths and so on, so the row starts left of the origin.
    s->position = {look::FAR_FRAME_WIDTH * (i - 0.5), l.backdrop_y};
  }

  auto* far = level.make_child<td::Node2D>("Scenery");
  far->z_index = look::Z_FAR;
  for (int i = 0; i < look::FAR_PIECES; ++i) {
    td::Sprite* s = add_sprite(*far, "Piece" + std::to_string(i), l.far);
    const double left = look::FAR_FIRST_LEFT + look::FAR_FRAME_WIDTH * i;
    s->position = {left + look::FAR_FRAME_WIDTH / 2.0, l.far_y};
    // The piece at x shows the same frame as the one at x + 960: the strip joins without a seam.
    const int slot = static_cast<int>(left / look::FAR_FRAME_WIDTH);
    // Left of the origin the slot is negative and C++ keeps the sign in a remainder: slot -1 gives
    // -1, and adding FAR_FRAMES turns it into the last frame.
    s->frame = ((slot % look::FAR_FRAMES) + look::FAR_FRAMES) % look::FAR_FRAMES;
  }

  auto* band = level.make_child<ScrollingWallParent>();
  band->z_index = look::Z_BAND;
  band->position = {look::BAND_LEFT, l.band_y};
  for (int i = 0; i < look::BAND_PIECES; ++i) {
    td::Sprite* s = add_sprite(*band, "Piece" + std::to_string(i), l.band);
    s->position = {ScrollingWallParent::PIECE_WIDTH * (i + 0.5), 0.0};
    // band_order needs an entry for each of the BAND_PIECES pieces.
    s->frame = l.band_order[static_cast<size_t>(i)];
  }
}

std::unique_ptr<td::Node> make_desert_level() {
  auto level = std::make_unique<DesertLevel>();
  add_scenery(*level, look::DESERT);
  if (auto* backdrop = level->get_node_as<td::Node2D>("Backdrop"))
    add_sprite(*backdrop, "Sun", look::DESERT_SUN)->position = look::DESERT_SUN_AT;
  return level;
}

std::unique_ptr<td::Node> make_depths_level() {
  auto level = std::make_unique<DepthsLevel>();
  add_scenery(*level, look::DEPTHS);
  return level;
}

// The bubble is itself the picture, so its texture and frame count are set on the root and the
// clip player hangs directly under it.
std::unique_ptr<td::Node> make_depths_bubble() {
  auto bubble = std::make_unique<DepthsBubble>();
  bubble->texture_path = std::string(look::DEPTHS_BUBBLE_SHEET.texture);
  bubble->hframes = look::DEPTHS_BUBBLE_SHEET.hframes;
  auto* ap = bubble->make_child<td::AnimationPlayer>("AnimationPlayer");
  scene_parts::add_clip(*ap, look::DEPTHS_BUBBLE_CLIP);
  return bubble;
}

}  // namespace

void register_bonus_level_scenes(td::SceneLibrary& library) {
  library.add(bonus_scene_paths::DESERT_LEVEL, [] { return make_desert_level(); });
  library.add(bonus_scene_paths::DEPTHS_LEVEL, [] { return make_depths_level(); });
  library.add(bonus_scene_paths::DEPTHS_BUBBLE, [] { return make_depths_bubble(); });
}

}  // namespace game
