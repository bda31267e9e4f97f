#include "engine/scene.h"

#include <stdexcept>

namespace engine {

Scene::Scene() {
  Object root;
  root.name = "";
  root.size = {kCanvasWidth, kCanvasHeight};
  objects.push_back(std::move(root));
}

ObjId Scene::add(Object obj, ObjId parent) {
  const ObjId id = static_cast<ObjId>(objects.size());
  obj.parent = parent;
  byName_[obj.name].push_back(id);
  objects.push_back(std::move(obj));
  at(parent).children.push_back(id);
  return id;
}

void Scene::reindex() {
  byName_.clear();
  followers_.clear();
  for (size_t i = 1; i < objects.size(); ++i) {
    byName_[objects[i].name].push_back(static_cast<ObjId>(i));
    if (objects[i].follows != kNoObj) followers_.push_back(static_cast<ObjId>(i));
  }
}

void Scene::syncFollowers() {
  for (ObjId id : followers_) at(id).active = at(at(id).follows).active;
}

int Scene::count(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? 0 : static_cast<int>(it->second.size());
}

ObjId Scene::findChild(ObjId parent, std::string_view relativePath) const {
  ObjId cur = parent;
  while (!relativePath.empty()) {
    const size_t slash = relativePath.find('/');
    const std::string_view part = relativePath.substr(0, slash);
    ObjId next = kNoObj;
    for (ObjId c : at(cur).children)
      if (at(c).name == part) {
        next = c;
        break;
      }
    if (next == kNoObj) return kNoObj;
    cur = next;
    relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
  }
  return cur;
}

ObjId Scene::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return findChild(0, nameOrPath);
  auto it = byName_.find(std::string(nameOrPath));
  if (it == byName_.end() || it->second.size() != 1) return kNoObj;
  return it->second.front();
}

bool Scene::shownInScene(ObjId id) const {
  if (id == kNoObj) return false;
  for (ObjId cur = id; cur != kNoObj; cur = at(cur).parent)
    if (!at(cur).active) return false;
  return true;
}

WorldTransform Scene::world(ObjId id) const {
  if (id == 0 || id == kNoObj) return {};
  const Object& o = at(id);
  const WorldTransform p = world(o.parent);
  WorldTransform w;
  const Vec2 local = rotate({o.pos.x * p.scale.x, o.pos.y * p.scale.y}, p.angle);
  w.pos = {p.pos.x + local.x, p.pos.y + local.y};
  w.scale = {p.scale.x * o.scale.x, p.scale.y * o.scale.y};
  w.angle = p.angle + o.angle;
  return w;
}

void Scene::setWorldPos(ObjId id, Vec2 worldPos) {
  Object& o = at(id);
  const WorldTransform p = world(o.parent);
  const Vec2 rel = rotate({worldPos.x - p.pos.x, worldPos.y - p.pos.y}, -p.angle);
  o.pos.x = p.scale.x != 0 ? rel.x / p.scale.x : 0;
  o.pos.y = p.scale.y != 0 ? rel.y / p.scale.y : 0;
  touch();
}

std::string Scene::path(ObjId id) const {
  if (id <= 0) return "";
  const std::string parentPath = path(at(id).parent);
  return parentPath.empty() ? at(id).name : parentPath + "/" + at(id).name;
}

} // namespace engine
