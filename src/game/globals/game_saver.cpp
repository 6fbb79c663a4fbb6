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
  td::Console* console = get_tree() ? &get_tree()->console : nullptr;
  // A save killed between writing its temporary file and the rename leaves that file behind; the
  // save file itself is whole either way, and the stray copy is of no further use.
  td::ConfigFile::remove_stale_temp(save_file_path);
  td::ConfigLoadStats stats;
  switch (config.load(save_file_path, console, &stats)) {
    case td::ConfigLoadResult::ok:
    case td::ConfigLoadResult::file_not_found: break;
    case td::ConfigLoadResult::skipped_lines:
      // Mostly garbage: what could be read is used, but the file is no longer what a save of this
      // store would write, so it is kept aside before the first save replaces it.
      if (stats.lines_skipped > stats.lines_read) {
        unreadable_file_to_keep_ = true;
        printerr("o arquivo de salvamento " + save_file_path +
                 " está muito danificado: uma cópia dele será guardada antes de salvar");
      }
      break;
    case td::ConfigLoadResult::unreadable:
      unreadable_file_to_keep_ = true;
      printerr(stats.problem + ": uma cópia dele será guardada antes de salvar");
      break;
    case td::ConfigLoadResult::not_a_file:
    case td::ConfigLoadResult::too_large:
      // Not ours to replace: the game plays on with an empty store and never writes there.
      printerr(stats.problem + ": o progresso não será salvo");
      path_is_not_a_file_ = true;
      show_notice(true);
      break;
  }
  // A saved run that cannot be continued (a level that is no story level, a character the roster
  // does not know) is still the player's: the file is kept aside before a save replaces it.
  if (config.has_section("run_data") && saved_run_level(*this) == 0 && !unreadable_file_to_keep_ && !path_is_not_a_file_) {
    unreadable_file_to_keep_ = true;
    printerr("a corrida salva em " + save_file_path +
             " não pode ser continuada: uma cópia do arquivo será guardada antes de salvar");
  }
}

std::string GameSaver::keep_unreadable_file_aside() {
  if (!unreadable_file_to_keep_) return {};
  std::string reason;
  const std::string copy = td::ConfigFile::keep_copy_aside(save_file_path, reason);
  if (copy.empty())
    return "não foi possível guardar uma cópia do arquivo de salvamento " + save_file_path + ": " + reason;
  unreadable_file_to_keep_ = false;
  print("cópia do arquivo de salvamento ilegível guardada em " + copy);
  return {};
}

bool GameSaver::write_save_file() {
  if (save_file_path.empty()) return true;
  if (path_is_not_a_file_) return false;
  const bool was_failing = progress_is_not_saved;
  // The file is never replaced while a copy of it that has to be kept could not be made.
  std::string reason = keep_unreadable_file_aside();
  bool ok = reason.empty();
  if (ok) {
    td::ConfigSaveResult result = config.save(save_file_path);
    ok = result.ok;
    reason = result.reason;
  }
  // One line when saving starts to fail, not one per change while it keeps failing.
  if (!ok && !was_failing) printerr("o progresso não foi salvo: " + reason);
  if (ok && was_failing) print("o progresso voltou a ser salvo em " + save_file_path);
  show_notice(!ok);
  return ok;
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
