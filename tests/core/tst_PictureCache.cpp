#include "LogCapture.h"
#include "PictureHost.h"
#include "core/pictures/PictureCache.h"
#include "core/pictures/PictureDecoder.h"
#include "engine/scene/Engine.h"
#include "support/GameTime.h"

#include <QtTest>

#include <memory>

using core::PictureCache;

namespace {

// A small JPEG whose header claims width x height: nothing but the header is ever read.
QByteArray claimingJpeg(int width, int height) {
    QByteArray bytes = PictureHost::encoded(QSize(8, 8), Qt::red, "JPG");
    // FF C0 marks the baseline frame header of a JPEG. After the two marker bytes come two of
    // length and one of precision, so height starts at offset 5 and width at 7, both high byte
    // first. A claimed height of 30000 is 0x7530 and is written as 75 then 30. The picture data
    // behind the header still belongs to the 8 x 8 image.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

// The defaults are a pause of one minute after a failure and a bound of 64 MiB, wide enough that
// only tests passing their own values run into either. Other limits keep the values of the struct.
PictureCache::Limits limits(int retryAfterMs = 60000, qint64 maxBytes = 64 * 1024 * 1024) {
    PictureCache::Limits limits;
    limits.retryAfterMs = retryAfterMs;
    limits.maxBytes = maxBytes;
    return limits;
}

} // namespace

// The picture cache against the stand-in admin host: one download per address for every asker, no loop of
// downloads for an address that fails, pictures read at the size of their place, and a bounded total.
class TestPictureCache : public QObject, public PictureHost {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(startPictureHost(), qPrintable(m_peer.lastError())); }

    void init() {
        m_peer.reset();
        m_engine = std::make_unique<engine::Engine>();
    }

    void cleanup() { m_engine.reset(); }

    void asksForOneAddressShareOneDownload() {
        PictureCache cache(limits());
        m_peer.setReply("GET", "/data/post/shared.png", png({6, 4}, Qt::red, 300));
        std::vector<engine::Task<engine::Sprite>> asks;
        // All three ask before game time is pumped, so the second and third arrive while the first
        // download is still open and have to join it.
        for (int i = 0; i < 3; ++i)
            asks.push_back(cache.get(url("/data/post/shared.png"), {90, 90}));
        // Waits for the last ask alone; the loop below then requires the earlier ones to be done
        // by the same moment.
        QVERIFY(GameTime::pumpUntil([&] { return asks.back().isDone(); }));
        for (const engine::Task<engine::Sprite>& ask : asks) {
            QVERIFY(ask.isDone() && !ask.isFailed());
            QCOMPARE(ask.result().size(), QSize(6, 4));
            QVERIFY(ask.result() == asks.front().result());
        }
        // Asked for later, the kept picture comes at once.
        const engine::Task<engine::Sprite> later = cache.get(url("/data/post/shared.png"), {90, 90});
        QVERIFY(later.isDone());
        QVERIFY(later.result() == asks.front().result());
        QCOMPARE(gets("/data/post/shared.png"), 1);
    }

