#include "slots/SymbolArt.h"

#include <QImage>
#include <QtTest>

// The instant slot's symbols are pictures a player tells apart: each one drawn, none a copy of another.
class TestSymbolArt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySymbolIsAPictureOfItsOwn() {
        std::vector<engine::Sprite> symbols = slots::SymbolArt::normalSymbols(10);
        symbols.push_back(slots::SymbolArt::wild());
        symbols.push_back(slots::SymbolArt::scatter());
        std::vector<QImage> pictures;
        for (const engine::Sprite& symbol : symbols) {
            const QImage picture = symbol.render(QSize(64, 64));
            QCOMPARE(picture.size(), QSize(64, 64));
            // The figure stands out from its tile: far more than two colours are drawn.
            QSet<QRgb> colours;
            for (int y = 0; y < picture.height(); y += 2)
                for (int x = 0; x < picture.width(); x += 2)
                    colours.insert(picture.pixel(x, y));
            QVERIFY2(colours.size() > 20, qPrintable(symbol.name()));
            pictures.push_back(picture);
        }
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                QVERIFY2(pictures[i] != pictures[j], qPrintable(symbols[i].name() + " " + symbols[j].name()));
    }
};

QTEST_MAIN(TestSymbolArt)
#include "tst_SymbolArt.moc"
