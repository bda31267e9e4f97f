#include "engine/save_file.h"

#include "engine/internal/json.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

// A save is keys and a few hundred object records, five levels deep: these
// bounds leave room to spare and refuse (as damaged) what the game never
// writes, before it costs the stack or a write that grows without end.
constexpr JsonLimits kSaveLimits{4u << 20, 8, 100000};

// What one stored file turned out to be.
struct ReadResult {
  enum class State { Missing, Good, Damaged, Newer };
  State state = State::Missing;
  SaveData data;             // Good
  std::string problem;       // Damaged: what is wrong with it, for the log
  std::uint64_t version = 0; // Newer
};

std::string backupOf(const std::string& name) { return name + ".bak"; }
std::string previousOf(const std::string& name) { return name + ".previous"; }

ReadResult damaged(std::string problem) {
  ReadResult result;
  result.state = ReadResult::State::Damaged;
  result.problem = std::move(problem);
  return result;
}

// One saved object; fields of the wrong type are left out, as if absent.
SavedObject parseObject(const nlohmann::json& record) {
  SavedObject object;
  const auto shown = record.find("shown");
  if (shown != record.end() && shown->is_boolean()) object.shown = shown->get<bool>();
  const auto pos = record.find("pos");
  // A coordinate a float cannot hold is as good as absent.
  const auto coordinate = [](const nlohmann::json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= FLT_MAX;
  };
  if (pos != record.end() && pos->is_array() && pos->size() == 3 && coordinate((*pos)[0]) &&
      coordinate((*pos)[1]) && coordinate((*pos)[2]))
    object.pos = Vec3{(*pos)[0].get<float>(), (*pos)[1].get<float>(), (*pos)[2].get<float>()};
  return object;
}

ReadResult parseSave(const std::string& text, const std::string& format) {
  if (text.empty()) return damaged("empty file");
  nlohmann::json doc;
  std::string problem;
  if (!parseJsonText(text, kSaveLimits, doc, problem)) return damaged(problem);
  if (!doc.is_object()) return damaged("not a JSON object");
  const auto formatField = doc.find("format");
  if (formatField == doc.end() || !formatField->is_string() || formatField->get<std::string>() != format)
    return damaged("format is not \"" + format + "\"");
  const auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer()) return damaged("version is not a whole number");
  // Versions count from 1; the parser keeps every non-negative number unsigned.
  if (!version->is_number_unsigned() || version->get<std::uint64_t>() < 1)
    return damaged("version " + version->dump() + " does not exist");
  const std::uint64_t number = version->get<std::uint64_t>();
  if (number > static_cast<std::uint64_t>(SaveFile::kVersion)) {
    ReadResult result;
    result.state = ReadResult::State::Newer;
    result.version = number;
    return result;
  }
  // Version 1 is the only layout so far.
  const auto keys = doc.find("keys");
  if (keys == doc.end() || !keys->is_object()) return damaged("keys is not an object");
  const auto scenes = doc.find("scenes");
  if (scenes == doc.end() || !scenes->is_object()) return damaged("scenes is not an object");
  ReadResult result;
  for (const auto& [key, value] : keys->items()) {
    if (!value.is_boolean()) return damaged("key \"" + key + "\" is not true or false");
    result.data.keys[key] = value.get<bool>();
  }
  // A record from an older version of a scene may lack fields or hold wrong
  // types: take what is usable, the scene keeps its authored rest.
  for (const auto& [sceneName, objects] : scenes->items()) {
    if (!objects.is_object()) continue;
    SavedScene& scene = result.data.scenes[sceneName];
    for (const auto& [path, record] : objects.items())
      if (record.is_object()) scene[path] = parseObject(record);
  }
  result.state = ReadResult::State::Good;
  return result;
}

// The save's JSON text is written directly, in the layout of a one-space
// indented dump with the members in name order: a save is made at every
// quiet change, and building a document tree first costs most of its time.
class SaveText {
public:
  explicit SaveText(size_t expected) { out_.reserve(expected); }

