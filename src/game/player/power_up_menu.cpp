/*
 * Turns a power-up identifier into its effect on the player. grant finds the identifier in a fixed
 * table and runs the matching operation, which changes fields of PlayerCharacter or brings an ally
 * into the player's parent, and then notes the identifier in collected_power_ups. That list is
 * shared state: other code, such as earn_coins, looks there for power-ups that have no field of
 * their own. The chicken hormones are the exception in timing, as their effect and their entry
 * wait for the end of the frame.
 */
#include "game/player/power_up_menu.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/scene_tree.hpp"
#include "game/allies/chicken_ally.hpp"
#include "game/allies/devils_advocate.hpp"
#include "game/allies/flying_meatball.hpp"
#include "game/data/power_up_catalogue.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/globals.hpp"
#include "game/player/choice_button.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {

// Pairs an identifier with a member function that grant calls on its own menu. The id is only a
// view, so it must point to text that outlives the table, as the catalogue constants do.
struct Grant {
  std::string_view id;
  void (PowerUpMenu::*op)();
};

// One row per identifier, in catalogue order: the only way from a name to an operation.
constexpr std::array<Grant, POWER_UP_COUNT> GRANTS{{
    {power_up::ADENINE, &PowerUpMenu::adenine},
    {power_up::STEROIDS, &PowerUpMenu::steroids},
    {power_up::ANXIETY, &PowerUpMenu::anxiety},
    {power_up::MOTOR_SKILLS, &PowerUpMenu::motor_skills},
    {power_up::HEART_EATER, &PowerUpMenu::heart_eater},
    {power_up::LOCK_PICKER, &PowerUpMenu::lock_picker},
    {power_up::FLYING_MEATBALL, &PowerUpMenu::flying_meatball},
    {power_up::DEVILS_ADVOCATE, &PowerUpMenu::devils_advocate},
    {power_up::CHICKEN_ALLY, &PowerUpMenu::chicken_ally},
    {power_up::MULTISHOT, &PowerUpMenu::multishot},
    {power_up::SPLIT_SHOT, &PowerUpMenu::split_shot},
    {power_up::CHICKEN_HORMONES, &PowerUpMenu::chicken_hormones},
    {power_up::EXTREME_FOCUS, &PowerUpMenu::extreme_focus},
    {power_up::LARGE_LUNGS, &PowerUpMenu::large_lungs},
    {power_up::EMBRYO, &PowerUpMenu::embryo},
    {power_up::DEAL_WITH_THE_DEVIL, &PowerUpMenu::deal_with_the_devil},
    {power_up::PRO_DEALER, &PowerUpMenu::pro_dealer},
    {power_up::ECONOMIC_GROWTH, &PowerUpMenu::economic_growth},
    {power_up::PROSPERITY, &PowerUpMenu::prosperity},
    {power_up::EXPLOSIVE_CHYME, &PowerUpMenu::explosive_chyme},
    {power_up::MONEY_PRINTER, &PowerUpMenu::money_printer},
    {power_up::SELF_LOVE, &PowerUpMenu::self_love},
}};

// Runs at compile time. A row left out of GRANTS would still compile, as an empty id with a null
// operation; comparing row by row stops the build instead, and catches swapped rows too.
constexpr bool grants_follow_catalogue() {
  for (size_t i = 0; i < GRANTS.size(); ++i)
    if (GRANTS[i].id != POWER_UP_CATALOGUE[i].id) return false;
  return true;
}
static_assert(grants_follow_catalogue(), "the granting table and the catalogue must agree row for row");

constexpr double ANXIETY_FACTOR = 0.9;
constexpr double MULTISHOT_FACTOR = 1.35;
constexpr double EXPLOSIVE_CHYME_FACTOR = 4.0;
constexpr int HEART_EATER_FIRST = 2, HEART_EATER_LATER = 1;
constexpr int HORMONES_ATTACK_DAMAGE = 11;
constexpr double HORMONES_WALK_SPEED = 120.0;
const td::Vec2 DEVIL_BESIDE_PLAYER{10.0, -10.0};

