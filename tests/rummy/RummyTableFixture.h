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
