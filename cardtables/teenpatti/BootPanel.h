#pragma once

#include "cardtables/teenpatti/TableChoice.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/WebRequest.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <functional>
#include <optional>

namespace engine {
class InputField;
class Slider;
class Text;
} // namespace engine

namespace cardtables {

class TeenPattiSocketManager;

// What the private and the custom-boot panels share: a boot of the player's choosing, from the slider or
// typed, from 1 up to the wallet, and the request that makes a table at it. One request at a time.
class BootPanel : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> valueText, minvalue, maxvalue, chipstext1;
    engine::Ref<engine::InputField> bootinputfield;
    engine::Ref<engine::GameObject> choice;
    engine::Ref<TeenPattiSocketManager> table;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onDisable() override;

    // Gives every value the slider takes to onValue; false, with a warning, when the panel has no slider.
    bool followSlider(std::function<void(float)> onValue);
    // Shows the wallet and bounds the slider to whole boots from 1 up to the wallet's whole part (at least
    // 1), the bounds shown on their labels.
    void fitToWallet();
    // A whole boot as an amount on screen.
    static QString bootText(int whole);
    // The chosen boot when it is a whole number from 1 up to the wallet. Otherwise nothing, with a toast:
    // aboveWallet (when given) for a boot above the wallet, else the range allowed.
    static std::optional<int> allowed(const QString& chosen, const QString& aboveWallet = {});
    // Asks endpoint for a table at boot. On the server's yes (200, or 406 for a table it already holds) the
    // boot is stored as "Gettpboot", keep (when given) stores what else the reply names, the store is saved
    // and the table opens; a refusal shows the server's message. Started with m_sending set; it is cleared
    // when the reply comes or the panel is disabled (which stops the request).
    template <class Reply>
    engine::Routine createTable(core::Endpoint endpoint, int boot,
                                std::function<void(const Reply&)> keep = {});

    bool m_sending = false;
};

template <class Reply>
engine::Routine BootPanel::createTable(core::Endpoint endpoint, int boot,
                                       std::function<void(const Reply&)> keep) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()},
                               {QStringLiteral("boot_value"), QString::number(boot)}};
    const std::optional<Reply> reply = co_await core::WebRequest::postForm<Reply>(
        core::Configuration::url(endpoint), form, QStringLiteral("Error"));
    m_sending = false;
    if (!reply)
        co_return;
    if (reply->code != 200 && reply->code != 406) {
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    engine::PreferenceStore::setString(QStringLiteral("Gettpboot"), QString::number(boot));
    if (keep)
        keep(*reply);
    engine::PreferenceStore::save();
    openChosenTable(table.get(), choice.get());
}

} // namespace cardtables
