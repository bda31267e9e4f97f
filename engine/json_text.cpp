/*
 * Checks JSON texts against limits, parses them, and reads files within a bound. Parsing goes
 * through three stages: the byte size, one scan for nesting and element counts, then
 * nlohmann::json, whose exceptions end as a problem text and a false result. Reading a file stands
 * apart from that: it opens the file, checks kind and size on the open descriptor, then reads up
 * to the bound. Each return after a successful open closes the descriptor.
 */
#include "engine/json_text.h"

#include "engine/internal/json.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Walks the text once, outside strings, and measures the nesting and the
// length of every array and object. Malformed text is left to the parser.
bool shapeWithin(std::string_view text, const JsonLimits& limits, std::string& problem) {
  // Its size is the current depth. For [1,[2,3]] it holds 0, then 1 after the first comma, gains a
  // second entry for the inner list and loses it at the inner closing bracket.
  std::vector<std::size_t> members; // per open container: separators seen so far
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The byte after a backslash is skipped, so an escaped quote does not end the string. A
      // backslash as the last byte moves i past the end and the loop stops.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
    case '"':
      inString = true;
      break;
    case '[':
    case '{':
      // Tested before the push: with a limit of 64, the bracket that would open a 65th level is
      // refused.
      if (static_cast<int>(members.size()) >= limits.maxDepth) {
        problem = "nested deeper than " + std::to_string(limits.maxDepth) + " levels (at byte " +
                  std::to_string(i) + ")";
        return false;
      }
      members.push_back(0);
      break;
    case ']':
    case '}':
      if (!members.empty()) members.pop_back();
      break;
    case ',':
      // There is one comma fewer than elements, so as many commas as the limit means one element
      // too many: with a limit of 3, [1,2,3] passes and [1,2,3,4] fails at its third comma.
      if (!members.empty() && ++members.back() >= limits.maxElements) {
        problem = "a list or object with more than " + std::to_string(limits.maxElements) +
                  " elements (at byte " + std::to_string(i) + ")";
        return false;
      }
      break;
    default:
      break;
    }
  }
  return true;
}

} // namespace

bool withinLimits(std::string_view text, const JsonLimits& limits, std::string& problem) {
  if (text.size() > limits.maxBytes) {
    problem = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    return false;
  }
  return shapeWithin(text, limits, problem);
}

bool parseJsonText(std::string_view text, const JsonLimits& limits, nlohmann::json& out,
                   std::string& problem) {
  if (!withinLimits(text, limits, problem)) return false;
  try {
    out = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    problem = e.byte >= text.size() ? "not valid JSON, it ends early"
                                    : "not valid JSON at byte " + std::to_string(e.byte);
  } catch (const nlohmann::json::out_of_range&) {
    problem = "a number beyond the range the game reads";
  } catch (const std::exception& e) {
    problem = std::string("not readable as JSON (") + e.what() + ")";
  }
  return false;
}

FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                         std::string& problem, int* errorNumber) {
  out.clear();
  const auto fail = [&](int err, const std::string& what) {
    if (errorNumber) *errorNumber = err;
    problem = what;
    return FileRead::Failed;
  };
  // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    // Missing sets the error number but leaves `problem` as it was.
    if (err == ENOENT || err == ENOTDIR) {
      if (errorNumber) *errorNumber = err;
      return FileRead::Missing;
    }
    return fail(err, std::strerror(err));
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    // Kept before close, which may change errno.
    const int err = errno;
    ::close(fd);
    return fail(err, std::strerror(err));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(EINVAL, S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return fail(EFBIG, "larger than " + std::to_string(maxBytes) + " bytes");
  }
  // Read into the text itself, sized by what the file says it holds (and
  // grown if it grows while being read, up to one byte past the bound).
  const std::size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  std::size_t have = 0;
  // One byte beyond the stated size leaves room for the read that returns 0: a 10-byte file gets
  // 11 bytes, fills 10, and ends without growing the text.
  out.resize(std::min(cap, static_cast<std::size_t>(info.st_size) + 1));
  for (;;) {
    if (have == out.size()) {
      if (out.size() >= cap) break;
      out.resize(std::min(cap, std::max<std::size_t>(out.size() * 2, 4096)));
    }
    const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      out.clear();
      return fail(err, std::strerror(err));
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  out.resize(have);
  if (out.size() > maxBytes) { // it grew while being read
    ::close(fd);
    out.clear();
    return fail(EFBIG, "larger than " + std::to_string(maxBytes) + " bytes");
  }
  ::close(fd);
  return FileRead::Ok;
}

} // namespace engine
