/*
 * Turns a scene's JSON files into a world of objects, clips and controllers, and collects what is
 * wrong as messages instead of stopping at the first. loadScene gives the scene's files in turn to
 * one SceneBuilder, whose readFile adds objects and controllers and notes references by name. Its
 * finish then resolves those names, so it must run once, after the last file. Both write into the
 * same LoadResult, where later files can see what earlier ones added. The remaining functions
 * check asset names and build paths from them, read colours and behaviour fields, and load the
 * font table.
 */
#include "engine/loader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <set>

#include "engine/internal/json.h"

namespace engine {
namespace {

using nlohmann::json;

// Collects the problems of one file, each prefixed by file and object path.
struct Reporter {
  std::string file;
  std::vector<std::string>& errors;
  void add(const std::string& where, const std::string& what) {
    errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
  }
};

// Reports every unknown field, not just the first, and returns false for those as well as for a
// non-object. The caller decides what that means: readFile gives up the file, readObject carries
// on with the fields it knows.
bool checkFields(const json& j, std::initializer_list<const char*> known, Reporter& r,
                 const std::string& where) {
  if (!j.is_object()) {
    r.add(where, "expected an object");
    return false;
  }
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; })) {
      r.add(where, "unknown field \"" + it.key() + "\"");
      ok = false;
    }
  return ok;
}

// A number the scene can hold: finite and within the range of a float.
bool readFloat(const json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // The range is tested before the cast, because converting a double that a float cannot hold is
  // undefined: 1e39 is refused, as FLT_MAX is about 3.4e38.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
  out = static_cast<float>(d);
  return true;
}

// Fills consecutive floats from `out`, so the caller needs room for maxCount of them. A bare
// number counts as a list of one when minCount allows it: both 90 and [90] give an angle. Missing
// optional entries keep the value that was there, and entries before a bad one are already written
// when it returns false.
bool readNumbers(const json& j, float* out, size_t minCount, size_t maxCount) {
  if (j.is_number() && minCount <= 1) return readFloat(j, out[0]);
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i)
    if (!readFloat(j[i], out[i])) return false;
  return true;
}

// Every scene file says who writes it: a generator ("generated": its path) or
// a person ("hand": true), never both, so nobody edits a file that a
// generator will overwrite.
void checkOwner(const json& doc, Reporter& r) {
  const bool generated = doc.contains("generated"), hand = doc.contains("hand");
  // Equal flags mean both or neither. Past this test exactly one key exists, and the lookups below
  // need that, since reading an absent key of a const json is undefined.
  if (generated == hand)
    r.add("", generated ? "says both \"generated\" and \"hand\": a file has one owner"
                        : "says neither \"generated\": \"<its generator>\" nor \"hand\": true");
  else if (generated && (!doc["generated"].is_string() || doc["generated"].get<std::string>().empty()))
    r.add("", "\"generated\" must name the generator that writes this file");
  else if (hand && doc["hand"] != true)
    r.add("", "\"hand\" must be true");
}

// On a type mismatch nlohmann throws before the assignment, so `out` keeps its default and the
// caller words the report.
template <class T> bool readAs(const json& j, T& out) {
  try {
    out = j.get<T>();
    return true;
  } catch (const json::exception&) {
    return false;
  }
}
// For a float this overload is preferred to the template, so such fields get the finite and range
// checks too.
bool readAs(const json& j, float& out) { return readFloat(j, out); }

// References by name are noted while reading and resolved in finish(), since the named object may
// stand later or in another file. `id` is the toggle's own object and stays kNoObj until
// readObject has added it to the scene.
struct PendingToggle {
  ObjId id;
  std::string group, graphic;
  std::string file, where;
};
struct PendingFollow {
  ObjId id;
  std::string leader;
  std::string file, where;
};
struct PendingClipUse {
  ObjId id;
  std::string clip;
  std::string file, where;
};

// Call readFile for the files in order, then finish() once. It holds references to its three
// arguments, so they must outlive it. Problems do not stop it: they go into the LoadResult, whose
// world may then be incomplete.
class SceneBuilder {
public:
  SceneBuilder(const AssetSource& assets, const Registry& registry, LoadResult& out)
      : assets_(assets), registry_(registry), out_(out) {}

