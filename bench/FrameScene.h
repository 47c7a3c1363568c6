#pragma once

#include "FrameFigures.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <chrono>
#include <cstdio>
#include <vector>

// The scene building and the frame loop the frame benchmarks share.
namespace bench {

// How many objects the benchmark has made.
inline int& made() {
    static int count = 0;
    return count;
}

// A rect object placed by its centre from the parent's bottom-left corner.
inline engine::GameObject* rect(const QString& name, engine::GameObject* parent, float x, float y,
                                float width, float height) {
    ++made();
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* area = object->rectTransform();
    area->setAnchorMin(QVector2D(0, 0));
    area->setAnchorMax(QVector2D(0, 0));
    area->setSizeDelta(QVector2D(width, height));
    area->setAnchoredPosition(QVector2D(x, y));
    return object;
}

// The 1280 x 720 canvas with a background of one colour.
inline engine::GameObject* canvas(const QColor& background) {
    ++made();
    engine::GameObject* root =
        engine::GameObject::create("Canvas", nullptr, engine::GameObject::TransformKind::Rect);
    root->addComponent<engine::Canvas>();
    rect("Background", root, 640, 360, 1280, 720)->addComponent<engine::Image>()->setColor(background);
    return root;
}

// A centred label that takes no taps.
inline engine::Text* label(engine::GameObject* parent, const QString& text, int size, float x, float y,
                           float width, float height, const QColor& colour = Qt::white) {
    auto* words = rect("Text", parent, x, y, width, height)->addComponent<engine::Text>();
    words->setText(text);
    words->setFontSize(size);
    words->setColor(colour);
    words->setAlignment(engine::TextAnchor::MiddleCenter);
    words->setRaycastTarget(false);
    return words;
}

struct FrameTimes {
    Figures update;
    Figures paint;
};

// Runs warm frames and then frames at 60 a second, each timed in two parts: the update (Engine::step, then
// afterStep(frame index)) and the offscreen paint of the whole frame into a reused image. The figures are
// of the frames after the warm ones.
template <typename AfterStep>
FrameTimes timeFrames(engine::Engine& engine, int warm, int frames, AfterStep afterStep) {
    constexpr float frameSeconds = 1.0f / 60.0f;
    QImage frame(engine::Screen::size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> updates;
    std::vector<double> paints;
    for (int i = 0; i < warm + frames; ++i) {
        const auto stepStart = std::chrono::steady_clock::now();
        engine.step(frameSeconds);
        afterStep(i);
        const double update = millisecondsSince(stepStart);
        const auto paintStart = std::chrono::steady_clock::now();
        {
            QPainter painter(&frame);
            engine::ScenePainter::paint(painter);
        }
        const double paint = millisecondsSince(paintStart);
        if (i >= warm) {
            updates.push_back(update);
            paints.push_back(paint);
        }
    }
    return {figures(updates), figures(paints)};
}

inline void printFrameTimes(const FrameTimes& times) {
    std::printf("update: median %.3f ms, p99 %.3f ms\n", times.update.median, times.update.p99);
    std::printf("paint:  median %.3f ms, p99 %.3f ms\n", times.paint.median, times.paint.p99);
}

} // namespace bench
