#include "engine/store_file.hpp"

#include "engine/console.hpp"
#include "engine/store_files.hpp"

namespace td {

ConfigLoadResult StoreFile::read(ConfigFile& store, Console* console, std::string_view never_written) {
  store.clear();
  if (path.empty()) return ConfigLoadResult::file_not_found;
  auto say = [console](const std::string& line) {
    if (console) console->printerr(line);
  };
  ConfigLoadStats stats;
  const ConfigLoadResult result = store.load(path, console, &stats);
  switch (result) {
    case ConfigLoadResult::ok:
    case ConfigLoadResult::file_not_found: break;
    case ConfigLoadResult::skipped_lines:
      // Mostly garbage: what could be read is used, but the file is no longer what a save of this
      // store would write, so it is kept aside before the first save replaces it.
      if (stats.lines_skipped > stats.lines_read) {
        keep_copy_ = true;
        say("o " + what_ + " " + path + " está muito danificado: uma cópia dele será guardada antes de salvar");
      }
      break;
    case ConfigLoadResult::unreadable:
      keep_copy_ = true;
      say(stats.problem + ": uma cópia dele será guardada antes de salvar");
      break;
    case ConfigLoadResult::not_a_file:
    case ConfigLoadResult::too_large:
      // Not ours to replace: an empty store, and never a write there.
      refusal_ = stats.problem;
      say(stats.problem + ": " + std::string(never_written));
      break;
  }
  return result;
}

ConfigSaveResult StoreFile::write(const ConfigFile& store, Console* console) {
  if (path.empty()) return ConfigSaveResult{true, {}};
  if (!refusal_.empty()) return ConfigSaveResult{false, refusal_};
  // The file is never replaced while a copy of it that has to be kept could not be made.
  if (keep_copy_) {
    std::string reason;
    const std::string copy = ConfigFile::keep_copy_aside(path, reason);
    if (copy.empty())
      return ConfigSaveResult{false, "não foi possível guardar uma cópia do " + what_ + " " + path + ": " + reason};
    keep_copy_ = false;
    if (console) console->print("cópia do " + what_ + " ilegível guardada em " + copy);
  }
  return store.save(path);
}

DataFolderLock::~DataFolderLock() { release(); }

bool DataFolderLock::take(const std::string& dir) {
  release();
  const std::string file = dir.empty() || dir.back() == '/' ? dir + std::string(LOCK_FILE_NAME)
                                                            : dir + "/" + std::string(LOCK_FILE_NAME);
  switch (store_files::lock_file(file, handle_)) {
    case store_files::Lock::taken: held_ = true; return true;
    case store_files::Lock::held_elsewhere: return false;
    case store_files::Lock::impossible: return true;
  }
  return true;
}

void DataFolderLock::release() {
  if (held_) store_files::unlock_file(handle_);
  held_ = false;
}

}  // namespace td
