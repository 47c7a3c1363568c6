#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QColor>

namespace engine {
class Graphic;
} // namespace engine

namespace slotkit {

// The colour of a flash t seconds in: from the original to flashColor and back once every period.
QColor flashColorAt(const QColor& original, const QColor& flashColor, float period, float t);

// Flashes a picture's or text's colour for a while when asked (Flash), then gives it its own colour back.
class ColorFlasher : public engine::Cloneable<ColorFlasher> {
public:
    engine::Ref<engine::Graphic> graphic;
    QColor flashColor{Qt::yellow};
    float period = 0.4f;
    float duration = 1.2f;

    void Flash();
    bool isFlashing() const { return m_flashing; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;
    void onDisable() override;

private:
    void stop();
    QColor m_original;
    float m_elapsed = 0.0f;
    bool m_flashing = false;
};

// Flashes its object's picture or text for as long as it is enabled (a win text, a call to act).
class FlashColorComponent : public engine::Cloneable<FlashColorComponent> {
public:
    QColor flashColor{Qt::yellow};
    float period = 0.8f;

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    engine::Ref<engine::Graphic> m_graphic;
    QColor m_original;
    float m_elapsed = 0.0f;
};

} // namespace slotkit