  void readFile(const std::string& path, const std::string& display) {
    Reporter r{display, out_.errors};
    const AssetFile file = assets_.read(path, kSceneFileLimits.maxBytes);
    if (!file.ok()) {
      r.add("", "cannot be read: " + (file.problem.empty() ? std::string("it is gone") : file.problem));
      return;
    }
    json doc;
    std::string problem;
    if (!parseJsonText(file.bytes, kSceneFileLimits, doc, problem)) {
      r.add("", problem);
      return;
    }
    // An unknown top-level field drops the whole file, unlike one inside an object, which is
    // reported while the object is kept.
    if (!checkFields(doc, {"generated", "hand", "objects", "clips", "parent", "note"}, r, "")) return;
    checkOwner(doc, r);
    // Object 0 is the scene's root, the parent unless the file names another.
    ObjId parent = 0;
    if (doc.contains("parent")) {
      std::string name;
      // The lookup happens now and not in finish(), so the parent must come from a file read
      // before this one.
      if (!readAs(doc["parent"], name) || (parent = out_.world.scene.find(name)) == kNoObj) {
        r.add("", "parent \"" + doc["parent"].dump() + "\" is not a unique object of an earlier file");
        return;
      }
    }
    if (doc.contains("clips")) readClips(doc["clips"], r);
    if (doc.contains("objects")) {
      if (!doc["objects"].is_array())
        r.add("", "\"objects\" must be a list");
      else
        for (const json& o : doc["objects"]) readObject(o, parent, r);
    }
  }

  void finish() {
    Scene& scene = out_.world.scene;
    scene.reindex();
    for (const PendingToggle& t : toggles_) {
      Reporter r{t.file, out_.errors};
      if (!t.group.empty()) {
        const ObjId g = scene.find(t.group);
        if (g == kNoObj || !scene.at(g).toggleGroup)
          r.add(t.where, "toggle group \"" + t.group + "\" is not a unique object with a toggleGroup");
        else
          scene.at(t.id).toggle->group = g;
      }
      if (!t.graphic.empty()) {
        // Searched from the toggle's own object, so several toggles can each have a graphic of the
        // same name.
        const ObjId g = scene.findChild(t.id, t.graphic);
        if (g == kNoObj)
          r.add(t.where, "toggle graphic \"" + t.graphic + "\" is not a child of this object");
        else {
          scene.at(t.id).toggle->graphic = g;
          // The toggle's state wins over the graphic's own "shown": a toggle that is off starts
          // with its graphic hidden.
          scene.at(g).active = scene.at(t.id).toggle->isOn;
        }
      }
    }
    // Clip names wait until here because a clip may be defined in a file read after the one using
    // it.
    for (const PendingClipUse& u : clipUses_) {
      Reporter r{u.file, out_.errors};
      auto it = scene.clipLibrary.find(u.clip);
      if (it == scene.clipLibrary.end()) {
        r.add(u.where, "clip \"" + u.clip + "\" is not defined");
        continue;
      }
      for (const Track& tr : it->second.tracks)
        if (scene.findChild(u.id, tr.path) == kNoObj)
          r.add(u.where,
                "clip \"" + u.clip + "\" animates \"" + tr.path + "\", which is not under this object");
    }
    resolveFollows();
    checkOperations();
    checkRequiredNames();
    checkPaths();
  }

private:
  const AssetSource& assets_;
  std::optional<std::vector<std::string>> scenes_; // listed at the first scene link

  bool hasScene(const std::string& name) {
    // Listed once and kept for the builder's life; the binary search needs the names in ascending
    // order.
    if (!scenes_) scenes_ = sceneNames(assets_);
    return std::binary_search(scenes_->begin(), scenes_->end(), name);
  }
  const Registry& registry_;
  LoadResult& out_;
  std::vector<PendingToggle> toggles_;
  std::vector<PendingClipUse> clipUses_;
  std::vector<PendingFollow> follows_;
  struct ButtonUse {
    std::string op, arg, file, where;
  };
  std::vector<ButtonUse> buttonOps_;
  // Runs parallel to world.controllers: entry i is the file that controller i came from, so both
  // lists must grow together.
  std::vector<std::string> controllerFiles_;

