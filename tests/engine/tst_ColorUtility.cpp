/*
 * Checks that colour texts are read with the alpha last, both by ColorUtility directly and through
 * a rich text colour tag. Texts that are neither a valid hex form nor a known name must give no
 * colour.
 */
#include "engine/ui/ColorUtility.h"
#include "engine/ui/RichText.h"

#include <QTest>

using engine::ColorUtility;

// Lets the optional colour be a test data column; it must come before the first use in addColumn
// and QFETCH.
Q_DECLARE_METATYPE(std::optional<QColor>)

// Colour texts read with the alpha last: "#5A5A5AFF" is an opaque grey, never a translucent blue as
// QColor's own #AARRGGBB reading would make it.
class ColorUtilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsHtmlColourTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QColor>>("color");
        using C = std::optional<QColor>;
        QTest::newRow("opaque grey, alpha last") << "#5A5A5AFF" << C(QColor(0x5A, 0x5A, 0x5A, 255));
        QTest::newRow("half red") << "#FF000080" << C(QColor(255, 0, 0, 128));
        QTest::newRow("lower case") << "#1f3a60cc" << C(QColor(0x1F, 0x3A, 0x60, 0xCC));
        QTest::newRow("six digits are opaque") << "#1F3A60" << C(QColor(0x1F, 0x3A, 0x60, 255));
        // Each short digit is doubled: f, a, 0 become ff, aa, 00, or 255, 170, 0. In the next row
        // the last 8 becomes 88, an alpha of 136.
        QTest::newRow("three digits") << "#fa0" << C(QColor(255, 170, 0, 255));
        QTest::newRow("four digits, alpha last") << "#0f08" << C(QColor(0, 255, 0, 136));
        QTest::newRow("a name") << "white" << C(QColor(255, 255, 255, 255));
        QTest::newRow("five digits") << "#12345" << C();
        QTest::newRow("not hex") << "#GG0000" << C();
        QTest::newRow("hex without its mark") << "5A5A5AFF" << C();
        QTest::newRow("only the mark") << "#" << C();
        QTest::newRow("empty") << "" << C();
        QTest::newRow("not a name") << "greyish" << C();
    }
    void readsHtmlColourTexts() {
        QFETCH(QString, text);
        QFETCH(std::optional<QColor>, color);
        const std::optional<QColor> read = ColorUtility::tryParseHtmlString(text);
        // Must come first: QCOMPARE leaves the test on a mismatch, so read holds a value when it
        // is dereferenced below.
        QCOMPARE(read.has_value(), color.has_value());
        if (color)
            QCOMPARE(read->rgba(), color->rgba());
    }

    void richTextTagsReadTheSameWay() {
        const std::vector<engine::RichText::Run> runs =
            engine::RichText::parse("<color=#FF000080>due</color>");
        // Guards the access to runs[0].
        QCOMPARE(runs.size(), std::size_t(1));
        QCOMPARE(runs[0].color.rgba(), QColor(255, 0, 0, 128).rgba());
    }
};

QTEST_GUILESS_MAIN(ColorUtilityTest)
#include "tst_ColorUtility.moc"
