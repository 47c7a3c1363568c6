/*
 * Opens each round table from its registered scene and measures the betting areas it finds there.
 * TableFixture supplies the peer and the engine: the peer is started once, while the player and
 * the scenes are set up anew for each table. open() then loads a scene by key and waits in game
 * time for its manager, whose m_ColliderList gives the areas to check. One test looks at the texts
 * themselves, the other at chips thrown among them.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "roundtables/ChipLanding.h"
#include "roundtables/GameBetUtil.h"
#include "roundtables/RoundGame.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/RoundTableScenes.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

#include <QtTest>

namespace {

// The areas whose amount rows are too narrow for a caption beside them.
const QMap<QString, QStringList> Uncaptioned{
    {"AndarBaharPlus",
     {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "diamond_heart", "clubs_spades"}},
};

// A child's rectangle in its parent's space, all of them centre-anchored.
QRectF rectOf(const engine::GameObject* object) {
    // The position is the centre, so half the size comes off to reach the low corner: size 40 x 30
    // at (10, 20) gives x -10, y 5.
    const engine::RectTransform* area = object->rectTransform();
    const QVector2D size = area->sizeDelta();
    const QVector2D at = area->anchoredPosition();
    return {at.x() - size.x() / 2, at.y() - size.y() / 2, size.x(), size.y()};
}

} // namespace

// Every round table's betting areas, as built from their scene data: the texts on an area stay inside it and
// clear of each other, and the amounts say whose they are.
class TestRoundTableLook : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // If the peer does not start, this check fails and Qt Test skips the tests, showing the peer's
    // own error.
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    // The scenes must be registered before open() can load one by its key, and after setUp(),
    // which the scene manager comes from.
    void init() {
        setUp({{"id", "1001"}, {"token", "session-1"}, {"wallet", "500.00"}});
        roundtables::RoundTableScenes::registerWith(m_engine->scenes());
    }

    void cleanup() { tearDown(); }

    void areaTextsFitAndAmountsHaveCaptions_data() { everyTable(); }
    void areaTextsFitAndAmountsHaveCaptions() {
        QFETCH(QString, key);
        roundtables::RoundTableManager* table = open(key);
        // An empty list is refused here, since the loop below would otherwise pass without
        // checking an area.
        QVERIFY(table && !table->m_ColliderList.empty());
        for (const engine::Ref<engine::RectTransform>& face : table->m_ColliderList) {
            engine::GameObject* area = face->gameObject();
            // The children's positions are relative to the middle of the area, so the bounds are
            // laid round the origin too.
            const QRectF bounds(-face->sizeDelta().x() / 2, -face->sizeDelta().y() / 2, face->sizeDelta().x(),
                                face->sizeDelta().y());
            std::vector<engine::GameObject*> texts;
            for (engine::GameObject* child : area->children())
                if (child->activeSelf() && child->getComponent<engine::Text>())
                    texts.push_back(child);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const QString name = area->name() + "/" + texts[i]->name();
                QVERIFY2(bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rectOf(texts[i])), qPrintable(name));
                // The overlap is shrunk by half a unit on each side before it counts, so texts may
                // share up to one unit: an overlap 0.8 wide becomes -0.2 and is no longer valid.
                // Starting at i + 1 compares each pair once.
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    QVERIFY2(!rectOf(texts[i])
                                  .intersected(rectOf(texts[j]))
                                  .adjusted(0.5, 0.5, -0.5, -0.5)
                                  .isValid(),
                             qPrintable(name + " and " + texts[j]->name()));
            }
            // Only the caption checks are skipped here; the fit of the texts has already been
            // checked for this area.
            if (Uncaptioned.value(key).contains(area->name()) || !area->find("Own"))
                continue;
            const engine::GameObject* caption = area->find("OwnCaption");
            QVERIFY2(caption, qPrintable(area->name()));
            QCOMPARE(caption->getComponent<engine::Text>()->text(), QString("My bet"));
            // A hidden stake needs no caption.
            if (const engine::GameObject* stake = area->find("Stake"); stake && stake->activeSelf())
                QVERIFY2(area->find("StakeCaption"), qPrintable(area->name()));
        }
    }

    // Chips thrown onto an area, the player's and the other players', lie inside it and never over its
    // name or its amounts, whatever spot they draw.
    void chipsLandClearOfTheAreaTexts_data() { everyTable(); }
    void chipsLandClearOfTheAreaTexts() {
        QFETCH(QString, key);
        roundtables::RoundTableManager* table = open(key);
        QVERIFY(table && !table->m_ColliderList.empty() && !table->coins.empty());
        // The larger of the two scales is used, so the radius covers a chip just placed as well as
        // one lying on the table.
        const float radius = roundtables::ChipLanding::radiusOf(
            table->coins.front()->rectTransform(),
            std::max(table->game->placedChipScale, table->game->lyingChipScale));
        // A radius near zero would make the checks below pass almost anywhere.
        QVERIFY(radius > 5.0f);
        for (const engine::Ref<engine::RectTransform>& face : table->m_ColliderList) {
            engine::GameObject* area = face->gameObject();
            // Without a free part, the spot is drawn from the whole area and could fall on a text,
            // so each area has to leave room for a chip.
            QVERIFY2(!roundtables::ChipLanding::freeParts(face.get(), radius).empty(),
                     qPrintable(area->name()));
            std::vector<QRectF> texts;
            for (engine::GameObject* child : area->children())
                if (child->activeSelf() && child->getComponent<engine::Text>())
                    texts.push_back(rectOf(child));
            const QRectF bounds = face->rect().adjusted(-0.01, -0.01, 0.01, 0.01);
            for (int i = 0; i < 200; ++i) {
                const QVector3D spot =
                    roundtables::GameBetUtil::getRandomPositionInCollider(face.get(), radius);
                // The chip is tested as the square round it, which is stricter at the corners than
                // the disc itself.
                const QRectF chip(spot.x() - radius, spot.y() - radius, 2 * radius, 2 * radius);
                QVERIFY2(bounds.contains(chip), qPrintable(area->name()));
                // Touching a text's edge is allowed; the overlap has to exceed 0.02 both ways to
                // fail.
                for (const QRectF& text : texts)
                    QVERIFY2(!chip.intersected(text).adjusted(0.01, 0.01, -0.01, -0.01).isValid(),
                             qPrintable(area->name()));
            }
        }
    }

private:
    // Serves as the data of both tests; the key is also the row's name, so a failure names its
    // table.
    static void everyTable() {
        QTest::addColumn<QString>("key");
        for (const char* key :
             {"AndarBahar", "AndarBaharPlus", "HeadTail", "JhandiMunda", "AnimalRoulette", "CarRoulette",
              "DragonTiger", "SevenUpDown", "Baccarat", "RedBlack", "JackpotTeenPatti"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }

    // Returns null if the manager has not appeared within two seconds of game time; the callers
    // check for that before using the table.
    roundtables::RoundTableManager* open(const QString& key) {
        m_engine->scenes().loadDownloadableSceneAsync(key);
        roundtables::RoundTableManager* table = nullptr;
        GameTime::stepUntil(
            [&] {
                // The load is asynchronous, so early polls may find no canvas yet; the search is
                // repeated until the manager turns up.
                engine::GameObject* canvas = find("Canvas");
                table =
                    canvas ? canvas->getComponentInChildren<roundtables::RoundTableManager>(true) : nullptr;
                return table != nullptr;
            },
            2.0);
        return table;
    }
};

QTEST_GUILESS_MAIN(TestRoundTableLook)
#include "tst_RoundTableLook.moc"
