/*
 * Makes the rummy scenes known to the scene manager by pairing a scene key with the function that
 * builds the scene. The functions are passed by address and not called here. Five lobby scenes and
 * four forms of the table are registered, and a scene has to be registered before it can be opened
 * by its key.
 */
#include "rummy/RummyScenes.h"

#include "engine/scene/SceneManager.h"
#include "rummy/lobby/DealTableScene.h"
#include "rummy/lobby/PointTableScene.h"
#include "rummy/lobby/PoolTableScene.h"
#include "rummy/lobby/PrivateTableScene.h"
#include "rummy/lobby/TournamentLobbyScene.h"
#include "rummy/table/RummyTableScene.h"

namespace rummy {

void RummyScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(PointTableScene::Key), &PointTableScene::build);
    // RummyTableScene appears four times, under Key, PoolKey, DealsKey and TournamentKey, with a
    // builder for each; a mismatched pair would open the wrong kind of table.
    scenes.registerDownloadableScene(QString::fromLatin1(RummyTableScene::Key), &RummyTableScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(PrivateTableScene::Key), &PrivateTableScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(RummyTableScene::PoolKey),
                                     &RummyTableScene::buildPool);
    scenes.registerDownloadableScene(QString::fromLatin1(PoolTableScene::Key), &PoolTableScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(RummyTableScene::DealsKey),
                                     &RummyTableScene::buildDeals);
    scenes.registerDownloadableScene(QString::fromLatin1(DealTableScene::Key), &DealTableScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(RummyTableScene::TournamentKey),
                                     &RummyTableScene::buildTournament);
    scenes.registerDownloadableScene(QString::fromLatin1(TournamentLobbyScene::Key),
                                     &TournamentLobbyScene::build);
}

} // namespace rummy
