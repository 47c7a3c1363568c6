#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <functional>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace ludo {

// One row of the online table list: its entry fee and what a winner takes at the chosen player count.
class RoomPrefabController : public engine::Cloneable<RoomPrefabController> {
public:
    // The text that keeps the fee and only refreshes the winning amount for a new player count.
    static inline const QString existing = QStringLiteral("existing");

    // A fee as received, or existing; false (the row left as it was) for a fee that is no amount.
    bool SetPrefabData(const QString& entryFee, int totalPlayer);

    engine::Ref<engine::Text> entryFeeText;
    engine::Ref<engine::Text> winningAmountFeeText;
    engine::Ref<engine::Button> playButton;
    // The row's play: the fee as received.
    std::function<void(const QString&)> onPlay;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;

private:
    void AddClickListner();

    engine::Money m_winningAmountFee;
    QString m_storeEntryFee;
};

} // namespace ludo
