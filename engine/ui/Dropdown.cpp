/*
 * Keeps a chosen index within a list of options, mirrors the chosen text in a caption and builds
 * the pop-up list on demand. Changes of the index by value go through set(), which clamps,
 * refreshes the caption and then notifies. A click leads to show(), which creates the blocker and
 * the list from scratch; their buttons call back into setValue() and hide(), and hide() destroys
 * both objects again.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/ObjectMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

namespace {
// The list and its blocker draw over the rest of the interface.
constexpr int ListSortingOrder = 30000;

GameObject* createRect(const QString& name, GameObject* parent) {
    return GameObject::create(name, parent, GameObject::TransformKind::Rect);
}

void stretch(RectTransform* area) {
    area->setAnchorMin(QVector2D(0.0f, 0.0f));
    area->setAnchorMax(QVector2D(1.0f, 1.0f));
    area->setSizeDelta(QVector2D(0.0f, 0.0f));
    area->setAnchoredPosition(QVector2D(0.0f, 0.0f));
}
} // namespace

void Dropdown::setOptions(const std::vector<OptionData>& options) {
    m_options = options;
    set(m_value, true);
    // Needed even after set(), which returns early when the index stays the same although the text
    // at that index may be new.
    refreshShownValue();
}

void Dropdown::addOptions(const QStringList& texts) {
    for (const QString& text : texts)
        m_options.push_back({text, {}});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    m_options.clear();
    // Assigned directly rather than through set(), so clearing does not call onValueChanged.
    m_value = 0;
    refreshShownValue();
}

void Dropdown::setValue(int value) {
    set(value, true);
}

void Dropdown::setValueWithoutNotify(int value) {
    set(value, false);
}

void Dropdown::setCaptionText(Text* text) {
    m_captionText = text;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    if (Text* caption = m_captionText.get())
        caption->setText(m_value < int(m_options.size()) ? m_options[std::size_t(m_value)].text : QString());
}

void Dropdown::set(int value, bool notify) {
    // With three options, 9 becomes 2 and -1 becomes 0. With none, the inner max keeps the upper
    // bound at 0, so the index is 0 and not -1.
    value = std::clamp(value, 0, std::max(0, int(m_options.size()) - 1));
    if (value == m_value)
        return;
    // Stored before the listeners run, so they read the new index from value() and see the caption
    // already updated.
    m_value = value;
    refreshShownValue();
    if (notify)
        onValueChanged.invoke(m_value);
}

void Dropdown::show() {
    RectTransform* area = rectTransform();
    // A click while the list is open changes nothing here; closing is left to the items, the
    // blocker and onDisable().
    if (isExpanded() || !area || !isInteractable())
        return;
    const Ref<Dropdown> self(this);
    const float itemHeight = float(area->rect().height());
    const float width = float(area->rect().width());

    if (Canvas* canvas = Canvas::of(gameObject())) {
        GameObject* blocker = createRect("Blocker", canvas->gameObject());
        stretch(blocker->rectTransform());
        auto* layer = blocker->addComponent<Canvas>();
        layer->setOverrideSorting(true);
        // One below the list, so the blocker covers the other layers with lower orders but leaves
        // the items clickable.
        layer->setSortingOrder(ListSortingOrder - 1);
        // Fully transparent, yet still there as a hit target to catch clicks outside the list.
        blocker->addComponent<Image>()->setColor(QColor(0, 0, 0, 0));
        // The blocker hangs under the canvas, not under the dropdown, so its listener tests the
        // Ref before using it.
        blocker->addComponent<Button>()->onClick.addListener([self] {
            if (self)
                self->hide();
        });
        m_blocker = blocker;
    }

    GameObject* list = createRect("Dropdown List", gameObject());
    RectTransform* listArea = list->rectTransform();
    listArea->setAnchorMin(QVector2D(0.0f, 0.0f));
    listArea->setAnchorMax(QVector2D(0.0f, 0.0f));
    // The top left corner of the list sits on the dropdown's bottom left corner, so the list hangs
    // downwards.
    listArea->setPivot(QVector2D(0.0f, 1.0f));
    listArea->setSizeDelta(QVector2D(width, itemHeight * float(m_options.size())));
    listArea->setAnchoredPosition(QVector2D(0.0f, 0.0f));
    auto* layer = list->addComponent<Canvas>();
    layer->setOverrideSorting(true);
    layer->setSortingOrder(ListSortingOrder);
    list->addComponent<Image>()->setColor(m_listColor);

    const int fontSize = m_captionText ? m_captionText->fontSize() : 14;
    for (int i = 0; i < int(m_options.size()); ++i) {
        const OptionData& option = m_options[std::size_t(i)];
        GameObject* item = createRect(QStringLiteral("Item %1: %2").arg(i).arg(option.text), list);
        RectTransform* itemArea = item->rectTransform();
        itemArea->setAnchorMin(QVector2D(0.0f, 1.0f));
        itemArea->setAnchorMax(QVector2D(1.0f, 1.0f));
        itemArea->setPivot(QVector2D(0.5f, 1.0f));
        itemArea->setSizeDelta(QVector2D(0.0f, itemHeight));
        // Offsets run down from the list's top edge: at a height of 30, item 2 starts at -60.
        itemArea->setAnchoredPosition(QVector2D(0.0f, -itemHeight * float(i)));
        auto* background = item->addComponent<Image>();
        background->setColor(i == m_value ? m_listColor.darker(115) : m_listColor);
        // The index is fixed when the list is built. If the options change while it is open,
        // setValue() clamps the index to the new ones. Picking the option already chosen notifies
        // nobody but still closes the list.
        item->addComponent<Button>()->onClick.addListener([self, i] {
            if (!self)
                return;
            self->setValue(i);
            self->hide();
        });
        GameObject* label = createRect("Item Label", item);
        stretch(label->rectTransform());
        // Makes the stretched label 20 units narrower than its item.
        label->rectTransform()->setSizeDelta(QVector2D(-20.0f, 0.0f));
        auto* text = label->addComponent<Text>();
        text->setText(option.text);
        text->setFontSize(fontSize);
        text->setColor(m_itemTextColor);
        text->setAlignment(TextAnchor::MiddleLeft);
        // Keeps the label from taking the pointer events meant for the item's button.
        text->setRaycastTarget(false);
    }
    m_list = list;
}

void Dropdown::hide() {
    destroy(m_list.get());
    destroy(m_blocker.get());
    m_list = nullptr;
    m_blocker = nullptr;
}

void Dropdown::declareFields(FieldList& fields) {
    Selectable::declareFields(fields);
    fields.ref("captionText", m_captionText);
    fields.value("value", m_value);
    fields.value("option", [this] {
        // An empty option list leaves the index at 0 with nothing to read, hence the size test.
        return m_value < int(m_options.size()) ? std::optional(m_options[std::size_t(m_value)].text)
                                               : std::nullopt;
    });
}

void Dropdown::onCopied(const ObjectMap& copies) {
    // A copy starts closed: an open list copied with the object goes.
    if (GameObject* list = copies.map(m_list.get()); list && list != m_list.get())
        destroy(list);
    // Without its own references the copy reports itself closed, and its hide() cannot reach the
    // original's list or blocker.
    m_list = nullptr;
    m_blocker = nullptr;
}

void Dropdown::onEnable() {
    Selectable::onEnable();
    refreshShownValue();
}

void Dropdown::onDisable() {
    // The blocker lives outside this object's subtree, so it would stay over the interface if it
    // were not removed here.
    hide();
    Selectable::onDisable();
}

void Dropdown::onPointerClick(PointerEventData&) {
    if (isInteractable())
        show();
}

} // namespace engine
