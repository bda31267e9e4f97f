/*
 * Loads a scene: its JSON texts become the objects, clips and controllers of a world, and problems
 * in the data are gathered as messages. loadScene takes the texts from the caller or from the
 * scene's folder, passes them one by one to a builder, then has it finish. While reading, an
 * object is added before its children, and names that may be defined later (toggle groups, clips,
 * leaders, button operations) are queued. Finishing resolves the queues against the complete
 * scene, so it must come after the last file. Colours, asset names and font metrics have their own
 * functions at the end.
 */
#include "engine/loader.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/internal/json_reader.h"

namespace engine {
namespace {

// Collects the problems of one file, each prefixed by file and object path.
struct Reporter {
  std::string file;
  // A reference: reporters made for different files add to one list, in the order the problems are
  // found.
  std::vector<std::string>& errors;
  void add(const std::string& where, const std::string& what) {
    errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
  }
};

// `part` names the component the object is checked for ("image"): the
// place in a message is "where part", written out only for a message.
bool checkFields(JsonValue j, std::initializer_list<std::string_view> known, Reporter& r,
                 const std::string& where, const char* part = nullptr) {
  const auto place = [&] { return part ? where + " " + part : where; };
  if (!j.isObject()) {
    r.add(place(), "expected an object");
    return false;
  }
  // The loop goes on after a bad member, so one load lists all the unknown fields of the object.
  bool ok = true;
  for (const auto& m : j)
    if (std::find(known.begin(), known.end(), m.key()) == known.end()) {
      r.add(place(), "unknown field \"" + std::string(m.key()) + "\"");
      ok = false;
    }
  return ok;
}

// The members an object of the scene data may have, each found once.
constexpr std::array<std::string_view, 21> kObjectFields = {
    "name",   "shown", "pos",    "scale",      "angle",    "size",        "blocks",
    "save",   "image", "text",   "button",     "toggle",   "toggleGroup", "slider",
    "sprite", "clips", "sounds", "behaviours", "children", "note",        "follows"};
// Runs only while compiling. A name that is not in the table reaches the throw, which is no
// constant expression, so a misspelt field does not compile.
consteval size_t objectField(std::string_view name) {
  for (size_t i = 0; i < kObjectFields.size(); ++i)
    if (kObjectFields[i] == name) return i;
  throw "not a field of an object";
}

// One pass over an object's members: each known one into its place (the
// last, if named twice), the names of the others into `unknown`.
template <size_t N>
void pickFields(JsonValue j, const std::array<std::string_view, N>& known, std::array<JsonValue, N>& out,
                std::vector<std::string_view>& unknown) {
  for (const auto& m : j) {
    const std::string_view key = m.key();
    size_t i = 0;
    // Length and first byte are compared before the whole name, to drop mismatches cheaply. The
    // test for an empty key keeps [0] from being read on an empty name.
    while (i < N &&
           !(known[i].size() == key.size() && (key.empty() || known[i][0] == key[0]) && known[i] == key))
      ++i;
    if (i < N)
      out[i] = m.value();
    else
      unknown.push_back(key);
  }
}

// A number the scene can hold: finite and within the range of a float.
bool readFloat(JsonValue j, float& out) {
  if (!j.isNumber()) return false;
  const double d = j.number();
  // The range is tested on the double, before the cast: 1e39 is finite as a double but beyond
  // FLT_MAX, so it is refused and `out` keeps its value.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
  out = static_cast<float>(d);
  return true;
}

// Accepts a list of minCount to maxCount numbers, or a bare number where one is enough: an angle
// may be 30 or [30]. Numbers are written as they are read, so [1, "a"] fails with out[0] already
// changed, and [1, 2] read with a maximum of three leaves out[2] alone. `out` must have room for
// maxCount floats.
bool readNumbers(JsonValue j, float* out, size_t minCount, size_t maxCount) {
  if (j.isNumber() && minCount <= 1) return readFloat(j, out[0]);
  if (!j.isArray() || j.size() < minCount || j.size() > maxCount) return false;
  size_t i = 0;
  for (const auto& e : j)
    if (!readFloat(e.value(), out[i++])) return false;
  return true;
}

// Every scene file says who writes it: a generator ("generated": its path) or
// a person ("hand": true), never both, so nobody edits a file that a
// generator will overwrite.
void checkOwner(JsonValue doc, Reporter& r) {
  const JsonValue generated = doc.get("generated"), hand = doc.get("hand");
  // Equal means both or neither. Presence is what counts here, so "hand": false passes this test
  // and is caught by the last branch.
  if (static_cast<bool>(generated) == static_cast<bool>(hand))
    r.add("", generated ? "says both \"generated\" and \"hand\": a file has one owner"
                        : "says neither \"generated\": \"<its generator>\" nor \"hand\": true");
  else if (generated && (!generated.isString() || generated.text().empty()))
    r.add("", "\"generated\" must name the generator that writes this file");
  else if (hand && !hand.isTrue())
    r.add("", "\"hand\" must be true");
}

// The readAs overloads write `out` only on success, so a caller that reports a wrong type keeps
// its default.
bool readAs(JsonValue j, std::string& out) {
  if (!j.isString()) return false;
  out = j.text();
  return true;
}
bool readAs(JsonValue j, bool& out) {
  if (!j.isBool()) return false;
  out = j.isTrue();
  return true;
}
bool readAs(JsonValue j, float& out) { return readFloat(j, out); }
bool readAs(JsonValue j, std::vector<std::string>& out) {
  if (!j.isArray()) return false;
  // All entries are checked before the list is touched, so a single entry that is no text leaves
  // `out` as it was.
  for (const auto& e : j)
    if (!e.value().isString()) return false;
  out.clear();
  out.reserve(j.size());
  for (const auto& e : j) out.emplace_back(e.value().text());
  return true;
}

// How many times the member name "name" is written in `text`: a loop with
// no branch on the bytes, which the compiler runs many bytes at a time.
size_t namesWritten(std::string_view text) {
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  size_t count = 0;
  // Written as i + 6 because size() - 6 would wrap round for a text shorter than six bytes. The
  // bound keeps t[i + 5] inside the text.
  for (size_t i = 0; i + 6 <= text.size(); ++i)
    count += (t[i] == '"') & (t[i + 1] == 'n') & (t[i + 2] == 'a') & (t[i + 3] == 'm') & (t[i + 4] == 'e') &
             (t[i + 5] == '"');
  return count;
}

// The data's files, each folder listed once in a load: a scene names
// hundreds of pictures, many of them again and again.
class KnownFiles {
public:
  explicit KnownFiles(const AssetSource& assets) : assets_(assets) {}
  // Splits at the last slash: "art/ui/ok.svg" is looked up as "ok.svg" in the listing of "art/ui",
  // and a path without a slash in the listing of the empty folder. A folder is listed at the first
  // question about it, so a file that appears there later in the load is not seen.
  bool has(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    const std::string_view name = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    // Pictures named one after another are mostly in one folder.
    if (!last_ || last_->first != folder) {
      auto it = folders_.find(folder);
      if (it == folders_.end())
        it = folders_.emplace(std::string(folder), assets_.files(std::string(folder))).first;
      // Elements of an unordered_map stay where they are when it grows, so this pointer holds
      // while more folders are added.
      last_ = &*it;
    }
    const std::vector<std::string>& names = last_->second;
    // The binary search needs the folder's names in ascending order.
    return std::binary_search(names.begin(), names.end(), name,
                              [](std::string_view a, std::string_view b) { return a < b; });
  }
  // A picture's file, its path written into `buffer` (kept from call to call).
  bool hasPicture(const std::string& picture) {
    buffer_.assign("art/").append(picture).append(".svg");
    return has(buffer_);
  }

private:
  // Lets find take a string_view, so looking up a folder that is already listed builds no string.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  const AssetSource& assets_;
  std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> folders_;
  const std::pair<const std::string, std::vector<std::string>>* last_ = nullptr; // the folder looked in last
  std::string buffer_;
};

// `exists` tells whether a picture of a plain name has its file.
template <class Exists> std::string pictureProblemBy(const std::string& picture, Exists&& exists) {
  // An empty name means no picture and is no problem. `exists` is asked only about names that
  // passed the plain-name test, so it can build a path from them.
  if (picture.empty()) return {};
  if (!isAssetName(picture, AssetKind::Picture))
    return "picture " + quotedName(picture) + " must be a plain name under data/art";
  if (!exists(picture)) return "missing picture \"" + picture + "\" (data/art/" + picture + ".svg)";
  return {};
}

// What is resolved once every file is read; a message names the object's
// file and path, found from the object.
struct PendingToggle {
  ObjId id;
  std::string group, graphic;
};
struct PendingFollow {
  ObjId id;
  std::string leader;
};
// One entry for each clip name in an object's list: an object with three clips makes three.
struct PendingClipUse {
  ObjId id;
  std::string clip;
};
// Holds the id rather than a pointer to the button, which lives in the scene's list of objects and
// may move as that list grows.
struct ButtonUse {
  ObjId id;
  bool second; // the double tap's operation
};

// Turns the texts into one world. The calls go makeRoom, then readFile for each file in order,
// then finish once. A problem in one file does not stop the others, so the world may be partly
// filled, and the error list tells whether it is complete.
class SceneBuilder {
public:
  SceneBuilder(const AssetSource& assets, const Registry& registry, LoadResult& out)
      : assets_(assets), files_(assets), registry_(registry), out_(out) {}