  void readClips(const json& clips, Reporter& r) {
    if (!clips.is_object()) {
      r.add("", "\"clips\" must be an object of clips by name");
      return;
    }
    for (auto it = clips.begin(); it != clips.end(); ++it) {
      const std::string where = "clip " + it.key();
      // The library is shared by the scene's files, so the same name in another file counts as a
      // second definition; the first one stays.
      if (out_.world.scene.clipLibrary.count(it.key())) {
        r.add(where, "defined twice");
        continue;
      }
      const json& cj = it.value();
      if (!checkFields(cj, {"length", "loop", "tracks"}, r, where)) continue;
      Clip clip;
      clip.name = it.key();
      // Read before the tracks, because readTrack compares key times with this length.
      if (!cj.contains("length") || !readAs(cj["length"], clip.length) || clip.length < 0)
        r.add(where, "needs a \"length\" in seconds");
      if (cj.contains("loop") && !readAs(cj["loop"], clip.loop))
        r.add(where, "\"loop\" must be true or false");
      if (cj.contains("tracks") && cj["tracks"].is_array())
        for (const json& tj : cj["tracks"]) readTrack(tj, clip, r, where);
      else
        r.add(where, "needs a list of \"tracks\"");
      // A clip whose length, loop or tracks had problems is still stored, so objects using it do
      // not get a second report that it is undefined.
      out_.world.scene.clipLibrary.emplace(clip.name, std::move(clip));
    }
  }

  void readTrack(const json& tj, Clip& clip, Reporter& r, const std::string& where) {
    if (!checkFields(tj, {"path", "prop", "keys"}, r, where)) return;
    Track tr;
    if (tj.contains("path") && !readAs(tj["path"], tr.path)) r.add(where, "track \"path\" must be a text");
    static const std::map<std::string, TrackProp> props = {
        {"shown", TrackProp::Shown},    {"pos", TrackProp::Pos},     {"scale", TrackProp::Scale},
        {"angle", TrackProp::Angle},    {"color", TrackProp::Color}, {"alpha", TrackProp::Alpha},
        {"picture", TrackProp::Picture}};
    std::string prop;
    if (!tj.contains("prop") || !readAs(tj["prop"], prop) || !props.count(prop)) {
      r.add(where, "track needs a \"prop\": shown, pos, scale, angle, color, alpha or picture");
      return;
    }
    tr.prop = props.at(prop);
    // Names the track in reports, with "." for an empty path: "clip open track . alpha".
    const std::string twhere = where + " track " + (tr.path.empty() ? "." : tr.path) + " " + prop;
    if (!tj.contains("keys") || !tj["keys"].is_array() || tj["keys"].empty()) {
      r.add(twhere, "needs \"keys\": a list of [time, value]");
      return;
    }
    for (const json& kj : tj["keys"]) {
      Key k;
      if (!kj.is_array() || kj.size() != 2 || !kj[0].is_number()) {
        r.add(twhere, "a key must be [time, value]");
        continue;
      }
      if (!readFloat(kj[0], k.t)) {
        r.add(twhere, "a key's time must be a number of seconds");
        continue;
      }
      const json& v = kj[1];
      bool ok = true;
      switch (tr.prop) {
      case TrackProp::Shown:
        ok = v.is_boolean();
        if (ok) k.v[0] = v.get<bool>() ? 1.0f : 0.0f;
        break;
      case TrackProp::Pos:
      case TrackProp::Scale:
        // Sets the third value first, as readNumbers leaves it alone when two are given: a scale
        // of [2, 3] becomes 2, 3, 1 and a position of [2, 3] becomes 2, 3, 0.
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
        // An empty name passes as no picture. For a missing picture checkPicture reports the cause
        // and the check after the switch adds the key's value.
        ok = readAs(v, k.picture) && checkPicture(k.picture, r, twhere);
        break;
      }
      if (!ok) r.add(twhere, "bad key value " + v.dump());
      // Equal times pass: keys at 0, 0.5 and 0.5 are in order, 0.5 followed by 0.4 is not.
      if (!tr.keys.empty() && k.t < tr.keys.back().t) r.add(twhere, "keys must be in time order");
      // The small margin allows for rounding of a key placed right on the clip's end.
      if (k.t > clip.length + 1e-6f) r.add(twhere, "a key lies after the clip's end");
      tr.keys.push_back(std::move(k));
    }
    clip.tracks.push_back(std::move(tr));
  }

  bool checkPicture(const std::string& picture, Reporter& r, const std::string& where) {
    const std::string problem = pictureProblem(assets_, picture);
    if (!problem.empty()) r.add(where, problem);
    return problem.empty();
  }

