#pragma once

#include "core/SceneLayout.h"
#include "core/SceneStyle.h"
#include "engine/InputField.h"
#include "engine/TextAnchor.h"

#include <QColor>
#include <QString>
#include <QVector2D>

#include <functional>

class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;

// Where a widget of a scene built in code sits: its anchors in the parent, its offset from them and its
// size beyond them.
struct Placement {
    QVector2D anchorMin;
    QVector2D anchorMax;
    QVector2D position;
    QVector2D size;
};

// Makes the widgets of a scene under a canvas, each placed by the scene data's rectangle for its path below
// the canvas (or by a Placement, for scenes built without data) and captioned by its text. A widget the
// data places nowhere keeps the default size at its parent's centre (logged).
class UiFactory {
public:
    explicit UiFactory(const SceneLayout& layout) : m_layout(layout) {}

    // A scene root that draws over the screen, its "Background" filled with the data's "background" colour
    // (else with background).
    GameObject* canvas(const QString& name, const QColor& background = SceneStyle::Background) const;
    // An empty rectangle.
    GameObject* node(GameObject* parent, const QString& name) const;
    GameObject* node(GameObject* parent, const QString& name, const Placement& placement) const;
    // A rectangle stretched over the whole parent.
    GameObject* fill(GameObject* parent, const QString& name) const;
    Image* image(GameObject* parent, const QString& name, const QColor& color) const;
    // A rounded, shaded panel of the data's "panel" colour.
    Image* panel(GameObject* parent, const QString& name) const;
    Text* label(GameObject* parent, const QString& name, int fontSize,
                TextAnchor alignment = TextAnchor::MiddleCenter) const;
    // The label's text on an object already placed.
    Text* text(GameObject* object, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) const;
    Button* button(GameObject* parent, const QString& name, std::function<void()> onClick) const;
    // A one-line input with its text label and placeholder (captioned by the data's text for the input).
    InputField* input(GameObject* parent, const QString& name, InputField::ContentType type) const;
    // A switch with its box, checkmark and caption.
    Toggle* toggle(GameObject* parent, const QString& name, bool on) const;
    // A bar that shows a value from 0 to 1 and takes no input: a faint track and its fill.
    Slider* bar(GameObject* parent, const QString& name, const Placement& placement) const;

    const SceneLayout& layout() const { return m_layout; }

private:
    QString pathOf(const GameObject* object) const;
    void place(GameObject* object) const;

    const SceneLayout& m_layout;
};
