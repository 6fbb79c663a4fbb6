// The enemy templates build what the behaviour relies on: named children, clips, and pictures
// whose art sources exist.
#include <filesystem>
#include <set>
#include <string>

#include "support/enemy_fixture.hpp"

#include "game/scenes/other_enemy_scenes.hpp"
#include "game/data/boss_kinds.hpp"
#include "game/data/enemy_kinds.hpp"
#include "game/enemies/bosses/boss.hpp"
#include "game/enemies/big_foot.hpp"
#include "game/enemies/bomb_maniac.hpp"
#include "game/enemies/flame_thrower_agent.hpp"
#include "game/enemies/frog_enemy.hpp"
#include "game/enemies/gun_agent.hpp"
#include "game/enemies/mad_scientist.hpp"
#include "game/enemies/mini_piranha.hpp"
#include "game/enemies/shotgun_agent.hpp"
#include "game/enemies/skeleton.hpp"
#include "game/enemies/slime.hpp"
#include "game/enemies/small_slime.hpp"
#include "game/enemies/walking_head.hpp"
#include "game/scenes/boss_scenes.hpp"

#include "engine/animated_sprite.hpp"
#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"

namespace game::test {
namespace {

using EnemyScenes = EnemyArena;

// Swaps the last four characters of the path for ".art", so "a/b.png" is looked up as "a/b.art".
// The extension itself is not checked: the path must end in a dot and three letters, or the name
// that comes out is wrong. For a path under four characters the subtraction wraps around and
// substr keeps the whole text, so "abc" gives "abc.art" and nothing is thrown.
bool art_source_exists(const std::string& png_path) {
  std::string art = png_path.substr(0, png_path.size() - 4) + ".art";
  // Starting from the source directory macro makes the result independent of the directory the
  // tests run in. The picture path has to be relative, because joining an absolute path with "/"
  // would drop everything before it.
  return std::filesystem::exists(std::filesystem::path(TRAPDOOR_SOURCE_DIR) / "assets/art" / art);
}

// Each entry's template makes the entry's kind: its name, its starting health, its sheet on the
// body and every clip of its rows; no two entries share a name or a path.
TEST_F(EnemyScenes, EveryKindsTemplateIsItsEntry) {
  // insert() reports false in its second value when the text is already there, so a repeated name
  // or path fails at the later of the two entries and the loop still goes on.
  std::set<std::string_view> names, paths;
  for (const EnemyKind* kind : enemy_kinds::ALL) {
    EXPECT_TRUE(names.insert(kind->name).second) << kind->name;
    EXPECT_TRUE(paths.insert(kind->scene).second) << kind->scene;
    // The path is tied to the name: an entry named "X" must have the scene "Scenes/Enemies/X".
    // Renaming an entry therefore means changing both fields.
    EXPECT_EQ(kind->scene, "Scenes/Enemies/" + std::string(kind->name));
    auto enemy = h.tree.scenes.instance_as<Enemy>(kind->scene);
    // ASSERT leaves the whole test at the first entry that fails, since the lines below
    // dereference the enemy. The EXPECT checks let the remaining fields and entries be reported in
    // the same run.
    ASSERT_TRUE(enemy) << kind->name;
    EXPECT_EQ(enemy->name, kind->name);
    EXPECT_EQ(enemy->max_health, kind->max_health) << kind->name;
    auto* body = enemy->get_node_as<td::Sprite>("Body");
    ASSERT_NE(body, nullptr) << kind->name;
    EXPECT_EQ(body->texture_path, kind->sheet.texture) << kind->name;
    EXPECT_EQ(body->hframes, kind->sheet.hframes) << kind->name;
    EXPECT_EQ(body->offset, kind->sheet.offset) << kind->name;
    EXPECT_FALSE(kind->clips.empty()) << kind->name;
    // The clip player hangs under the body in most templates but directly under the enemy in the
    // skeleton's, so the second path is tried only when the first finds nothing.
    const td::AnimationPlayer* ap = enemy->get_node_as<td::AnimationPlayer>("Body/AnimationPlayer");
    if (!ap) ap = enemy->get_node_as<td::AnimationPlayer>("AnimationPlayer");
    ASSERT_NE(ap, nullptr) << kind->name;
    // Checked in one direction only: each row needs a clip in the player, while a clip in the
    // player that has no row goes unnoticed.
    for (const ClipFrames& row : kind->clips)
      EXPECT_TRUE(ap->has_animation(row.clip)) << kind->name << " " << row.clip;
  }
}

// The enemy finds none of its children by name: every template hands it the ones it made, and
// they are the children the names name.
TEST_F(EnemyScenes, EveryTemplateHandsItsEnemyTheChildrenItMade) {
  // The kinds, the bosses and the one extra clone path go into a single list, so the same handover
  // checks run on each. A template reached through neither table has to be added by hand, as the
  // clone is.
  std::vector<std::string_view> paths;
  for (const EnemyKind* kind : enemy_kinds::ALL) paths.push_back(kind->scene);
  for (const BossKind* kind : boss_kinds::ALL) paths.push_back(kind->scene);
  paths.push_back(boss_scene_paths::DISEMBODIED_SOUL_CLONE);
  for (std::string_view path : paths) {
    auto enemy = h.tree.scenes.instance_as<Enemy>(path);
    ASSERT_TRUE(enemy) << path;
    // The null check comes before the comparison for a reason: if the template neither made the
    // child nor handed it over, both sides would be null and the equality alone would pass.
    EXPECT_NE(enemy->body.get(), nullptr) << path;
    EXPECT_EQ(enemy->body.get(), enemy->get_node_as<td::Sprite>("Body")) << path;
    EXPECT_NE(enemy->red_sprite_timer.get(), nullptr) << path;
    EXPECT_EQ(enemy->red_sprite_timer.get(), enemy->get_node_as<td::Timer>("RedSpriteTimer")) << path;
    EXPECT_NE(enemy->touch_hitbox.get(), nullptr) << path;
    EXPECT_EQ(enemy->touch_hitbox.get(), enemy->get_node_as<td::Area2D>("TouchHitbox")) << path;
    // The cast gives null for an enemy that is not a boss, so the extra check is skipped for
    // ordinary kinds instead of failing.
    if (auto* boss = dynamic_cast<Boss*>(enemy.get())) {
      EXPECT_NE(boss->animation_player.get(), nullptr) << path;
      EXPECT_EQ(boss->animation_player.get(), boss->get_node_as<td::AnimationPlayer>("Body/AnimationPlayer")) << path;
    }
  }
}

// Each kind's own children reach it from its template too: the reference it keeps is the child
// its name names.
TEST_F(EnemyScenes, EveryKindIsHandedItsOwnChildren) {
  // Compares identity, not just presence: the held pointer must be the very node found at the
  // path. A null reference fails even when the path finds nothing either. Taking the base node
  // type lets one helper serve sprites, timers, areas and sounds.
  auto same = [](const td::Node* held, const td::Node& e, const char* path) {
    return held != nullptr && held == e.get_node(path);
  };
  auto make = [this](const EnemyKind& kind) { return h.tree.scenes.instance_as<Enemy>(kind.scene); };
  // These three kinds are all checked through the GunAgent type, which holds the members compared
  // here. The pointer form of the cast allows a failure message that names the kind.
  for (const EnemyKind* kind : {&enemy_kinds::AGENT, &enemy_kinds::PENGUIN_AGENT, &enemy_kinds::SHOTGUN_AGENT}) {
    auto e = make(*kind);
    auto* g = dynamic_cast<GunAgent*>(e.get());
    ASSERT_NE(g, nullptr) << kind->name;
    EXPECT_TRUE(same(g->animation_player.get(), *g, "Body/AnimationPlayer")) << kind->name;
    EXPECT_TRUE(same(g->gun_sprite.get(), *g, "GunSprite")) << kind->name;
    EXPECT_TRUE(same(g->bullet_spawn_point.get(), *g, "GunSprite/BulletSpawnPoint")) << kind->name;
  }
  auto shotgun = make(enemy_kinds::SHOTGUN_AGENT);
  // The reference form of the cast throws std::bad_cast on a wrong type, so a template that makes
  // another class fails here and not in the comparisons below. The reference points into the
  // object held by the variable above, which must stay in scope.
  auto& sg = dynamic_cast<ShotgunAgent&>(*shotgun);
  EXPECT_TRUE(same(sg.shotgun_sound.get(), sg, "ShotgunSound"));
  EXPECT_TRUE(same(sg.reload_sound.get(), sg, "ReloadSound"));
  EXPECT_TRUE(same(sg.timer_to_play_reload_sound.get(), sg, "TimerToPlayReloadSound"));
  auto scientist = make(enemy_kinds::MAD_SCIENTIST);
  auto& ms = dynamic_cast<MadScientist&>(*scientist);
  EXPECT_TRUE(same(ms.animation_player.get(), ms, "Body/AnimationPlayer"));
  EXPECT_TRUE(same(ms.gun_sprite.get(), ms, "GunSprite"));
  EXPECT_TRUE(same(ms.bullet_spawn_point.get(), ms, "GunSprite/BulletSpawnPoint"));
  // This enemy has two clip players, one under the body and one under the gun. Both nodes are
  // called "AnimationPlayer", so only the full path tells whether the two references were swapped.
  EXPECT_TRUE(same(ms.gun_player.get(), ms, "GunSprite/AnimationPlayer"));
  EXPECT_TRUE(same(ms.charging_effect.get(), ms, "ChargingEffect"));
  auto flamer = make(enemy_kinds::FLAME_THROWER_AGENT);
  auto& ft = dynamic_cast<FlameThrowerAgent&>(*flamer);
  EXPECT_TRUE(same(ft.animation_player.get(), ft, "Body/AnimationPlayer"));
  EXPECT_TRUE(same(ft.gun_sprite.get(), ft, "GunSprite"));
  EXPECT_TRUE(same(ft.bullet_spawn_point.get(), ft, "GunSprite/BulletSpawnPoint"));
  EXPECT_TRUE(same(ft.flame_thrower_sound.get(), ft, "FlameThrowerSound"));
  auto foot = make(enemy_kinds::BIG_FOOT);
  auto& bf = dynamic_cast<BigFoot&>(*foot);
  EXPECT_TRUE(same(bf.animation_player.get(), bf, "Body/AnimationPlayer"));
  EXPECT_TRUE(same(bf.change_direction_timer.get(), bf, "ChangeDirectionTimer"));
  EXPECT_TRUE(same(bf.laser_sound.get(), bf, "LaserSound"));
  auto head = make(enemy_kinds::WALKING_HEAD);
  EXPECT_TRUE(same(dynamic_cast<WalkingHead&>(*head).change_direction_timer.get(), *head, "ChangeDirectionTimer"));
  EXPECT_TRUE(same(dynamic_cast<WalkingHead&>(*head).animation_player.get(), *head, "Body/AnimationPlayer"));
  auto maniac = make(enemy_kinds::BOMB_MANIAC);
  EXPECT_TRUE(same(dynamic_cast<BombManiac&>(*maniac).change_direction_timer.get(), *maniac, "ChangeDirectionTimer"));
  EXPECT_TRUE(same(dynamic_cast<BombManiac&>(*maniac).animation_player.get(), *maniac, "Body/AnimationPlayer"));
  auto fish = make(enemy_kinds::MINI_PIRANHA);
  EXPECT_TRUE(same(dynamic_cast<MiniPiranha&>(*fish).other_fish_detector.get(), *fish, "OtherFishDetector"));
  EXPECT_TRUE(same(dynamic_cast<MiniPiranha&>(*fish).animation_player.get(), *fish, "Body/AnimationPlayer"));
  auto skeleton = make(enemy_kinds::SKELETON);
  // The path has no "Body/" in front, unlike the other kinds here, because the skeleton's player
  // is a direct child of the enemy.
  EXPECT_TRUE(same(dynamic_cast<Skeleton&>(*skeleton).animation_player.get(), *skeleton, "AnimationPlayer"));
  for (const EnemyKind* kind : {&enemy_kinds::SLIME, &enemy_kinds::FROG_ENEMY}) {
    auto e = make(*kind);
    // The two classes are reached by different casts, so the entry's address decides which one
    // applies, and the result is kept as a plain node pointer for the helper. A third kind added
    // to the list would need its own branch, or it would be cast to FrogEnemy and throw.
    const td::Node* ap = kind == &enemy_kinds::SLIME ? dynamic_cast<Slime&>(*e).animation_player.get()
                                                      : dynamic_cast<FrogEnemy&>(*e).animation_player.get();
    EXPECT_TRUE(same(ap, *e, "Body/AnimationPlayer")) << kind->name;
  }
  auto small = make(enemy_kinds::SMALL_SLIME);
  EXPECT_TRUE(same(dynamic_cast<SmallSlime&>(*small).animation_player.get(), *small, "Body/AnimationPlayer"));
}

TEST_F(EnemyScenes, EveryEnemyHasItsChildrenAndItsClips) {
  // One row stands for one clip player, not one enemy, which is why the mad scientist appears
  // twice. The clip names are written out here and not read from the kind tables, so a clip
  // renamed in both table and template still fails.
  struct Case {
    std::string_view path;
    const char* clip_player;
    std::vector<const char*> clips;
  } cases[] = {
      {enemy_kinds::SLIME.scene, "Body/AnimationPlayer", {"Standard", "Attack"}},
      {enemy_kinds::SMALL_SLIME.scene, "Body/AnimationPlayer", {"Standard", "Attack"}},
      {enemy_kinds::SKELETON.scene,
       "AnimationPlayer",
       {"WalkRight", "WalkLeft", "WalkDown", "WalkUp", "StandardRight", "StandardLeft", "StandardDown", "StandardUp"}},
      {enemy_kinds::AGENT.scene, "Body/AnimationPlayer", {"Stand", "Walk"}},
      {enemy_kinds::BOMB_MANIAC.scene, "Body/AnimationPlayer", {"Walk", "ThrowBomb"}},
      {enemy_kinds::WALKING_HEAD.scene, "Body/AnimationPlayer", {"Up", "Down", "Right", "Left"}},
      {enemy_kinds::FROG_ENEMY.scene, "Body/AnimationPlayer", {"Stand", "Jump"}},
      {enemy_kinds::MAD_SCIENTIST.scene, "Body/AnimationPlayer", {"Stand", "Walk", "Attack"}},
      {enemy_kinds::MAD_SCIENTIST.scene, "GunSprite/AnimationPlayer", {"Idle", "Attack"}},
      {enemy_kinds::FLAME_THROWER_AGENT.scene, "Body/AnimationPlayer", {"Stand", "Walk"}},
      {enemy_kinds::PENGUIN_AGENT.scene, "Body/AnimationPlayer", {"Stand", "Walk"}},
      {enemy_kinds::SHOTGUN_AGENT.scene, "Body/AnimationPlayer", {"Stand", "Walk"}},
      {enemy_kinds::BIG_FOOT.scene, "Body/AnimationPlayer", {"Walk", "OpenMouth"}},
  };
  for (const Case& c : cases) {
    auto node = h.tree.scenes.instance_as<Enemy>(c.path);
    ASSERT_TRUE(node) << c.path;
    auto* body = node->get_node_as<td::Sprite>("Body");
    ASSERT_NE(body, nullptr) << c.path;
    EXPECT_TRUE(art_source_exists(body->texture_path)) << body->texture_path;
    EXPECT_NE(node->get_node_as<td::Timer>("RedSpriteTimer"), nullptr) << c.path;
    auto* hitbox = node->get_node_as<td::Area2D>("TouchHitbox");
    ASSERT_NE(hitbox, nullptr) << c.path;
    // Both layer checks are bit tests: they pass when the wanted bit is among those set, and other
    // bits may be set too. The hitbox has to look for the player, while the enemy itself has to
    // sit on the enemy layer.
    EXPECT_TRUE(hitbox->collision_mask & layers::PLAYER) << c.path;
    EXPECT_TRUE(node->collision_layer & layers::ENEMY) << c.path;
    auto* ap = node->get_node_as<td::AnimationPlayer>(c.clip_player);
    ASSERT_NE(ap, nullptr) << c.path;
    for (const char* clip : c.clips) EXPECT_TRUE(ap->has_animation(clip)) << c.path << " " << clip;
    // Every frame a clip shows lies inside its sheet.
    for (const auto& [name, clip] : ap->clips)
      for (const auto& track : clip.frame_tracks)
        for (const auto& [t, frame] : track.keys) EXPECT_LT(frame, body->frame_count()) << c.path << " " << name;
  }
  // The instance is a temporary that lives until the end of the full expression, long enough for
  // the null comparison. A child pointer kept beyond it would dangle, so the loop below stores its
  // agent in a variable first.
  for (std::string_view marcher : {enemy_kinds::BOMB_MANIAC.scene, enemy_kinds::WALKING_HEAD.scene})
    EXPECT_NE(h.tree.scenes.instance(marcher)->get_node_as<td::Timer>("ChangeDirectionTimer"), nullptr) << marcher;
  for (std::string_view gunman : {enemy_kinds::AGENT.scene, enemy_kinds::PENGUIN_AGENT.scene, enemy_kinds::SHOTGUN_AGENT.scene}) {
    auto agent = h.tree.scenes.instance(gunman);
    auto* gun = agent->get_node_as<td::Sprite>("GunSprite");
    ASSERT_NE(gun, nullptr) << gunman;
    EXPECT_TRUE(art_source_exists(gun->texture_path)) << gunman;
    EXPECT_NE(agent->get_node("GunSprite/BulletSpawnPoint"), nullptr) << gunman;
  }
  auto shotgun = h.tree.scenes.instance(enemy_kinds::SHOTGUN_AGENT.scene);
  for (const char* child : {"ShotgunSound", "ReloadSound"}) EXPECT_NE(shotgun->get_node_as<td::AudioStreamPlayer>(child), nullptr) << child;
  EXPECT_NE(shotgun->get_node_as<td::Timer>("TimerToPlayReloadSound"), nullptr);
  auto foot = h.tree.scenes.instance(enemy_kinds::BIG_FOOT.scene);
  EXPECT_NE(foot->get_node_as<td::Timer>("ChangeDirectionTimer"), nullptr);
  EXPECT_NE(foot->get_node_as<td::AudioStreamPlayer>("LaserSound"), nullptr);
}

TEST_F(EnemyScenes, EveryShotAndPuffHasItsPictureAndClips) {
  struct Case {
    std::string_view path;
    std::vector<const char*> clips;
  } cases[] = {
      {enemy_scene_paths::ENEMY_BULLET, {"Standard", "Explode"}},   {enemy_scene_paths::ICE_BULLET, {"Standard", "Explode"}},
      {enemy_scene_paths::SUPER_BULLET, {"Standard"}},              {enemy_scene_paths::SCIENCE_BULLET, {"Standard", "Explode"}},
      {enemy_scene_paths::BUBBLE, {"Standard", "Explode"}},         {enemy_scene_paths::ICE_BUBBLE, {"Standard", "Explode"}},
      {enemy_scene_paths::DEATH_PARTICLE, {"DeathAnim"}},           {enemy_scene_paths::BOSS_DEATH_PARTICLE, {"DeathAnim"}},
  };
  for (const Case& c : cases) {
    auto node = h.tree.scenes.instance(c.path);
    ASSERT_TRUE(node) << c.path;
    // A template may have the sprite as its root or as a child named "Sprite". Settling that here
    // lets the clip player be looked up under the sprite in both layouts.
    auto* sprite = dynamic_cast<td::Sprite*>(node.get());
    if (!sprite) sprite = node->get_node_as<td::Sprite>("Sprite");
    ASSERT_NE(sprite, nullptr) << c.path;
    EXPECT_TRUE(art_source_exists(sprite->texture_path)) << sprite->texture_path;
    auto* ap = sprite->get_node_as<td::AnimationPlayer>("AnimationPlayer");
    ASSERT_NE(ap, nullptr) << c.path;
    for (const char* clip : c.clips) {
      // This has to stop the test, because the next line dereferences what find() returns, and
      // that is the end iterator for a missing clip.
      ASSERT_TRUE(ap->has_animation(clip)) << c.path << " " << clip;
      // Fails only for a looping clip that is not "Standard": a looping "Explode" gives true and
      // true, a looping "Standard" gives true and false. "Standard" may loop or not. The
      // string_view makes this a comparison of text and not of pointers.
      EXPECT_FALSE(ap->clips.find(clip)->second.loop && std::string_view(clip) != "Standard") << c.path << " " << clip;
    }
  }
  auto science = h.tree.scenes.instance(enemy_scene_paths::SCIENCE_BULLET);
  EXPECT_NE(science->get_node_as<td::Timer>("ExplodeTimer"), nullptr);
}

}  // namespace
}  // namespace game::test
