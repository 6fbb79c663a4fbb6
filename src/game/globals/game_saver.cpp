// The saver's file: reading it once, writing it after every change, and keeping the player's
// progress safe when the file or its folder misbehave.
#include "game/globals/game_saver.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/saved_ranges.hpp"
#include "game/globals/saved_run.hpp"

namespace game {

namespace {

// Above every screen and the touch controls, so the notice is never hidden by what it warns about.
constexpr int NOTICE_LAYER = 100;
// Bottom-right corner, clear of the hearts, score and coin counter along the top and the stick
// and buttons of the phone build along the bottom half's sides.
constexpr double NOTICE_RIGHT_EDGE = 636.0;
constexpr double NOTICE_TOP = 348.0;
constexpr std::string_view NOTICE_TEXT = "progress not saved";

std::string kind_name(const td::ConfigValue& v) {
  if (v.is_int()) return "número inteiro";
  if (v.is_real()) return "número real";
  if (v.is_bool()) return "booleano";
  return "texto";
}

}  // namespace

GameSaver::GameSaver() : td::Node("GameSaver") {
  pause_mode = td::PauseMode::Process;
  auto layer = std::make_unique<td::CanvasLayer>("SaveNoticeLayer", NOTICE_LAYER);
  auto label = std::make_unique<td::Label>("SaveNotice", std::string(NOTICE_TEXT));
  label->position = {NOTICE_RIGHT_EDGE, NOTICE_TOP};
  label->align = td::Label::Align::Right;
  label->color = td::Color::hex("#c5cce0");
  label->shadow = true;
  label->visible = false;
  notice_ = label.get();
  layer->add_child(std::move(label));
  add_child(std::move(layer));
}

void GameSaver::print(const std::string& line) const {
  if (td::SceneTree* t = get_tree()) t->console.print(line);
}

void GameSaver::printerr(const std::string& line) const {
  if (td::SceneTree* t = get_tree()) t->console.printerr(line);
}

void GameSaver::report_value(std::string_view section, std::string_view key, const std::string& line) const {
  std::string id = std::string(section) + "/" + std::string(key);
  if (reported_values_.insert(std::move(id)).second) printerr(line);
}

void GameSaver::show_notice(bool shown) {
  progress_is_not_saved = shown;
  if (td::Label* l = notice_.get()) l->visible = shown;
}

void GameSaver::read_save_file(const std::string& data_dir) {
  if (data_dir.empty()) return;  // no folder: the store lives in memory only
  reported_values_.clear();
  save_file_path = data_dir.back() == '/' ? data_dir + std::string(SAVE_FILE_NAME)
                                          : data_dir + "/" + std::string(SAVE_FILE_NAME);
  file_.path = save_file_path;
  td::Console* console = get_tree() ? &get_tree()->console : nullptr;
  // One copy of the game saves into a folder at a time: two would replace each other's saves.
  if (!folder_lock_.take(data_dir)) {
    another_copy_saves = true;
    file_.refuse_writes("outra cópia do jogo está salvando em " + data_dir);
    printerr("o progresso está sendo salvo por outra cópia do jogo em " + data_dir + ": esta cópia joga sem salvar");
    show_notice(true);
  } else {
    // A save killed between writing its temporary file and the rename leaves that file behind;
    // the save file itself is whole either way, and the stray copy is of no further use.
    td::ConfigFile::remove_stale_temp(save_file_path);
  }
  file_.read(config, console, "o progresso não será salvo");
  if (file_.never_written()) show_notice(true);
  // A saved run that cannot be continued (a level that is no story level, a character the roster
  // does not know) is still the player's: the file is kept aside before a save replaces it.
  if (config.has_section("run_data") && saved_run_level(*this) == 0 && !file_.keeps_before_next_write() &&
      !file_.never_written()) {
    file_.keep_before_next_write();
    printerr("a corrida salva em " + save_file_path +
             " não pode ser continuada: uma cópia do arquivo será guardada antes de salvar");
  }
}

bool GameSaver::write_save_file() {
  if (save_file_path.empty()) return true;
  // Said once at start: not a file of ours, or another copy saves here.
  if (file_.never_written()) return false;
  file_.path = save_file_path;
  const bool was_failing = progress_is_not_saved;
  const td::ConfigSaveResult result = file_.write(config, get_tree() ? &get_tree()->console : nullptr);
  // One line when saving starts to fail, not one per change while it keeps failing.
  if (!result.ok && !was_failing) printerr("o progresso não foi salvo: " + result.reason);
  if (result.ok && was_failing) print("o progresso voltou a ser salvo em " + save_file_path);
  show_notice(!result.ok);
  return result.ok;
}

std::int64_t GameSaver::read_int(std::string_view section, std::string_view key, std::int64_t fallback) const {
  const td::ConfigValue* v = config.find(section, key);
  if (!v) return fallback;
  if (v->is_number() && !(v->is_real() && v->as_real() != v->as_real())) return v->as_int(fallback);
  report_value(section, key, "valor ignorado no arquivo de salvamento: " + std::string(section) + "/" + std::string(key) +
                                 " deveria ser um número, mas é " + kind_name(*v));
  return fallback;
}

double GameSaver::read_real(std::string_view section, std::string_view key, double fallback) const {
  const td::ConfigValue* v = config.find(section, key);
  if (!v) return fallback;
  if (v->is_number()) return v->as_real(fallback);
  report_value(section, key, "valor ignorado no arquivo de salvamento: " + std::string(section) + "/" + std::string(key) +
                                 " deveria ser um número, mas é " + kind_name(*v));
  return fallback;
}

bool GameSaver::read_bool(std::string_view section, std::string_view key, bool fallback) const {
  const td::ConfigValue* v = config.find(section, key);
  if (!v) return fallback;
  if (v->is_bool()) return v->as_bool(fallback);
  report_value(section, key, "valor ignorado no arquivo de salvamento: " + std::string(section) + "/" + std::string(key) +
                                 " deveria ser true ou false, mas é " + kind_name(*v));
  return fallback;
}

std::string GameSaver::read_string(std::string_view section, std::string_view key, std::string fallback) const {
  const td::ConfigValue* v = config.find(section, key);
  if (!v) return fallback;
  if (v->is_string()) return v->as_string(std::move(fallback));
  report_value(section, key, "valor ignorado no arquivo de salvamento: " + std::string(section) + "/" + std::string(key) +
                                 " deveria ser um texto, mas é " + kind_name(*v));
  return fallback;
}

std::int64_t GameSaver::read_within(std::string_view section, std::string_view key, std::int64_t fallback,
                                    std::int64_t lo, std::int64_t hi) const {
  const td::ConfigValue* stored = config.find(section, key);
  // A value of another kind is said by read_int and reads as missing: the fallback, not bounded.
  if (!stored || !stored->is_number() || (stored->is_real() && stored->as_real() != stored->as_real()))
    return read_int(section, key, fallback);
  const std::int64_t v = stored->as_int(fallback);
  if (v >= lo && v <= hi) return v;
  const std::int64_t kept = v < lo ? lo : hi;
  report_value(section, key, "valor fora dos limites no arquivo de salvamento: " + std::string(section) + "/" +
                                 std::string(key) + " é " + std::to_string(v) + ", mas vai de " + std::to_string(lo) +
                                 " a " + std::to_string(hi) + "; vale " + std::to_string(kept));
  return kept;
}

int GameSaver::read_whole(std::string_view section, std::string_view key, int fallback, std::int64_t lo,
                          std::int64_t hi) const {
  lo = std::max<std::int64_t>(lo, INT32_MIN);
  hi = std::min<std::int64_t>(hi, INT32_MAX);
  return static_cast<int>(read_within(section, key, fallback, lo, hi));
}

double GameSaver::read_real_within(std::string_view section, std::string_view key, double fallback, double lo,
                                   double hi) const {
  const td::ConfigValue* v = config.find(section, key);
  if (!v) return fallback;
  if (v->is_real() && v->as_real() != v->as_real()) {
    report_value(section, key, "valor ignorado no arquivo de salvamento: " + std::string(section) + "/" +
                                   std::string(key) + " deveria ser um número, mas é nan");
    return fallback;
  }
  const double r = read_real(section, key, fallback);
  if (r >= lo && r <= hi) return r;
  const double kept = r < lo ? lo : hi;
  report_value(section, key, "valor fora dos limites no arquivo de salvamento: " + std::string(section) + "/" +
                                 std::string(key) + " é " + v->to_text() + ", mas vai de " + td::ConfigValue(lo).to_text() +
                                 " a " + td::ConfigValue(hi).to_text() + "; vale " + td::ConfigValue(kept).to_text());
  return kept;
}

std::int64_t GameSaver::banked_coins() const {
  return read_within("persistent", "coin_amount", 0, saved_ranges::BANK.lo, saved_ranges::BANK.hi);
}

int GameSaver::character_rank(std::string_view char_name) const {
  const std::int64_t rank = read_int("persistent", char_name, 1);
  return static_cast<int>(rank < 1 ? 1 : rank > HIGHEST_RANK ? HIGHEST_RANK : rank);
}

}  // namespace game
