#pragma once

#include <QColor>

namespace core {

// The look the scene builders share. The colours are what a scene falls back on when its data names none
// (under "colors"); the boot screen's own colours are here too, as it opens before any scene data is there.
namespace SceneStyle {

inline const QColor Background{Qt::black};
inline const QColor Panel{Qt::darkGray};
inline const QColor Text{Qt::white};
// Buttons, checkmarks and download fills.
inline const QColor Accent{0xE0, 0x9A, 0x1F};
inline const QColor InputBackground{Qt::white};
inline const QColor InputText{Qt::black};
inline const QColor Placeholder{Qt::gray};

inline const QColor BootBackground{18, 24, 38};
inline const QColor BarTrack{255, 255, 255, 60};
inline const QColor BarFill{255, 193, 7};

// Type sizes in points, smallest first.
namespace TypeSize {
constexpr int Small = 18;
constexpr int Body = 20;
constexpr int Medium = 22;
constexpr int Large = 24;
constexpr int Title = 30;
constexpr int Headline = 34;
constexpr int Display = 48;
} // namespace TypeSize

// Between a widget's edge and its content, and between a switch's box and its caption.
constexpr float Inset = 10.0f;

} // namespace SceneStyle

} // namespace core