    void anAddressThatFailsIsNotDownloadedInALoop_data() {
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QString>("logged");
        QTest::newRow("not found") << Json{{"status", 404}, {"text", "no"}} << "Image download failed:";
        QTest::newRow("no body") << Json{{"text", ""}} << "Image download failed:";
        QTest::newRow("not a picture")
            << Json{{"text", "<html>oops</html>"}} << "Failed to load texture from image data.";
        QTest::newRow("a header claiming a huge picture")
            << Json{{"base64", claimingJpeg(30000, 30000).toBase64().toStdString()}}
            << "Picture too large: 30000 x 30000";
    }
    void anAddressThatFailsIsNotDownloadedInALoop() {
        QFETCH(Json, reply);
        QFETCH(QString, logged);
        // The row's name becomes part of the path, such as /data/post/not_found.png, so each row
        // has a request count of its own.
        const QString path =
            QStringLiteral("/data/post/%1.png").arg(QTest::currentDataTag()).replace(' ', '_');
        m_peer.setReply("GET", path, reply);
        LogCapture log;
        PictureCache cache(limits());
        const engine::Task<engine::Sprite> first = cache.get(url(path));
        QVERIFY(GameTime::pumpUntil([&] { return first.isDone(); }));
        // A failed download still finishes its task normally and delivers an empty sprite; callers
        // must test the sprite, not the task.
        QVERIFY(!first.isFailed());
        QVERIFY(first.result().isNull());
        QVERIFY(log.contains(logged));
        QVERIFY(log.contains(url(path)));
        // A screen that asks every frame gets the empty picture at once, without a download.
        for (int frame = 0; frame < 120; ++frame) {
            const engine::Task<engine::Sprite> again = cache.get(url(path));
            QVERIFY(again.isDone() && again.result().isNull());
            GameTime::stepFrames(1);
        }
        QCOMPARE(gets(path), 1);

        // Once the pause is over the address is tried again, once.
        PictureCache patient(limits(0));
        const engine::Task<engine::Sprite> failed = patient.get(url(path));
        QVERIFY(GameTime::pumpUntil([&] { return failed.isDone(); }));
        const engine::Task<engine::Sprite> retried = patient.get(url(path));
        // Still open right after the call, which shows that the remembered failure was not handed
        // out again.
        QVERIFY(!retried.isDone());
        QVERIFY(GameTime::pumpUntil([&] { return retried.isDone(); }));
        // One request from the first cache, which stayed within its pause, and two from the cache
        // whose pause is zero.
        QCOMPARE(gets(path), 3);
    }

