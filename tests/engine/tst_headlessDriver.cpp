#include "UiFixture.h"

#include "engine/headless/HeadlessDriver.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/ImageChooser.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace UiFixture;

namespace {

// A login form: a mobile field, a password field, a button that shows a status and, 2 s later, a panel.
void buildScene() {
    engine::GameObject* root = canvas();
    for (const char* name : {"Mobile", "Password"}) {
        const bool password = QByteArray(name) == "Password";
        engine::GameObject* object = rect(name, root, {640, password ? 400.0 : 500.0}, {300, 60});
        object->addComponent<engine::Image>();
        auto* field = object->addComponent<engine::InputField>();
        auto* text = rect("Text", object, {150, 30}, {280, 50})->addComponent<engine::Text>();
        field->setTextComponent(text);
        if (password)
            field->setContentType(engine::InputField::ContentType::Password);
    }
    auto* status = rect("Status", root, {640, 650}, {400, 50})->addComponent<engine::Text>();
    engine::GameObject* panel = rect("Home Panel", root, {640, 200}, {300, 100});
    panel->addComponent<engine::Image>();
    panel->setActive(false);
    engine::GameObject* login = rect("Login", root, {640, 300}, {200, 60});
    login->addComponent<engine::Image>();
    const engine::Ref<engine::GameObject> shown(panel);
    login->addComponent<engine::Button>()->onClick.addListener([status, shown] {
        status->setText("clicked");
        engine::Tweens::delayedCall(2.0f, [shown] {
            if (shown)
                shown->setActive(true);
        });
    });
    // Covers the lower half of the button.
    rect("Cover", root, {640, 280}, {400, 20})->addComponent<engine::Image>();
    rect("Manager (1)", root, {100, 100}, {80, 80})->addComponent<engine::Image>();
}

QJsonObject componentOf(const QJsonObject& object, const QString& type) {
    for (const QJsonValue& component : object["components"].toArray())
        if (component["type"].toString() == type)
            return component.toObject();
    return {};
}

QJsonObject childOf(const QJsonObject& object, const QString& name) {
    for (const QJsonValue& child : object["children"].toArray())
        if (child["name"].toString() == name)
            return child.toObject();
    return {};
}

} // namespace

class HeadlessDriverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scriptTapsTypesWaitsAndDumps();
    void failures_data();
    void failures();
    void scrollTurnsTheWheelOverAList();
    void runStopsAtFirstFailureAndAtQuit();
    void screenshotWritesPng();
    void pickAnswersTheNextGalleryPick();
    void galleryChooserListsFoldersAndPictures();
};

void HeadlessDriverTest::scriptTapsTypesWaitsAndDumps() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    QString printed;
    QTextStream output(&printed);
    engine::HeadlessDriver driver(output);
    driver.setWaitPacing(1);

    QVERIFY(driver.execute("tap Canvas/Login"));
    QVERIFY(driver.execute("type Canvas/Mobile 98765 43210"));
    QVERIFY(driver.execute("type Canvas/Password \"pa ss\\\"w0rd\""));
    QVERIFY(driver.execute("key Enter"));
    const double before = engine::Time::time();
    QVERIFY(driver.execute("advance 1.5"));
    QVERIFY(qAbs(engine::Time::time() - before - 1.5) < 1e-3);
    QVERIFY(driver.execute("wait-active \"Canvas/Home Panel\" 1"));
    QVERIFY(driver.execute("tap \"Canvas/Manager (1)\""));
    printed.clear();
    QVERIFY(driver.execute("dump Canvas"));

    QVERIFY(printed.startsWith("ok {"));
    const QJsonObject root = QJsonDocument::fromJson(printed.mid(3).toUtf8()).object();
    QCOMPARE(root["name"].toString(), QString("Canvas"));
    QCOMPARE(componentOf(childOf(root, "Status"), "Text")["text"].toString(), QString("clicked"));
    QCOMPARE(componentOf(childOf(root, "Mobile"), "InputField")["text"].toString(), QString("98765 43210"));
    QCOMPARE(componentOf(childOf(root, "Password"), "InputField")["text"].toString(), QString("**********"));
    QVERIFY(!printed.contains("w0rd"));
    QCOMPARE(componentOf(childOf(root, "Login"), "Button")["interactable"].toBool(), true);
    QCOMPARE(childOf(root, "Home Panel")["active"].toBool(), true);
    QCOMPARE(engine.findPath("Canvas/Password")->getComponent<engine::InputField>()->text(),
             QString("pa ss\"w0rd"));
}