  // Appends `s` as a JSON string; false when it is not valid UTF-8 (no JSON
  // reader would take it back).
  bool string(std::string_view s) {
    out_ += '"';
    for (size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c < 0x80) {
        escape(c);
        ++i;
        continue;
      }
      const size_t length = sequenceLength(s, i);
      if (length == 0) return false;
      out_.append(s, i, length);
      i += length;
    }
    out_ += '"';
    return true;
  }
  // A number as a reader gives it back; what is not finite has no JSON form.
  void number(double v) {
    if (!std::isfinite(v)) {
      out_ += "null";
      return;
    }
    // The JSON library's own shortest form (the browser's library has no
    // std::to_chars for floating point).
    char buffer[64];
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, static_cast<size_t>(end - buffer));
  }
  void raw(std::string_view text) { out_ += text; }
  void line(int depth) {
    out_ += '\n';
    out_.append(static_cast<size_t>(depth), ' ');
  }
  std::string take() { return std::move(out_); }

private:
  void escape(unsigned char c) {
    switch (c) {
    case '"':
      out_ += "\\\"";
      return;
    case '\\':
      out_ += "\\\\";
      return;
    case '\b':
      out_ += "\\b";
      return;
    case '\f':
      out_ += "\\f";
      return;
    case '\n':
      out_ += "\\n";
      return;
    case '\r':
      out_ += "\\r";
      return;
    case '\t':
      out_ += "\\t";
      return;
    default:
      break;
    }
    if (c < 0x20) {
      static const char hex[] = "0123456789abcdef";
      out_ += "\\u00";
      out_ += hex[c >> 4];
      out_ += hex[c & 0xf];
      return;
    }
    out_ += static_cast<char>(c);
  }
  // The length of the well-formed UTF-8 sequence at `i` (no overlong forms,
  // no surrogates, nothing beyond U+10FFFF), 0 when there is none.
  static size_t sequenceLength(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    const unsigned lead = at(0);
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return 0;
    }
    if (at(1) < low || at(1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
      if (at(k) < 0x80 || at(k) > 0xBF) return 0;
    return length;
  }

  std::string out_;
};

// The save's text; empty, with `problem` set, when a name cannot be written.
std::string serialize(const SaveData& data, const std::string& format, std::string& problem) {
  size_t objects = 0;
  for (const auto& [sceneName, scene] : data.scenes) objects += scene.size();
  SaveText t(256 + 48 * data.keys.size() + 128 * objects);
  const auto refuse = [&problem](const char* what) {
    problem = std::string(what) + " is not valid UTF-8";
    return std::string();
  };
  t.raw("{");
  t.line(1);
  t.raw("\"format\": ");
  if (!t.string(format)) return refuse("the format tag");
  t.raw(",");
  t.line(1);
  t.raw("\"keys\": {");
  bool first = true;
  for (const auto& [key, value] : data.keys) {
    t.raw(first ? "" : ",");
    first = false;
    t.line(2);
    if (!t.string(key)) return refuse("a key");
    t.raw(value ? ": true" : ": false");
  }
  if (!first) t.line(1);
  t.raw("},");
  t.line(1);
  t.raw("\"scenes\": {");
  bool firstScene = true;
  for (const auto& [sceneName, scene] : data.scenes) {
    t.raw(firstScene ? "" : ",");
    firstScene = false;
    t.line(2);
    if (!t.string(sceneName)) return refuse("a scene name");
    t.raw(": {");
    bool firstObject = true;
    for (const auto& [path, object] : scene) {
      t.raw(firstObject ? "" : ",");
      firstObject = false;
      t.line(3);
      if (!t.string(path)) return refuse("an object path");
      t.raw(": {");
      if (object.pos) {
        t.line(4);
        t.raw("\"pos\": [");
        for (int i = 0; i < 3; ++i) {
          t.raw(i ? "," : "");
          t.line(5);
          t.number(i == 0 ? object.pos->x : i == 1 ? object.pos->y : object.pos->z);
        }
        t.line(4);
        t.raw("]");
      }
      if (object.shown) {
        t.raw(object.pos ? "," : "");
        t.line(4);
        t.raw(*object.shown ? "\"shown\": true" : "\"shown\": false");
      }
      if (object.pos || object.shown) t.line(3);
      t.raw("}");
    }
    if (!firstObject) t.line(2);
    t.raw("}");
  }
  if (!firstScene) t.line(1);
  t.raw("},");
  t.line(1);
  t.raw("\"version\": " + std::to_string(SaveFile::kVersion));
  t.line(0);
  t.raw("}\n");
  return t.take();
}