// An ally from its template, with `player` set, placed in the player's parent (the EntityLayer) at
// `at` and added there at the end of the frame. Null when the player has no parent or the template
// is missing (the library says so on the console).
template <class A>
A* bring_ally(PlayerCharacter& p, const std::string& scene, td::Vec2 at) {
  td::SceneTree* tree = p.get_tree();
  td::Node* parent = p.get_parent();
  if (!tree || !parent) return nullptr;
  std::unique_ptr<A> ally = tree->scenes.instance_as<A>(scene);
  if (!ally) return nullptr;
  // Set before the ally enters the tree, so the player is already known when its _ready runs.
  ally->player = &p;
  ally->position = at;
  // Taken before the move empties the unique_ptr. The parent's queue owns the ally from then on,
  // and callers may use the pointer to finish setting it up but must not delete it.
  A* raw = ally.get();
  parent->add_child_deferred(std::move(ally));
  return raw;
}

// Fixed values, not increases, so a second dose leaves an already strong chicken unchanged.
void strengthen(ChickenAlly& chicken) {
  chicken.attack_damage = HORMONES_ATTACK_DAMAGE;
  chicken.walk_speed = HORMONES_WALK_SPEED;
}

// Enters the tree in the end-of-frame flush, after every object queued before it (a chicken
// created by an earlier grant of the same frame), and runs the second half of "chicken_hormones".
class ChickenHormonesLookup : public td::Node {
 public:
  explicit ChickenHormonesLookup(PowerUpMenu& menu) : td::Node("ChickenHormonesLookup"), menu_(&menu) {}
  void _ready() override {
    if (PowerUpMenu* m = menu_.get()) m->strengthen_chicken();
    // Its work is done after one call, so the helper removes itself and does not pile up under the
    // menu.
    queue_free();
  }

 private:
  td::Ref<PowerUpMenu> menu_;
};

}  // namespace

PowerUpMenu::PowerUpMenu() : td::Node2D("PowerUpMenu") {
  // Lets the menu go on working while the game around it is paused; it starts hidden until it is
  // shown.
  pause_mode = td::PauseMode::Process;
  visible = false;
  for (const PowerUpInfo& info : POWER_UP_CATALOGUE) {
    every_power_up_name.emplace_back(info.id);
    if (info.unique) power_ups_that_cant_be_duplicates.emplace_back(info.id);
  }
}

// The buttons must be found before their signals are connected. A slot whose child is missing or
// is no ChoiceButton stays null and is passed over.
void PowerUpMenu::_ready() {
  player = dynamic_cast<PlayerCharacter*>(get_parent());
  // Offer slot k is the k-th child.
  const auto& kids = get_children();
  for (size_t k = 0; k < choice_buttons.size() && k < kids.size(); ++k)
    choice_buttons[k] = dynamic_cast<ChoiceButton*>(kids[k].get());
  power_up_outline = get_node_as<td::Node2D>("PowerUpOutline");
  if (ChoiceButton* b = choice_buttons[0].get()) b->pressed.connect(this, [this] { _on_ChoiceButton_pressed(); });
  if (ChoiceButton* b = choice_buttons[1].get()) b->pressed.connect(this, [this] { _on_ChoiceButton2_pressed(); });
  if (ChoiceButton* b = choice_buttons[2].get()) b->pressed.connect(this, [this] { _on_ChoiceButton3_pressed(); });
}

// Looks again while the handle is empty, so a grant made before _ready has run still reaches the
// parent. The result is null when the parent is no PlayerCharacter, which is why each operation
// tests it.
PlayerCharacter* PowerUpMenu::the_player() {
  if (!player) player = dynamic_cast<PlayerCharacter*>(get_parent());
  return player.get();
}

bool PowerUpMenu::has_collected(std::string_view id) {
  const PlayerCharacter* p = the_player();
  return p && std::find(p->collected_power_ups.begin(), p->collected_power_ups.end(), id) != p->collected_power_ups.end();
}

// Adds one entry per grant and keeps duplicates, so the list also tells how often and in which
// order power-ups were taken.
void PowerUpMenu::record(std::string_view id) {
  if (PlayerCharacter* p = the_player()) p->collected_power_ups.emplace_back(id);
}