  // Builds one object in a local `o`, adds it to the scene, then does what needs its id: toggle
  // records, follows, clip uses, controllers and last its children, by calling itself. The depth
  // of that recursion is bounded, since parseJsonText has already limited the nesting of the text.
  void readObject(const json& j, ObjId parent, Reporter& r) {
    Scene& scene = out_.world.scene;
    const std::string parentPath = scene.path(parent);
    std::string name;
    // Without a usable name the object is dropped together with its children. A "/" is refused
    // because it separates the names in a path.
    if (!j.is_object() || !j.contains("name") || !readAs(j["name"], name) || name.empty() ||
        name.find('/') != std::string::npos) {
      r.add(parentPath, "an object needs a \"name\" (a text without \"/\")");
      return;
    }
    const std::string where = parentPath.empty() ? name : parentPath + "/" + name;
    checkFields(j, {"name",   "shown", "pos",    "scale",      "angle",    "size",        "blocks",
                    "save",   "image", "text",   "button",     "toggle",   "toggleGroup", "slider",
                    "sprite", "clips", "sounds", "behaviours", "children", "note",        "follows"},
                r, where);
    Object o;
    o.name = name;
    o.file = r.file;
    auto boolField = [&](const char* f, bool& v) {
      if (j.contains(f) && !readAs(j[f], v)) r.add(where, std::string("\"") + f + "\" must be true or false");
    };
    boolField("shown", o.active);
    boolField("blocks", o.blocks);
    boolField("save", o.saved);
    // Writes through the address of x, so x, y and z must lie next to each other; with two numbers
    // z keeps its default.
    if (j.contains("pos") && !readNumbers(j["pos"], &o.pos.x, 2, 3))
      r.add(where, "\"pos\" must be [x, y] or [x, y, z]");
    if (j.contains("scale")) {
      // A single number scales x and y and leaves z at 1: 2 gives 2, 2, 1.
      float uniform = 1;
      if (j["scale"].is_number() && readFloat(j["scale"], uniform))
        o.scale = {uniform, uniform, 1};
      else if (!readNumbers(j["scale"], &o.scale.x, 2, 3))
        r.add(where, "\"scale\" must be a number or [x, y(, z)]");
    }
    if (j.contains("angle") && !readNumbers(j["angle"], &o.angle, 1, 1))
      r.add(where, "\"angle\" must be a number");
    if (j.contains("size") && !readNumbers(j["size"], &o.size.x, 2, 2))
      r.add(where, "\"size\" must be [w, h]");

    if (j.contains("image")) {
      const json& ij = j["image"];
      if (checkFields(ij, {"picture", "color"}, r, where + " image")) {
        Image img;
        if (ij.contains("picture") && readAs(ij["picture"], img.picture))
          checkPicture(img.picture, r, where);
        else if (ij.contains("picture"))
          r.add(where, "image \"picture\" must be a text");
        if (ij.contains("color") && !parseColor(ij["color"], img.color)) r.add(where, "bad image colour");
        o.image = img;
      }
    }
    if (j.contains("text")) {
      const json& tj = j["text"];
      if (checkFields(tj, {"text", "color", "size", "align"}, r, where + " text")) {
        Text t;
        if (tj.contains("text") && !readAs(tj["text"], t.text)) r.add(where, "\"text\" must be a text");
        if (tj.contains("color") && !parseColor(tj["color"], t.color)) r.add(where, "bad text colour");
        if (tj.contains("size") && !readAs(tj["size"], t.size))
          r.add(where, "text \"size\" must be a number");
        if (tj.contains("align")) {
          std::string a;
          // The result can be ignored: a value that is not a text leaves `a` empty, which ends in
          // the report below.
          readAs(tj["align"], a);
          if (a == "left")
            t.align = Align::Left;
          else if (a == "center")
            t.align = Align::Center;
          else if (a == "right")
            t.align = Align::Right;
          else
            r.add(where, "text \"align\" must be left, center or right");
        }
        o.text = t;
      }
    }
    if (j.contains("button")) {
      const json& bj = j["button"];
      if (checkFields(bj, {"op", "arg", "double", "interactable"}, r, where + " button")) {
        Button b;
        // Read before the ops, because the records for both the single and the double tap copy
        // this one arg.
        if (bj.contains("arg") && !readAs(bj["arg"], b.arg)) r.add(where, "button \"arg\" must be a text");
        if (!bj.contains("op") || !readAs(bj["op"], b.op) || b.op.empty())
          r.add(where, "a button needs the \"op\" it is bound to");
        else
          buttonOps_.push_back({b.op, b.arg, r.file, where});
        if (bj.contains("interactable") && !readAs(bj["interactable"], b.interactable))
          r.add(where, "button \"interactable\" must be true or false");
        if (bj.contains("double")) {
          const json& dj = bj["double"];
          if (checkFields(dj, {"op", "time"}, r, where + " double")) {
            if (!dj.contains("op") || !readAs(dj["op"], b.doubleOp) || b.doubleOp.empty())
              r.add(where, "a double tap needs its \"op\"");
            else
              buttonOps_.push_back({b.doubleOp, b.arg, r.file, where});
            if (dj.contains("time") && !readAs(dj["time"], b.doubleInterval))
              r.add(where, "double tap \"time\" must be a number");
          }
        }
        b.lastTap = 0;
        o.button = b;
      }
    }
    if (j.contains("toggle")) {
      const json& tj = j["toggle"];
      if (checkFields(tj, {"on", "group", "graphic"}, r, where + " toggle")) {
        Toggle t;
        if (tj.contains("on") && !readAs(tj["on"], t.isOn))
          r.add(where, "toggle \"on\" must be true or false");
        std::string group, graphic;
        if (tj.contains("group") && !readAs(tj["group"], group))
          r.add(where, "toggle \"group\" must be a name");
        if (tj.contains("graphic") && !readAs(tj["graphic"], graphic))
          r.add(where, "toggle \"graphic\" must be a child's name");
        // The object has no id yet, so kNoObj marks the record until scene.add() below.
        toggles_.push_back({kNoObj, group, graphic, r.file, where});
        o.toggle = t;
      }
    }
    if (j.contains("toggleGroup")) {
      const json& gj = j["toggleGroup"];
      if (checkFields(gj, {"allowSwitchOff"}, r, where + " toggleGroup")) {
        ToggleGroup g;
        if (gj.contains("allowSwitchOff") && !readAs(gj["allowSwitchOff"], g.allowSwitchOff))
          r.add(where, "\"allowSwitchOff\" must be true or false");
        o.toggleGroup = g;
      }
    }
    if (j.contains("slider")) {
      const json& sj = j["slider"];
      if (checkFields(sj, {"min", "max", "value", "track", "fill"}, r, where + " slider")) {
        Slider s;
        if (sj.contains("min")) readAs(sj["min"], s.min);
        if (sj.contains("max")) readAs(sj["max"], s.max);
        if (sj.contains("value")) readAs(sj["value"], s.value);
        if (sj.contains("track") && !parseColor(sj["track"], s.track))
          r.add(where, "bad slider track colour");
        if (sj.contains("fill") && !parseColor(sj["fill"], s.fill)) r.add(where, "bad slider fill colour");
        if (s.max <= s.min) r.add(where, "slider \"max\" must be above \"min\"");
        o.slider = s;
      }
    }
    if (j.contains("sprite")) {
      const json& sj = j["sprite"];
      Color c;
      // The colour is required here, unlike an image's, so an empty "sprite" is reported.
      if (checkFields(sj, {"color"}, r, where + " sprite") && sj.contains("color") &&
          parseColor(sj["color"], c))
        o.spriteColor = c;
      else
        r.add(where, "a sprite needs a \"color\"");
    }
    if (j.contains("clips")) {
      if (!readAs(j["clips"], o.clips)) r.add(where, "\"clips\" must be a list of clip names");
    }
    if (j.contains("sounds")) {
      if (!j["sounds"].is_array())
        r.add(where, "\"sounds\" must be a list");
      else
        for (const json& sj : j["sounds"]) {
          SoundSource src;
          if (sj.is_string())
            src.clip = sj.get<std::string>();
          else if (checkFields(sj, {"clip", "mute", "loop"}, r, where + " sound")) {
            if (sj.contains("loop") && !readAs(sj["loop"], src.loop))
              r.add(where, "sound \"loop\" must be true or false");
            if (!sj.contains("clip") || !readAs(sj["clip"], src.clip))
              r.add(where, "a sound needs a \"clip\"");
            if (sj.contains("mute") && !readAs(sj["mute"], src.mute))
              r.add(where, "sound \"mute\" must be true or false");
          }
          if (!src.clip.empty()) {
            // The name is checked first, because soundPath() returns an empty path for a bad one
            // and the report would then blame a missing file.
            if (!isAssetName(src.clip, AssetKind::Sound))
              r.add(where, "sound \"" + src.clip + "\" must be a plain name of a file in data/sounds");
            else if (!assets_.isFile(soundPath(src.clip)))
              r.add(where, "missing sound \"" + src.clip + "\" (data/sounds/" + src.clip + ".mp3)");
          }
          o.sounds.push_back(src);
        }
    }
    if (j.contains("behaviours")) {
      if (!j["behaviours"].is_array())
        r.add(where, "\"behaviours\" must be a list");
      else
        for (const json& bj : j["behaviours"]) {
          BehaviourSpec spec;
          if (!bj.is_object() || !bj.contains("name") || !readAs(bj["name"], spec.name)) {
            r.add(where, "a behaviour needs its \"name\"");
            continue;
          }
          spec.fields = fieldsOf(bj);
          o.behaviours.push_back(std::move(spec));
        }
    }

    // `o` is moved from here on; read the object through scene.at(id).
    const ObjId id = scene.add(std::move(o), parent);
    // Only this object's own record can still hold kNoObj, since its children are read further
    // down and earlier objects already have their ids.
    for (PendingToggle& t : toggles_)
      if (t.id == kNoObj) t.id = id;
    if (j.contains("follows")) {
      std::string leader;
      if (!readAs(j["follows"], leader) || leader.empty())
        r.add(where, "\"follows\" must name the object whose shown state this one takes");
      else
        follows_.push_back({id, leader, r.file, where});
    }
    for (const std::string& clip : scene.at(id).clips) clipUses_.push_back({id, clip, r.file, where});
    // Controllers are created before the children are read, so a parent's stand before its
    // children's in world.controllers.
    for (const BehaviourSpec& spec : scene.at(id).behaviours) createController(id, spec, r, where);

    if (j.contains("children")) {
      if (!j["children"].is_array())
        r.add(where, "\"children\" must be a list");
      else
        for (const json& c : j["children"]) readObject(c, id, r);
    }
  }