std::string newerText(const std::string& name, std::uint64_t version) {
  return name + " was written by a newer version of the game (version " + std::to_string(version) +
         ", this one reads up to " + std::to_string(SaveFile::kVersion) + "); left it untouched";
}

class Files {
public:
  Files(SaveStorage& storage, const std::string& format) : storage_(storage), format_(format) {}

  ReadResult read(const std::string& name) {
    const StoredFile file = storage_.read(name);
    switch (file.state) {
    case StoredFile::State::Missing:
      return {};
    case StoredFile::State::Unreadable:
      return damaged("unreadable: " + file.error);
    case StoredFile::State::Found:
      break;
    }
    return parseSave(file.bytes, format_);
  }

  // Moves a damaged file to "<name>.damaged-<n>" with the first free n, so
  // an earlier damaged file is never replaced. Says what happened, for the log.
  std::string setAside(const std::string& name, bool& moved) {
    moved = false;
    const std::vector<std::string> listed = storage_.list();
    const std::set<std::string> taken(listed.begin(), listed.end());
    for (int n = 1; n < 100000; ++n) {
      const std::string candidate = name + ".damaged-" + std::to_string(n);
      if (taken.count(candidate)) continue;
      const StorageResult r = storage_.move(name, candidate);
      if (!r.ok) return "could not move it aside (" + r.error + "), left it in place";
      moved = true;
      return "kept it as " + candidate;
    }
    return "could not move it aside (every damaged-file number is taken), left it in place";
  }

private:
  SaveStorage& storage_;
  const std::string& format_;
};

} // namespace

SaveFile::SaveFile(SaveStorage& storage, Log& log, std::string format, std::string fileName)
    : storage_(storage), log_(log), format_(std::move(format)), name_(std::move(fileName)) {}

SaveData SaveFile::load() {
  // A write still under way would change what is read.
  storage_.worker().finish();
  settle();
  try {
    Files files(storage_, format_);
    const std::string backup = backupOf(name_);
    knownStamp_.clear();
    ReadResult main = files.read(name_);
    switch (main.state) {
    case ReadResult::State::Good:
      knownStamp_ = storage_.stamp(name_);
      return std::move(main.data);
    case ReadResult::State::Newer:
      readOnly_ = true;
      log_.error("save: " + newerText(name_, main.version) + ", started an empty game and will not save it");
      return {};
    case ReadResult::State::Missing: {
      // A write stopped between its steps leaves only the backup.
      ReadResult old = files.read(backup);
      switch (old.state) {
      case ReadResult::State::Good:
        log_.info("save: " + name_ + " is missing; loaded the backup " + backup);
        return std::move(old.data);
      case ReadResult::State::Missing:
        return {};
      case ReadResult::State::Newer:
        readOnly_ = true;
        log_.error("save: " + name_ + " is missing and the backup " + newerText(backup, old.version) +
                   ", started an empty game and will not save it");
        return {};
      case ReadResult::State::Damaged: {
        bool moved = false;
        const std::string aside = files.setAside(backup, moved);
        log_.error("save: " + name_ + " is missing and the backup " + backup + " is damaged (" + old.problem +
                   "); " + aside + " and started an empty game");
        return {};
      }
      }
      return {};
    }
    case ReadResult::State::Damaged: {
      bool moved = false;
      std::string line =
          "save: " + name_ + " is damaged (" + main.problem + "); " + files.setAside(name_, moved);
      ReadResult old = files.read(backup);
      switch (old.state) {
      case ReadResult::State::Good:
        log_.error(line + " and loaded the backup " + backup);
        return std::move(old.data);
      case ReadResult::State::Missing:
        log_.error(line + "; there is no backup, started an empty game");
        return {};
      case ReadResult::State::Newer:
        readOnly_ = true;
        log_.error(line + "; the backup " + newerText(backup, old.version) +
                   ", started an empty game and will not save it");
        return {};
      case ReadResult::State::Damaged: {
        const std::string aside = files.setAside(backup, moved);
        log_.error(line + "; the backup " + backup + " is damaged too (" + old.problem + "), " + aside +
                   "; started an empty game");
        return {};
      }
      }
      return {};
    }
    }
    return {};
  } catch (const std::exception& e) {
    log_.error("save: could not read " + name_ + " (" + e.what() + "); started an empty game");
    return {};
  }
}