// An unknown identifier matches no row, so nothing changes and false is returned.
bool PowerUpMenu::grant(std::string_view id) {
  for (const Grant& g : GRANTS) {
    if (g.id != id) continue;
    (this->*g.op)();
    // Printed after the operation to show its result. The chicken hormones are not in this line
    // yet, since they are recorded at the end of the frame.
    print_statistics_line();
    return true;
  }
  return false;
}

std::string PowerUpMenu::statistics_line(const PlayerCharacter& p) {
  char cooldown[32];
  // Four decimals keep small steps of the cooldown visible: 0.2 after two anxieties prints as
  // 0.1620.
  std::snprintf(cooldown, sizeof cooldown, "%.4f", p.fire_cooldown);
  char walk[32];
  std::snprintf(walk, sizeof walk, "%.2f", p.attacking_speed_multiplier);
  std::string ups;
  for (const std::string& id : p.collected_power_ups) ups += " " + id;
  return "estatísticas: vida " + std::to_string(p.current_health) + "/" + std::to_string(p.max_health) + " dano " +
         std::to_string(p.attack_damage) + " recarga " + cooldown + " andar_atirando " + walk + " vidas " +
         std::to_string(p.amount_of_lives) + " moedas " + std::to_string(p.amount_of_coins) + " power ups:" + ups;
}

void PowerUpMenu::print_statistics_line() {
  // Test mode only: what the power-ups change, so a scripted run shows a choice's effect without
  // reading the screen.
  const GlobalSettingsAndConstants* gs = globals(*this).global_settings;
  const PlayerCharacter* p = the_player();
  td::SceneTree* tree = get_tree();
  if (gs && gs->is_on_test_mode && p && tree) tree->console.print(statistics_line(*p));
}

// ------------------------------------------------------------------ the granting operations

void PowerUpMenu::adenine() {
  if (PlayerCharacter* p = the_player()) {
    // Both values rise, so the new heart arrives full: 2 of 3 becomes 3 of 4.
    p->max_health += 1;
    p->current_health += 1;
  }
  record(power_up::ADENINE);
}

void PowerUpMenu::steroids() {
  if (PlayerCharacter* p = the_player()) p->attack_damage += 1;
  record(power_up::STEROIDS);
}

void PowerUpMenu::anxiety() {
  // Multiplies, so repeats shrink the wait by less each time: 0.2, 0.18, 0.162.
  if (PlayerCharacter* p = the_player()) p->fire_cooldown *= ANXIETY_FACTOR;
  record(power_up::ANXIETY);
}

void PowerUpMenu::motor_skills() {
  // Firing no longer slows the walk. Being a fixed value, a repeat adds only another entry to the
  // list.
  if (PlayerCharacter* p = the_player()) p->attacking_speed_multiplier = 1.0;
  record(power_up::MOTOR_SKILLS);
}

void PowerUpMenu::heart_eater() {
  // Must be asked before record adds the entry, or no grant would count as the first. The level
  // goes 2, 3, 4 with repeated grants.
  const bool first = !has_collected(power_up::HEART_EATER);
  if (PlayerCharacter* p = the_player()) p->heart_eater_level += first ? HEART_EATER_FIRST : HEART_EATER_LATER;
  record(power_up::HEART_EATER);
}

void PowerUpMenu::lock_picker() {
  if (PlayerCharacter* p = the_player()) p->lock_picker_powerup_level += 1;
  record(power_up::LOCK_PICKER);
}

void PowerUpMenu::flying_meatball() {
  if (PlayerCharacter* p = the_player()) {
    // The index is the count before it grows, so meatballs are numbered 0, 1, 2. The ally is not
    // in the tree yet, so it has its index before it enters.
    if (FlyingMeatball* m = bring_ally<FlyingMeatball>(*p, flying_meatball_scene, p->position))
      m->this_meatball_index = p->amount_of_flying_meatballs;
    p->amount_of_flying_meatballs += 1;
  }
  record(power_up::FLYING_MEATBALL);
}