  // Builds what one scene file holds; its text is handed back into `file`.
  void readFile(AssetFile& file, const std::string& display) {
    Reporter r{display, out_.errors};
    if (!file.ok()) {
      r.add("", "cannot be read: " + (file.problem.empty() ? std::string("it is gone") : file.problem));
      return;
    }
    buildFile(std::move(file.bytes), r);
    // buildFile moved the text into doc_. Taking it back lets loadScene hand it to the caller
    // afterwards.
    file.bytes = doc_.takeText();
  }

  // Room for the objects the texts hold, and for those added later (the
  // advert overlay), so that the list is not moved as it grows: every object
  // writes its "name", so there are no more objects than that (a behaviour
  // writes one too). A name written with escapes is not counted; the list
  // then grows as it must.
  void makeRoom(const std::vector<std::pair<std::string, AssetFile>>& files) {
    size_t names = 0;
    for (const auto& [path, file] : files) names += namesWritten(file.bytes);
    out_.world.scene.reserve(out_.world.scene.objects.size() + names + 64);
  }

  void buildFile(std::string text, Reporter& r) {
    std::string problem;
    if (!doc_.parse(std::move(text), kSceneFileLimits, problem)) {
      r.add("", problem);
      return;
    }
    const JsonValue doc = doc_.root();
    // An unknown field at the top stops this file, while in an object it is only reported and
    // reading goes on.
    if (!checkFields(doc, {"generated", "hand", "objects", "clips", "parent", "note"}, r, "")) return;
    checkOwner(doc, r);
    // 0 is the root, the parent for a file that names none.
    ObjId parent = 0;
    if (const JsonValue p = doc.get("parent")) {
      std::string name;
      // The parent must already be in the scene, so the order of the files matters. Without it the
      // whole file is dropped, as its objects would have no place to go.
      if (!readAs(p, name) || (parent = out_.world.scene.find(name)) == kNoObj) {
        r.add("", "parent \"" + p.dump() + "\" is not a unique object of an earlier file");
        return;
      }
    }
    if (const JsonValue clips = doc.get("clips")) readClips(clips, r);
    if (const JsonValue objects = doc.get("objects")) {
      if (!objects.isArray())
        r.add("", "\"objects\" must be a list");
      else {
        // Worked out once here, then extended by one name at each level; it serves only the
        // messages.
        const std::string parentPath = out_.world.scene.path(parent);
        for (JsonValue o : objects) readObject(o, parent, parentPath, r);
      }
    }
  }

