#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace engine {

// A choice among options. Its caption shows the chosen option; a click opens a list under it, drawn over
// everything ("Dropdown List", with one button "Item i: text" per option) with a screen-wide "Blocker"
// behind it; picking an item chooses it and closes the list, a click on the blocker only closes it.
class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler {
public:
    struct OptionData {
        QString text;
        Sprite image;
    };

    const std::vector<OptionData>& options() const { return m_options; }
    void setOptions(const std::vector<OptionData>& options);
    void addOptions(const QStringList& texts);
    void clearOptions();
    // The index of the chosen option, clamped to the options; calls onValueChanged when it changes.
    int value() const { return m_value; }
    void setValue(int value);
    void setValueWithoutNotify(int value);
    Text* captionText() const { return m_captionText.get(); }
    void setCaptionText(Text* text);
    // Colours of the opened list.
    QColor listColor() const { return m_listColor; }
    void setListColor(const QColor& color) { m_listColor = color; }
    QColor itemTextColor() const { return m_itemTextColor; }
    void setItemTextColor(const QColor& color) { m_itemTextColor = color; }

    void refreshShownValue();
    bool isExpanded() const { return bool(m_list); }
    void show();
    void hide();

    Listeners<int> onValueChanged;

protected:
    void declareFields(FieldList& fields) override;
    void onCopied(const ObjectMap& copies) override;
    void onEnable() override;
    void onDisable() override;
    void onPointerClick(PointerEventData& event) override;

private:
    void set(int value, bool notify);

    std::vector<OptionData> m_options;
    int m_value = 0;
    Ref<Text> m_captionText;
    QColor m_listColor{255, 255, 255};
    QColor m_itemTextColor{50, 50, 50};
    Ref<GameObject> m_list;
    Ref<GameObject> m_blocker;
};

} // namespace engine
