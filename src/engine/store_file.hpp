#pragma once
// A store's file as part of the player's data (the save file, the settings): read once at start,
// written whole after every change, and never a byte of what the player had lost on the way.
//
// - A file that could not be read, or is so damaged that most of it does not parse, is kept
//   under a second name (`<file>.unreadable-<date>`) before the first write replaces it.
// - A path that is not a regular file, or a file larger than any store this program writes, is
//   read as an empty store and never written over.
// - A data folder another copy of the game is saving into (see DataFolderLock) is read but never
//   written, so that two copies never replace each other's saves.
// Writes go through ConfigFile::save: atomic, through a symbolic link to the file it leads to.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/config_file.hpp"

namespace td {

class Console;

class StoreFile {
 public:
  // `what` names the file in console lines, e.g. "arquivo de salvamento".
  explicit StoreFile(std::string what) : what_(std::move(what)) {}

  // The file; empty while the store lives in memory only.
  std::string path;

  // Reads the file at `path` into `store` (an empty `path` leaves it empty). Each problem is said in
  // one line on `console`; a file that is never written over ends its line with `never_written`
  // (what the game does instead, e.g. "o progresso não será salvo").
  ConfigLoadResult read(ConfigFile& store, Console* console, std::string_view never_written);
  // Writes `store` to the file, first keeping aside a file that has to be kept. On failure the old
  // file is as it was and the reason is returned (a copy that could not be kept is a failure: the
  // file is then not replaced).
  ConfigSaveResult write(const ConfigFile& store, Console* console);

  // The file is never written: not a regular file, too large, or another copy saves here.
  bool never_written() const { return !refusal_.empty(); }
  // Why, for the console line a refused write gives.
  const std::string& refusal() const { return refusal_; }
  void refuse_writes(std::string why) { refusal_ = std::move(why); }
  // The next write keeps the file aside first (a file that holds something the game could not use).
  void keep_before_next_write() { keep_copy_ = true; }
  bool keeps_before_next_write() const { return keep_copy_; }

 private:
  std::string what_;
  std::string refusal_;
  bool keep_copy_ = false;
};

// Held by the one copy of the game that saves into a data folder, for as long as it runs: a second
// copy on the same folder (a second window, a synced folder) finds it held and plays without saving.
class DataFolderLock {
 public:
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  static constexpr std::string_view LOCK_FILE_NAME = "trapdoor.lock";

  // Takes the lock of `dir`. False only when another running copy holds it; a folder where no lock
  // can be made (read-only, missing) counts as free, since no save succeeds there anyway.
  bool take(const std::string& dir);
  void release();

 private:
  bool held_ = false;
  std::intptr_t handle_ = 0;
};

}  // namespace td
