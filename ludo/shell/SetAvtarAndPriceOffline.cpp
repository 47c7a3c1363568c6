/*
 * Shows one avatar of the store and passes taps on to the dashboard. SetAvtarData paints the whole
 * entry; showOwned and showSelected then change parts of it. Each widget is tested before use, so
 * an entry may lack some of them.
 */
#include "ludo/shell/SetAvtarAndPriceOffline.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/shell/DashBoardManagerOffline.h"
#include "ludo/shell/ShellArt.h"

namespace ludo {

namespace {

const QColor FreeRing(46, 204, 113);
const QColor PaidRing(241, 196, 15);

} // namespace

void SetAvtarAndPriceOffline::SetAvtarData(int no, bool isFree, int price, bool isEnable) {
    m_no = no;
    if (avtarImage)
        avtarImage->setSprite(ShellArt::avatar(no));
    if (ringImage)
        ringImage->setSprite(ShellArt::ring(isFree ? FreeRing : PaidRing));
    if (priceText)
        priceText->setText(isFree ? QStringLiteral("FREE") : QString::number(price));
    if (button)
        button->setInteractable(isEnable);
}

// Call it after SetAvtarData, which would write "FREE" or the price over "PUR". The picture and
// the button's state stay as they were.
void SetAvtarAndPriceOffline::showOwned() {
    if (ringImage)
        ringImage->setSprite(ShellArt::ring(FreeRing));
    if (priceText)
        priceText->setText(QStringLiteral("PUR"));
}

void SetAvtarAndPriceOffline::showSelected(bool selected) {
    if (selectedMark)
        selectedMark->setActive(selected);
}

// The number comes from the caller; m_no is not consulted.
void SetAvtarAndPriceOffline::ClickOnButton(int no) {
    if (dashboard)
        dashboard->selectAvatar(no);
}

void SetAvtarAndPriceOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("avtarImage", avtarImage);
    fields.ref("priceText", priceText);
    fields.value("no", m_no);
}

} // namespace ludo