  // Runs when all files are read, since a name may be defined in a later file than its use.
  // Toggles come before followers, so that a follower of a toggle's graphic takes the state the
  // toggle gave it.
  void finish() {
    Scene& scene = out_.world.scene; // indexed by name as its objects were added
    for (const PendingToggle& t : toggles_) {
      if (!t.group.empty()) {
        // The group is searched for in the whole scene, the graphic further down only under the
        // toggle itself.
        const ObjId g = scene.find(t.group);
        if (g == kNoObj || !scene.at(g).toggleGroup)
          report(t.id, "toggle group \"" + t.group + "\" is not a unique object with a toggleGroup");
        else
          scene.at(t.id).toggle->group = g;
      }
      if (!t.graphic.empty()) {
        const ObjId g = scene.findChild(t.id, t.graphic);
        if (g == kNoObj)
          report(t.id, "toggle graphic \"" + t.graphic + "\" is not a child of this object");
        else {
          scene.at(t.id).toggle->graphic = g;
          // The toggle decides: the graphic's own "shown" is overwritten, so it starts in step
          // with isOn.
          scene.at(g).active = scene.at(t.id).toggle->isOn;
        }
      }
    }
    for (const PendingClipUse& u : clipUses_) {
      auto it = scene.clipLibrary.find(u.clip);
      if (it == scene.clipLibrary.end()) {
        report(u.id, "clip \"" + u.clip + "\" is not defined");
        continue;
      }
      // Checked again for each object that uses the clip, because the track paths start from that
      // object.
      for (const Track& tr : it->second.tracks)
        if (scene.findChild(u.id, tr.path) == kNoObj)
          report(u.id,
                 "clip \"" + u.clip + "\" animates \"" + tr.path + "\", which is not under this object");
    }
    resolveFollows();
    checkOperations();
    checkRequiredNames();
    checkPaths();
  }

private:
  const AssetSource& assets_;
  KnownFiles files_;
  JsonDoc doc_;                                    // the file being read; its memory serves the next
  std::optional<std::vector<std::string>> scenes_; // listed at the first scene link

  bool hasScene(const std::string& name) {
    if (!scenes_) scenes_ = sceneNames(assets_);
    return std::binary_search(scenes_->begin(), scenes_->end(), name);
  }
  const Registry& registry_;
  LoadResult& out_;
  std::vector<PendingToggle> toggles_;
  std::vector<PendingClipUse> clipUses_;
  std::vector<PendingFollow> follows_;
  std::vector<ButtonUse> buttonOps_;

  // Reports a problem of an object, by its file and path.
  void report(ObjId id, const std::string& what) {
    const Scene& scene = out_.world.scene;
    // Takes the file from the object, as the Reporter that was used while reading is gone by the
    // time finish runs.
    Reporter r{scene.at(id).file, out_.errors};
    r.add(scene.path(id), what);
  }

  void readClips(JsonValue clips, Reporter& r) {
    if (!clips.isObject()) {
      r.add("", "\"clips\" must be an object of clips by name");
      return;
    }
    for (auto it = clips.begin(); it != clips.end(); ++it) {
      const std::string key(it.key());
      const std::string where = "clip " + key;
      // The library spans all files of the scene, so this also finds a name used in two files. The
      // first clip is kept.
      if (out_.world.scene.clipLibrary.count(key)) {
        r.add(where, "defined twice");
        continue;
      }
      JsonValue cj = it.value();
      if (!checkFields(cj, {"length", "loop", "tracks"}, r, where)) continue;
      Clip clip;
      clip.name = key;
      // A length of zero is accepted, a negative one is not. The clip is stored even after such a
      // problem, so its users do not get "not defined" on top.
      if (!cj.has("length") || !readAs(cj.get("length"), clip.length) || clip.length < 0)
        r.add(where, "needs a \"length\" in seconds");
      if (cj.has("loop") && !readAs(cj.get("loop"), clip.loop))
        r.add(where, "\"loop\" must be true or false");
      if (cj.has("tracks") && cj.get("tracks").isArray())
        for (JsonValue tj : cj.get("tracks")) readTrack(tj, clip, r, where);
      else
        r.add(where, "needs a list of \"tracks\"");
      out_.world.scene.clipLibrary.emplace(clip.name, std::move(clip));
    }
  }

  void readTrack(JsonValue tj, Clip& clip, Reporter& r, const std::string& where) {
    if (!checkFields(tj, {"path", "prop", "keys"}, r, where)) return;
    Track tr;
    if (tj.has("path") && !readAs(tj.get("path"), tr.path)) r.add(where, "track \"path\" must be a text");
    // A new property needs an entry here, a case in the switch below and its name in the message.
    static const std::map<std::string, TrackProp> props = {
        {"shown", TrackProp::Shown},    {"pos", TrackProp::Pos},     {"scale", TrackProp::Scale},
        {"angle", TrackProp::Angle},    {"color", TrackProp::Color}, {"alpha", TrackProp::Alpha},
        {"picture", TrackProp::Picture}};
    std::string prop;
    if (!tj.has("prop") || !readAs(tj.get("prop"), prop) || !props.count(prop)) {
      r.add(where, "track needs a \"prop\": shown, pos, scale, angle, color, alpha or picture");
      // Without a property the kind of its key values is unknown, so the track is left out.
      return;
    }
    tr.prop = props.at(prop);
    const std::string twhere = where + " track " + (tr.path.empty() ? "." : tr.path) + " " + prop;
    if (!tj.has("keys") || !tj.get("keys").isArray() || tj.get("keys").empty()) {
      r.add(twhere, "needs \"keys\": a list of [time, value]");
      return;
    }
    for (JsonValue kj : tj.get("keys")) {
      Key k;
      // This tests the shape only. readFloat below refuses a time beyond the range of a float,
      // which has its own message.
      if (!kj.isArray() || kj.size() != 2 || !kj[0].isNumber()) {
        r.add(twhere, "a key must be [time, value]");
        continue;
      }
      if (!readFloat(kj[0], k.t)) {
        r.add(twhere, "a key's time must be a number of seconds");
        continue;
      }
      JsonValue v = kj[1];
      bool ok = true;
      switch (tr.prop) {
      case TrackProp::Shown:
        ok = v.isBool();
        if (ok) k.v[0] = v.isTrue() ? 1.0f : 0.0f;
        break;
      case TrackProp::Pos:
      case TrackProp::Scale:
        // Set before reading, for a value of two numbers: a scale of [2, 3] becomes 2, 3, 1 and a
        // position of [2, 3] becomes 2, 3, 0.
        k.v[2] = tr.prop == TrackProp::Scale ? 1.0f : 0.0f;
        ok = readNumbers(v, k.v.data(), 2, 3);
        break;
      case TrackProp::Angle:
      case TrackProp::Alpha:
        ok = readNumbers(v, k.v.data(), 1, 1);
        break;
      case TrackProp::Color: {
        Color c;
        ok = parseColor(v, c);
        k.v = {c.r, c.g, c.b, c.a};
        break;
      }
      case TrackProp::Picture:
        // checkPicture reports the reason itself, so a bad picture gives two messages: that reason
        // and the general one after the switch.
        ok = readAs(v, k.picture) && checkPicture(k.picture, r, twhere);
        break;
      }
      if (!ok) r.add(twhere, "bad key value " + v.dump());
      // Two keys at the same time are allowed; only a step back in time is reported.
      if (!tr.keys.empty() && k.t < tr.keys.back().t) r.add(twhere, "keys must be in time order");
      // The small slack lets a key pass that exceeds the length by no more than a rounding error.
      if (k.t > clip.length + 1e-6f) r.add(twhere, "a key lies after the clip's end");
      // A key whose value is bad is kept as well, so the next key's time is still compared with
      // it.
      tr.keys.push_back(std::move(k));
    }
    clip.tracks.push_back(std::move(tr));
  }

