#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "roundtables/RoundTableScenes.h"
#include "support/TableFixture.h"

#include <QString>

#include <string>

// The round tables on the table fixture: the peer, and for each test the signed-in user with 500 stored,
// the tables' scenes, a scene to leave for, and the balance the wallet call answers.
class RoundTableFixture : public support::TableFixture {
protected:
    // From initTestCase.
    bool startRoundPeer() { return startPeer(QString(64, u'a')); }
    // From init.
    void setUpRound() {
        setUp({{"id", "1001"}, {"token", "session-1"}, {"wallet", "500.00"}});
        roundtables::RoundTableScenes::registerWith(m_engine->scenes());
        m_engine->scenes().registerDownloadableScene("Elsewhere", [] {});
        m_peer.setJsonReply("/api/User/wallet", {{"message", "ok"}, {"wallet", "777.00"}, {"code", 200}});
    }

    // A bet's reply with its code and the balance after it.
    static Json betReply(int code, const std::string& wallet, const std::string& message = "Bet placed") {
        return {{"message", message}, {"bet_id", 5}, {"wallet", wallet}, {"code", code}};
    }
    // The user's own chips lying on the area.
    int ownChips(const QString& area) const {
        int count = 0;
        for (engine::GameObject* chip : find("Canvas/" + area)->children())
            count += chip->name().startsWith("OwnCoin") ? 1 : 0;
        return count;
    }
};
