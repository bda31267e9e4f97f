// The window's sound starts after its first frame: what the game asks for
// before SdlAudio::start() (the music of the first scene, an effect) begins
// then, and a loop stopped before it never plays. Under SDL's dummy sound
// driver, with the shipped clips.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "error_lines.h"

#include "platform/common/folder_assets.h"
#include "platform/sdl/sdl_audio.h"

namespace {

struct Case {
  const char* name;
  std::vector<std::string> loops; // started before start()
  bool stopFirstLoop;             // and the first of them stopped again before start()
  bool loopPlays;                 // after start(), a loop holds the device open
};

class AudioStart : public ::testing::TestWithParam<Case> {};

TEST_P(AudioStart, WhatWasAskedForBeforeTheStartBeginsWithIt) {
  const Case& c = GetParam();
  const platform::FolderAssets assets(CAFE_DATA_DIR);
  ErrorLines log;
  platform::SdlAudio audio(assets, log);
  std::vector<int> handles;
  for (const std::string& clip : c.loops) handles.push_back(audio.startLoop(clip));
  for (int h : handles) EXPECT_NE(h, 0) << "a loop asked for before the start has a handle";
  if (c.stopFirstLoop) audio.stopLoop(handles.front());
  audio.play("click");
  EXPECT_FALSE(audio.started());
  EXPECT_FALSE(audio.open()) << "nothing opens before the start";

  audio.start();
  ASSERT_TRUE(audio.open()) << (log.errors.empty() ? "" : log.errors.front());
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  // A playing loop keeps the device open with no end in sight; without one
  // the early click's end and the linger are when it may close.
  const std::optional<double> quiet = audio.secondsToQuiet();
  if (c.loopPlays) {
    EXPECT_FALSE(quiet.has_value());
  } else {
    ASSERT_TRUE(quiet.has_value());
    EXPECT_GT(*quiet, platform::SdlAudio::kLingerMs / 1000.0) << "the early click plays at the start";
  }
  // The handles from before the start stop what began with it.
  for (size_t i = c.stopFirstLoop ? 1 : 0; i < handles.size(); ++i) audio.stopLoop(handles[i]);
  EXPECT_TRUE(audio.secondsToQuiet().has_value());
  audio.start(); // once only
  EXPECT_TRUE(audio.open());
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioStart,
                         ::testing::Values(Case{"no_loop", {}, false, false},
                                           Case{"music", {"music_cafe"}, false, true},
                                           Case{"loop_stopped_before_the_start", {"click"}, true, false},
                                           Case{"two_loops_one_stopped", {"click", "water"}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a device (a driver that is not there) the game runs silent and says so.
TEST(AudioStartSilent, NoDeviceIsReportedAndNothingPlays) {
  const platform::FolderAssets assets(CAFE_DATA_DIR);
  ErrorLines log;
  platform::SdlAudio audio(assets, log);
  const int handle = audio.startLoop("music_cafe");
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio.start();
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(audio.open());
  ASSERT_FALSE(log.errors.empty());
  EXPECT_NE(log.errors.front().find("the game runs silent"), std::string::npos) << log.errors.front();
  audio.play("click");
  audio.stopLoop(handle);
  EXPECT_FALSE(audio.secondsToQuiet().has_value());
}

} // namespace
