/*
 * Fills one reusable popup from server data and runs the operation tied to the tapped button.
 * ShowPopUp() stores each button's operation name in m_methods, and PopupButtonClick() looks it up
 * by index and passes it to invoke. Opening and closing go through DialogPopUp.
 */
#include "ludo/screen/CommonPopupOffline.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/Log.h"
#include "ludo/screen/DialogPopUp.h"

#include <algorithm>

namespace ludo {

namespace {

// The buttons' centres for one, two and three buttons.
constexpr float Gap = 190.0f;

} // namespace

void CommonPopupOffline::ShowPopUp(const PopUpData& popup) {
    if (!serverCommonPopup)
        return;
    qCInfo(lcLudo).noquote() << "buttonCount:" << popup.buttonCounts;
    if (title)
        title->setText(popup.title);
    if (message)
        message->setText(popup.message);
    // The server's count is limited to the buttons that exist, and its lists may be shorter than
    // the count: missing texts and operations become empty strings.
    const int count = std::clamp(popup.buttonCounts, 0, maxButtons);
    for (int index = 0; index < maxButtons; ++index) {
        const engine::Ref<engine::Button>& button = buttons[index];
        if (!button)
            continue;
        const bool shown = index < count;
        button->gameObject()->setActive(shown);
        // Hidden buttons get an empty name, so no operation is left over from an earlier popup.
        m_methods[index] =
            shown && index < int(popup.button_methods.size()) ? popup.button_methods[index] : QString();
        if (!shown)
            continue;
        if (buttonTexts[index])
            buttonTexts[index]->setText(index < int(popup.button_text.size()) ? popup.button_text[index]
                                                                              : QString());
        const QString color = index < int(popup.button_color.size()) ? popup.button_color[index] : QString();
        if (auto* image = button->gameObject()->getComponent<engine::Image>()) {
            // With another colour name, or none, the button keeps the sprite it already has.
            if (color == QStringLiteral("green"))
                image->setSprite(greenBtn);
            else if (color == QStringLiteral("red"))
                image->setSprite(RedBtn);
        }
        if (auto* rect = button->gameObject()->rectTransform()) {
            const QVector2D at = rect->anchoredPosition();
            // Centres the row on x = 0: two buttons stand at -95 and 95, three at -190, 0 and 190.
            // The height is left alone.
            rect->setAnchoredPosition(QVector2D((index - (count - 1) / 2.0f) * Gap, at.y()));
        }
    }
    DialogPopUp::open(serverCommonPopup);
}

void CommonPopupOffline::PopupButtonClick(int index) {
    if (index < 0 || index >= maxButtons)
        return;
    // Copied and closed before invoking, because the operation may show this popup again: that
    // would overwrite m_methods, and a later close would shut the new popup.
    const QString method = m_methods[index];
    DialogPopUp::close(serverCommonPopup);
    if (!method.isEmpty() && !(invoke && invoke(method)))
        qCWarning(lcLudo).noquote() << "Ignored the popup button's unknown operation" << method;
}

} // namespace ludo
