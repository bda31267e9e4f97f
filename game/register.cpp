/*
 * Pairs the kClass name of each controller with a factory in the given registry, then adds the
 * walks and places for play scripts. Classes that take no fields share one template factory; the
 * others bring their own factory(). No controller is built during registration, only when a
 * factory is called with its fields and an error list.
 */
#include "game/register.h"

#include "game/ads/google_ads1.h"
#include "game/ads/google_ads2.h"
#include "game/ads/google_ads3.h"
#include "game/behaviours/fades.h"
#include "game/behaviours/localize_text.h"
#include "game/behaviours/motion.h"
#include "game/behaviours/network_manager.h"
#include "game/behaviours/open_text.h"
#include "game/core/game_manager.h"
#include "game/core/operations.h"
#include "game/flow/end_manager.h"
#include "game/flow/menu_manager.h"
#include "game/flow/open_btn.h"
#include "game/flow/title_manager.h"

namespace game {
namespace {

template <class T> engine::Registry::Factory plain() {
  return [](const engine::Fields& fields,
            std::vector<std::string>& errors) -> std::unique_ptr<engine::Controller> {
    // The empty list leaves no field name known, so any field given is reported in `errors`. The
    // object is still returned, so a non-null result does not mean the fields were accepted.
    engine::rejectUnknownFields(fields, {}, errors);
    return std::make_unique<T>();
  };
}

} // namespace

void registerBehaviours(engine::Registry& registry) {
  registry.add(GameManager::kClass, GameManager::factory());
  registry.add(OpenBtn::kClass, plain<OpenBtn>());
  registry.add(LocalizeText::kClass, LocalizeText::factory());
  // Scene flow and adverts.
  registry.add(TitleManager2::kClass, TitleManager2::factory());
  registry.add(EndManager::kClass, EndManager::factory());
  registry.add(MenuManager::kClass, MenuManager::factory());
  // Needs no field: the target scene comes as the argument of PushsceneBtn.
  registry.add(SceneLink::kClass, plain<SceneLink>());
  registry.add(GoogleAds1::kClass, plain<GoogleAds1>());
  registry.add(GoogleAds2::kClass, plain<GoogleAds2>());
  registry.add(GoogleAds3::kClass, GoogleAds3::factory());
  // Device and input behaviours.
  registry.add(NetworkManager::kClass, NetworkManager::factory());
  registry.add(Endfade::kClass, Endfade::factory());
  registry.add(Fadein::kClass, plain<Fadein>());
  registry.add(Drag2::kClass, plain<Drag2>());
  registry.add(Gyro::kClass, Gyro::factory());
  registry.add(Spaceship2::kClass, plain<Spaceship2>());
  registry.add(Spaceship3::kClass, plain<Spaceship3>());
  registry.add(Stayinside::kClass, plain<Stayinside>());
  registry.add(OpenText::kClass, OpenText::factory());
  // For play scripts: the walks between views and the inventory's places.
  registry.addMoves([] {
    // The span only views the first moveCount operations, so the walks must stay at the front of
    // the table.
    const GameOperations& ops = gameOperations();
    return std::span(ops.table.all()).first(ops.moveCount);
  });
  registry.addPlaces(inventoryPlaces());
}

} // namespace game