  // Answers from the folder listings in files_, which suits the many pictures of a whole scene.
  std::string pictureProblemOf(const std::string& picture) {
    return pictureProblemBy(picture, [&](const std::string& name) { return files_.hasPicture(name); });
  }

  bool checkPicture(const std::string& picture, Reporter& r, const std::string& where) {
    const std::string problem = pictureProblemOf(picture);
    if (!problem.empty()) r.add(where, problem);
    return problem.empty();
  }

  // Reads one object, then its children by calling itself. The order matters: name and path come
  // first for the messages, the fields go into a local Object, and scene.add then gives the id
  // that controllers, queued names and children need. A wrong field is reported and the rest is
  // still read; only an object without a usable name is dropped, and its children with it.
  void readObject(JsonValue j, ObjId parent, const std::string& parentPath, Reporter& r) {
    Scene& scene = out_.world.scene;
    // Slot i belongs to kObjectFields[i]. A member that is absent leaves a value that tests as
    // false.
    std::array<JsonValue, kObjectFields.size()> m;
    std::vector<std::string_view> unknown;
    if (j.isObject()) pickFields(j, kObjectFields, m, unknown);
    const auto field = [&m](size_t i) { return m[i]; };
    std::string name;
    // Paths join names with "/", so a name holding one would read as two levels.
    if (!j.isObject() || !readAs(field(objectField("name")), name) || name.empty() ||
        name.find('/') != std::string::npos) {
      r.add(parentPath, "an object needs a \"name\" (a text without \"/\")");
      return;
    }
    const std::string where = parentPath.empty() ? name : parentPath + "/" + name;
    for (const std::string_view u : unknown) r.add(where, "unknown field \"" + std::string(u) + "\"");
    Object o;
    std::optional<PendingToggle> pendingToggle;
    o.name = std::move(name);
    o.file = r.file;
    auto boolField = [&](size_t f, bool& v) {
      // An absent member keeps the default; only a present one of the wrong type is reported.
      if (const JsonValue fj = field(f); fj && !readAs(fj, v))
        r.add(where, "\"" + std::string(kObjectFields[f]) + "\" must be true or false");
    };
    boolField(objectField("shown"), o.active);
    boolField(objectField("blocks"), o.blocks);
    boolField(objectField("save"), o.saved);
    if (const JsonValue pj = field(objectField("pos")); pj && !readNumbers(pj, &o.pos.x, 2, 3))
      r.add(where, "\"pos\" must be [x, y] or [x, y, z]");
    if (const JsonValue sj = field(objectField("scale"))) {
      float uniform = 1;
      // A scale of 2 gives {2, 2, 1}. A bare number beyond the range of a float falls through to
      // readNumbers, which wants at least two numbers here and refuses it, so it is reported too.
      if (sj.isNumber() && readFloat(sj, uniform))
        o.scale = {uniform, uniform, 1};
      else if (!readNumbers(sj, &o.scale.x, 2, 3))
        r.add(where, "\"scale\" must be a number or [x, y(, z)]");
    }
    if (const JsonValue aj = field(objectField("angle")); aj && !readNumbers(aj, &o.angle, 1, 1))
      r.add(where, "\"angle\" must be a number");
    if (const JsonValue sj = field(objectField("size")); sj && !readNumbers(sj, &o.size.x, 2, 2))
      r.add(where, "\"size\" must be [w, h]");

    if (const JsonValue ij = field(objectField("image"))) {
      // A wrong member is reported and the image is still set, but an unknown field leaves the
      // image out. The same holds for text, button, toggle, toggleGroup and slider.
      if (checkFields(ij, {"picture", "color"}, r, where, "image")) {
        Image img;
        if (const JsonValue pj = ij.get("picture")) {
          if (readAs(pj, img.picture))
            checkPicture(img.picture, r, where);
          else
            r.add(where, "image \"picture\" must be a text");
        }
        if (const JsonValue cj = ij.get("color"); cj && !parseColor(cj, img.color))
          r.add(where, "bad image colour");
        o.image = std::move(img);
      }
    }
    if (const JsonValue tj = field(objectField("text"))) {
      if (checkFields(tj, {"text", "color", "size", "align"}, r, where, "text")) {
        Text t;
        if (const JsonValue v = tj.get("text"); v && !readAs(v, t.text))
          r.add(where, "\"text\" must be a text");
        if (const JsonValue v = tj.get("color"); v && !parseColor(v, t.color))
          r.add(where, "bad text colour");
        if (const JsonValue v = tj.get("size"); v && !readAs(v, t.size))
          r.add(where, "text \"size\" must be a number");
        if (const JsonValue v = tj.get("align")) {
          // A value that is none of the three words is reported, and the default alignment stays.
          const std::string_view a = v.text();
          if (a == "left")
            t.align = Align::Left;
          else if (a == "center")
            t.align = Align::Center;
          else if (a == "right")
            t.align = Align::Right;
          else
            r.add(where, "text \"align\" must be left, center or right");
        }
        o.text = std::move(t);
      }
    }
    if (const JsonValue bj = field(objectField("button"))) {
      if (checkFields(bj, {"op", "arg", "double", "interactable"}, r, where, "button")) {
        Button b;
        if (const JsonValue v = bj.get("arg"); v && !readAs(v, b.arg))
          r.add(where, "button \"arg\" must be a text");
        // "op" is required, so an absent one is an error too, unlike the optional members around
        // it.
        if (!readAs(bj.get("op"), b.op) || b.op.empty())
          r.add(where, "a button needs the \"op\" it is bound to");
        if (const JsonValue v = bj.get("interactable"); v && !readAs(v, b.interactable))
          r.add(where, "button \"interactable\" must be true or false");
        // The double tap is optional, but once it is there it needs an operation of its own. Its
        // time may be left out.
        if (const JsonValue dj = bj.get("double")) {
          if (checkFields(dj, {"op", "time"}, r, where, "double")) {
            if (!readAs(dj.get("op"), b.doubleOp) || b.doubleOp.empty())
              r.add(where, "a double tap needs its \"op\"");
            if (const JsonValue v = dj.get("time"); v && !readAs(v, b.doubleInterval))
              r.add(where, "double tap \"time\" must be a number");
          }
        }
        b.lastTap = 0;
        o.button = std::move(b);
      }
    }
    if (const JsonValue tj = field(objectField("toggle"))) {
      if (checkFields(tj, {"on", "group", "graphic"}, r, where, "toggle")) {
        Toggle t;
        if (const JsonValue v = tj.get("on"); v && !readAs(v, t.isOn))
          r.add(where, "toggle \"on\" must be true or false");
        std::string group, graphic;
        if (const JsonValue v = tj.get("group"); v && !readAs(v, group))
          r.add(where, "toggle \"group\" must be a name");
        if (const JsonValue v = tj.get("graphic"); v && !readAs(v, graphic))
          r.add(where, "toggle \"graphic\" must be a child's name");
        // The id is filled in after scene.add. Both names wait for finish, because the graphic is
        // a child that is not read yet and the group may stand in a later file.
        pendingToggle = PendingToggle{kNoObj, std::move(group), std::move(graphic)};
        o.toggle = t;
      }
    }
    if (const JsonValue gj = field(objectField("toggleGroup"))) {
      if (checkFields(gj, {"allowSwitchOff"}, r, where, "toggleGroup")) {
        ToggleGroup g;
        if (const JsonValue v = gj.get("allowSwitchOff"); v && !readAs(v, g.allowSwitchOff))
          r.add(where, "\"allowSwitchOff\" must be true or false");
        o.toggleGroup = g;
      }
    }
    if (const JsonValue sj = field(objectField("slider"))) {
      if (checkFields(sj, {"min", "max", "value", "track", "fill"}, r, where, "slider")) {
        Slider s;
        readAs(sj.get("min"), s.min);
        readAs(sj.get("max"), s.max);
        readAs(sj.get("value"), s.value);
        if (const JsonValue v = sj.get("track"); v && !parseColor(v, s.track))
          r.add(where, "bad slider track colour");
        if (const JsonValue v = sj.get("fill"); v && !parseColor(v, s.fill))
          r.add(where, "bad slider fill colour");
        // Tested after both reads, so a bound that is left out counts with its default. Equal
        // bounds are refused as well, since they leave no range.
        if (s.max <= s.min) r.add(where, "slider \"max\" must be above \"min\"");
        o.slider = s;
      }
    }
    if (const JsonValue sj = field(objectField("sprite"))) {
      Color c;
      // The colour is all a sprite has, so a missing one is an error here, while an image or a
      // text may go without.
      if (checkFields(sj, {"color"}, r, where, "sprite") && parseColor(sj.get("color"), c))
        o.spriteColor = c;
      else
        r.add(where, "a sprite needs a \"color\"");
    }
    if (const JsonValue cj = field(objectField("clips"))) {
      if (!readAs(cj, o.clips)) r.add(where, "\"clips\" must be a list of clip names");
    }
    if (const JsonValue sounds = field(objectField("sounds"))) {
      if (!sounds.isArray())
        r.add(where, "\"sounds\" must be a list");
      else
        for (JsonValue sj : sounds) {
          SoundSource src;
          // A bare text is the short form: "tap" means the same as {"clip": "tap"}, with loop and
          // mute at their defaults.
          if (sj.isString())
            src.clip = sj.text();
          else if (checkFields(sj, {"clip", "mute", "loop"}, r, where, "sound")) {
            if (const JsonValue v = sj.get("loop"); v && !readAs(v, src.loop))
              r.add(where, "sound \"loop\" must be true or false");
            if (!readAs(sj.get("clip"), src.clip)) r.add(where, "a sound needs a \"clip\"");
            if (const JsonValue v = sj.get("mute"); v && !readAs(v, src.mute))
              r.add(where, "sound \"mute\" must be true or false");
          }
          if (!src.clip.empty()) {
            // The name is tested first, because soundPath gives an empty path for a name that is
            // not plain.
            if (!isAssetName(src.clip, AssetKind::Sound))
              r.add(where, "sound \"" + src.clip + "\" must be a plain name of a file in data/sounds");
            else if (!files_.has(soundPath(src.clip)))
              r.add(where, "missing sound \"" + src.clip + "\" (data/sounds/" + src.clip + ".mp3)");
          }
          o.sounds.push_back(std::move(src));
        }
    }
    if (const JsonValue behaviours = field(objectField("behaviours"))) {
      if (!behaviours.isArray())
        r.add(where, "\"behaviours\" must be a list");
      else
        for (JsonValue bj : behaviours) {
          BehaviourSpec spec;
          if (!bj.isObject() || !readAs(bj.get("name"), spec.name)) {
            r.add(where, "a behaviour needs its \"name\"");
            continue;
          }
          // The fields are copies with their own strings, since the document gives up its text
          // when the file is done and the spec stays with the object.
          spec.fields = fieldsOf(bj);
          o.behaviours.push_back(std::move(spec));
        }
    }

    // `o` is moved from here, so the lines below reach the object through its id. Adding it before
    // its children keeps the parents-first order that checkPaths relies on.
    const ObjId id = scene.add(std::move(o), parent);
    if (pendingToggle) {
      pendingToggle->id = id;
      toggles_.push_back(std::move(*pendingToggle));
    }
    // The single and the double tap are queued apart, so that each operation gets its own check in
    // checkOperations.
    if (const std::optional<Button>& b = scene.at(id).button) {
      if (!b->op.empty()) buttonOps_.push_back({id, false});
      if (!b->doubleOp.empty()) buttonOps_.push_back({id, true});
    }
    if (const JsonValue fj = field(objectField("follows"))) {
      std::string leader;
      if (!readAs(fj, leader) || leader.empty())
        r.add(where, "\"follows\" must name the object whose shown state this one takes");
      else
        follows_.push_back({id, std::move(leader)});
    }
    for (const std::string& clip : scene.at(id).clips) clipUses_.push_back({id, clip});
    for (const BehaviourSpec& spec : scene.at(id).behaviours) createController(id, spec, r, where);

    if (const JsonValue children = field(objectField("children"))) {
      if (!children.isArray())
        r.add(where, "\"children\" must be a list");
      else
        for (JsonValue c : children) readObject(c, id, where, r);
    }
  }

