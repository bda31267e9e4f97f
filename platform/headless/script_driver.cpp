/*
 * Plays a text script against the game without a window and reports the first line that fails.
 * runScript() builds a Driver, whose run() splits each line into words, hands them to command(),
 * then lets the save be written and checks the inventory. The game is launched only when a line
 * first needs it, so settings made earlier are in place by then. Expectations read the world, the
 * log, the recorder and the device, and several keep a cursor so that they match events in order.
 * An error travels as a Failure up to run(), which prints it with the script's line.
 */
#include "platform/headless/script_driver.h"

#include "engine/text_layout.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/app.h"
#include "engine/house_ads.h"
#include "engine/settings.h"
#include "game/register.h"
#include "platform/common/app_log.h"
#include "platform/common/posix_storage.h"

namespace platform {
namespace {

using engine::kNoObj;
using engine::ObjId;

// Thrown for whatever a script gets wrong, from a bad number to an unmet expectation. run()
// catches this type alone, so an exception of another type leaves the driver without a line
// number.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Splits a line at spaces and tabs; a quoted part is one word, spaces included, and may be empty.
// A # opens a comment only where a word would start: in a#b it is an ordinary character. The line:
// tap "a b" # x gives the two words tap and a b.
std::vector<std::string> tokenize(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // A backslash makes the next character literal, whatever it is, so \" puts a quote into
        // the text and \n gives the letter n, not a line break.
        if (line[i] == '\\' && i + 1 < line.size()) {
          word += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          closed = true;
          break;
        } else {
          word += line[i++];
        }
      }
      if (!closed) throw Failure("a quoted text is not closed");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    out.push_back(word);
  }
  return out;
}

float number(const std::string& s) {
  try {
    size_t used = 0;
    const float v = std::stof(s, &used);
    // stof stops at the first character it cannot use, so 12x would pass as 12 without the length
    // check. It also reads inf and nan, which the finite check refuses.
    if (used != s.size() || !std::isfinite(v)) throw Failure("not a number: " + s);
    return v;
  } catch (const std::logic_error&) {
    // stof's own exceptions, for no number and for one out of range, are both logic errors.
    // Failure is a runtime error, so the one thrown above passes this handler by.
    throw Failure("not a number: " + s);
  }
}

// A count or a length of time a script may ask for: a number from 0 up to
// `most` (an hour of game time at most), so a typo cannot hang a run.
float bounded(const std::string& s, float most) {
  const float v = number(s);
  if (!(v >= 0 && v <= most))
    throw Failure(s + " is not between 0 and " + std::to_string(static_cast<int>(most)));
  return v;
}

// With the start position 0, rfind tries the prefix at the beginning only and does not search the
// rest of the string.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// One run of one script. The app may be launched many times within it, while the log, the
// recorder, the device and the data folder stay the same, so events from before a restart can
// still be matched afterwards.
class Driver {
public:
  // The options and the shot function are copied, but the assets, the registry and the settings
  // are kept as references: the caller must keep them alive as long as the driver.
  Driver(const ScriptOptions& o, const engine::AssetSource& assets, const engine::Registry& registry,
         const engine::Settings& settings, const ShotFunction& shot)
      : opts_(o), assets_(assets), registry_(registry), settings_(settings), shot_(shot) {
    device_.setLanguage(o.language);
    device_.setOnline(o.online);
    currentScene_ = o.scene;
  }

  ~Driver() { removeOwnedDir(); }

  // Removes only a folder that this run made; ownedDir_ stays empty when the options name a data
  // folder. Clearing the path makes a second call do nothing, and the error code keeps remove_all
  // from throwing inside the destructor.
  void removeOwnedDir() {
    if (!ownedDir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(ownedDir_, ec);
      ownedDir_.clear();
    }
  }

  // Gives 0 when the script ran to its end, 1 when a line failed and 2 when the script could not
  // be opened. A failure ends the run at once, without app_->quit().
  int run() {
    std::ifstream in(opts_.script);
    if (!in) {
      std::cerr << opts_.script.string() << ": cannot read the script\n";
      return 2;
    }
    std::string line;
    int number = 0;
    try {
      setUpDataDir();
      while (std::getline(in, line)) {
        ++number;
        lineNo_ = number;
        std::vector<std::string> words;
        words = tokenize(line);
        if (words.empty()) continue;
        command(words);
        // What the line did is what a screen would show now: its save may go
        // to the disk, as a window's does once the frame is presented.
        if (app_) app_->presented();
        if (app_) checkPlaces();
      }
      // A script with no line that needs the game still launches its scene here, so even an empty
      // script proves that the scene loads. A failure from here on is reported with the number of
      // the last line read.
      ensureApp();
      if (!opts_.screenshot.empty()) shot(opts_.screenshot);
      app_->quit();
    } catch (const Failure& f) {
      std::cerr << opts_.script.string() << ":" << lineNo_ << ": " << f.what() << "\n";
      return 1;
    }
    return 0;
  }

private:
  ScriptOptions opts_;
  long framesSpent_ = 0;
  const engine::AssetSource& assets_;
  const engine::Registry& registry_;
  const engine::Settings& settings_;
  ShotFunction shot_;
  engine::SettableDevice device_;
  engine::NullAudio audio_;
  engine::Recorder recorder_;
  // The house adverts of the running app: a fresh service at every launch,
  // with the fill and load time the script set for the loads that follow.
  std::unique_ptr<engine::HouseAds> ads_;
  // The script's choices are kept here as well as in the running service, because launch() makes a
  // new service and has to apply them again.
  engine::HouseAds::Fill adsFill_ = engine::HouseAds::Fill::Fill;
  std::optional<double> adsDelay_;
  size_t linkCursor_ = 0;
  std::unique_ptr<AppLog> log_;
  std::unique_ptr<PosixStorage> storage_;
  std::unique_ptr<engine::SaveFile> saveFile_;
  // Members are destroyed in reverse order of declaration, so the app goes first, then the save
  // file, the storage and the log they work with. Keep the app below whatever launch() hands to
  // it.
  std::unique_ptr<engine::App> app_;
  std::filesystem::path dataDir_, ownedDir_;
  // The scene that the next launch opens: the option's at first, then the one named by the latest
  // scene command. A restart or a kill launches this one again.
  std::string currentScene_;
  int lineNo_ = 0;
  // Each cursor is the index of the first entry not yet passed by a match. They only move forward,
  // and separately, so a sound and a log line may be expected in either order.
  size_t logCursor_ = 0, soundCursor_ = 0, clipCursor_ = 0;

