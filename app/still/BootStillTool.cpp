// Build step: renders the boot screen's first frame as the game draws it and writes it as a C++ source of
// its background colour and the tiles that differ from it, the launcher's still (the tiles alone are a
// fraction of the screen, so less to load and copy). Usage: boot_still <output.cpp>
#include "core/boot/BootScene.h"
#include "engine/input/EventSystem.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {
// Counts bytes of data, not characters: each byte is written as four, so a full line holds 8192
// between its quotes.
constexpr int BytesPerLine = 2048;
// In pixels: a full tile takes 32 * 32 * 4 = 4096 bytes.
constexpr int TileSize = 32;

// True when each pixel equals the background exactly; a single different one makes the tile worth
// storing. QRect's bottom() and right() are the last row and column inside it, hence <=.
bool plain(const QImage& image, const QRect& tile, QRgb background) {
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = tile.left(); x <= tile.right(); ++x)
            if (row[x] != background)
                return false;
    }
    return true;
}

// Writes the bytes as adjacent string literals, which the compiler joins into one. Each byte
// becomes a two-digit hex escape (10 gives \x0a), and as the next character is a backslash or the
// closing quote, no escape can swallow what follows. No bytes give an empty literal, so the
// declaration stays valid.
QByteArray literal(const QByteArray& bytes) {
    QByteArray text;
    for (qsizetype at = 0; at < bytes.size(); at += BytesPerLine) {
        text += "    \"";
        for (const char byte : bytes.mid(at, BytesPerLine))
            text += "\\x" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
        text += "\"\n";
    }
    return text.isEmpty() ? QByteArray("    \"\"\n") : text;
}
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: boot_still <output.cpp>\n");
        return 2;
    }
    QImage still;
    {
        engine::Engine engine;
        engine::EventSystem events;
        engine::SceneManager& scenes = engine.scenes();
        scenes.registerScene(core::BootScene::name(), &core::BootScene::build);
        scenes.loadSceneAsync(core::BootScene::name());
        // The same step without game time as in the client's start-up, so the still shows the same
        // moment.
        engine.step(0.0f);
        still = engine::ScenePainter::render().convertToFormat(QImage::Format_RGB32);
    }
    // The corner is never covered: the background.
    const QRgb background = still.pixel(0, 0);
    QByteArray tiles;
    QByteArray pixels;
    int count = 0;
    for (int y = 0; y < still.height(); y += TileSize) {
        for (int x = 0; x < still.width(); x += TileSize) {
            // Clips the tiles at the right and bottom edges: in an image 720 high, the last row
            // starts at 704 and is 16 high.
            const QRect tile = QRect(x, y, TileSize, TileSize).intersected(still.rect());
            if (plain(still, tile, background))
                continue;
            // The offset is taken before this tile's rows are appended, so it is where they will
            // start: after one full tile, 4096.
            tiles += QStringLiteral("    {%1, %2, %3, %4, %5},\n")
                         .arg(tile.x())
                         .arg(tile.y())
                         .arg(tile.width())
                         .arg(tile.height())
                         .arg(pixels.size())
                         .toLatin1();
            // Copies row by row, since a scan line spans the whole image; x * 4 skips to the
            // tile's first pixel. The rows end up packed, tile.width() * 4 bytes apart, the stride
            // BootStill reads them with.
            for (int row = tile.top(); row <= tile.bottom(); ++row)
                pixels.append(reinterpret_cast<const char*>(still.constScanLine(row)) + x * 4,
                              tile.width() * 4);
            ++count;
        }
    }
    // The header's extern declarations give pixels external linkage too, which a const at
    // namespace scope would otherwise lack.
    QByteArray source = "#include \"app/launch/BootStillPixels.h\"\n\nnamespace app::BootStillPixels {\n";
    source += "extern const int width = " + QByteArray::number(still.width()) + ";\n";
    source += "extern const int height = " + QByteArray::number(still.height()) + ";\n";
    source += "extern const unsigned background = 0x" + QByteArray::number(background, 16) + "u;\n";
    source += "extern const int tileCount = " + QByteArray::number(count) + ";\n";
    source += "extern const Tile tiles[] = {\n" + tiles + "};\n";
    // Offsets are multiples of 4, so with the array aligned every tile starts on a 32-bit
    // boundary, as QImage needs for pixels it wraps. The literal's closing zero byte lies past the
    // last tile.
    source += "alignas(16) const char pixels[] =\n" + literal(pixels) + ";\n";
    source += "} // namespace app::BootStillPixels\n";
    QFile output(QString::fromLocal8Bit(argv[1]));
    // A short write counts as a failure too.
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size()) {
        std::fprintf(stderr, "boot_still: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
