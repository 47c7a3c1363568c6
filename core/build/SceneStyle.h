#pragma once

#include <QColor>
#include <QString>

namespace core {

// The look the scene builders share, written down once:
// - Colours: a scene's data names its own under "colors"; these are what it falls back on. The boot
//   screen's colours are here too, as it opens before any scene data is there.
// - Type: the sizes below, one per role. Every caption and label keeps inside its box: it shrinks to
//   Smallest, then ends in "…" (UiFactory's fitCaption). Text never runs past a button.
// - Space: the scene data's rectangles never overlap within a panel; captions sit CaptionInset inside their
//   buttons, inputs and switches Inset from their edges; a list's rows sit RowSpacing apart.
// - Lists: every list of rows scrolls within its own rectangle (ScrollList); nothing runs off a panel.
// - State: the selected tab shows in full colour, the others dimmed by IdleTint; an empty list says so
//   in Placeholder grey instead of leaving a blank area.
// - Money: every balance reads after the Currency sign.
namespace SceneStyle {

inline const QColor Background{Qt::black};
inline const QColor Panel{Qt::darkGray};
inline const QColor Text{Qt::white};
// Buttons, checkmarks and download fills.
inline const QColor Accent{0xE0, 0x9A, 0x1F};
inline const QColor InputBackground{Qt::white};
inline const QColor InputText{Qt::black};
inline const QColor Placeholder{Qt::gray};
// Multiplies the art of a control that is not the chosen one.
inline const QColor IdleTint{150, 150, 150};

inline const QString Currency = QStringLiteral("\u20B9");

inline const QColor BootBackground{18, 24, 38};
inline const QColor BarTrack{255, 255, 255, 60};
inline const QColor BarFill{255, 193, 7};

// Type sizes in points, smallest first.
namespace TypeSize {
// The floor a caption shrinks to before it is cut.
constexpr int Smallest = 12;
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
// Between a button's edge and its caption.
constexpr float CaptionInset = 6.0f;
// Between the rows of a list.
constexpr float RowSpacing = 6.0f;

} // namespace SceneStyle

} // namespace core