bool SaveFile::write(const SaveData& data) {
  // What the earlier writes found: a newer file makes the store read-only,
  // and its one error line was written when it was found.
  if (settle() && readOnly_) return false;
  std::string text, problem;
  try {
    text = serialize(data, format_, problem);
  } catch (const std::exception& e) {
    log_.error("save: could not save " + name_ + " (" + e.what() + ")");
    return false;
  }
  if (!problem.empty()) {
    log_.error("save: not saving " + name_ + "; the game cannot be written as JSON (" + problem + ")");
    return false;
  }
  // Never write what the next start would refuse to read.
  if (std::string problem; !withinLimits(text, kSaveLimits, problem)) {
    log_.error("save: not saving " + name_ + "; the game's state is " + problem);
    return false;
  }
  const uint64_t number = ++handedOver_;
  storage_.worker().post([this, text = std::move(text), number] { writeText(text, number); });
  // Written at once (the plain worker): say how it went.
  if (settle() && done_.lastRun == number) return !report_.failed;
  return true;
}

void SaveFile::writeText(const std::string& text, uint64_t number) {
  done_.ran = true;
  done_.lastRun = number;
  done_.lastOk = false;
  const auto error = [this](std::string line) { done_.lines.push_back({true, std::move(line)}); };
  try {
    if (readOnly_) return;
    // Only a good save may become the backup, and a damaged one is kept
    // aside. The file is still the good save this app last read or wrote
    // while it carries that one's stamp; anything else (no stamp, a file
    // changed by someone else) is read to see what it is.
    Files files(storage_, format_);
    ReadResult current;
    if (const std::string known = std::exchange(knownStamp_, {});
        !known.empty() && storage_.stamp(name_) == known)
      current.state = ReadResult::State::Good;
    else
      current = files.read(name_);
    std::string note;
    switch (current.state) {
    case ReadResult::State::Missing:
      break; // the backup (if any) stays as it is
    case ReadResult::State::Newer:
      readOnly_ = true;
      error("save: not saving; " + newerText(name_, current.version));
      return;
    case ReadResult::State::Good: {
      const StorageResult kept = storage_.copy(name_, backupOf(name_));
      if (!kept.ok) {
        error("save: could not save " + name_ + " (keeping the old save as " + backupOf(name_) + ": " +
              kept.error + "); the old save is unchanged");
        return;
      }
      break;
    }
    case ReadResult::State::Damaged: {
      bool moved = false;
      const std::string aside = files.setAside(name_, moved);
      if (!moved) {
        error("save: could not save " + name_ + " (it is damaged (" + current.problem + ") and " + aside +
              ")");
        return;
      }
      note = "; the old " + name_ + " was damaged (" + current.problem + "), " + aside;
      break;
    }
    }

    const StorageResult written = storage_.write(name_, text);
    if (!written.ok) {
      error("save: could not save " + name_ + " (" + written.error + ")" + note);
      return;
    }
    knownStamp_ = storage_.stamp(name_);
    if (!note.empty()) error("save: saved " + name_ + note);
    done_.lastOk = true;
    ++done_.written;
  } catch (const std::exception& e) {
    error("save: could not save " + name_ + " (" + e.what() + ")");
  }
}

