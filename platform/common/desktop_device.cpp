/*
 * Tells whether the machine seems connected and hands web links to the system's opener. online()
 * keeps its last answer in mutable fields and asks the system again after a second. openLink()
 * checks the link, finds xdg-open and starts it through two forks, logging a refusal or failure it
 * meets on the way.
 */
#include "platform/common/desktop_device.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/settings.h"

namespace platform {
namespace {

// The opener's full path, found on PATH before any fork.
std::string findOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  // An unset PATH and an empty one both fall back to the usual program folders.
  std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t colon = dirs.find(':', start);
    std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // Empty entries, as in "/bin::/usr/bin", are skipped; a shell would take them as the current
    // folder.
    if (!dir.empty()) {
      const std::string candidate = dir + "/" + program;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return {};
}

} // namespace

bool DesktopDevice::online() const {
  if (!SettableDevice::online()) return false; // --offline
  const auto now = std::chrono::steady_clock::now();
  if (checked_ && now - lastCheck_ < std::chrono::seconds(1)) return lastOnline_;
  // Noted before the query, so a failed query is also remembered for a second rather than repeated
  // at each call.
  checked_ = true;
  lastCheck_ = now;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return lastOnline_ = true; // unknown: do not show the notice
  bool up = false;
  // Stops at the first interface that qualifies. ifa_addr can be null for an interface without an
  // address, so it is tested too.
  for (const ifaddrs* a = list; a && !up; a = a->ifa_next)
    up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
         !(a->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return lastOnline_ = up;
}

DesktopDevice::DesktopDevice(std::vector<std::string> allowedLinks, engine::Log& log)
    : allowed_(std::move(allowedLinks)), log_(log) {}

void DesktopDevice::openLink(const std::string& url) {
  // The match is on the exact text: a link that differs from the allowed one by a final slash is
  // refused.
  if (!engine::isSafeLink(url) || std::find(allowed_.begin(), allowed_.end(), url) == allowed_.end()) {
    log_.error("not opening " + url + ": only the settings' own https links are opened");
    return;
  }
  const std::string opener = findOnPath("xdg-open");
  if (opener.empty()) {
    log_.error("cannot open " + url + ": no xdg-open on this system");
    return;
  }
  // Everything the child needs is made before the fork.
  std::vector<char> program(opener.begin(), opener.end()),
      name = {'x', 'd', 'g', '-', 'o', 'p', 'e', 'n', '\0'}, link(url.begin(), url.end());
  // execv needs zero-terminated strings, and the ranges copied from opener and url do not include
  // the terminator. The name literal above brings its own.
  program.push_back('\0');
  link.push_back('\0');
  char* const argv[] = {name.data(), link.data(), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    log_.error(std::string("cannot open ") + url + ": fork failed (" + std::strerror(errno) + ")");
    return;
  }
  if (child == 0) {
    // The child starts the opener in a grandchild and ends at once, so the
    // game neither waits for the browser nor leaves a zombie behind.
    if (fork() == 0) {
      // With standard input on the null device, the opener cannot take input from the game's
      // terminal.
      const int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) dup2(devnull, STDIN_FILENO);
      execv(program.data(), argv);
      // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied from
      // the game, which exit would run and flush a second time.
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  // Waits only for the first child, which ends at once, and tries again when a signal interrupts
  // the wait.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  log_.info("opened " + url);
}

} // namespace platform
