#pragma once

#include "account/ImageUtil.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/LoaderUtil.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "rummy/RummyScenes.h"
#include "support/TableFixture.h"

#include <QString>
#include <QStringList>
#include <QtTest>

// One player of a status reply's "table_users".
inline PeerProcess::Json tableUser(const char* id, const char* name) {
    return {{"user_id", id}, {"name", name}, {"wallet", "100.00"}, {"profile_pic", ""}};
}

// One line of a status reply's "points": a game's points and the running total of user (1001 is Asha).
inline PeerProcess::Json pointsLine(const char* user, int points, int total) {
    return {{"user_id", user},
            {"points", std::to_string(points)},
            {"total_points", std::to_string(total)},
            {"name", user == std::string("1001") ? "Asha" : "Ravi"}};
}

// The rummy screens on the table fixture: the peer with the tests' API token, and for each test the stored
// values given, the rummy scenes and the kept services they talk to.
class RummyTableFixture : public support::TableFixture {
protected:
    // From initTestCase.
    bool startRummyPeer() { return startPeer(QStringLiteral("token-for-tests")); }
    // From init.
    void setUpRummy(Stored stored) {
        setUp(stored);
        rummy::RummyScenes::registerWith(m_engine->scenes());
        keepServices<core::LoaderUtil, core::SceneLoader, account::ImageUtil>();
    }

    // Opens scene with its status answered "Wait" and, once it asks on nsp, seats the user at tableId.
    void openWaitingTable(const char* scene, const char* nsp, const char* statusPath, const char* tableId) {
        m_peer.setJsonReply(statusPath, {{"message", "Wait"}, {"code", 200}});
        m_engine->scenes().loadDownloadableSceneAsync(scene);
        QVERIFY(stepPaced([this, nsp] { return !emitsOn(nsp, "get-table").empty(); }));
        m_peer.emitEvent(
            nsp, "get-table",
            {QStringLiteral(R"({"message":"Success","table_data":[{"table_id":"%1"}],"code":200})")
                 .arg(tableId)
                 .toStdString()});
    }

    // Every text under path, each in quotes.
    QString textsUnder(const QString& path) const {
        QString all;
        for (engine::Text* text : find(path)->getComponentsInChildren<engine::Text>(true))
            all += '"' + text->text() + "\" ";
        return all;
    }
    // The names of a form post's fields, in their order.
    static QStringList fieldNames(const Json& record) {
        QStringList names;
        for (const Json& field : record["urlencoded"])
            names << QString::fromStdString(field["name"].get<std::string>());
        return names;
    }
};
