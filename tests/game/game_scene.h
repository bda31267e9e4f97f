/*
 * Gives each test its own registry, world, log and recorder, with the scene already running.
 * Behaviours are registered before loading, which takes the registry; gm is looked up among the
 * controllers after the start.
 */
#pragma once
// The real game scene, loaded and started, for the game's GoogleTests.
#include <gtest/gtest.h>

#include "engine/loader.h"
#include "game/core/game_manager.h"
#include "game/register.h"
#include "platform/common/folder_assets.h"

class GameSceneTest : public ::testing::Test {
protected:
  void SetUp() override {
    game::registerBehaviours(registry);
    engine::LoadResult r = engine::loadScene("KALDERUNE", platform::FolderAssets(CAFE_DATA_DIR), registry);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    world = std::move(r.world);
    // Set after the move, which would overwrite them, and before the start, which may already use
    // them.
    world.services.log = &log;
    world.services.recorder = &recorder;
    world.start();
    for (auto& c : world.controllers)
      if (auto* g = dynamic_cast<game::GameManager*>(c.get())) gm = g;
    ASSERT_NE(gm, nullptr);
  }

  engine::Registry registry;
  engine::World world;
  engine::RecordingLog log;
  engine::Recorder recorder;
  game::GameManager* gm = nullptr;
};