  void createController(ObjId id, const BehaviourSpec& spec, Reporter& r, const std::string& where) {
    const Registry::Factory* factory = registry_.find(spec.name);
    if (!factory) {
      r.add(where, "unknown behaviour \"" + spec.name + "\"");
      return;
    }
    std::vector<std::string> problems;
    std::unique_ptr<Controller> c = (*factory)(spec.fields, problems);
    for (const std::string& p : problems) r.add(where, spec.name + ": " + p);
    // The factory's problems are reported whether or not a controller came back; without one there
    // is nothing to add.
    if (!c) return;
    c->self = id;
    c->world = &out_.world;
    out_.world.controllers.push_back(std::move(c));
    controllerFiles_.push_back(r.file);
  }

  // A follower takes its shown state from its leader at every frame, so
  // nothing else may set it: no save, no clip track, no chain of followers.
  void resolveFollows() {
    Scene& scene = out_.world.scene;
    // The first pass sets the links and the second looks for chains. One pass would miss some: if
    // A follows B and B follows C, B's link may not be set yet when A is handled.
    for (const PendingFollow& f : follows_) {
      Reporter r{f.file, out_.errors};
      const ObjId leader = scene.find(f.leader);
      if (leader == kNoObj) {
        r.add(f.where, "follows \"" + f.leader + "\", which is not a unique object of the scene");
        continue;
      }
      if (leader == f.id) {
        r.add(f.where, "follows itself");
        continue;
      }
      if (scene.at(f.id).saved) r.add(f.where, "follows another object, so it must not be saved as well");
      scene.at(f.id).follows = leader;
    }
    for (const PendingFollow& f : follows_) {
      const ObjId leader = scene.at(f.id).follows;
      if (leader != kNoObj && scene.at(leader).follows != kNoObj) {
        Reporter r{f.file, out_.errors};
        r.add(f.where, "follows \"" + f.leader + "\", which follows another object itself");
      }
    }
    for (const PendingClipUse& u : clipUses_) {
      auto it = scene.clipLibrary.find(u.clip);
      if (it == scene.clipLibrary.end()) continue;
      for (const Track& tr : it->second.tracks) {
        const ObjId target = scene.findChild(u.id, tr.path);
        if (tr.prop == TrackProp::Shown && target != kNoObj && scene.at(target).follows != kNoObj) {
          Reporter r{u.file, out_.errors};
          r.add(u.where, "clip \"" + u.clip + "\" shows or hides \"" + scene.path(target) +
                             "\", which follows another object");
        }
      }
    }
    for (size_t i = 0; i < out_.world.controllers.size(); ++i) {
      const Controller& c = *out_.world.controllers[i];
      auto check = [&](const std::string& op, const Steps& steps) {
        for (const Step& st : steps) {
          if (st.kind != StepKind::Show && st.kind != StepKind::Hide) continue;
          const ObjId target = scene.find(st.name);
          if (target != kNoObj && scene.at(target).follows != kNoObj) {
            Reporter r{controllerFiles_[i], out_.errors};
            r.add(scene.path(c.self), std::string(c.className()) + ": " + op + " shows or hides \"" +
                                          st.name + "\", which follows another object");
          }
        }
      };
      for (const Operation& o : c.operations().all()) check(o.name, o.steps);
      for (const auto& [name, steps] : c.operations().sequences()) check(name, steps);
    }
    scene.reindex();
    // Runs after finish() has set the toggles' graphics, so a follower of such a graphic starts
    // from the state its toggle gave it.
    scene.syncFollowers();
  }

