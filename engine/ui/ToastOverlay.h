#pragma once

#include "engine/scene/Cloneable.h"

#include "engine/scene/Ref.h"

#include <QString>

#include <vector>

namespace engine {

// The toasts of the desktop: a canvas kept across scene loads, drawn over every other one, that shows each
// toast as a dark pill with white text near the bottom of the screen for its seconds of unscaled time. The
// newest toast sits lowest; older ones still showing stack above it. Its root is "Toasts", each toast a
// child "Toast" whose "Text" holds the message, so the tree dump and screenshots show them.
class ToastOverlay : public Cloneable<ToastOverlay> {
public:
    static constexpr int sortingOrder = 32000;

    // Shows text for seconds, making the overlay on first use. Needs an Engine.
    static void show(const QString& text, double seconds);

protected:
    void update() override;

private:
    static ToastOverlay* overlay();
    void add(const QString& text, double seconds);
    void layOut();

    struct Shown {
        Ref<GameObject> toast;
        double expiresAt = 0.0;
    };
    // Oldest first.
    std::vector<Shown> m_shown;
};

} // namespace engine
