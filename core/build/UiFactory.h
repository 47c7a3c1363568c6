#pragma once

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/ScrollList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextAnchor.h"

#include <QColor>
#include <QString>
#include <QVector2D>

#include <functional>

namespace engine {
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace core {

// Where a widget of a scene built in code sits: its anchors in the parent, its offset from them and its
// size beyond them.
struct Placement {
    QVector2D anchorMin;
    QVector2D anchorMax;
    QVector2D position;
    QVector2D size;
};

// Captions and labels keep inside their box: they shrink to SceneStyle's smallest type, then end in "…".
void fitCaption(engine::Text* caption);

// Makes the widgets of a scene under a canvas, each placed by the scene data's rectangle for its path below
// the canvas (or by a Placement, for scenes built without data) and captioned by its text. A widget the
// data places nowhere keeps the default size at its parent's centre (logged).
class UiFactory {
public:
    explicit UiFactory(const SceneLayout& layout) : m_layout(layout) {}

    // A scene root that draws over the screen, its "Background" filled with the data's "background" colour
    // (else with background).
    engine::GameObject* canvas(const QString& name, const QColor& background = SceneStyle::Background) const;
    // An empty rectangle.
    engine::GameObject* node(engine::GameObject* parent, const QString& name) const;
    engine::GameObject* node(engine::GameObject* parent, const QString& name,
                             const Placement& placement) const;
    // A rectangle stretched over the whole parent.
    engine::GameObject* fill(engine::GameObject* parent, const QString& name) const;
    engine::Image* image(engine::GameObject* parent, const QString& name, const QColor& color) const;
    // A rounded, shaded panel of the data's "panel" colour.
    engine::Image* panel(engine::GameObject* parent, const QString& name) const;
    engine::Text* label(engine::GameObject* parent, const QString& name, int fontSize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) const;
    // The label's text on an object already placed.
    engine::Text* text(engine::GameObject* object, int fontSize,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) const;
    engine::Button* button(engine::GameObject* parent, const QString& name,
                           std::function<void()> onClick) const;
    // A one-line input with its text label and placeholder (captioned by the data's text for the input).
    engine::InputField* input(engine::GameObject* parent, const QString& name,
                              engine::InputField::ContentType type) const;
    // A check box (its box, tick and caption) or a switch (its track, knob and caption).
    enum class ToggleLook { CheckBox, Switch };
    engine::Toggle* toggle(engine::GameObject* parent, const QString& name, bool on,
                           ToggleLook look = ToggleLook::CheckBox) const;
    // A list of rows that scrolls within the data's rectangle for name (ScrollList::rows); returns the
    // content to fill.
    engine::GameObject* scrollList(engine::GameObject* parent, const QString& name,
                                   ScrollList::Axis axis = ScrollList::Axis::Vertical) const;
    // The same with its rows in cells (ScrollList::grid); returns the content's grid.
    engine::GridLayoutGroup* scrollGrid(engine::GameObject* parent, const QString& name,
                                        ScrollList::Axis axis, const QSizeF& cell,
                                        const QSizeF& spacing) const;
    // A bar that shows a value from 0 to 1 and takes no input: a faint track and its fill.
    engine::Slider* bar(engine::GameObject* parent, const QString& name, const Placement& placement) const;

    const SceneLayout& layout() const { return m_layout; }

private:
    // A switch's track is this many times as wide as it is tall.
    static constexpr float SwitchAspect = 1.8f;

    QString pathOf(const engine::GameObject* object) const;
    void place(engine::GameObject* object) const;

    const SceneLayout& m_layout;
};

} // namespace core
