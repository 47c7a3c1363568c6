// Build step: renders the boot screen's first frame as the game draws it and writes it as a C++ source of
// opaque 32-bit rows, the launcher's still. Usage: boot_still <output.cpp>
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
constexpr int BytesPerLine = 2048;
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
        engine.step(0.0f);
        still = engine::ScenePainter::render().convertToFormat(QImage::Format_RGB32);
    }
    QByteArray source = "#include \"app/launch/BootStillPixels.h\"\n\nnamespace app::BootStillPixels {\n";
    source += QByteArray("extern const int width = ") + QByteArray::number(still.width()) + ";\n";
    source += QByteArray("extern const int height = ") + QByteArray::number(still.height()) + ";\n";
    source += "alignas(16) const char pixels[] =\n";
    const QByteArray bytes(reinterpret_cast<const char*>(still.constBits()), still.sizeInBytes());
    for (qsizetype at = 0; at < bytes.size(); at += BytesPerLine) {
        source += "    \"";
        for (const char byte : bytes.mid(at, BytesPerLine))
            source += "\\x" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
        source += "\"\n";
    }
    source += ";\n} // namespace app::BootStillPixels\n";
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size()) {
        std::fprintf(stderr, "boot_still: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
