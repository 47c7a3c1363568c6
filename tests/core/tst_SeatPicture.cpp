#include "PictureHost.h"
#include "core/pictures/SeatPicture.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "support/GameTime.h"

#include <QImage>
#include <QtTest>

#include <memory>

// A seat's picture through the process's picture cache: the placeholder until the picture comes, the
// picture in the seat's circle, one download however often the table names it, and nothing late.
class TestSeatPicture : public QObject, public PictureHost {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(startPictureHost(), qPrintable(m_peer.lastError())); }

    void init() {
        m_peer.reset();
        m_engine = std::make_unique<engine::Engine>();
        engine::GameObject* seat =
            engine::GameObject::create("Seat", nullptr, engine::GameObject::TransformKind::Rect);
        seat->rectTransform()->setSizeDelta({90, 90});
        m_image = seat->addComponent<engine::Image>();
        m_picture = std::make_unique<core::SeatPicture>();
        m_picture->setPlaceholder(m_placeholder);
    }

    void cleanup() {
        m_picture.reset();
        m_engine.reset();
    }

    void thePictureComesOnceAndShowsInTheCircle() {
        m_peer.setReply("GET", "/data/post/seat-red.png", png({40, 40}, Qt::red, 200));
        // The table names the seat's picture with every push.
        for (int push = 0; push < 30; ++push) {
            show("/data/post/seat-red.png");
            if (push == 0)
                QVERIFY(m_image->sprite() == m_placeholder);
            GameTime::stepFrames(2);
        }
        QVERIFY(GameTime::pumpUntil(
            [this] { return m_image->sprite().name() == url("/data/post/seat-red.png"); }));
        for (int push = 0; push < 30; ++push) {
            show("/data/post/seat-red.png");
            GameTime::stepFrames(2);
        }
        QCOMPARE(gets("/data/post/seat-red.png"), 1);
        QCOMPARE(m_image->color(), QColor(Qt::white));
        const QImage drawn = m_image->sprite().render(QSize(90, 90));
        QCOMPARE(drawn.pixelColor(45, 45).rgb(), QColor(Qt::red).rgb());
        // Cut to the circle: the rectangle's corners stay clear.
        QCOMPARE(drawn.pixelColor(2, 2).alpha(), 0);
    }

    void aPictureThatCannotComeLeavesThePlaceholder() {
        m_peer.setReply("GET", "/data/post/seat-gone.png", {{"status", 404}, {"text", "gone"}});
        show("/data/post/seat-gone.png");
        QVERIFY(GameTime::pumpUntil([this] { return gets("/data/post/seat-gone.png") == 1; }));
        for (int frame = 0; frame < 120; ++frame) {
            show("/data/post/seat-gone.png");
            GameTime::stepFrames(1);
        }
        QVERIFY(m_image->sprite() == m_placeholder);
        QCOMPARE(gets("/data/post/seat-gone.png"), 1);
    }

    void aPictureForTheSeatsEarlierPlayerIsDropped() {
        m_peer.setReply("GET", "/data/post/seat-earlier.png", png({40, 40}, Qt::red, 400));
        m_peer.setReply("GET", "/data/post/seat-later.png", png({40, 40}, Qt::blue));
        show("/data/post/seat-earlier.png");
        show("/data/post/seat-later.png");
        QVERIFY(GameTime::pumpUntil([this] { return gets("/data/post/seat-earlier.png") == 1; }));
        // Long enough for the earlier picture to have landed, had it been taken.
        GameTime::pumpUntil([] { return false; }, 800);
        QCOMPARE(m_image->sprite().name(), url("/data/post/seat-later.png"));

        m_picture->clear(m_image);
        QVERIFY(m_image->sprite() == m_placeholder);
        QVERIFY(m_picture->url().isEmpty());
    }

    // A table changes the placeholder (a player's initials) as players come: it shows at once while the
    // picture is away and never covers the picture once it is there.
    void aNewPlaceholderShowsOnlyUntilThePictureComes() {
        m_peer.setReply("GET", "/data/post/seat-green.png", png({40, 40}, Qt::green, 200));
        const engine::Sprite initials = engine::ProceduralArt::circle(90, Qt::darkBlue);
        m_picture->setPlaceholder(m_image, initials);
        QVERIFY(m_image->sprite() == initials);
        show("/data/post/seat-green.png");
        QVERIFY(m_image->sprite() == initials);
        QVERIFY(GameTime::pumpUntil(
            [this] { return m_image->sprite().name() == url("/data/post/seat-green.png"); }));
        m_picture->setPlaceholder(m_image, m_placeholder);
        QCOMPARE(m_image->sprite().name(), url("/data/post/seat-green.png"));
        m_picture->clear(m_image);
        QVERIFY(m_image->sprite() == m_placeholder);
    }

private:
    void show(const QString& path) { m_picture->show(m_image, m_image, url(path)); }

    std::unique_ptr<engine::Engine> m_engine;
    const engine::Sprite m_placeholder = engine::ProceduralArt::circle(90, Qt::lightGray);
    engine::Image* m_image = nullptr;
    std::unique_ptr<core::SeatPicture> m_picture;
};

QTEST_GUILESS_MAIN(TestSeatPicture)
#include "tst_SeatPicture.moc"