  void createController(ObjId id, const BehaviourSpec& spec, Reporter& r, const std::string& where) {
    const Registry::Factory* factory = registry_.find(spec.name);
    if (!factory) {
      r.add(where, "unknown behaviour \"" + spec.name + "\"");
      return;
    }
    std::vector<std::string> problems;
    // A factory tells of wrong fields through `problems` and may still return a controller. If it
    // returns null, the problems are listed and no controller is added.
    std::unique_ptr<Controller> c = (*factory)(spec.fields, problems);
    for (const std::string& p : problems) r.add(where, spec.name + ": " + p);
    if (!c) return;
    c->self = id;
    c->world = &out_.world;
    out_.world.controllers.push_back(std::move(c));
  }

  // A follower takes its shown state from its leader at every frame, so
  // nothing else may set it: no save, no clip track, no chain of followers.
  void resolveFollows() {
    Scene& scene = out_.world.scene;
    for (const PendingFollow& f : follows_) {
      const ObjId leader = scene.find(f.leader);
      if (leader == kNoObj) {
        report(f.id, "follows \"" + f.leader + "\", which is not a unique object of the scene");
        continue;
      }
      if (leader == f.id) {
        report(f.id, "follows itself");
        continue;
      }
      // Reported but still linked, so the checks further down see this follower as well.
      if (scene.at(f.id).saved) report(f.id, "follows another object, so it must not be saved as well");
      scene.at(f.id).follows = leader;
    }
    // A second pass, since the leader's own link may be set later in the first one. If a follows b
    // and b follows c, then a is reported and b is not.
    for (const PendingFollow& f : follows_) {
      const ObjId leader = scene.at(f.id).follows;
      if (leader != kNoObj && scene.at(leader).follows != kNoObj)
        report(f.id, "follows \"" + f.leader + "\", which follows another object itself");
    }
    for (const PendingClipUse& u : clipUses_) {
      auto it = scene.clipLibrary.find(u.clip);
      // finish has already reported a clip that is not defined.
      if (it == scene.clipLibrary.end()) continue;
      for (const Track& tr : it->second.tracks) {
        const ObjId target = scene.findChild(u.id, tr.path);
        // Only a track of the shown state clashes with following; a clip may still move, scale or
        // colour a follower.
        if (tr.prop == TrackProp::Shown && target != kNoObj && scene.at(target).follows != kNoObj)
          report(u.id, "clip \"" + u.clip + "\" shows or hides \"" + scene.path(target) +
                           "\", which follows another object");
      }
    }
    for (size_t i = 0; i < out_.world.controllers.size(); ++i) {
      const Controller& c = *out_.world.controllers[i];
      // Looks for steps that show or hide a follower. Operations and sequences both go through it,
      // as either can hold such steps.
      auto check = [&](const std::string& op, const Steps& steps) {
        for (const Step& st : steps) {
          if (st.kind != StepKind::Show && st.kind != StepKind::Hide) continue;
          const ObjId target = scene.find(st.name);
          if (target != kNoObj && scene.at(target).follows != kNoObj)
            report(c.self, std::string(c.className()) + ": " + op + " shows or hides \"" + st.name +
                               "\", which follows another object");
        }
      };
      for (const Operation& o : c.operations().all()) check(o.name, o.steps);
      for (const auto& [name, steps] : c.operations().sequences()) check(name, steps);
    }
    // The links are complete here, so the followers can be indexed and brought in step with their
    // leaders.
    scene.indexFollowers();
    scene.syncFollowers();
  }