    void picturesAreReadForTheirPlace_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("place");
        QTest::addColumn<QSize>("decoded");
        // Places round up to steps of 128: a 90 x 90 seat reads a wide picture until it covers 128 x 128.
        QTest::newRow("scaled down to cover the place")
            << QSize(400, 200) << QSize(90, 90) << QSize(256, 128);
        // Covering 128 x 128 would mean enlarging the height of 32 four times, so the picture
        // keeps its own size.
        QTest::newRow("never scaled up") << QSize(64, 32) << QSize(90, 90) << QSize(64, 32);
        QTest::newRow("a place not known: the screen") << QSize(1600, 1600) << QSize() << QSize(1280, 1280);
        // The place rounds up to 4096 x 1024, which the source covers exactly at full size. The
        // longest side is then cut to 2048, and halving both sides gives 2048 x 512.
        QTest::newRow("never longer than the longest side")
            << QSize(4096, 1024) << QSize(4000, 1000) << QSize(2048, 512);
    }
    void picturesAreReadForTheirPlace() {
        QFETCH(QSize, source);
        QFETCH(QSize, place);
        QFETCH(QSize, decoded);
        const QString path =
            QStringLiteral("/data/post/place-%1.png").arg(QTest::currentDataTag()).replace(' ', '_');
        m_peer.setReply("GET", path, png(source));
        PictureCache cache(limits());
        const engine::Task<engine::Sprite> ask = cache.get(url(path), place);
        QVERIFY(GameTime::pumpUntil([&] { return ask.isDone(); }));
        QCOMPARE(ask.result().size(), decoded);
        // Held bytes count the decoded pixels at four bytes each, not the size of the download:
        // 256 x 128 counts as 131072.
        QCOMPARE(cache.heldBytes(), qint64(decoded.width()) * decoded.height() * 4);
    }

    void aLargerPlaceDownloadsTheLargerPictureOnce() {
        m_peer.setReply("GET", "/data/post/grow.png", png({400, 200}));
        PictureCache cache(limits());
        const engine::Task<engine::Sprite> small = cache.get(url("/data/post/grow.png"), {90, 90});
        QVERIFY(GameTime::pumpUntil([&] { return small.isDone(); }));
        QCOMPARE(small.result().size(), QSize(256, 128));
        // 300 rounds up to 384, more than the source's height of 200, so this ask needs the whole
        // picture. The kept 256 x 128 version is too small to serve it.
        const engine::Task<engine::Sprite> large = cache.get(url("/data/post/grow.png"), {300, 300});
        QVERIFY(GameTime::pumpUntil([&] { return large.isDone(); }));
        QCOMPARE(large.result().size(), QSize(400, 200));
        // The picture read whole serves every smaller place.
        const engine::Task<engine::Sprite> again = cache.get(url("/data/post/grow.png"), {90, 90});
        QVERIFY(again.isDone());
        QVERIFY(again.result() == large.result());
        QCOMPARE(gets("/data/post/grow.png"), 2);
        // The larger picture replaces the smaller one for this address; keeping both would add
        // another 131072 bytes.
        QCOMPARE(cache.heldBytes(), qint64(400) * 200 * 4);
    }

    void theHeldPicturesStayUnderTheBound() {
        // One picture is 16384 bytes, so the bound of 49152 holds exactly three.
        const qint64 onePicture = 64 * 64 * 4;
        PictureCache cache(limits(60000, 3 * onePicture));
        for (int i = 1; i <= 5; ++i) {
            const QString path = QStringLiteral("/data/post/bound-%1.png").arg(i);
            m_peer.setReply("GET", path, png({64, 64}));
            const engine::Task<engine::Sprite> ask = cache.get(url(path), {64, 64});
            QVERIFY(GameTime::pumpUntil([&] { return ask.isDone(); }));
            QVERIFY(cache.heldBytes() <= 3 * onePicture);
        }
        // Reaching the bound exactly is allowed. The fourth picture pushes out the first and the
        // fifth pushes out the second, leaving 3, 4 and 5.
        QCOMPARE(cache.heldBytes(), 3 * onePicture);
        // The latest stay; the least recently asked for went first.
        QVERIFY(cache.get(url("/data/post/bound-5.png"), {64, 64}).isDone());
        // Bringing the first picture back needs a second download, and room must again be made for
        // it, as the final check of the bound confirms.
        const engine::Task<engine::Sprite> dropped = cache.get(url("/data/post/bound-1.png"), {64, 64});
        QVERIFY(!dropped.isDone());
        QVERIFY(GameTime::pumpUntil([&] { return dropped.isDone(); }));
        QCOMPARE(dropped.result().size(), QSize(64, 64));
        QCOMPARE(gets("/data/post/bound-1.png"), 2);
        QCOMPARE(gets("/data/post/bound-5.png"), 1);
        QVERIFY(cache.heldBytes() <= 3 * onePicture);
    }

    void aFreshPictureIsDownloadedEachTimeAndNotKept() {
        m_peer.setReply("GET", "/uploads/qr.png", png({20, 20}));
        PictureCache cache(limits());
        for (int i = 0; i < 2; ++i) {
            // Unlike get, fetch neither looks for a kept picture nor stores the new one, so an
            // image that changes behind a fixed address is current each time.
            const engine::Task<engine::Sprite> fetched = cache.fetch(url("/uploads/qr.png"));
            QVERIFY(GameTime::pumpUntil([&] { return fetched.isDone(); }));
            QCOMPARE(fetched.result().size(), QSize(20, 20));
        }
        QCOMPARE(gets("/uploads/qr.png"), 2);
        QCOMPARE(cache.heldBytes(), qint64(0));
    }

    void pictureHeadersThatClaimTooMuchAreRefusedUnread_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("read");
        // 4096 x 4096 is 16777216 pixels and still passes, while one more column is refused. The
        // last row has only 131088 pixels, so there it is the side of 8193 that decides.
        QTest::newRow("the largest read") << 4096 << 4096 << true;
        QTest::newRow("too many pixels") << 4097 << 4096 << false;
        QTest::newRow("a side too long") << 8193 << 16 << false;
    }
    void pictureHeadersThatClaimTooMuchAreRefusedUnread() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, read);
        const core::PictureDecoder::Result result =
            core::PictureDecoder::decode(claimingJpeg(width, height), {90, 90});
        // The claimed size is reported even for a refused picture, so the caller can name it in a
        // message.
        QCOMPARE(result.sourceSize, QSize(width, height));
        // An accepted header only rules out the size error. The tiny picture behind it does not
        // match the claim, so nothing is asked about the decoded image.
        QCOMPARE(result.error.startsWith("Picture too large"), !read);
        if (!read)
            QVERIFY(result.image.isNull());
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestPictureCache)
#include "tst_PictureCache.moc"
