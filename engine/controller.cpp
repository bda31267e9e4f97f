/*
 * Resolves names for game code: an operation table finds rows by operation or sequence name, the
 * controller helpers turn object names into ids before asking the world to act, and the registry
 * finds behaviour factories. Tables are filled in their constructor and then only read. The
 * registry gathers sources of moves and reads them at the first question about a move or view.
 */
#include "engine/controller.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

OperationTable::OperationTable(std::vector<Operation> ops, std::unordered_map<std::string, Steps> sequences)
    : ops_(std::move(ops)), sequences_(std::move(sequences)) {
  // The index holds positions, not pointers, so a copied table stays valid. emplace keeps the
  // first entry, so of two operations with one name only the first is found.
  for (size_t i = 0; i < ops_.size(); ++i) index_.emplace(ops_[i].name, i);
}

const Operation* OperationTable::find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &ops_[it->second];
}

const Steps* OperationTable::sequence(const std::string& name) const {
  auto it = sequences_.find(name);
  return it == sequences_.end() ? nullptr : &it->second;
}

std::vector<std::string_view> OperationTable::namesUsed() const {
  std::vector<std::string_view> names;
  // A std::function, because a lambda needs a name to call itself for the rows nested in a When.
  // The name of the When row itself is its test's argument, so it is not collected.
  std::function<void(const Steps&)> collect = [&](const Steps& steps) {
    for (const Step& s : steps)
      if (s.kind == StepKind::Show || s.kind == StepKind::Hide || s.kind == StepKind::PlayClip ||
          s.kind == StepKind::Select)
        names.push_back(s.name);
      else if (s.kind == StepKind::When)
        collect(s.then);
  };
  for (const Operation& o : ops_) collect(o.steps);
  for (const auto& [name, steps] : sequences_) collect(steps);
  return names;
}

const OperationTable& Controller::operations() const {
  static const OperationTable none;
  return none;
}

void Controller::playChannel(int channel) { world->playSound(self, channel, channelName(channel)); }

Scene& Controller::scene() { return world->scene; }

ObjId Controller::obj(const std::string& name) const {
  const ObjId id = world->scene.find(name);
  if (id == kNoObj) world->error(std::string(className()) + ": no object named " + name);
  return id;
}

void Controller::showObject(const std::string& name) { setShown(name, true); }
void Controller::hideObject(const std::string& name) { setShown(name, false); }

void Controller::setShown(const std::string& name, bool shown) {
  const ObjId id = obj(name);
  if (id != kNoObj) world->setShown(id, shown);
}

// A missing object also answers false, after obj has reported it.
bool Controller::shown(const std::string& name) const {
  const ObjId id = obj(name);
  return id != kNoObj && world->scene.shownInScene(id);
}

bool Controller::on(const std::string& name) const {
  const ObjId id = obj(name);
  return id != kNoObj && world->scene.at(id).active;
}

void Controller::run(const Steps& steps) { world->run(world->indexOf(this), steps); }

void Controller::log(const std::string& line) { world->info(line); }

void Registry::add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void Registry::addMoves(MovesSource moves) { movesToLearn_.push_back(std::move(moves)); }

void Registry::learnMoves() const {
  if (movesToLearn_.empty()) return;
  // The list is emptied before any source runs, so a source that asks about moves itself does not
  // start the learning again. Sources added later are read at the next question.
  std::vector<MovesSource> sources = std::move(movesToLearn_);
  movesToLearn_.clear();
  for (const MovesSource& source : sources)
    for (const Operation& m : source()) {
      moves_.insert(m.name);
      // A move's first shown object is the view it walks to.
      for (const Step& s : m.steps)
        if (s.kind == StepKind::Show) {
          views_.insert(s.name);
          break;
        }
    }
}

const Registry::Factory* Registry::find(const std::string& name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

void rejectUnknownFields(const Fields& fields, std::initializer_list<const char*> known,
                         std::vector<std::string>& errors) {
  for (const std::string& name : fields.names()) {
    const bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* k) { return name == k; });
    if (!isKnown) errors.push_back("unknown field \"" + name + "\"");
  }
}

} // namespace engine
