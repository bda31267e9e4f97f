// The walks between views on the real game scene: every operation that walks
// from one view to another is registered as a move, so a play script's
// `reach` can take it, whatever the operation is called.
#include <set>

#include "game_scene.h"

namespace {

class MovesTest : public GameSceneTest {
protected:
  // The views: what a move walks to (its first shown object), and the
  // objects beside those views that a move hides (a view next to it, even
  // one no move walks to).
  std::set<std::string> views() {
    std::set<engine::ObjId> viewParents;
    for (const engine::Object& o : world.scene.objects)
      if (registry.isView(o.name)) viewParents.insert(o.parent);
    std::set<std::string> found;
    for (const engine::Operation& op : gm->operations().all()) {
      if (!registry.isMove(op.name)) continue;
      for (const engine::Step& s : op.steps) {
        if (s.kind != engine::StepKind::Show && s.kind != engine::StepKind::Hide) continue;
        const engine::ObjId id = world.scene.find(s.name);
        if (registry.isView(s.name) || (id != engine::kNoObj && viewParents.count(world.scene.at(id).parent)))
          found.insert(s.name);
      }
    }
    return found;
  }
};

// The views an operation's rows show and hide, rows under a condition
// included.
void viewsOf(const engine::Steps& steps, const std::set<std::string>& views, std::set<std::string>& shown,
             std::set<std::string>& hidden) {
  for (const engine::Step& s : steps) {
    if (s.kind == engine::StepKind::Show && views.count(s.name)) shown.insert(s.name);
    if (s.kind == engine::StepKind::Hide && views.count(s.name)) hidden.insert(s.name);
    viewsOf(s.then, views, shown, hidden);
  }
}

TEST_F(MovesTest, EveryWalkFromViewToViewIsAMove) {
  const std::set<std::string> all = views();
  int walks = 0;
  for (const engine::Operation& op : gm->operations().all()) {
    std::set<std::string> shown, hidden;
    viewsOf(op.steps, all, shown, hidden);
    if (shown.empty() || hidden.empty()) continue;
    ++walks;
    EXPECT_TRUE(registry.isMove(op.name)) << op.name << " shows " << *shown.begin() << " and hides "
                                          << *hidden.begin() << ", but is not in its area's moves";
  }
  EXPECT_GT(walks, 0);
}

} // namespace