bool SaveFile::settle() {
  if (!storage_.worker().idle()) return false;
  for (const Line& line : done_.lines) {
    if (line.isError)
      log_.error(line.text);
    else
      log_.info(line.text);
  }
  report_.written += done_.written;
  if (done_.ran) report_.failed = !done_.lastOk;
  const uint64_t lastRun = done_.lastRun;
  done_ = Done{};
  done_.lastRun = lastRun;
  return true;
}

SaveFile::Report SaveFile::collect() {
  if (!settle()) return {};
  return std::exchange(report_, Report{});
}

SaveFile::Report SaveFile::finish() {
  storage_.worker().finish();
  return collect();
}

bool SaveFile::readOnly() {
  finish();
  return readOnly_;
}

SaveFile::~SaveFile() {
  storage_.worker().finish();
  settle();
}

void SaveFile::remove() {
  // A write of the old game not started yet never happens, and one under way
  // is done before the old game is moved aside: the new game is never undone.
  storage_.worker().cancel();
  settle();
  report_.failed = false; // the old game's failure is no longer the save's
  knownStamp_.clear();
  try {
    if (readOnly_) {
      log_.info("save: new game; " + name_ +
                " was written by a newer version of the game, left it untouched");
      return;
    }
    Files files(storage_, format_);
    const std::string backup = backupOf(name_);
    const std::string previous = previousOf(name_);
    const ReadResult main = files.read(name_);
    const ReadResult old = files.read(backup);
    if (main.state == ReadResult::State::Newer || old.state == ReadResult::State::Newer) {
      readOnly_ = true;
      log_.error("save: new game; " + (main.state == ReadResult::State::Newer
                                           ? newerText(name_, main.version)
                                           : newerText(backup, old.version)));
      return;
    }

    std::string problems; // damaged files found on the way, for one error line
    std::string kept;     // which file became "<name>.previous"
    const auto keepAsPrevious = [&](const std::string& file) {
      const StorageResult r = storage_.move(file, previous);
      if (!r.ok) {
        log_.error("save: new game; could not keep " + file + " as " + previous + " (" + r.error +
                   "), left the old game in place");
        return false;
      }
      kept = file;
      return true;
    };
    const auto putAside = [&](const std::string& file, const std::string& problem) {
      bool moved = false;
      const std::string aside = files.setAside(file, moved);
      problems += "; " + file + " is damaged (" + problem + "), " + aside;
      if (!moved) log_.error("save: new game" + problems);
      return moved;
    };

    // With a good save the backup is only an older turn of it, and it goes
    // first: until the save itself is moved, a kill leaves the old game as
    // it was, never brings back that older turn.
    if (main.state == ReadResult::State::Good && old.state == ReadResult::State::Good) {
      const StorageResult r = storage_.remove(backup);
      if (!r.ok) {
        log_.error("save: new game; could not remove " + backup + " (" + r.error +
                   "), left the old game in place");
        return;
      }
    }
    if (main.state == ReadResult::State::Good && !keepAsPrevious(name_)) return;
    if (main.state == ReadResult::State::Damaged && !putAside(name_, main.problem)) return;
    switch (old.state) {
    case ReadResult::State::Good:
      if (main.state != ReadResult::State::Good && !keepAsPrevious(backup)) return;
      break;
    case ReadResult::State::Damaged:
      if (!putAside(backup, old.problem)) return;
      break;
    case ReadResult::State::Missing:
    case ReadResult::State::Newer:
      break;
    }
    // Both are gone now: this clears what interrupted writes of them left.
    for (const std::string& file : {name_, backup}) {
      const StorageResult r = storage_.remove(file);
      if (!r.ok) problems += "; " + r.error;
    }

    std::string line = "save: new game; ";
    line += kept.empty() ? "there was no saved game" : "kept the old game " + kept + " as " + previous;
    line += problems;
    if (problems.empty())
      log_.info(line);
    else
      log_.error(line);
  } catch (const std::exception& e) {
    log_.error("save: new game; could not clear " + name_ + " (" + e.what() + ")");
  }
}

} // namespace engine