void HeadlessDriverTest::failures_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("unknown object") << "tap Canvas/Missing"
                                    << "error tap no object Canvas/Missing";
    QTest::newRow("the covering object itself") << "tap Canvas/Cover"
                                                << "ok tap Canvas/Cover";
    QTest::newRow("inactive object") << "tap \"Canvas/Home Panel\""
                                     << "error tap Canvas/Home Panel: not active";
    QTest::newRow("scroll without notches") << "scroll Canvas/Login"
                                            << "error scroll needs a path and a number of notches";
    QTest::newRow("scroll of a word") << "scroll Canvas/Login down"
                                      << "error scroll needs a path and a number of notches";
    QTest::newRow("scroll of an unknown object") << "scroll Canvas/Missing 1"
                                                 << "error scroll no object Canvas/Missing";
    QTest::newRow("scroll where nothing lies") << "scroll \"Canvas/Home Panel\" 1"
                                               << "error scroll Canvas/Home Panel: not active";
    QTest::newRow("no input field") << "type Canvas/Login 123"
                                    << "error type Canvas/Login: no input field";
    QTest::newRow("wait times out") << "wait-exists Canvas/Never 0.25"
                                    << "error wait-exists Canvas/Never: not after 0.25 s";
    QTest::newRow("negative time") << "advance -1"
                                   << "error advance needs seconds of 0 or more";
    QTest::newRow("unknown key") << "key NoSuchKey"
                                 << "error key: unknown key NoSuchKey";
    QTest::newRow("unknown command") << "fly Canvas"
                                     << "error unknown command fly";
    QTest::newRow("unclosed quote") << "tap \"Canvas/Login"
                                    << "error tap needs a path";
    QTest::newRow("comment") << "# a note"
                             << "";
}

void HeadlessDriverTest::failures() {
    QFETCH(QString, line);
    QFETCH(QString, result);
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    QString printed;
    QTextStream output(&printed);
    engine::HeadlessDriver driver(output);
    driver.setWaitPacing(0);
    QCOMPARE(driver.execute(line), !result.startsWith("error"));
    QCOMPARE(printed.trimmed(), result);
}

void HeadlessDriverTest::scrollTurnsTheWheelOverAList() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* view = rect("List", root, {640, 360}, {400, 200});
    view->addComponent<engine::Image>();
    view->addComponent<engine::RectMask2D>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    engine::GameObject* content = rect("Content", view, {200, -200}, {400, 600});
    scroll->setContent(content->rectTransform());
    QStringList clicks;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* row = rect(QString("Row%1").arg(i), content, {200, 550.0 - 100 * i}, {380, 90});
        row->addComponent<engine::Image>();
        row->addComponent<engine::Button>()->onClick.addListener(
            [&clicks, i] { clicks << QString::number(i); });
    }
    QString printed;
    QTextStream output(&printed);
    engine::HeadlessDriver driver(output);
    driver.setWaitPacing(0);

    // The last row lies below the view: a tap at it reaches what is there instead.
    QVERIFY(!driver.execute("tap Canvas/List/Content/Row5"));
    QVERIFY(driver.execute("scroll Canvas/List -20"));
    QVERIFY(driver.execute("tap Canvas/List/Content/Row5"));
    QVERIFY(!driver.execute("tap Canvas/List/Content/Row0"));
    QCOMPARE(clicks, QStringList{"5"});
    QVERIFY(printed.contains("ok scroll Canvas/List\n"));
}

void HeadlessDriverTest::runStopsAtFirstFailureAndAtQuit() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    QString printed;
    QTextStream output(&printed);
    engine::HeadlessDriver driver(output);

    QString script = "\n# the form\ntap Canvas/Login\nquit\ntap Canvas/Login\n";
    QTextStream good(&script);
    QCOMPARE(driver.run(good), 0);
    QCOMPARE(printed.count('\n'), 2);

    // Grown, the cover hides the button's centre: the tap reaches the cover and the run ends there.
    printed.clear();
    engine::Engine::instance().findPath("Canvas/Cover")->rectTransform()->setSizeDelta(QVector2D(400, 200));
    QString failing = "tap Canvas/Login\ntap Canvas/Mobile\n";
    QTextStream bad(&failing);
    engine::HeadlessDriver second(output);
    QCOMPARE(second.run(bad), 1);
    QCOMPARE(printed.trimmed(), QString("error tap Canvas/Login: reached Canvas/Cover"));
}

