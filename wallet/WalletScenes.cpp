/*
 * Registers the wallet's three scenes under their own Key constants; the build functions are
 * passed as pointers, so no scene is built until the manager calls one.
 */
#include "wallet/WalletScenes.h"

#include "engine/scene/SceneManager.h"
#include "wallet/AddCashScene.h"
#include "wallet/StatementScene.h"
#include "wallet/WithdrawScene.h"

namespace wallet {

void WalletScenes::registerWith(engine::SceneManager& scenes) {
    scenes.registerDownloadableScene(QString::fromLatin1(AddCashScene::Key), &AddCashScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(WithdrawScene::Key), &WithdrawScene::build);
    scenes.registerDownloadableScene(QString::fromLatin1(StatementScene::Key), &StatementScene::build);
}

} // namespace wallet