  void checkOperations() {
    for (const ButtonUse& b : buttonOps_) {
      Reporter r{b.file, out_.errors};
      // A negative index means that no controller takes the op; otherwise the controller says
      // whether its argument is a scene, and other arguments go unchecked here.
      const int c = out_.world.controllerFor(b.op);
      if (c < 0) {
        r.add(b.where, "button bound to \"" + b.op + "\", which no controller of the scene offers");
        continue;
      }
      if (!out_.world.controllers[static_cast<size_t>(c)]->argumentIsScene(b.op)) continue;
      if (!isAssetName(b.arg, AssetKind::Scene))
        r.add(b.where, "\"" + b.op + "\" needs the name of a scene as its \"arg\", not \"" + b.arg + "\"");
      else if (!hasScene(b.arg))
        r.add(b.where, "\"" + b.op + "\" leads to the scene \"" + b.arg +
                           "\", which does not exist (data/scenes/" + b.arg + ")");
    }
  }

  void checkRequiredNames() {
    const Scene& scene = out_.world.scene;
    for (size_t i = 0; i < out_.world.controllers.size(); ++i) {
      const Controller& c = *out_.world.controllers[i];
      Reporter r{controllerFiles_[i], out_.errors};
      std::vector<std::string> names = c.operations().namesUsed();
      for (std::string& n : c.requiredNames()) names.push_back(std::move(n));
      // Sorting puts equal names side by side for unique(), so a name needed twice by one
      // controller is reported once.
      std::sort(names.begin(), names.end());
      names.erase(std::unique(names.begin(), names.end()), names.end());
      std::vector<std::string> problems;
      for (const std::string& picture : c.picturesUsed())
        if (std::string problem = pictureProblem(assets_, picture); !problem.empty())
          problems.push_back(std::move(problem));
      // The controller's own checks run on the complete scene, with follower links already set.
      c.validate(scene, problems);
      for (const std::string& p : problems) r.add(scene.path(c.self), std::string(c.className()) + ": " + p);
      for (const std::string& n : names) {
        // A name with "/" is a path and must be found as such; a plain name must occur exactly
        // once. With two objects "Title", needing "Title" is an error that says 2 were found,
        // while "Panel/Title" can still tell them apart.
        const bool isPath = n.find('/') != std::string::npos;
        if (isPath ? scene.find(n) == kNoObj : scene.count(n) == 0)
          r.add(scene.path(c.self), std::string(c.className()) + " needs an object named \"" + n + "\"");
        else if (!isPath && scene.count(n) > 1)
          r.add(scene.path(c.self), std::string(c.className()) + " needs one object named \"" + n +
                                        "\", found " + std::to_string(scene.count(n)));
      }
    }
  }