  void checkOperations() {
    for (const ButtonUse& use : buttonOps_) {
      const Button& b = *out_.world.scene.at(use.id).button;
      const std::string& op = use.second ? b.doubleOp : b.op;
      const int c = out_.world.controllerFor(op);
      // A negative result means that no controller offers the operation. The question needs every
      // controller in place, so it cannot be asked while the files are read.
      if (c < 0) {
        report(use.id, "button bound to \"" + op + "\", which no controller of the scene offers");
        continue;
      }
      // An "arg" is checked only where the operation takes it as a scene; for others its content
      // is left alone.
      if (!out_.world.controllers[static_cast<size_t>(c)]->argumentIsScene(op)) continue;
      if (!isAssetName(b.arg, AssetKind::Scene))
        report(use.id, "\"" + op + "\" needs the name of a scene as its \"arg\", not \"" + b.arg + "\"");
      else if (!hasScene(b.arg))
        report(use.id, "\"" + op + "\" leads to the scene \"" + b.arg +
                           "\", which does not exist (data/scenes/" + b.arg + ")");
    }
  }

  void checkRequiredNames() {
    const Scene& scene = out_.world.scene;
    // A path must lead to an object, while a bare name must belong to exactly one: a name carried
    // by two objects counts as not found here and gets the "found 2" message below.
    const auto found = [&](std::string_view n) {
      return n.find('/') != std::string_view::npos ? scene.find(n) != kNoObj : scene.count(n) == 1;
    };
    // Controllers of one class share their rows: a table whose names are all
    // found is looked through once.
    std::unordered_set<const OperationTable*> tablesFound;
    for (size_t i = 0; i < out_.world.controllers.size(); ++i) {
      const Controller& c = *out_.world.controllers[i];
      Reporter r{scene.at(c.self).file, out_.errors};
      const OperationTable& table = c.operations();
      std::vector<std::string_view> names;
      bool tableFound = tablesFound.count(&table) != 0;
      if (!tableFound) {
        names = table.namesUsed();
        tableFound = std::all_of(names.begin(), names.end(), found);
        if (tableFound) tablesFound.insert(&table);
      }
      // Must live to the end of this round, because `names` may hold views into these strings.
      const std::vector<std::string> required = c.requiredNames();
      if (tableFound) names.clear(); // found, so none of them has a message
      // Sorted together, each once, only when a name is missing or doubled:
      // the messages come in name order.
      if (!tableFound || !std::all_of(required.begin(), required.end(), found)) {
        // If the table's names were all found, only the required ones are added to an empty list.
        // Otherwise both groups are in it, and a name in both gives one message.
        names.insert(names.end(), required.begin(), required.end());
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
      }
      std::vector<std::string> problems;
      // Pictures and the controller's own validation are checked whether or not a name is missing,
      // and their messages come before those about names.
      for (const std::string& picture : c.picturesUsed())
        if (std::string problem = pictureProblemOf(picture); !problem.empty())
          problems.push_back(std::move(problem));
      c.validate(scene, problems);
      for (const std::string& p : problems) r.add(scene.path(c.self), std::string(c.className()) + ": " + p);
      // Empty when every name was found. Otherwise it also holds names that are fine, and these
      // pass both tests without a message.
      for (const std::string_view n : names) {
        const bool isPath = n.find('/') != std::string_view::npos;
        if (isPath ? scene.find(n) == kNoObj : scene.count(n) == 0)
          r.add(scene.path(c.self),
                std::string(c.className()) + " needs an object named \"" + std::string(n) + "\"");
        else if (!isPath && scene.count(n) > 1)
          r.add(scene.path(c.self), std::string(c.className()) + " needs one object named \"" +
                                        std::string(n) + "\", found " + std::to_string(scene.count(n)));
      }
    }
  }

