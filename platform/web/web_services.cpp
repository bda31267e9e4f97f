/*
 * Carries the game's sound, link, log and save calls into the page's script through small EM_JS
 * functions. Strings cross as pointers into the module's memory and UTF8ToString copies them
 * during the call, so the c_str() of a temporary is enough. Save changes are made in the file
 * system first, and the page hears of them only once they have succeeded.
 */
#include "platform/web/web_services.h"

#include <algorithm>

#include <emscripten.h>

#include "engine/settings.h"

// The page's side of each service (Module.cafe* in site/main.js).
EM_JS(void, cafe_js_play, (const char* clip), { Module.cafePlay(UTF8ToString(clip)); });
EM_JS(void, cafe_js_start_loop, (int handle, const char* clip),
      { Module.cafeStartLoop(handle, UTF8ToString(clip)); });
EM_JS(void, cafe_js_stop_loop, (int handle), { Module.cafeStopLoop(handle); });
EM_JS(void, cafe_js_open_link, (const char* url), { Module.cafeOpenLink(UTF8ToString(url)); });
EM_JS(void, cafe_js_log, (int isError, const char* line), { Module.cafeLog(isError, UTF8ToString(line)); });
EM_JS(void, cafe_js_save_changed, (), { Module.cafeSaveChanged(); });

namespace platform {

void WebAudio::play(const std::string& clip) { cafe_js_play(clip.c_str()); }

int WebAudio::startLoop(const std::string& clip) {
  // The handle is chosen here and not reused, so a late stop cannot end a newer loop.
  const int handle = nextHandle_++;
  cafe_js_start_loop(handle, clip.c_str());
  return handle;
}

void WebAudio::stopLoop(int handle) { cafe_js_stop_loop(handle); }

WebDevice::WebDevice(std::vector<std::string> allowedLinks, engine::Log& log)
    : allowed_(std::move(allowedLinks)), log_(log) {}

void WebDevice::openLink(const std::string& url) {
  // The match is on the exact string: an allowed link with one more slash at its end is refused.
  if (!engine::isSafeLink(url) || std::find(allowed_.begin(), allowed_.end(), url) == allowed_.end()) {
    log_.error("not opening " + url + ": only the settings' own https links are opened");
    return;
  }
  cafe_js_open_link(url.c_str());
  log_.info("opened " + url);
}

void WebLog::info(std::string_view line) {
  // A string_view need not end in a zero byte, so it is copied to get a C string.
  if (verbose_) cafe_js_log(0, std::string(line).c_str());
}

void WebLog::error(std::string_view line) { cafe_js_log(1, std::string(line).c_str()); }

engine::StorageResult IndexedDbStorage::changed(engine::StorageResult r) {
  // A failed change gives the page nothing to copy; the result goes back to the caller either way.
  if (r.ok) cafe_js_save_changed();
  return r;
}

engine::StorageResult IndexedDbStorage::write(const std::string& name, const std::string& bytes) {
  return changed(files_.write(name, bytes));
}

engine::StorageResult IndexedDbStorage::copy(const std::string& from, const std::string& to) {
  return changed(files_.copy(from, to));
}

engine::StorageResult IndexedDbStorage::move(const std::string& from, const std::string& to) {
  return changed(files_.move(from, to));
}

engine::StorageResult IndexedDbStorage::remove(const std::string& name) {
  return changed(files_.remove(name));
}

} // namespace platform
