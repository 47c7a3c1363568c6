#include "wallet/QRCodeHelper.h"

#include <QtTest>

// The QR codes the crypto panel draws: n x n modules of p pixels, black on white, read the right way up.
class TestQRCodeHelper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeFollowsTheModules() {
        // 60 digits at error correction Q need version 3: 29 modules.
        const QImage code = wallet::QRCodeHelper::render(QString(60, u'7'), 20);
        QCOMPARE(code.size(), QSize(580, 580));
        QCOMPARE(wallet::QRCodeHelper::render("TXdemoUsdtWallet8a1f3cQ", 3).width() % 3, 0);
    }

    void findersSitInTheTopCornersAndTheBottomLeft() {
        const int p = 4;
        const QImage code = wallet::QRCodeHelper::render("TXdemoUsdtWallet8a1f3cQ", p);
        const int n = code.width() / p;
        const auto black = [&](int column, int row) {
            return code.pixel(column * p + 1, row * p + 1) == qRgb(0, 0, 0);
        };
        // A finder is a black ring, a white ring and a black centre; the fourth corner has none.
        for (const QPoint corner : {QPoint(0, 0), QPoint(n - 7, 0), QPoint(0, n - 7)}) {
            QVERIFY(black(corner.x(), corner.y()));
            QVERIFY(!black(corner.x() + 1, corner.y() + 1));
            QVERIFY(black(corner.x() + 3, corner.y() + 3));
        }
        QVERIFY(!(black(n - 1, n - 1) && !black(n - 2, n - 2) && black(n - 4, n - 4)));
        QCOMPARE(code.pixel(p * 7 + 1, 1), qRgb(255, 255, 255));
    }

    void impossibleCodesDrawNothing() {
        QVERIFY(wallet::QRCodeHelper::render(QString(4000, u'x'), 20).isNull());
        QVERIFY(wallet::QRCodeHelper::render("address", 0).isNull());
        QVERIFY(wallet::QRCodeHelper::getQRCodeAsTexture2D(QString(4000, u'x'), 20).isNull());
    }
};

QTEST_GUILESS_MAIN(TestQRCodeHelper)
#include "tst_QRCodeHelper.moc"
