#include "ludo/SocketNumberEventReceiverOffline.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"

#include <QStringList>

namespace ludo {

SocketNumberEventReceiverOffline::SocketNumberEventReceiverOffline(ludo::LudoTableSettings settings)
    : m_settings(std::move(settings)),
      m_table(std::make_unique<ludo::LudoTable>(engine::RandomSource::shared(), m_preferences, m_settings)) {}

SocketNumberEventReceiverOffline::SocketNumberEventReceiverOffline(
    const SocketNumberEventReceiverOffline& other)
    : Cloneable(other), m_settings(other.m_settings),
      m_table(std::make_unique<ludo::LudoTable>(engine::RandomSource::shared(), m_preferences, m_settings)) {}

namespace {

QString phaseName(LudoTable::Phase phase) {
    switch (phase) {
    case LudoTable::Phase::Idle:
        return QStringLiteral("Idle");
    case LudoTable::Phase::Countdown:
        return QStringLiteral("Countdown");
    case LudoTable::Phase::Playing:
        return QStringLiteral("Playing");
    case LudoTable::Phase::AwaitingRoll:
        return QStringLiteral("AwaitingRoll");
    case LudoTable::Phase::AwaitingChoice:
        return QStringLiteral("AwaitingChoice");
    case LudoTable::Phase::TieBreak:
        return QStringLiteral("TieBreak");
    case LudoTable::Phase::Finished:
        return QStringLiteral("Finished");
    }
    return {};
}

} // namespace

void SocketNumberEventReceiverOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    // What the game waits for, so a driver of the screen knows what to tap.
    fields.value("phase", [this] { return phaseName(m_table->phase()); });
    fields.value("userStartIndex", [this] { return m_table->currentSeat(); });
    fields.value("diceValue", [this] { return m_table->diceValue(); });
    fields.value("selectableTokens", [this] {
        QStringList tokens;
        for (int token : m_table->selectableTokens())
            tokens << QString::number(token);
        return tokens;
    });
}

void SocketNumberEventReceiverOffline::update() {
    m_table->update(engine::Time::deltaTime());
}

} // namespace ludo
