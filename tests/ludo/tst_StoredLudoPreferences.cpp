#include "engine/PreferenceStore.h"
#include "ludo/BattleResult.h"
#include "ludo/StoredLudoPreferences.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ludo;

class StoredLudoPreferencesTest : public QObject {
    Q_OBJECT
private slots:
    void payoutSurvivesAReopen() {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini");
        QVERIFY(PreferenceStore::open(path));
        PreferenceStore::setString(LudoPreferences::TotalChips, "250");
        StoredLudoPreferences preferences;
        settleBattle(makeBattleFinish({2, "Asha", {}, {}}, 0, 100), 100, false, preferences);
        PreferenceStore::close();

        QVERIFY(PreferenceStore::open(path));
        QCOMPARE(PreferenceStore::getString(LudoPreferences::TotalChips), QString("350"));
        QCOMPARE(preferences.intValue(LudoPreferences::GameWon), 1);
        QVERIFY(!PreferenceStore::has(LudoPreferences::GameLoss));
        PreferenceStore::close();
    }
};

QTEST_GUILESS_MAIN(StoredLudoPreferencesTest)
#include "tst_StoredLudoPreferences.moc"