  void setUpDataDir() {
    if (!opts_.dataDir.empty()) {
      dataDir_ = opts_.dataDir;
    } else {
      // Both paths name the same folder here. That ownedDir_ is not empty is what later tells
      // launch() to skip the flushes and removeOwnedDir() to delete the folder.
      dataDir_ = ownedDir_ = makeTemporaryFolder();
    }
    // A folder of its own is removed at exit, its log with it: the lines go
    // to memory (the expectations) and standard error only.
    log_ = std::make_unique<AppLog>(
        ownedDir_.empty() ? dataDir_ / "cafe-escape.log" : std::filesystem::path(), opts_.verbose);
  }

  // A new folder of this run's own under the system's temporary folder. The
  // name's letters come from the system's random source, not the clock: under
  // node the clock counts milliseconds and libc's mkdtemp draws the same
  // name for two scripts started in the same one, so that one of them fails.
  static std::filesystem::path makeTemporaryFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) throw Failure("cannot find the temporary folder: " + ec.message());
    std::random_device random;
    int error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      // The name is 12 characters of text, 8 hex digits and 4 more, 24 in all with one for the
      // terminator, so it fits the 32.
      char name[32];
      std::snprintf(name, sizeof name, "cafe-escape-%08x%04x", unsigned(random()),
                    unsigned(random() & 0xffffu));
      const std::filesystem::path folder = base / name;
      // mkdir makes the folder or fails in one step, so two runs can never both take the same one.
      // Testing for the name first would leave a gap between the test and the making.
      if (mkdir(folder.c_str(), 0700) == 0) return folder;
      error = errno;
      // Only a name already taken is worth another try. Another error, such as a missing right to
      // write, would come back each time, so it is reported at once.
      if (error != EEXIST) break;
    }
    throw Failure("cannot make a temporary data folder in " + base.string() + ": " + std::strerror(error));
  }

  void launch() {
    // Charged before anything is built, so a script that keeps restarting the game also runs into
    // the time limit.
    spend(60);
    saveFile_.reset(); // before the storage it writes to
    // A folder of its own is removed at exit: its save need not reach the
    // disk. A --data-dir is written as the game writes its saves.
    storage_ = std::make_unique<PosixStorage>(dataDir_, PosixStorage::Writes::AtOnce,
                                              ownedDir_.empty() ? PosixStorage::Flushes::ToTheDisk
                                                                : PosixStorage::Flushes::None);
    saveFile_ = std::make_unique<engine::SaveFile>(*storage_, *log_, game::kSaveFormat);
    engine::Services services;
    services.log = log_.get();
    services.audio = &audio_;
    services.device = &device_;
    services.recorder = &recorder_;
    std::vector<std::string> problems; // `cafe-escape check` reports them
    ads_ = std::make_unique<engine::HouseAds>(engine::HouseAdConfig::fromSettings(settings_, problems),
                                              &device_);
    // The service is new, so a fill set earlier in the script, even before the first launch, is
    // applied here. The load time is passed on only if the script gave one; otherwise the service
    // keeps its own.
    ads_->setFill(adsFill_);
    if (adsDelay_) ads_->setLoadSeconds(*adsDelay_);
    services.ads = ads_.get();
    services.settings = &settings_;
    app_ = std::make_unique<engine::App>(assets_, registry_, services, *saveFile_);
    if (!app_->launch(currentScene_)) {
      // The errors belong to the app, so they are copied before it goes. app_ is left null after a
      // failed launch, never pointing at an app without a scene.
      std::string all;
      for (const std::string& e : app_->errors()) all += "\n  " + e;
      app_.reset();
      throw Failure("the scene " + currentScene_ + " does not load:" + all);
    }
  }

  void ensureApp() {
    if (!app_) launch();
  }

  // Launches the game if it is not running. After a call to this, app_ can be used without another
  // check, as press() and the mark command do.
  engine::World& world() {
    ensureApp();
    return app_->world();
  }

  // The counts include the command word itself: a command with one argument asks for 2 and 2.
  void need(const std::vector<std::string>& w, size_t min, size_t max, const char* usage) {
    if (w.size() < min || w.size() > max) throw Failure(std::string("usage: ") + usage);
  }

  ObjId object(const std::string& name) {
    const engine::Scene& s = world().scene;
    // A plain name that finds nothing may still be carried by several objects, so that case gets
    // its own message, asking for a path. A name with a slash is a path already and is reported as
    // not found.
    const ObjId id = s.find(name);
    if (id != kNoObj) return id;
    if (name.find('/') == std::string::npos && s.count(name) > 1)
      throw Failure("the name " + name + " is not unique; give its path A/B/C");
    throw Failure("no object " + name + " in " + s.name);
  }

  // One frame, produced as a screen would show it; then the save may be written.
  static void step(engine::App& app) {
    app.frame();
    app.presented();
  }

  void frames(int n) {
    // The whole wait is charged before its first frame, so one that goes over the limit fails at
    // once instead of playing up to it.
    spend(n);
    for (int i = 0; i < n; ++i) step(*app_);
  }

  // Game time the script has used; a launch counts as a second.
  void spend(long frameCount) {
    framesSpent_ += frameCount;
    // A limit of 0 or less means no limit. With 10 seconds the budget is 600 frames: the first
    // launch takes 60, a wait of 9 seconds takes the other 540 and still passes, and one frame
    // more fails.
    if (opts_.maxSeconds > 0 && static_cast<double>(framesSpent_) > opts_.maxSeconds * 60.0)
      throw Failure("the script plays longer than " + std::to_string(static_cast<long>(opts_.maxSeconds)) +
                    " s of game time");
  }

  static engine::AdFormat format(const std::string& name) {
    if (name == "interstitial") return engine::AdFormat::Interstitial;
    if (name == "rewarded") return engine::AdFormat::Rewarded;
    if (name == "banner") return engine::AdFormat::Banner;
    throw Failure("an advert format is interstitial, rewarded or banner, not " + name);
  }

  // Rounds to the nearest frame at 60 a second: 0.5 gives 30, 0.01 gives 1 and 0.005 gives none.
  static int framesFor(float seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

  static engine::Vec2 centre(const engine::World& w, ObjId id) {
    return engine::World::worldToScreen(w.scene.world(id).pos);
  }

  // Why a button bound to `op` cannot be pressed now ("" if it can), and where.
  struct Pressable {
    ObjId button = kNoObj;
    bool isDouble = false;
    std::string why;
  };

  // Walks the scene's objects for buttons bound to the operation, by single or double tap, and
  // puts each through the tests a tap would meet: shown, interactable, on the screen, not covered.
  // A button that fails adds its path and first reason to the text, which is used only if no
  // button passes. A null arg accepts a button with any argument.
  static Pressable findPressable(const engine::World& w, const std::string& op, const std::string* arg) {
    Pressable best;
    std::string reasons;
    bool any = false;
    for (size_t i = 1; i < w.scene.objects.size(); ++i) {
      const engine::Object& o = w.scene.objects[i];
      if (!o.button) continue;
      const bool single = o.button->op == op, dbl = o.button->doubleOp == op;
      if (!single && !dbl) continue;
      if (arg && o.button->arg != *arg) continue;
      any = true;
      const ObjId id = static_cast<ObjId>(i);
      const std::string path = w.scene.path(id);
      if (!w.scene.shownInScene(id)) {
        reasons += "\n  " + path + " is hidden";
        continue;
      }
      if (!o.button->interactable) {
        reasons += "\n  " + path + " is not interactable";
        continue;
      }
      const engine::Vec2 c = centre(w, id);
      if (c.x < 0 || c.y < 0 || c.x > engine::kCanvasWidth || c.y > engine::kCanvasHeight) {
        reasons += "\n  " + path + " is off the screen";
        continue;
      }
      // The world's own hit test decides, at the very point that pressOn() taps. Whatever else it
      // finds there, another button or a plain picture, would take the tap, so the button counts
      // as covered.
      const ObjId top = w.hit(c);
      if (top != id) {
        reasons += "\n  " + path + " is covered by " + (top == kNoObj ? "nothing?" : w.scene.path(top));
        continue;
      }
      // The topmost one that can be pressed.
      best.button = id;
      // A button with the same operation on both kinds of tap is pressed with a single one. Only
      // an operation found on the double tap alone needs two.
      best.isDouble = dbl && !single;
    }
    if (best.button == kNoObj)
      best.why = any ? "no button bound to " + op + " can be tapped now:" + reasons
                     : "no button is bound to " + op + (arg ? " with " + *arg : "");
    return best;
  }

  void pressOn(engine::App& app, ObjId button, bool isDouble) {
    // The point is taken once, so both taps of a double tap land in the same place even if the
    // button moves in between. Six frames, a tenth of a second, separate them.
    const engine::Vec2 c = centre(app.world(), button);
    app.tap(c);
    if (isDouble) {
      for (int i = 0; i < 6; ++i) step(app);
      app.tap(c);
    }
  }

  void press(const std::string& op, const std::string* arg) {
    const Pressable p = findPressable(world(), op, arg);
    if (p.button == kNoObj) throw Failure(p.why);
    pressOn(*app_, p.button, p.isDouble);
  }

  // Lets a world run until it is quiet (a move's clip or sequence done).
  static int settle(engine::World& w) {
    int n = 0;
    // Stops after 1800 ticks, 30 seconds of game time, so a world with an animation that never
    // ends cannot hold up the search. The caller goes on with the world as it then is.
    while (!w.quiet() && n < 60 * 30) {
      w.tick(engine::App::kFrame);
      ++n;
    }
    return n;
  }

  // Stands for a world in the search: the active flag of each object, in the scene's order. Worlds
  // that differ only in a position, a text or a key count as the same one, which keeps the number
  // to explore small.
  static std::vector<bool> signature(const engine::World& w) {
    std::vector<bool> sig;
    sig.reserve(w.scene.objects.size());
    for (const engine::Object& o : w.scene.objects) sig.push_back(o.active);
    return sig;
  }

  // The shortest route of moves to where `op` can be pressed, probed on
  // copies of the world.
  void reach(const std::string& op, const std::string* arg) {
    // A button that can be pressed already needs no route, so the costly copies below are made
    // only when there is none.
    if (findPressable(world(), op, arg).button != kNoObj) {
      press(op, arg);
      return;
    }
    struct Node {
      engine::World world;
      std::vector<std::string> route; // the move operations taken
    };
    engine::NullLog quietLog;
    engine::World start = world();
    // The copies write to a log of their own that keeps nothing for the script. Taps tried during
    // the search would otherwise leave lines in the run's log, and a later expectation could match
    // something that the player never did.
    start.services = engine::Services{nullptr, &quietLog, nullptr, &device_};
    start.host = nullptr;
    settle(start);
    std::deque<Node> queue;
    // The start counts as seen, so a move to another view and back again is not explored a second
    // time.
    std::set<std::vector<bool>> seen{signature(start)};
    queue.push_back({std::move(start), {}});
    size_t explored = 0;
    // Worlds are taken from the front and new ones added at the back, so those one move away are
    // tried before those two moves away: the first route found is among the shortest. After 4000
    // worlds the search gives up.
    while (!queue.empty() && explored < 4000) {
      Node node = std::move(queue.front());
      queue.pop_front();
      ++explored;
      // Every move a player could tap from here.
      std::vector<std::pair<std::string, ObjId>> moves;
      for (size_t i = 1; i < node.world.scene.objects.size(); ++i) {
        const engine::Object& o = node.world.scene.objects[i];
        if (!o.button || !registry_.isMove(o.button->op)) continue;
        const Pressable p = findPressable(node.world, o.button->op, &o.button->arg);
        // Among buttons that share an operation and an argument, findPressable() names one. Only
        // that one is kept, so the same move is not tried twice from one world.
        if (p.button == static_cast<ObjId>(i)) moves.push_back({o.button->op, p.button});
      }
      for (const auto& [moveOp, button] : moves) {
        Node next{node.world, node.route};
        next.world.rebind();
        next.world.tap(centre(next.world, button));
        settle(next.world);
        next.route.push_back(moveOp);
        // insert() reports false for a signature already in the set. That world was reached before
        // by a route no longer than this one, so it is dropped.
        if (!seen.insert(signature(next.world)).second) continue;
        // The goal is tested as soon as a world is made, not when its turn in the queue comes,
        // which saves exploring the rest of its level.
        if (findPressable(next.world, op, arg).button != kNoObj) {
          // Until here only copies have moved. The running app now plays the route with real taps
          // and full frames, settling after each move as the search did, so its sounds and log
          // lines appear as in play.
          for (const std::string& m : next.route) {
            press(m, nullptr);
            settleApp();
          }
          press(op, arg);
          return;
        }
        queue.push_back(std::move(next));
      }
    }
    // Keeps the reasons and drops the sentence before them, by cutting findPressable()'s text
    // after its first colon. Without a colon, find() gives npos, and adding 1 wraps to 0, so the
    // whole text is kept.
    throw Failure(
        "no route of moves leads to a button bound to " + op + " that can be tapped:" +
        findPressable(world(), op, arg).why.substr(findPressable(world(), op, arg).why.find(':') + 1));
  }

  // The counterpart of settle() for the running app. It goes through step(), so the app sees whole
  // frames and may write its save, where settle() ticks a bare world. It has the same limit of
  // 1800 and does not fail when it is reached.
  void settleApp() {
    int n = 0;
    while (!app_->world().quiet() && n < 60 * 30) {
      step(*app_);
      ++n;
    }
  }

  void shot(const std::filesystem::path& file) {
    // An empty shot function is allowed: a script without screenshots runs just the same, and only
    // asking for one fails.
    if (!shot_) throw Failure("this build cannot draw screenshots");
    std::string error;
    if (!shot_(world().scene, file, error)) throw Failure("screenshot failed: " + error);
  }

  // Looks from the cursor to the end of the log. With lines A, B, C and the cursor at 0, expecting
  // B moves it to 2; expecting A then fails, while expecting that A is absent passes. A test for
  // absence leaves the cursor where it is.
  void expectLog(const std::string& text, bool prefix, bool present) {
    const auto& lines = log_->lines.lines;
    for (size_t i = logCursor_; i < lines.size(); ++i) {
      const bool match = prefix ? startsWith(lines[i].text, text) : lines[i].text == text;
      if (!match) continue;
      if (!present) throw Failure("the log has the line \"" + lines[i].text + "\"");
      logCursor_ = i + 1;
      return;
    }
    if (present) {
      std::string tail;
      // Shows up to three lines before the cursor and eight from it on: with the cursor at 10,
      // those with index 7 to 17. The subtraction is guarded because the index is unsigned.
      for (size_t i = logCursor_ > 3 ? logCursor_ - 3 : 0; i < lines.size() && i < logCursor_ + 8; ++i)
        tail += "\n  " + lines[i].text;
      throw Failure("no log line " + std::string(prefix ? "starting with " : "") + "\"" + text +
                    "\" since the last matched one; the lines there:" + tail);
    }
  }

  // Matches by channel, with the same cursor rule as the log: a found sound moves it just past
  // itself, and a test for absence covers only what has played since the last match.
  void expectSound(const std::string& channel, bool present) {
    const auto& s = recorder_.sounds;
    for (size_t i = soundCursor_; i < s.size(); ++i)
      if (s[i].channel == channel) {
        if (!present) throw Failure("the sound " + channel + " played");
        soundCursor_ = i + 1;
        return;
      }
    if (present) throw Failure("the sound " + channel + " did not play since the last matched sound");
  }

  void expectClip(const std::string& object, const std::string& clip) {
    const auto& c = recorder_.clips;
    for (size_t i = clipCursor_; i < c.size(); ++i)
      if (c[i].object == object && c[i].clip == clip) {
        clipCursor_ = i + 1;
        return;
      }
    throw Failure("the clip " + clip + " did not start on " + object + " since the last matched clip");
  }

  // Reads words 3 to 5 without testing that they exist, so the caller must have checked for six
  // words. Each axis may be off by less than 0.001, for positions that come out of float
  // arithmetic.
  void expectVec(const std::vector<std::string>& w, const engine::Vec3& v, const char* what) {
    const engine::Vec3 want{number(w[3]), number(w[4]), number(w[5])};
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    if (!near(v.x, want.x) || !near(v.y, want.y) || !near(v.z, want.z)) {
      std::ostringstream m;
      m << w[2] << " has " << what << " (" << v.x << ", " << v.y << ", " << v.z << ")";
      throw Failure(m.str());
    }
  }

  void expect(const std::vector<std::string>& w) {
    need(w, 2, 7, "expect WHAT ...");
    const std::string& what = w[1];
    // Gives a word of the line or fails with a message, so each branch below can ask for what it
    // needs without counting words first.
    auto arg = [&](size_t i) -> const std::string& {
      if (w.size() <= i) throw Failure("expect " + what + ": missing an argument");
      return w[i];
    };
    if (what == "shown" || what == "hidden") {
      const ObjId id = object(arg(2));
      // Asks the scene whether the object is shown there. The on and off branch below reads only
      // the object's own active flag, which is a different question.
      const bool s = world().scene.shownInScene(id);
      if (s != (what == "shown")) throw Failure(arg(2) + " is " + (s ? "shown" : "hidden") + " in the scene");
    } else if (what == "on" || what == "off") {
      const ObjId id = object(arg(2));
      const bool s = world().scene.at(id).active;
      if (s != (what == "on")) throw Failure(arg(2) + " is " + (s ? "on" : "off"));
    } else if (what == "key" || what == "nokey") {
      const bool has = world().isDone(arg(2));
      if (has != (what == "key")) throw Failure("the key " + arg(2) + (has ? " is present" : " is absent"));
    } else if (what == "log" || what == "nolog" || what == "logstart") {
      ensureApp();
      expectLog(arg(2), what == "logstart", what != "nolog");
    } else if (what == "sound" || what == "nosound") {
      ensureApp();
      expectSound(arg(2), what == "sound");
    } else if (what == "clip") {
      ensureApp();
      expectClip(arg(2), arg(3));
    } else if (what == "scene") {
      if (world().scene.name != arg(2)) throw Failure("the scene is " + world().scene.name);
    } else if (what == "text") {
      const engine::Object& o = world().scene.at(object(arg(2)));
      if (!o.text) throw Failure(arg(2) + " has no text");
      // What the player reads: break marks are not drawn, in the scene or
      // in the script.
      auto visible = [](std::string t) {
        for (size_t at; (at = t.find(engine::kBreakMark)) != std::string::npos;)
          t.erase(at, engine::kBreakMark.size());
        return t;
      };
      const std::string shown = visible(o.text->text);
      if (shown != visible(arg(3))) throw Failure(arg(2) + " reads \"" + shown + "\"");
    } else if (what == "pos" || what == "scale") {
      need(w, 6, 6, "expect pos|scale NAME X Y Z");
      const engine::Object& o = world().scene.at(object(arg(2)));
      expectVec(w, what == "pos" ? o.pos : o.scale, what.c_str());
    } else if (what == "angle") {
      const engine::Object& o = world().scene.at(object(arg(2)));
      // Compared as plain numbers, without wrapping round a full turn: an object at 360 does not
      // match an expected 0.
      if (std::abs(o.angle - number(arg(3))) > 1e-3f)
        throw Failure(arg(2) + " has the angle " + std::to_string(o.angle));
    } else if (what == "picture") {
      const engine::Object& o = world().scene.at(object(arg(2)));
      if (!o.image) throw Failure(arg(2) + " has no picture");
      if (o.image->picture != arg(3)) throw Failure(arg(2) + " shows \"" + o.image->picture + "\"");
    } else if (what == "color") {
      // expect color NAME R G B A: the colour of its image, else its sprite, else its text (0..1)
      need(w, 7, 7, "expect color NAME R G B A");
      const engine::Object& o = world().scene.at(object(arg(2)));
      // The first of the three that the object has decides, so a text's colour cannot be tested on
      // an object that also has an image. With none of them, the default Color is compared and
      // nothing fails for the lack.
      const engine::Color c = o.image         ? o.image->color
                              : o.spriteColor ? *o.spriteColor
                              : o.text        ? o.text->color
                                              : engine::Color{};
      const float want[4] = {number(w[3]), number(w[4]), number(w[5]), number(w[6])};
      const float got[4] = {c.r, c.g, c.b, c.a};
      for (int i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > 1e-4f) {
          std::ostringstream m;
          m << arg(2) << " has the colour (" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
          throw Failure(m.str());
        }
    } else if (what == "error") {
      // expect error "LINE": an error-level line since the previous matched one
      ensureApp();
      // Shares the log cursor with the log expectations, so a matched error also passes the
      // ordinary lines before it.
      const auto& lines = log_->lines.lines;
      bool found = false;
      for (size_t i = logCursor_; i < lines.size() && !found; ++i)
        if (lines[i].isError && lines[i].text == arg(2)) {
          logCursor_ = i + 1;
          found = true;
        }
      if (!found) throw Failure("no error line \"" + arg(2) + "\" since the last matched line");
    } else if (what == "nologstart") {
      ensureApp();
      for (size_t i = logCursor_; i < log_->lines.lines.size(); ++i)
        if (startsWith(log_->lines.lines[i].text, arg(2)))
          throw Failure("the log has the line \"" + log_->lines.lines[i].text + "\"");
    } else if (what == "advert") {
      // expect advert none|interstitial|rewarded: the full-screen advert on the screen
      ensureApp();
      const auto on = ads_->showing();
      // The optional is empty when no advert is up. A showing advert that is not rewarded is
      // reported as an interstitial.
      const std::string now = !on ? "none" : *on == engine::AdFormat::Rewarded ? "rewarded" : "interstitial";
      if (now != arg(2)) throw Failure("the advert on the screen: " + now);
    } else if (what == "banner") {
      ensureApp();
      const std::string now = ads_->bannerShown() ? "shown" : "none";
      if (now != arg(2)) throw Failure("the banner: " + now);
    } else if (what == "keywords") {
      // expect keywords interstitial|rewarded|banner [WORD ...]: of the latest load request
      ensureApp();
      const engine::AdFormat f = format(arg(2));
      const engine::AdRequest* r = ads_->lastRequest(f);
      if (!r) throw Failure("no " + arg(2) + " advert was requested");
      // The words from the fourth on, compared in number and order. Asking for argument 2 above
      // has already proved three words, so this range is valid and may be empty, which expects a
      // request without keywords.
      const std::vector<std::string> want(w.begin() + 3, w.end());
      if (r->keywords != want) {
        std::string got;
        for (const std::string& k : r->keywords) got += " \"" + k + "\"";
        throw Failure("the " + arg(2) + " request's keywords:" + (got.empty() ? " none" : got));
      }
    } else if (what == "link") {
      // expect link "URL": opened since the previous matched link
      ensureApp();
      bool found = false;
      // The device lives as long as the driver, so a link opened before a restart can still be
      // matched after it.
      for (size_t i = linkCursor_; i < device_.opened.size() && !found; ++i)
        if (device_.opened[i] == arg(2)) {
          linkCursor_ = i + 1;
          found = true;
        }
      if (!found) throw Failure("the link " + arg(2) + " was not opened since the last matched link");
    } else if (what == "nolink") {
      ensureApp();
      // Takes no address: a single opened link not yet passed by a match is enough to fail, and
      // the first such link is named.
      if (linkCursor_ < device_.opened.size())
        throw Failure("the link " + device_.opened[linkCursor_] + " was opened");
    } else if (what == "muted" || what == "unmuted") {
      // expect muted NAME INDEX: a sound source's mute state
      const engine::Object& o = world().scene.at(object(arg(2)));
      const size_t i = static_cast<size_t>(number(arg(3)));
      if (i >= o.sounds.size()) throw Failure(arg(2) + " has no sound source " + arg(3));
      if (o.sounds[i].mute != (what == "muted"))
        throw Failure(arg(2) + " sound " + arg(3) + " is " + (o.sounds[i].mute ? "muted" : "not muted"));
    } else {
      throw Failure("unknown expectation " + what);
    }
  }

  // The inventory's places (the game names them) must never lie on top of
  // each other while shown: a held item is always one tap away. Checked
  // after every line of every script.
  void checkPlaces() {
    const engine::World& w = app_->world();
    // The shown places in the scene's order, each found by its name (a name
    // that several objects carry, by looking at every object).
    std::vector<ObjId> shown;
    for (const std::string& place : registry_.places()) {
      const int count = w.scene.count(place);
      if (count == 1) {
        if (const ObjId id = w.scene.find(place); w.scene.shownInScene(id)) shown.push_back(id);
      } else if (count > 1) {
        for (size_t i = 1; i < w.scene.objects.size(); ++i)
          if (w.scene.objects[i].name == place && w.scene.shownInScene(static_cast<ObjId>(i)))
            shown.push_back(static_cast<ObjId>(i));
      }
    }
    // The places come in the registry's order. Sorting the ids puts them in the scene's order, so
    // the pair named in the message does not depend on how the game registered them.
    std::sort(shown.begin(), shown.end());
    for (size_t a = 0; a < shown.size(); ++a)
      for (size_t b = a + 1; b < shown.size(); ++b) {
        const engine::Object& oa = w.scene.at(shown[a]);
        const engine::Object& ob = w.scene.at(shown[b]);
        const engine::Vec2 pa = w.scene.world(shown[a]).pos, pb = w.scene.world(shown[b]).pos;
        // Half of both widths less the distance of the centres is the width they share. Two places
        // 100 wide with centres 90 apart share 10; at 100 apart they share 0. Both axes must
        // exceed half a unit, so neighbours that merely touch pass.
        const float overlapX = (oa.size.x + ob.size.x) / 2 - std::abs(pa.x - pb.x);
        const float overlapY = (oa.size.y + ob.size.y) / 2 - std::abs(pa.y - pb.y);
        if (overlapX > 0.5f && overlapY > 0.5f)
          throw Failure("two held items share a place on the bar: " + w.scene.path(shown[a]) + " and " +
                        w.scene.path(shown[b]));
      }
  }

  void printState() {
    const engine::World& w = world();
    std::cout << "scene " << w.scene.name << "\nviews:";
    for (size_t i = 1; i < w.scene.objects.size(); ++i) {
      const engine::Object& o = w.scene.objects[i];
      if (registry_.isView(o.name) && w.scene.shownInScene(static_cast<ObjId>(i))) std::cout << ' ' << o.name;
    }
    std::cout << "\nitems:"; // the held items, * for the selected one
    for (size_t i = 1; i < w.scene.objects.size(); ++i) {
      const engine::Object& o = w.scene.objects[i];
      if (!registry_.isPlace(o.name) || !w.scene.shownInScene(static_cast<ObjId>(i))) continue;
      bool selected = o.toggle && o.toggle->isOn;
      // The toggle may sit on the place itself or on one of its direct children; either being on
      // marks the item as selected.
      for (ObjId c : o.children) selected = selected || (w.scene.at(c).toggle && w.scene.at(c).toggle->isOn);
      std::cout << ' ' << o.name << (selected ? "*" : "");
    }
    std::cout << "\nkeys:";
    for (const auto& [k, v] : w.keys) std::cout << ' ' << k;
    std::cout << "\nsequences: " << w.sequences.size() << "\n";
  }

  void command(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    if (c == "repeat") {
      // repeat N COMMAND ...: the command N times
      need(w, 3, 8, "repeat N COMMAND ...");
      // The cast drops a fraction, so 2.9 repeats twice. With 0 the command is not even looked at,
      // and a misspelt one goes unnoticed.
      const int n = static_cast<int>(bounded(w[1], 100000));
      const std::vector<std::string> rest(w.begin() + 2, w.end());
      // One repeat inside another would multiply the two counts and get past the limit of 100000.
      if (rest[0] == "repeat") throw Failure("repeat repeats one command, not another repeat");
      // The rounds are one script line to run(): the check of the inventory's places comes once,
      // after the last round.
      for (int i = 0; i < n; ++i) command(rest);
    } else if (c == "scene") {
      need(w, 2, 2, "scene NAME");
      if (app_) app_->quit();
      // The old app must go before launch(), which replaces the save file, the storage and the
      // advert service that the app still refers to.
      app_.reset();
      currentScene_ = w[1];
      launch();
    } else if (c == "press" || c == "reach") {
      need(w, 2, 3, "press|reach OP [ARG]");
      const std::string* arg = w.size() == 3 ? &w[2] : nullptr;
      if (c == "press")
        press(w[1], arg);
      else
        reach(w[1], arg);
    } else if (c == "doubletap") {
      need(w, 2, 2, "doubletap OP");
      const Pressable p = findPressable(world(), w[1], nullptr);
      if (p.button == kNoObj) throw Failure(p.why);
      // Always taps twice, even when the operation is bound to the single tap, where press would
      // tap once.
      pressOn(*app_, p.button, true);
    } else if (c == "tap") {
      need(w, 3, 3, "tap X Y");
      ensureApp();
      app_->tap({number(w[1]), number(w[2])});
    } else if (c == "drag") {
      // drag X1 Y1 X2 Y2 [STEPS]: down, STEPS moves a frame apart (10 when
      // not given; 1 is a flick), up at the end
      need(w, 5, 6, "drag X1 Y1 X2 Y2 [STEPS]");
      ensureApp();
      const float x1 = number(w[1]), y1 = number(w[2]), x2 = number(w[3]), y2 = number(w[4]);
      const int steps = w.size() == 6 ? static_cast<int>(number(w[5])) : 10;
      if (steps < 1) throw Failure("a drag takes at least one step");
      app_->press({x1, y1});
      for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps to exactly 1, so the last move lands on the end point where the
        // pointer is then released. From x 0 to 100 in 10 steps the moves go to 10, 20 and so on
        // up to 100.
        const float u = static_cast<float>(i) / static_cast<float>(steps);
        app_->drag({x1 + (x2 - x1) * u, y1 + (y2 - y1) * u});
        step(*app_);
      }
      app_->release({x2, y2});
    } else if (c == "down" || c == "move" || c == "up") {
      // the pointer by hand: down X Y, move X Y (while down), up X Y
      need(w, 3, 3, (c + " X Y").c_str());
      ensureApp();
      // No frame is played here. The wait and frames commands between a down and its up decide how
      // long the pointer is held.
      const engine::Vec2 p{number(w[1]), number(w[2])};
      if (c == "down")
        app_->press(p);
      else if (c == "move")
        app_->drag(p);
      else
        app_->release(p);
    } else if (c == "wait") {
      need(w, 2, 2, "wait SECONDS");
      ensureApp();
      frames(framesFor(bounded(w[1], 3600)));
    } else if (c == "frames") {
      need(w, 2, 2, "frames N");
      ensureApp();
      // The limit is the hour that wait allows, counted in frames: 216000. Both commands end in
      // frames(), so the script's own time limit applies as well.
      frames(static_cast<int>(bounded(w[1], 3600 * 60)));
    } else if (c == "expect") {
      expect(w);
    } else if (c == "set") {
      const char* usage =
          "set lang ja|en | set online yes|no | set ads fill|nofill|failshow | set adsdelay SECONDS"
          " | set tilt X | set gyro Y";
      need(w, 3, 3, usage);
      // Each branch tests the name and, where the choices are fixed, the value too, so a known
      // name with a wrong value ends in the usage message. None of them launches the game: set
      // lines at the top of a script take effect before its first launch.
      if (w[1] == "lang" && (w[2] == "ja" || w[2] == "en"))
        device_.setLanguage(w[2] == "ja" ? engine::Language::Japanese : engine::Language::Other);
      else if (w[1] == "online" && (w[2] == "yes" || w[2] == "no"))
        device_.setOnline(w[2] == "yes");
      else if (w[1] == "ads" && (w[2] == "fill" || w[2] == "nofill" || w[2] == "failshow")) {
        adsFill_ = w[2] == "fill"     ? engine::HouseAds::Fill::Fill
                   : w[2] == "nofill" ? engine::HouseAds::Fill::NoFill
                                      : engine::HouseAds::Fill::FailShow;
        // A running service is told at once, while the stored value serves the launches to come.
        if (ads_) ads_->setFill(adsFill_);
      } else if (w[1] == "adsdelay") {
        adsDelay_ = bounded(w[2], 3600);
        if (ads_) ads_->setLoadSeconds(*adsDelay_);
      } else if (w[1] == "tilt") {
        // the accelerometer's x reading, in g
        engine::Vec3 a = device_.acceleration();
        // The reading is fetched, changed in one axis and put back, so the other two keep their
        // values. The gyro branch does the same for y.
        a.x = number(w[2]);
        device_.setAcceleration(a);
      } else if (w[1] == "gyro") {
        // the gyroscope's rotation rate about y, in radians per second
        engine::Vec3 g = device_.gyroRate();
        g.y = number(w[2]);
        device_.setGyro(g);
      } else {
        throw Failure(std::string("usage: ") + usage);
      }
    } else if (c == "ads") {
      need(w, 2, 2, "ads watch|close");
      ensureApp();
      if (w[1] == "watch") {
        // to the end of the countdown, and one frame for the reward to arrive
        if (ads_->showing() != engine::AdFormat::Rewarded)
          throw Failure("no rewarded advert is on the screen");
        // Each frame is charged to the script's time before it is played. The loop ends after 7200
        // frames, two minutes, in case the countdown never reaches zero.
        for (int n = 0; ads_->rewardRemaining() > 0 && n < 60 * 120; ++n) {
          spend(1);
          step(*app_);
        }
        step(*app_);
      } else if (w[1] == "close") {
        // taps the advert's close button; its event arrives in the next frame
        if (!ads_->showing()) throw Failure("no advert is on the screen");
        // The advert's close button is an ordinary object of the scene, found by name. Tapping its
        // centre through the app sends the close along the same way as a player's tap.
        const ObjId close = world().scene.find("houseAdClose");
        if (close == kNoObj || !world().scene.shownInScene(close))
          throw Failure("the advert has no close button");
        app_->tap(centre(world(), close));
        step(*app_);
      } else {
        throw Failure("usage: ads watch|close");
      }
    } else if (c == "restart") {
      ensureApp();
      // Unlike kill, this lets the app quit in the regular way first. The new launch opens the
      // same data folder, so it starts from what was saved there.
      app_->quit();
      app_.reset();
      launch();
    } else if (c == "background") {
      ensureApp();
      app_->background();
    } else if (c == "kill") {
      ensureApp();
      // The process killed between two frames: nothing more is written. The
      // play's storage writes at once (the window's writes on a thread), so
      // every save handed over before the kill is on the disk, as in a
      // window killed once its writer has caught up; what was not yet quiet
      // is lost, as it would be there.
      app_.reset();
      launch();
    } else if (c == "call") {
      need(w, 2, 3, "call OP [ARG]");
      ensureApp();
      // Goes straight to the controllers and passes by the tests of press: no button has to be
      // shown or even exist.
      if (!app_->call(w[1], w.size() == 3 ? w[2] : "")) throw Failure("no controller offers " + w[1]);
    } else if (c == "mark") {
      need(w, 2, 2, "mark KEY");
      // Launches the game if need be, which is why app_ can be used on the next line.
      world().markDone(w[1]);
      app_->settle();
    } else if (c == "show" || c == "hide") {
      need(w, 2, 2, "show|hide NAME");
      world().setShown(object(w[1]), c == "show");
      app_->settle();
    } else if (c == "shot") {
      need(w, 2, 2, "shot FILE");
      shot(w[1]);
    } else if (c == "state") {
      printState();
    } else {
      throw Failure("unknown command " + c);
    }
  }
};

} // namespace

int runScript(const ScriptOptions& options, const engine::AssetSource& assets,
              const engine::Registry& registry, const engine::Settings& settings, const ShotFunction& shot) {
  if (options.exitsAfter) {
    // Never deleted, so the driver's destructor does not run on this path. That is why the
    // temporary folder is removed by hand below, whereas the driver on the stack further down does
    // it when it goes out of scope.
    auto* driver = new Driver(options, assets, registry, settings, shot); // taken back by the exit
    const int result = driver->run();
    driver->removeOwnedDir();
    return result;
  }
  Driver driver(options, assets, registry, settings, shot);
  return driver.run();
}

} // namespace platform
