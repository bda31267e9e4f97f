// The ending's memo close-up lays its name where it hides nothing: none of
// the texts and buttons of the garden panel under it, nor the memo's card.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/loader.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"

namespace {

struct Box {
  float left, bottom, right, top;
};

Box screenBox(const engine::Scene& scene, engine::ObjId id) {
  const engine::WorldTransform w = scene.world(id);
  const engine::Object& o = scene.at(id);
  const float hw = std::abs(o.size.x * w.scale.x) / 2, hh = std::abs(o.size.y * w.scale.y) / 2;
  return {w.pos.x - hw, w.pos.y - hh, w.pos.x + hw, w.pos.y + hh};
}

bool meet(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool under(const engine::Scene& scene, engine::ObjId id, engine::ObjId root) {
  for (; id != engine::kNoObj; id = scene.at(id).parent)
    if (id == root) return true;
  return false;
}

TEST(EndingLayout, TheMemosNameHidesNoTextOrButtonOfThePanelOrTheCloseUp) {
  engine::Registry registry;
  game::registerBehaviours(registry);
  engine::LoadResult r = engine::loadScene("CLEAR", platform::FolderAssets(CAFE_DATA_DIR), registry);
  ASSERT_TRUE(r.ok()) << r.errors.front();
  const engine::Scene& scene = r.world.scene;
  const engine::ObjId name = scene.find("birdmemoBig/itemname");
  const engine::ObjId panel = scene.find("Clearpanel2");
  ASSERT_NE(name, engine::kNoObj);
  ASSERT_NE(panel, engine::kNoObj);
  const engine::ObjId card = scene.find("birdmemoBig/card");
  const Box label = screenBox(scene, name);
  int checked = 0;
  for (size_t i = 1; i < scene.objects.size(); ++i) {
    const auto id = static_cast<engine::ObjId>(i);
    const engine::Object& o = scene.at(id);
    if (id == name || !(o.text || o.button || o.toggle || id == card)) continue;
    if (!under(scene, id, panel) && !under(scene, id, scene.find("birdmemoBig"))) continue;
    ++checked;
    EXPECT_FALSE(meet(label, screenBox(scene, id))) << scene.path(id);
  }
  // the heading, the thanks, the button back and its label, the memo, its card and close button at least
  EXPECT_GE(checked, 7);
}

} // namespace