void PowerUpMenu::devils_advocate() {
  if (PlayerCharacter* p = the_player()) bring_ally<DevilsAdvocate>(*p, devils_advocate_scene, p->position + DEVIL_BESIDE_PLAYER);
  record(power_up::DEVILS_ADVOCATE);
}

void PowerUpMenu::chicken_ally() {
  if (PlayerCharacter* p = the_player()) bring_ally<ChickenAlly>(*p, chicken_ally_scene, p->position);
  record(power_up::CHICKEN_ALLY);
}

void PowerUpMenu::multishot() {
  if (PlayerCharacter* p = the_player()) {
    p->has_multishot = true;
    // The price of the extra shots: 0.2 becomes 0.27. It multiplies with the other cooldown
    // changes, in whatever order they come.
    p->fire_cooldown *= MULTISHOT_FACTOR;
  }
  record(power_up::MULTISHOT);
}

void PowerUpMenu::split_shot() {
  if (PlayerCharacter* p = the_player()) {
    p->has_split_shot = true;
    p->attack_damage -= 1;  // the player raises it back to 1 when it reaches 0
  }
  record(power_up::SPLIT_SHOT);
}

// Waits for the end-of-frame flush because a chicken granted earlier in this frame is not in the
// tree yet and could not be found now.
void PowerUpMenu::chicken_hormones() { add_child_deferred(std::make_unique<ChickenHormonesLookup>(*this)); }

// Records first, so the entry is made even when no chicken can be reached or created.
void PowerUpMenu::strengthen_chicken() {
  record(power_up::CHICKEN_HORMONES);
  PlayerCharacter* p = the_player();
  td::SceneTree* tree = get_tree();
  if (!p || !tree) return;
  td::Node* found = tree->find_node("ChickenAlly");
  auto* chicken = dynamic_cast<ChickenAlly*>(found);
  // A chicken about to be deleted counts as gone, since strengthening it would be lost with it.
  if (!chicken || chicken->is_queued_for_deletion()) {
    tree->console.print("Erro: galinha sumiu, outra será spawnada no lugar!");
    chicken = bring_ally<ChickenAlly>(*p, chicken_ally_scene, p->position);
  }
  if (chicken) strengthen(*chicken);  // a new one enters at the end of the frame, already strong
}

// Changes no field; the entry in the list is all this operation leaves behind.
void PowerUpMenu::extreme_focus() { record(power_up::EXTREME_FOCUS); }
void PowerUpMenu::large_lungs() { record(power_up::LARGE_LUNGS); }

void PowerUpMenu::embryo() {
  if (PlayerCharacter* p = the_player()) p->amount_of_lives += 1;
  record(power_up::EMBRYO);
}

void PowerUpMenu::deal_with_the_devil() {
  // Stops at one heart. current_health is not touched here: at 3 of 3 it stands at 3 of 2 until
  // keep_fields_in_range cuts it to 2.
  if (PlayerCharacter* p = the_player(); p && p->max_health != 1) p->max_health -= 1;
  record(power_up::DEAL_WITH_THE_DEVIL);
}

void PowerUpMenu::pro_dealer() {
  if (PlayerCharacter* p = the_player()) p->has_pro_dealer = true;
  record(power_up::PRO_DEALER);
}

void PowerUpMenu::economic_growth() {
  if (PlayerCharacter* p = the_player()) p->has_economic_growth = true;
  record(power_up::ECONOMIC_GROWTH);
}

void PowerUpMenu::prosperity() {
  if (PlayerCharacter* p = the_player()) p->has_prosperity = true;
  record(power_up::PROSPERITY);
}

void PowerUpMenu::explosive_chyme() {
  if (PlayerCharacter* p = the_player()) {
    p->has_explosive_chyme = true;
    // Bombs come far more slowly: 0.2 becomes 0.8, or 1.08 together with multishot.
    p->fire_cooldown *= EXPLOSIVE_CHYME_FACTOR;
  }
  record(power_up::EXPLOSIVE_CHYME);
}

// The entry itself is the effect: earn_coins searches the list for it on every gain.
void PowerUpMenu::money_printer() { record(power_up::MONEY_PRINTER); }
void PowerUpMenu::self_love() { record(power_up::SELF_LOVE); }

}  // namespace game
