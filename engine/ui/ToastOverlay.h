#pragma once

#include "engine/scene/Cloneable.h"

#include "engine/scene/Ref.h"

#include <QString>

#include <optional>
#include <vector>

namespace engine {

// The toasts of the desktop: a canvas kept across scene loads, drawn over every other one, that shows each
// toast as a dark pill with white text for its seconds of unscaled time. The newest toast sits lowest;
// older ones still showing stack above it. Its root is "Toasts", each toast a child "Toast" whose "Text"
// holds the message, so the tree dump and screenshots show them.
//
// The stack never covers a control or a panel's title: every frame it checks the screen's active controls
// (buttons, toggles, sliders, input fields, dropdowns) and texts named "Title" and stays in a horizontal band
// none of them reaches into, at the top of the screen when it is free, else in the highest free band tall
// enough, else in the tallest one. It keeps its band while that stays free, so it does not jump as the screen
// changes.
class ToastOverlay : public Cloneable<ToastOverlay> {
public:
    static constexpr int sortingOrder = 32000;

    // Shows text for seconds, making the overlay on first use. Needs an Engine.
    static void show(const QString& text, double seconds);
    // Takes down the toasts of text still showing; the others close up.
    static void hide(const QString& text);

protected:
    void update() override;

private:
    struct Shown {
        Ref<GameObject> toast;
        double expiresAt = 0.0;
    };
    // A vertical stretch of the overlay, in its units from its bottom edge.
    struct Span {
        float low = 0.0f;
        float high = 0.0f;
    };

    static ToastOverlay* overlay();
    void add(const QString& text, double seconds);
    void remove(const QString& text);
    void layOut();
    // Where the controls reach into the columns the stack takes (halfWidth either side of the centre).
    std::vector<Span> controlSpans(float halfWidth) const;
    float chooseTop(const std::vector<Span>& controls, float stackHeight) const;

    // Oldest first.
    std::vector<Shown> m_shown;
    // The top edge of the stack while toasts show.
    std::optional<float> m_top;
};

} // namespace engine