void HeadlessDriverTest::screenshotWritesPng() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    QTemporaryDir folder;
    QString printed;
    QTextStream output(&printed);
    engine::HeadlessDriver driver(output);
    const QString file = folder.filePath("shot.png");
    QVERIFY(driver.execute(QString("screenshot \"%1\"").arg(file)));
    QCOMPARE(QImage(file).size(), QSize(1280, 720));
    QVERIFY(!driver.execute(QString("screenshot \"%1\"").arg(folder.filePath("missing/folder/shot.png"))));
}

namespace {

// A picture file, a text file and a sub-folder.
void fillGallery(const QTemporaryDir& folder) {
    QImage(4, 4, QImage::Format_ARGB32).save(folder.filePath("shot.png"));
    QFile notes(folder.filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    QVERIFY(QDir(folder.path()).mkdir("trip"));
}

// Picks through the platform, stepping frames until the handler has run.
std::optional<std::optional<QString>> pickOnce(engine::HeadlessDriver& driver) {
    std::optional<std::optional<QString>> answer;
    engine::Platform::instance().pickImage([&](std::optional<QString> path) { answer = path; });
    for (int i = 0; i < 20 && !answer; ++i)
        driver.execute("advance 0.02");
    return answer;
}

} // namespace

void HeadlessDriverTest::pickAnswersTheNextGalleryPick() {
    engine::Engine engine;
    engine::EventSystem events;
    QTemporaryDir folder;
    fillGallery(folder);
    QString printed;
    QTextStream output(&printed);
    engine::HeadlessDriver driver(output);

    const struct {
        QString file;
        std::optional<QString> answer;
    } cases[] = {
        {folder.filePath("shot.png"), folder.filePath("shot.png")},
        {folder.filePath("notes.txt"), std::nullopt},
        {folder.filePath("missing.png"), std::nullopt},
    };
    for (const auto& pick : cases) {
        QVERIFY(driver.execute(QString("pick \"%1\"").arg(pick.file)));
        const auto answer = pickOnce(driver);
        QVERIFY2(answer.has_value(), qPrintable(pick.file));
        QCOMPARE(*answer, pick.answer);
    }
    QVERIFY(!driver.execute("pick"));
    // Only the next pick is answered: the one after opens the chooser.
    QVERIFY(driver.execute(QString("pick \"%1\"").arg(folder.filePath("shot.png"))));
    QVERIFY(pickOnce(driver).has_value());
    engine::Platform::instance().pickImage([](std::optional<QString>) {});
    QVERIFY(engine::Engine::instance().findPath("ImageChooser"));
}

void HeadlessDriverTest::galleryChooserListsFoldersAndPictures() {
    engine::Engine engine;
    engine::EventSystem events;
    QTemporaryDir folder;
    fillGallery(folder);
    QString printed;
    QTextStream output(&printed);
    engine::HeadlessDriver driver(output);

    std::optional<std::optional<QString>> answer;
    engine::ImageChooser* chooser =
        engine::ImageChooser::open(folder.path(), [&](std::optional<QString> path) { answer = path; });
    QStringList names;
    for (const QFileInfo& entry : chooser->entries())
        names << entry.fileName();
    QCOMPARE(names, (QStringList{"trip", "shot.png"}));

    // Into the sub-folder and back up, then the picture.
    QVERIFY(driver.execute("tap ImageChooser/Panel/Entry0"));
    driver.execute("advance 0.05");
    QCOMPARE(chooser->folder(), QDir(folder.filePath("trip")).absolutePath());
    QVERIFY(chooser->entries().isEmpty());
    QVERIFY(driver.execute("tap ImageChooser/Panel/Up"));
    driver.execute("advance 0.05");
    QVERIFY(driver.execute("tap ImageChooser/Panel/Entry1"));
    driver.execute("advance 0.05");
    QCOMPARE(answer, std::optional<std::optional<QString>>(QDir(folder.path()).absoluteFilePath("shot.png")));
    QVERIFY(!engine::Engine::instance().findPath("ImageChooser"));

    answer.reset();
    engine::ImageChooser::open(folder.path(), [&](std::optional<QString> path) { answer = path; });
    QVERIFY(driver.execute("tap ImageChooser/Panel/Cancel"));
    QCOMPARE(answer, std::optional<std::optional<QString>>(std::optional<QString>()));
}

QTEST_MAIN(HeadlessDriverTest)
#include "tst_headlessDriver.moc"