  // A path names one object: code, clips and the save find objects by it.
  void checkPaths() {
    const Scene& scene = out_.world.scene;
    std::set<std::string> seen;
    for (size_t i = 1; i < scene.objects.size(); ++i) {
      const std::string p = scene.path(static_cast<ObjId>(i));
      // The report goes to the later object; three sharing a path give two reports.
      if (!seen.insert(p).second) {
        Reporter r{scene.objects[i].file, out_.errors};
        r.add(p, scene.objects[i].saved
                     ? "two saved objects share this path, so the save cannot tell them apart"
                     : "two objects share this path");
      }
    }
  }
};

} // namespace

Fields fieldsOf(const nlohmann::json& entry) {
  Fields fields;
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (it.key() == "name") continue;
    const json& v = *it;
    // Numbers become doubles, and an empty list counts as a list of texts because all_of holds for
    // no elements. A null, an object or a mixed list matches no case and is passed on as a default
    // Value under its key.
    Fields::Value value;
    if (v.is_boolean())
      value = v.get<bool>();
    else if (v.is_number())
      value = v.get<double>();
    else if (v.is_string())
      value = v.get<std::string>();
    else if (v.is_array() && std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_string(); }))
      value = v.get<std::vector<std::string>>();
    fields.set(it.key(), std::move(value));
  }
  return fields;
}

