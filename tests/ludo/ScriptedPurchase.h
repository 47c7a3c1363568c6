#pragma once

#include "engine/platform/InAppPurchase.h"

#include <QStringList>

#include <utility>

// The device's store of a test: it records what was asked for and answers when the test says.
class ScriptedPurchase : public engine::InAppPurchase {
public:
    void buy(const QString& productId, Handler handler) override {
        asked << productId;
        m_pending = std::move(handler);
    }

    // Answers the last purchase asked for: charged (no refusal) or refused with its message.
    void answer(std::optional<QString> refusal = std::nullopt) {
        Handler handler = std::move(m_pending);
        m_pending = nullptr;
        if (handler)
            handler(std::move(refusal));
    }

    QStringList asked;

private:
    Handler m_pending;
};
