#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <QString>

namespace wallet {

// The crypto gateway panel: each time it shows it orders the chosen plan's amount from the server, which
// answers with an address; the panel shows the address, what to pay there and the address's QR code,
// drawn on the device.
class Crypto : public engine::Cloneable<Crypto> {
public:
    void copytext();

    // Set by the scene.
    engine::Ref<engine::InputField> amounttext;
    engine::Ref<engine::Image> qrCodeImage;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> copy;
    engine::Ref<engine::Text> addresstext;
    engine::Ref<engine::Text> paynowtext;
    engine::Sprite defaultss;
    // Set by the add-cash screen when a plan is chosen: its price and credited coins, as decimal text.
    QString m_Amount;
    QString m_coin;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void onEnable() override;

private:
    engine::Routine order(int visit);
    void setActive(const engine::Ref<engine::GameObject>& object, bool active);

    int m_visit = 0;
};

} // namespace wallet