// `out` changes on success alone. A text must be "#" with 6 or 8 hex digits, so the short form
// "#F80" is refused.
bool parseColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Reads two digits as 0 to 255, or gives -1 for a character that is no hex digit: "80" gives 8
    // * 16 + 0 = 128.
    auto hex = [&](size_t at) -> int {
      int v = 0;
      for (size_t i = at; i < at + 2; ++i) {
        const char c = s[i];
        v *= 16;
        if (c >= '0' && c <= '9')
          v += c - '0';
        else if (c >= 'a' && c <= 'f')
          v += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
          v += c - 'A' + 10;
        else
          return -1;
      }
      return v;
    };
    // Without the last pair alpha is 255: "#FF8000" gives 255, 128, 0, 255, and so about 1, 0.5,
    // 0, 1.
    const int r = hex(1), g = hex(3), b = hex(5), a = s.size() == 9 ? hex(7) : 255;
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
  // A name that fails isAssetName() can be as long as the file allows, so a report takes its first
  // 200 bytes and adds "...".
  std::string out = "\"";
  out.append(name, 0, std::min<size_t>(name.size(), 200));
  if (name.size() > 200) out += "...";
  out += '"';
  return out;
}

// Decides what may become part of a file path, so the path builders below go through it. Names are
// 1 to 128 bytes of ASCII letters, digits, "_" and "-"; pictures and sounds may also have dots,
// and pictures folders.
bool isAssetName(const std::string& name, AssetKind kind) {
  if (name.empty() || name.size() > 128) return false;
  size_t partStart = 0;
  // One step past the end acts as a closing "/", so the last part gets the same test for
  // emptiness: "ui/" fails there because its last part has no characters.
  for (size_t i = 0; i <= name.size(); ++i) {
    const char c = i < name.size() ? name[i] : '/';
    if (c == '/') {
      if (kind != AssetKind::Picture && i < name.size()) return false;
      if (i == partStart) return false; // empty part: leading, trailing or doubled "/"
      partStart = i + 1;
      continue;
    }
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (letter || c == '_' || c == '-') continue;
    if (c == '.' && i > partStart && kind != AssetKind::Scene) continue; // never "." or ".." or ".hidden"
    return false;
  }
  return true;
}

// Relative to the data folder, and empty for a name that isAssetName() refuses, as in the two
// functions below. The callers here check the name first, so they can report why it was refused.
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
  // No picture is a valid choice, and an empty result means no problem.
  if (picture.empty()) return {};
  if (!isAssetName(picture, AssetKind::Picture))
    return "picture " + quotedName(picture) + " must be a plain name under data/art";
  if (!assets.isFile(picturePath(picture)))
    return "missing picture \"" + picture + "\" (data/art/" + picture + ".svg)";
  return {};
}

std::vector<std::string> sceneNames(const AssetSource& assets) {
  std::vector<std::string> names;
  // Folders are listed with a trailing "/", which is cut off: "menu/" gives "menu". Plain files
  // are passed over.
  for (const std::string& entry : assets.list("scenes"))
    if (entry.size() > 1 && entry.back() == '/') names.push_back(entry.substr(0, entry.size() - 1));
  return names;
}

// The caller must look at `errors`: the world comes back even when it is incomplete.
LoadResult loadScene(const std::string& sceneName, const AssetSource& assets, const Registry& registry) {
  LoadResult out;
  out.world.scene.name = sceneName;
  if (!isAssetName(sceneName, AssetKind::Scene)) {
    out.errors.push_back(quotedName(sceneName) + " is not a scene name");
    return out;
  }
  const std::string folder = sceneFolder(sceneName);
  // Every entry named *.json is a scene file; one that cannot be read as a
  // file (a FIFO, a folder, a symlink loop) is a problem, never skipped.
  std::vector<std::string> files;
  for (std::string entry : assets.list(folder)) {
    if (!entry.empty() && entry.back() == '/') entry.pop_back();
    if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, ".json") == 0) files.push_back(entry);
  }
  if (files.empty()) {
    out.errors.push_back("data/scenes/" + sceneName + ": no scene files (expected data/scenes/" + sceneName +
                         "/*.json)");
    return out;
  }
  SceneBuilder builder(assets, registry, out);
  // The order of assets.list() is the reading order, and a file's "parent" depends on it.
  for (const std::string& f : files) builder.readFile(folder + "/" + f, "data/" + folder + "/" + f);
  builder.finish();
  return out;
}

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
  // parse() has put its reason into `error`; the file name is added in front.
  if (!m) error = std::string(display) + ": " + error;
  return m;
}

} // namespace engine
