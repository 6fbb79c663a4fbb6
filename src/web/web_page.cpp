#include "web/web_page.hpp"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The page's side (src/web/page/page.js): Module.trapdoorPage.
EM_JS(int, page_is_fullscreen, (), { return document.fullscreenElement ? 1 : 0; });
EM_JS(void, page_set_fullscreen, (int on), { if (Module.trapdoorPage) Module.trapdoorPage.setFullscreen(on != 0); });
EM_JS(void, page_persist, (), { if (Module.trapdoorPage) Module.trapdoorPage.persist(); });
EM_JS(void, page_closed, (), { if (Module.trapdoorPage) Module.trapdoorPage.gameClosed(); });

namespace web {

bool PageWindow::is_fullscreen() const { return page_is_fullscreen() != 0; }

void PageWindow::set_fullscreen(bool on) { page_set_fullscreen(on ? 1 : 0); }

bool SaveMirror::changed() {
  namespace fs = std::filesystem;
  // Name, node and size of every file: a save writes a temporary file and renames it over the old
  // one, so even a save of the same length shows as a new node.
  std::vector<std::string> entries;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
    struct stat st {};
    if (::stat(e.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    entries.push_back(e.path().filename().string() + "|" + std::to_string(st.st_ino) + "|" +
                      std::to_string(st.st_size) + "|" + std::to_string(st.st_mtime));
  }
  std::sort(entries.begin(), entries.end());
  uint64_t h = 1469598103934665603ULL;  // FNV-1a over the sorted list
  for (const std::string& s : entries)
    for (char c : s + "\n") h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  const bool first = !looked_;
  looked_ = true;
  const bool differs = h != signature_;
  signature_ = h;
  return differs && !first;
}

void SaveMirror::persist_if_changed() {
  if (changed()) page_persist();
}

void persist_now() { page_persist(); }

void page_game_closed() { page_closed(); }

}  // namespace web
