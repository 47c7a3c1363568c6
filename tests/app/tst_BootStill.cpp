/*
 * Renders the boot scene through the engine and the launcher's still through QPainter, then
 * requires both images to be the same size and equal in each pixel.
 */
#include "app/launch/BootStill.h"

#include "core/boot/BootScene.h"
#include "engine/input/EventSystem.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

#include <QPainter>
#include <QtTest>

// What the launcher shows before the game is loaded is the boot screen the game then draws.
class BootStillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stillIsTheGamesFirstBootFrame() {
        engine::Engine engine;
        engine::EventSystem events;
        engine.scenes().registerScene(core::BootScene::name(), &core::BootScene::build);
        engine.scenes().loadSceneAsync(core::BootScene::name());
        // A step of zero seconds lets the requested scene come in without moving its time on.
        engine.step(0.0f);
        const QImage game = engine::ScenePainter::render().convertToFormat(QImage::Format_RGB32);

        QCOMPARE(app::BootStill::size(), engine::Screen::size());
        QImage still(app::BootStill::size(), QImage::Format_RGB32);
        // Magenta makes an area that paint() leaves uncovered show up as a difference, instead of
        // leaving uninitialised pixels.
        still.fill(Qt::magenta);
        {
            QPainter painter(&still);
            app::BootStill::paint(painter, {});
        }
        QCOMPARE(still, game);
    }
};

QTEST_MAIN(BootStillTest)
#include "tst_BootStill.moc"
