/*
 * Runs the bundle check on resource files made by Qt's own rcc: whole ones must pass and read back
 * through QResource, while shortened or altered ones must be refused. An empty string from
 * validate() means accepted, other text is the reason for refusal. The altered cases start from a
 * one-file bundle, find a field with ResourceLayout and overwrite a few bytes with patched(), so
 * each row breaks one thing in an otherwise valid bundle.
 */
#include "ResourceFiles.h"

#include "engine/content/BundleValidator.h"

#include <QDirIterator>
#include <QResource>
#include <QTest>

using engine::BundleValidator;

namespace {

// Bytes that no compressor shrinks.
QByteArray noise(int size) {
    // A fixed seed gives the same bytes on every run. The unsigned arithmetic wraps at 32 bits,
    // and the top byte is taken because the low bits of such a generator repeat after short
    // periods.
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 seed = 11;
    for (char& c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return bytes;
}

// Holds a tiny text, a run that compresses very well and bytes that don't, so that one bundle can
// mix compressed and stored data.
const QMap<QString, QByteArray> Files{{"HomePage/scene.json", R"({"scene":"home"})"},
                                      {"HomePage/art/strip.txt", QByteArray(5000, 'x')},
                                      {"Other/noise.bin", noise(300)}};

// One file, so that the nodes are the root (0), "content" (1) and the file (2).
QByteArray oneFile(const QStringList& rccArguments) {
    // 5000 equal bytes are worth compressing, so with zlib or zstd the data block really has the
    // compressed form that the altered rows write into.
    return packResources({{"a.txt", QByteArray(5000, 'x')}}, rccArguments);
}

} // namespace

// The bundle check against what Qt's rcc writes and against every way a hostile host could bend it.
class TestBundleValidator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whatRccWritesIsAcceptedAndReadsBack_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zstd") << QStringList{};
        QTest::newRow("zlib") << QStringList{"--compress-algo", "zlib"};
        QTest::newRow("uncompressed") << QStringList{"--no-compress"};
        QTest::newRow("format 2") << QStringList{"--format-version", "2"};
        QTest::newRow("format 1") << QStringList{"--format-version", "1"};
    }
    void whatRccWritesIsAcceptedAndReadsBack() {
        QFETCH(QStringList, arguments);
        const QByteArray bytes = packResources(Files, arguments);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(BundleValidator::validate(bytes), QString());

        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        // QResource reads from this memory without copying it, so bytes must stay alive and
        // unchanged until unregisterResource() below.
        QVERIFY(QResource::registerResource(data));
        for (auto it = Files.cbegin(); it != Files.cend(); ++it) {
            QFile file(":/content/" + it.key());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
            QCOMPARE(file.readAll(), it.value());
        }
        QVERIFY(QResource::unregisterResource(data));
    }

    // Tries each length from 0 to one byte less than the whole, so even a single missing last byte
    // has to be noticed, with compressed and with stored data.
    void everyCutShortBundleIsRefused() {
        for (const QStringList& arguments : {QStringList{}, QStringList{"--no-compress"}}) {
            const QByteArray bytes = packResources(Files, arguments);
            for (qsizetype length = 0; length < bytes.size(); ++length)
                QVERIFY2(
                    !BundleValidator::validate(bytes.first(length)).isEmpty(),
                    qPrintable(QString("accepted the first %1 of %2 bytes").arg(length).arg(bytes.size())));
        }
    }

    void bentBundlesAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("part"); // what at counts from
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QStringList plain{"--no-compress"};
        const QStringList zlib{"--compress-algo", "zlib"};
        const QStringList zstd{"--compress-algo", "zstd"};
        // Far past the end of these small bundles, yet still positive when read as a signed 32-bit
        // number.
        const QByteArray huge = bigEndian32(0x7fff0000);
        QTest::newRow("no resource file") << plain << "file" << 0 << QByteArray("qrez") << "not a resource";
        QTest::newRow("unknown version") << plain << "file" << 4 << bigEndian32(4) << "version 4";
        QTest::newRow("unknown compression") << plain << "file" << 20 << bigEndian32(8) << "compression";
        QTest::newRow("tree past the end") << plain << "file" << 8 << huge << "tree";
        // Bytes 4 and 5 of a node are its flags; zeroing them takes away the folder flag.
        QTest::newRow("root is a file") << plain << "node0" << 4 << QByteArray(2, '\0') << "root";
        // In a folder node, the child count is at byte 6 and the index of the first child at byte
        // 10. The root may have one child only, "content".
        QTest::newRow("second top folder") << plain << "node0" << 6 << bigEndian32(2) << "more than";
        QTest::newRow("children past the tree")
            << plain << "node1" << 10 << bigEndian32(3) << "outside the tree";
        QTest::newRow("countless children") << plain << "node1" << 6 << huge << "outside the tree";
        // Node 1 names itself as its first child, a loop that would keep a careless tree walk
        // going without end.
        QTest::newRow("folder in itself")
            << plain << "node1" << 10 << bigEndian32(1) << "more than one folder";
        QTest::newRow("root in a folder") << plain << "node1" << 10 << bigEndian32(0) << "outside the tree";
        QTest::newRow("name past the end") << plain << "node2" << 0 << huge << "name";
        // A name is a two-byte length, a four-byte hash and then two bytes per character, so
        // offset 0 changes the length and offset 6 the first character.
        QTest::newRow("name length past the end")
            << plain << "name2" << 0 << QByteArray("\xff\xff") << "name";
        QTest::newRow("empty name") << plain << "name2" << 0 << QByteArray(2, '\0') << "empty";
        // The size is passed explicitly because the literal starts with a zero byte, where
        // QByteArray would otherwise stop.
        QTest::newRow("name with a slash") << plain << "name2" << 6 << QByteArray("\0/", 2) << "\"/\"";
        QTest::newRow("outside content")
            << plain << "name1" << 6 << QByteArray("\0C", 2) << "outside the content";
        QTest::newRow("unknown flags") << plain << "node2" << 4 << QByteArray("\0\x10", 2) << "unknown flags";
        // Flag 1 marks zlib, 2 a folder and 4 zstd, so 3 is a compressed folder and the 5 below is
        // a file with both compressions.
        QTest::newRow("compressed folder")
            << plain << "node1" << 4 << QByteArray("\0\x03", 2) << "compressed";
        QTest::newRow("two compressions") << plain << "node2" << 4 << QByteArray("\0\x05", 2) << "two";
        QTest::newRow("data past the end") << plain << "node2" << 10 << huge << "data";
        QTest::newRow("data length past the end") << plain << "block2" << 0 << huge << "data";
        QTest::newRow("zlib claims too much") << zlib << "block2" << 4 << huge << "claims";
        // The stored text is now taken for a zlib block, so its first four bytes "xxxx" become the
        // claimed size: 0x78787878, about 2 billion bytes.
        QTest::newRow("plain data marked zlib")
            << plain << "node2" << 4 << QByteArray("\0\x01", 2) << "claims";
        // The frame header's descriptor for eight size bytes, and the size.
        QTest::newRow("zstd claims too much")
            << zstd << "block2" << 8 << QByteArray("\xe0\0\0\0\0\0\0\0\x7f", 9) << "claims";
        // A zero descriptor says that the frame header carries no content size, so the unpacked
        // size can't be known beforehand.
        QTest::newRow("zstd without its size") << zstd << "block2" << 8 << QByteArray("\x00", 1) << "size";
        QTest::newRow("zstd bad magic") << zstd << "block2" << 4 << QByteArray("\x29") << "size";
    }
    void bentBundlesAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, part);
        QFETCH(int, at);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QByteArray bundle = oneFile(arguments);
        QVERIFY(!bundle.isEmpty());
        // The bundle must pass before it is altered; otherwise the refusal below would prove
        // nothing about the altered bytes.
        QCOMPARE(BundleValidator::validate(bundle), QString());
        const ResourceLayout layout(bundle);
        // Names and data are found through the node: its first four bytes are an offset from the
        // names, the four at byte 10 an offset from the data. Byte 0 of a block is its length.
        const QHash<QString, qint64> parts{
            {"file", 0},
            {"node0", layout.node(0)},
            {"node1", layout.node(1)},
            {"node2", layout.node(2)},
            {"name1", layout.names + ResourceLayout::read32(bundle, layout.node(1))},
            {"name2", layout.names + ResourceLayout::read32(bundle, layout.node(2))},
            {"block2", layout.data + ResourceLayout::read32(bundle, layout.node(2) + 10)}};
        const QString error = BundleValidator::validate(patched(bundle, parts.value(part) + at, bytes));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // The data unpacks to 5000 bytes, yet a claim of exactly MaxFileBytes passes: the check judges
    // the size announced after the block's length, and one byte more is refused.
    void compressedSizeAtTheBoundIsAccepted() {
        const QByteArray bundle = oneFile({"--compress-algo", "zlib"});
        const qint64 block =
            ResourceLayout(bundle).data + ResourceLayout::read32(bundle, ResourceLayout(bundle).node(2) + 10);
        QCOMPARE(
            BundleValidator::validate(patched(bundle, block + 4, bigEndian32(BundleValidator::MaxFileBytes))),
            QString());
        QVERIFY(!BundleValidator::validate(
                     patched(bundle, block + 4, bigEndian32(BundleValidator::MaxFileBytes + 1)))
                     .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBundleValidator)
#include "tst_BundleValidator.moc"
