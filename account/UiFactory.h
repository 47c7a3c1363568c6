#pragma once

#include "account/SceneLayout.h"
#include "engine/InputField.h"
#include "engine/TextAnchor.h"

#include <QColor>
#include <QString>

#include <functional>

class Button;
class GameObject;
class Image;
class Text;
class Toggle;

// Makes the widgets of the account scenes under a canvas, each placed by the scene data's rectangle for its
// path below the canvas and captioned by its text. A widget the data places nowhere keeps the default
// size at its parent's centre (logged).
class UiFactory {
public:
    explicit UiFactory(const SceneLayout& layout) : m_layout(layout) {}

    // A scene root that draws over the screen, its "Background" filled with the data's "background" colour.
    GameObject* canvas(const QString& name) const;
    // An empty rectangle.
    GameObject* node(GameObject* parent, const QString& name) const;
    // A rectangle stretched over the whole parent.
    GameObject* fill(GameObject* parent, const QString& name) const;
    Image* image(GameObject* parent, const QString& name, const QColor& color) const;
    // A rounded, shaded panel of the data's "panel" colour.
    Image* panel(GameObject* parent, const QString& name) const;
    Text* label(GameObject* parent, const QString& name, int fontSize,
                TextAnchor alignment = TextAnchor::MiddleCenter) const;
    Button* button(GameObject* parent, const QString& name, std::function<void()> onClick) const;
    // A one-line input with its text label and placeholder (captioned by the data's text for the input).
    InputField* input(GameObject* parent, const QString& name, InputField::ContentType type) const;
    // A switch with its box, checkmark and caption.
    Toggle* toggle(GameObject* parent, const QString& name, bool on) const;

    const SceneLayout& layout() const { return m_layout; }

private:
    QString pathOf(const GameObject* object) const;
    void place(GameObject* object) const;

    const SceneLayout& m_layout;
};
