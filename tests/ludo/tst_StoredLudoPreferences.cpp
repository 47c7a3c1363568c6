/*
 * Settles a won battle into preferences kept in a file, then closes and reopens that file to show
 * that the outcome was really written. The store is reached through static calls, so the same
 * preferences object works on whichever file is open at the time.
 */
#include "engine/platform/PreferenceStore.h"
#include "ludo/BattleResult.h"
#include "ludo/StoredLudoPreferences.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ludo;

class StoredLudoPreferencesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void payoutSurvivesAReopen() {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        QVERIFY(engine::PreferenceStore::open(path));
        engine::PreferenceStore::setString(ludo::LudoPreferences::totalChips, "250");
        ludo::StoredLudoPreferences preferences;
        // The 100 is added to the 250 chips already stored, hence 350 below, with one game won and
        // no loss key written at all.
        ludo::settleBattle(ludo::makeBattleFinish({2, "Asha", {}, {}}, 0, 100), 100, false, preferences);
        engine::PreferenceStore::close();

        QVERIFY(engine::PreferenceStore::open(path));
        QCOMPARE(engine::PreferenceStore::getString(ludo::LudoPreferences::totalChips), QString("350"));
        QCOMPARE(preferences.intValue(ludo::LudoPreferences::gameWon), 1);
        QVERIFY(!engine::PreferenceStore::has(ludo::LudoPreferences::gameLoss));
        engine::PreferenceStore::close();
    }
};

QTEST_GUILESS_MAIN(StoredLudoPreferencesTest)
#include "tst_StoredLudoPreferences.moc"
