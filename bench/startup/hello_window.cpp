// The reference for the client's start-up: a window that paints once, says so and quits.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {
class HelloWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area(QPoint(0, 0), size());
        painter.fillRect(area, QColor(20, 40, 60));
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("Hello"));
        painter.end();
        std::printf("first frame\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    }
};
} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    HelloWindow window;
    window.resize(1280, 720);
    window.show();
    return QGuiApplication::exec();
}
