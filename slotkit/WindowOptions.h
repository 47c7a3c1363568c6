#pragma once

#include "slotkit/EaseAnim.h"

#include <QVector2D>

namespace slotkit {

// How a window animates in and out.
enum class WinAnimType { AlphaFade = 0, Move = 1, Scale = 2 };

// Where a window panel is placed against its parent's rectangle: just outside ("Out") or just inside ("In")
// an edge, centred on the other axis; at a given position; where the template put it; or centred.
enum class Position {
    LeftMiddleOut = 0,
    RightMiddleOut = 1,
    MiddleBottomOut = 2,
    MiddleTopOut = 3,
    LeftMiddleIn = 4,
    RightMiddleIn = 5,
    MiddleBottomIn = 6,
    MiddleTopIn = 7,
    CustomPosition = 8,
    AsIs = 9,
    Center = 10,
};

// Which axes a scale animation grows, and the edge that stays in place.
enum class ScaleType { CenterXY = 0, CenterX = 1, CenterY = 2, Top = 3, Bottom = 4, Left = 5, Right = 6 };

struct MoveAnim {
    // Where the panel comes from (in) or goes to (out).
    Position toPosition = Position::LeftMiddleOut;
    float time = 0.3f;
    // The panel's anchored position for CustomPosition.
    QVector2D customPosition;
    bool useMask = false;
};

struct ScaleAnim {
    ScaleType scaleType = ScaleType::CenterXY;
    float time = 0.3f;
};

struct FadeAnim {
    float time = 0.3f;
};

// The animation settings of one window (scene data).
struct WindowOptions {
    WinAnimType inAnim = WinAnimType::AlphaFade;
    WinAnimType outAnim = WinAnimType::AlphaFade;
    MoveAnim inMoveAnim;
    MoveAnim outMoveAnim;
    ScaleAnim inScaleAnim;
    ScaleAnim outScaleAnim;
    FadeAnim inFadeAnim;
    FadeAnim outFadeAnim;
    Position instantiatePosition = Position::AsIs;
    // The panel's anchored position when instantiatePosition is CustomPosition.
    QVector2D position;
    EaseAnim inEase = EaseAnim::EaseLinear;
    EaseAnim outEase = EaseAnim::EaseLinear;
};

} // namespace slotkit
