// The game scene controller's own state and its sound channel binding,
// checked on the real scene data.
#include "game_scene.h"

namespace {

class GameManagerTest : public GameSceneTest {
protected:
};

// Expected lists fix both the length and the values of each dial set: the CNumbers dials start at
// 1, 0, 9, 9, not at zero.
TEST_F(GameManagerTest, DialValuesStartAtTheirStartValues) {
  using namespace game;
  EXPECT_EQ(gm->numbers[RONumbers], (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(gm->numbers[KINumbers], std::vector<int>(7, 0));
  EXPECT_EQ(gm->numbers[TBNumbers], std::vector<int>(10, 0));
  EXPECT_EQ(gm->numbers[CNumbers], (std::vector<int>{1, 0, 9, 9}));
  // These six sets are separate entries, so the first value of each is gathered into one list;
  // they start at 0 to 5, no two alike.
  const std::vector<int> bag = {gm->numbers[BGNumbers][0],  gm->numbers[BGBNumbers][0],
                                gm->numbers[BGCNumbers][0], gm->numbers[BGDNumbers][0],
                                gm->numbers[BGENumbers][0], gm->numbers[BGFNumbers][0]};
  EXPECT_EQ(bag, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(GameManagerTest, StartUpResetsTransientStateButKeepsKeys) {
  // Every value set here differs from its start value, so a reset that skips one shows up below.
  // The done key goes through the world and must outlive the restart.
  gm->numbers[game::RONumbers] = {1, 2, 6, 5};
  gm->step[3] = true;
  gm->wcs[15] = true;
  gm->wciszero = true;
  gm->pillowset2 = true;
  world.markDone("Gotcupcake");
  gm->start(); // the next start of the scene
  EXPECT_EQ(gm->numbers[game::RONumbers], (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(gm->step[3]);
  EXPECT_FALSE(gm->wcs[15]);
  EXPECT_FALSE(gm->wciszero);
  EXPECT_FALSE(gm->pillowset2);
  EXPECT_TRUE(world.isDone("Gotcupcake"));
}

TEST_F(GameManagerTest, ChannelsAreBoundInElementOrderWithClothBeforeGulp) {
  // Each channel plays its own clip; elements 12 and 13 go to Cloth and Gulp.
  const std::vector<std::pair<game::Channel, std::string>> cases = {
      {game::Locked, "locked"}, {game::Click, "click"}, {game::Water, "water"}, {game::Cloth, "cloth"},
      {game::Gulp, "gulp"},     {game::Lever, "lever"}, {game::Stair, "stair"}};
  const auto& sources = world.scene.at(gm->self).sounds;
  // Stops the test before elements 12 and 13 are read from a list that is too short.
  ASSERT_GE(sources.size(), 21u);
  EXPECT_EQ(sources[12].clip, "cloth");
  EXPECT_EQ(sources[13].clip, "gulp");
  for (const auto& [channel, clip] : cases) {
    // The recorder keeps adding sounds, so it is emptied before each channel; then one entry at
    // index 0 can only come from this call.
    recorder.sounds.clear();
    gm->playChannel(channel);
    ASSERT_EQ(recorder.sounds.size(), 1u);
    EXPECT_EQ(recorder.sounds[0].clip, clip);
    EXPECT_EQ(recorder.sounds[0].channel, game::channelName(channel));
  }
}

TEST_F(GameManagerTest, MutedChannelPlaysNothing) {
  world.invoke("Audiostop");
  gm->playChannel(game::Click);
  EXPECT_TRUE(recorder.sounds.empty());
  world.invoke("Audiostart");
  gm->playChannel(game::Click);
  // The recorder is not cleared in between, so a count of one also shows that the muted click was
  // dropped, not held back and played on unmuting.
  EXPECT_EQ(recorder.sounds.size(), 1u);
}

} // namespace
