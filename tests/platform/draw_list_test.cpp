// The browser's draw list: what is shown, in drawing order, where, and texts
// that survive the trip to the page's script unchanged.
#include "platform/web/draw_list.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Object;
using nlohmann::json;

Object named(const std::string& name, engine::Vec2 pos = {}, engine::Vec2 size = {100, 50}) {
  Object o;
  o.name = name;
  o.pos = {pos.x, pos.y, 0};
  o.size = size;
  return o;
}

std::string drawList(const engine::Scene& scene) {
  platform::DrawList list(engine::FontMetrics::uniform());
  return list.build(scene);
}

json listOf(const engine::Scene& scene) { return json::parse(drawList(scene)); }

TEST(DrawList, ShownThingsInDrawingOrderHiddenSubtreesLeftOut) {
  engine::Scene scene;
  Object view = named("view");
  view.image = engine::Image{"rooms/hall", {}};
  const engine::ObjId v = scene.add(view, 0);
  Object box = named("box");
  box.image = engine::Image{"", {1, 0, 0, 0.5f}}; // a flat colour box
  box.text = engine::Text{"Hi", {0, 0, 0, 1}, 20, engine::Align::Left};
  scene.add(box, v);
  Object hidden = named("hidden");
  hidden.active = false;
  const engine::ObjId h = scene.add(hidden, 0);
  Object inside = named("inside");
  inside.image = engine::Image{"items/knife", {}};
  scene.add(inside, h); // shown itself, but its parent is hidden
  Object bar = named("bar");
  bar.slider = engine::Slider{};
  bar.slider->value = 0.25f;
  bar.spriteColor = engine::Color{0, 1, 0, 1};
  scene.add(bar, 0);

  const json list = listOf(scene);
  std::vector<std::string> kinds;
  for (const json& e : list) kinds.push_back(e["k"]);
  EXPECT_EQ(kinds, (std::vector<std::string>{"p", "r", "t", "r", "s"}));
  EXPECT_EQ(list[0]["p"], "rooms/hall");
  EXPECT_EQ(list[1]["c"], json::parse("[1,0,0,0.5]"));
  EXPECT_EQ(list[2]["n"], json::parse(R"(["Hi"])"));
  EXPECT_EQ(list[2]["z"], 20);
  EXPECT_EQ(list[2]["l"], "l");
  EXPECT_DOUBLE_EQ(list[4]["v"].get<double>(), 0.25);
  EXPECT_EQ(drawList(scene).find("knife"), std::string::npos);
}

TEST(DrawList, PlacesObjectsOnTheScreenThroughTheirParents) {
  engine::Scene scene;
  Object parent = named("parent", {100, 200});
  parent.scale = {2, 2, 1};
  parent.angle = 90;
  const engine::ObjId p = scene.add(parent, 0);
  Object child = named("child", {10, 0}, {30, 40});
  child.image = engine::Image{"ui/next", {}};
  child.scale = {-1, 1, 1};
  scene.add(child, p);

  const json e = listOf(scene).at(0);
  // World (100, 200) + the child's 10 units, doubled and turned a quarter
  // counter-clockwise: (100, 220); on the screen y runs down from the top.
  EXPECT_NEAR(e["x"].get<double>(), 360 + 100, 0.01);
  EXPECT_NEAR(e["y"].get<double>(), 640 - 220, 0.01);
  EXPECT_EQ(e["w"], 30);
  EXPECT_EQ(e["h"], 40);
  EXPECT_EQ(e["sx"], -2);
  EXPECT_EQ(e["sy"], 2);
  EXPECT_EQ(e["a"], 90);
}

TEST(DrawList, TextsArriveAsTheEnginesLinesAndOddValuesStayValid) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // The uniform test font: every character one em, a space half an em.
  const std::vector<Case> cases = {
      {"say \"hi\"", 0, {"say \"hi\""}},
      {"back\\slash\ttab", 0, {"back\\slash\ttab"}},
      {"\x01 control", 0, {"\x01 control"}},
      {"two\nlines", 0, {"two", "lines"}},
      {"cup of tea", 4 * 32, {"cup", "of", "tea"}},
      {"コーヒー\u200bを", 0, {"コーヒーを"}}, // the break mark is never drawn
  };
  for (const Case& c : cases) {
    engine::Scene scene;
    Object o = named("t", {}, {c.width, 40});
    o.text = engine::Text{c.text, {}, 32, engine::Align::Center};
    scene.add(o, 0);
    const json e = listOf(scene).at(0);
    EXPECT_EQ(e["n"], json(c.lines)) << c.text;
    EXPECT_EQ(e["lh"], 32) << c.text;
  }

  engine::Scene scene;
  Object bar = named("bar");
  bar.slider = engine::Slider{};
  bar.slider->min = bar.slider->max = 1; // no range: empty, not a division by zero
  bar.slider->track = {2, -1, 0.5f, 1};  // channels beyond 0..1 are clamped
  scene.add(bar, 0);
  Object far = named("far");
  far.pos.x = std::numeric_limits<float>::infinity(); // still valid JSON
  far.image = engine::Image{"", {}};
  scene.add(far, 0);
  const json list = listOf(scene);
  EXPECT_EQ(list[0]["v"], 0);
  EXPECT_EQ(list[0]["t"], json::parse("[1,0,0.5,1]"));
  EXPECT_TRUE(list[1]["x"].is_number());
}

} // namespace
