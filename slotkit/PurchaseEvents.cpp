/*
 * Turns the outcome of a purchase into coins and a message. Both methods look up the objects they
 * need on each call and keep no state. A missing object skips its own part alone, so coins are
 * credited even when no message can be shown.
 */
#include "slotkit/PurchaseEvents.h"

#include "engine/format/Money.h"
#include "slotkit/GuiController.h"
#include "slotkit/SlotPlayer.h"

namespace slotkit {

void PurchaseEvents::AddCoins(const ShopThingData& product) {
    if (SlotPlayer* purse = SlotPlayer::Instance())
        purse->AddCoins(engine::Money::fromWhole(product.coins));
    if (GuiController* gui = GuiController::instance())
        gui->showMessageWithCloseButton(QStringLiteral("Succesfull!!!"),
                                        product.name + QStringLiteral(" purchased successfull."), [] {});
}

void PurchaseEvents::PurchaseFailed(const ShopThingData& product, const QString& reason) {
    QString message = product.name + QStringLiteral(" - purchase failed.");
    // An empty reason leaves the message on one line.
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    if (GuiController* gui = GuiController::instance())
        gui->showMessageWithCloseButton(QStringLiteral("Sorry."), message, [] {});
}

} // namespace slotkit