  // A path names one object: code, clips and the save find objects by it.
  // Two paths are the same when the names are and their parents' paths
  // are: each object's path is numbered from its parent's number and its
  // name, parents first, without writing the paths out.
  void checkPaths() {
    const Scene& scene = out_.world.scene;
    struct PathHash {
      // Mixes the parent's number into the name's hash, so that equal names under different
      // parents spread out. Under parent number 0 it is the name's hash alone.
      size_t operator()(const std::pair<size_t, std::string_view>& k) const {
        return std::hash<std::string_view>()(k.second) ^ (k.first * 0x9E3779B97F4A7C15ull);
      }
    };
    // The keys hold views of the objects' names, which is possible because the scene is not
    // changed while this map lives.
    std::unordered_map<std::pair<size_t, std::string_view>, size_t, PathHash> numbers;
    numbers.reserve(scene.objects.size());
    std::vector<size_t> number(scene.objects.size(), 0); // the root's path is number 0
    // Say a is added first, then its child b, then a top-level b: a gets 1, {1, b} gets 2 and {0,
    // b} gets 3. Another b under a finds {1, b} taken and is reported.
    for (size_t i = 1; i < scene.objects.size(); ++i) {
      const Object& o = scene.objects[i];
      const auto parent = static_cast<size_t>(o.parent);
      const size_t parentNumber = parent < i ? number[parent] : 0;
      // size() + 1 is worked out before the insertion, so the first path gets 1 and 0 stays with
      // the root. A repeated path takes the number of the first, so equal names below the two are
      // found as well.
      const auto [it, fresh] = numbers.try_emplace({parentNumber, o.name}, numbers.size() + 1);
      number[i] = it->second;
      if (!fresh) {
        Reporter r{o.file, out_.errors};
        r.add(scene.path(static_cast<ObjId>(i)),
              o.saved ? "two saved objects share this path, so the save cannot tell them apart"
                      : "two objects share this path");
      }
    }
  }
};

} // namespace

// Turns a behaviour's entry into typed values for its factory, leaving out "name", which picks the
// factory. A value of another kind, such as null, an object or a list holding a number, is still
// set under its key, as a default-made Value.
Fields fieldsOf(JsonValue entry) {
  Fields fields;
  for (const auto& m : entry) {
    if (m.key() == "name") continue;
    const JsonValue v = m.value();
    Fields::Value value;
    if (v.isBool()) {
      value = v.isTrue();
    } else if (v.isNumber()) {
      value = v.number();
    } else if (v.isString()) {
      value = std::string(v.text());
    } else if (std::vector<std::string> texts; readAs(v, texts)) {
      value = std::move(texts);
    }
    fields.set(std::string(m.key()), std::move(value));
  }
  return fields;
}

// Takes "#rrggbb", "#rrggbbaa" or a list of three or four numbers. "#ff8000" is read as 255, 128,
// 0 with alpha 255 and stored as 1, about 0.502, 0 and 1. Numbers in a list are taken as they
// stand, without the division by 255, and a list of three leaves alpha at 1.
bool parseColor(JsonValue j, Color& out) {
  if (j.isString()) {
    const std::string_view s = j.text();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    auto hex = [&](size_t at) { return hexValue(s.substr(at, 2)); };
    const int r = hex(1), g = hex(3), b = hex(5), a = s.size() == 9 ? hex(7) : 255;
    // A negative part marks a pair of digits that could not be read. `out` is written only after
    // all four parts are good.
    if (r < 0 || g < 0 || b < 0 || a < 0) return false;
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
  }
  float v[4] = {1, 1, 1, 1};
  if (!readNumbers(j, v, 3, 4)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

// A name from the data in quotes for a report, cut short when it is long.
std::string quotedName(const std::string& name) {
  std::string out = "\"";
  out.append(name, 0, std::min<size_t>(name.size(), 200));
  if (name.size() > 200) out += "...";
  out += '"';
  return out;
}

// Tells whether a name may become part of a path: 1 to 128 bytes of ASCII letters, digits, "_" and
// "-", with dots and slashes only where the kind allows them.
bool isAssetName(const std::string& name, AssetKind kind) {
  if (name.empty() || name.size() > 128) return false;
  size_t partStart = 0;
  for (size_t i = 0; i <= name.size(); ++i) {
    // The loop runs one step past the end and takes that as a "/", so the last part is tested for
    // being empty too. In "ui/" the slash at 2 sets partStart to 3, and the end at 3 then fails.
    const char c = i < name.size() ? name[i] : '/';
    if (c == '/') {
      // Only pictures may lie in subfolders. The test of i spares the made-up slash at the end.
      if (kind != AssetKind::Picture && i < name.size()) return false;
      if (i == partStart) return false; // empty part: leading, trailing or doubled "/"
      partStart = i + 1;
      continue;
    }
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letter || c == '_' || c == '-') continue;
    // A dot may stand later in a part, so "v1.2" passes for a picture or a sound, but a scene name
    // takes no dot at all.
    if (c == '.' && i > partStart && kind != AssetKind::Scene) continue; // never "." or ".." or ".hidden"
    return false;
  }
  return true;
}

// Like the two functions below, gives an empty text for a name that isAssetName refuses, so no
// path is built from it.
std::string sceneFolder(const std::string& name) {
  return isAssetName(name, AssetKind::Scene) ? "scenes/" + name : std::string();
}
std::string picturePath(const std::string& name) {
  return isAssetName(name, AssetKind::Picture) ? "art/" + name + ".svg" : std::string();
}
std::string soundPath(const std::string& name) {
  return isAssetName(name, AssetKind::Sound) ? "sounds/" + name + ".mp3" : std::string();
}

std::string pictureProblem(const AssetSource& assets, const std::string& picture) {
  // Asks the source about this one file without listing its folder. The plain-name test has passed
  // by then, so picturePath does not come back empty.
  return pictureProblemBy(picture, [&](const std::string& name) { return assets.isFile(picturePath(name)); });
}

std::vector<std::string> sceneNames(const AssetSource& assets) {
  std::vector<std::string> names;
  for (const std::string& entry : assets.list("scenes"))
    if (entry.size() > 1 && entry.back() == '/') names.push_back(entry.substr(0, entry.size() - 1));
  return names;
}

// `texts` works both ways. If it holds texts, these are built and the folder is not read; after
// the build the texts are put back, or handed over for a later load if it came empty. With null
// nothing is kept. A bad scene name or a folder without scene files returns early with one error.
LoadResult loadScene(const std::string& sceneName, const AssetSource& assets, const Registry& registry,
                     SceneTexts* texts) {
  LoadResult out;
  out.world.scene.name = sceneName;
  // Checked before a folder is listed, as the name becomes part of the path.
  if (!isAssetName(sceneName, AssetKind::Scene)) {
    out.errors.push_back(quotedName(sceneName) + " is not a scene name");
    return out;
  }
  // The files are read first (or taken from `texts`), then built in order.
  std::vector<std::pair<std::string, AssetFile>> files;
  if (texts && !texts->files.empty()) {
    for (auto& [path, text] : texts->files) {
      AssetFile file;
      file.state = AssetFile::State::Ok;
      file.bytes = std::move(text);
      files.emplace_back(path, std::move(file));
    }
    // The texts were moved out, so the hollow entries are removed before the list is filled again
    // at the end.
    texts->files.clear();
  } else {
    const std::string folder = sceneFolder(sceneName);
    // Every entry named *.json is a scene file; one that cannot be read as a
    // file (a FIFO, a folder, a symlink loop) is a problem, never skipped.
    for (std::string entry : assets.list(folder)) {
      if (!entry.empty() && entry.back() == '/') entry.pop_back();
      // More than five bytes, so a file called just ".json" is not taken.
      if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, ".json") == 0) {
        std::string path = folder + "/" + entry;
        // A failed read stays in the list with its state, and readFile reports it.
        AssetFile file = assets.read(path, kSceneFileLimits.maxBytes);
        files.emplace_back(std::move(path), std::move(file));
      }
    }
    if (files.empty()) {
      out.errors.push_back("data/scenes/" + sceneName + ": no scene files (expected data/scenes/" +
                           sceneName + "/*.json)");
      return out;
    }
  }
  SceneBuilder builder(assets, registry, out);
  // Has to come after the reading, as it counts names in all the texts, and before the building,
  // which fills the room.
  builder.makeRoom(files);
  for (auto& [path, file] : files) builder.readFile(file, "data/" + path);
  builder.finish();
  // The bytes are here to be moved out because readFile put them back.
  if (texts)
    for (auto& [path, file] : files)
      if (file.ok()) texts->files.emplace_back(std::move(path), std::move(file.bytes));
  return out;
}

// Gives the metrics, or nullopt with `error` set and beginning with the file's path, whether the
// file is missing, cannot be read or does not parse.
std::optional<FontMetrics> loadFontMetrics(const AssetSource& assets, std::string& error) {
  const char* display = "data/fonts/metrics.json";
  const AssetFile file = assets.read("fonts/metrics.json", FontMetrics::kLimits.maxBytes);
  switch (file.state) {
  case AssetFile::State::Ok:
    break;
  case AssetFile::State::Missing:
    error = std::string(display) + ": missing (write it with tools/fonts/make_metrics.py)";
    return std::nullopt;
  case AssetFile::State::Failed:
    error = std::string(display) + ": " + file.problem;
    return std::nullopt;
  }
  std::optional<FontMetrics> m = FontMetrics::parse(file.bytes, error);
  if (!m) error = std::string(display) + ": " + error;
  return m;
}

} // namespace engine
