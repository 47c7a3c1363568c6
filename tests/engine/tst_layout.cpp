/*
 * Checks where layout groups place and size the children of a panel, and how rich text markup is
 * split into styled runs. A layout test creates the engine, builds a canvas with a panel of fixed
 * size, adds items and a group, and lets frames or an explicit rebuild pass before it measures.
 * Positions are measured through one helper, so the expected values can be written from the
 * top-left corner with y down. The placement and markup cases come from tables, one row for each
 * case.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <QtTest>

using namespace UiFixture;

// addColumn and QFETCH need a metatype for the column type. The macro specialises a template, so
// it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(engine::GridLayoutGroup::Constraint)
Q_DECLARE_METATYPE(engine::TextAnchor)

namespace {

// Where a child's rectangle sits in its parent: its top-left corner from the parent's top-left corner (y
// down).
QPointF offsetFromTopLeft(const engine::GameObject* child) {
    const engine::RectTransform* parent = child->parent()->rectTransform();
    const engine::RectTransform* area = child->rectTransform();
    // Both rectangles are relative to their own pivots with y up, so top() is the lower edge and
    // top() + height() the upper one. Take a 600 x 400 parent and a 100 x 50 child at (-240, 165),
    // both with centred pivots: x is -240 - 50 + 300 = 10 and y is 200 - (165 - 25 + 50) = 10.
    // Rotation and scale are not taken into account.
    const QRectF outer = parent->rect();
    const QRectF inner = area->rect();
    const QVector3D at = area->localPosition();
    return QPointF(at.x() + inner.left() - outer.left(),
                   (outer.top() + outer.height()) - (at.y() + inner.top() + inner.height()));
}

// The result is in creation order, which is also sibling order, so an index is the item's place in
// the layout as long as no earlier item is hidden. The pointers are plain ones and dangle once an
// item is destroyed.
std::vector<engine::GameObject*> makeItems(engine::GameObject* parent, int count, const QSizeF& size) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(rect(QString("Item %1").arg(i), parent, {0, 0}, size));
    return made;
}

} // namespace

// Qt Test calls the private slots in the order declared, and runs a slot once for each row that
// the slot of the same name plus _data adds.
class LayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridPlacesChildren_data();
    void gridPlacesChildren();
    void gridFollowsChildrenAndLetsTweensBe();
    void verticalListWithFitterGrowsWithRows();
    void horizontalRowWithStretch();
    void richTextParses_data();
    void richTextParses();
};

void LayoutTest::gridPlacesChildren_data() {
    QTest::addColumn<engine::GridLayoutGroup::Constraint>("constraint");
    QTest::addColumn<int>("count");
    QTest::addColumn<engine::TextAnchor>("alignment");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("offset");
    using C = engine::GridLayoutGroup::Constraint;
    // Panel 600 x 400, padding 10, cells 100 x 50, spacing 20 x 10.
    QTest::newRow("three columns, first")
        << C::FixedColumnCount << 7 << engine::TextAnchor::UpperLeft << 0 << QPointF(10, 10);
    QTest::newRow("three columns, third")
        << C::FixedColumnCount << 7 << engine::TextAnchor::UpperLeft << 2 << QPointF(250, 10);
    // A column step is 100 + 20 = 120 and a row step 50 + 10 = 60. Index 4 is row 1, column 1: (10
    // + 120, 10 + 60).
    QTest::newRow("three columns, second row")
        << C::FixedColumnCount << 7 << engine::TextAnchor::UpperLeft << 4 << QPointF(130, 70);
    QTest::newRow("three columns, last alone")
        << C::FixedColumnCount << 7 << engine::TextAnchor::UpperLeft << 6 << QPointF(10, 130);
    // The padding leaves 580, and five cells with four gaps take exactly 5 * 100 + 4 * 20 = 580,
    // so an exact fit must count. Index 5 then opens the second row.
    QTest::newRow("flexible fits five")
        << C::Flexible << 7 << engine::TextAnchor::UpperLeft << 5 << QPointF(10, 70);
    // Seven items in two rows need 7 / 2 rounded up, which is four columns.
    QTest::newRow("two rows make four columns")
        << C::FixedRowCount << 7 << engine::TextAnchor::UpperLeft << 4 << QPointF(10, 70);
    // Three columns and three rows make a block of 340 x 170 in an inner area of 580 x 380, so it
    // starts at 10 + 240 / 2 = 130 and 10 + 210 / 2 = 115.
    QTest::newRow("centred block") << C::FixedColumnCount << 7 << engine::TextAnchor::MiddleCenter << 0
                                   << QPointF(130, 115);
    // The spare space all goes before the block, which starts at (250, 220); index 4 adds one step
    // each way.
    QTest::newRow("lower right block")
        << C::FixedColumnCount << 7 << engine::TextAnchor::LowerRight << 4 << QPointF(370, 280);
}

void LayoutTest::gridPlacesChildren() {
    QFETCH(engine::GridLayoutGroup::Constraint, constraint);
    QFETCH(int, count);
    QFETCH(engine::TextAnchor, alignment);
    QFETCH(int, index);
    QFETCH(QPointF, offset);
    engine::Engine engine;
    engine::GameObject* root = canvas();
    engine::GameObject* panel = rect("Panel", root, {640, 360}, {600, 400});
    const std::vector<engine::GameObject*> items = makeItems(panel, count, {30, 30});
    auto* grid = panel->addComponent<engine::GridLayoutGroup>();
    grid->setPadding({10, 10, 10, 10});
    grid->setCellSize({100, 50});
    grid->setSpacing({20, 10});
    grid->setConstraint(constraint);
    // The flexible case is given 3 as well, yet its row expects five columns, so the count must
    // have no effect there.
    grid->setConstraintCount(constraint == engine::GridLayoutGroup::Constraint::FixedRowCount ? 2 : 3);
    grid->setChildAlignment(alignment);
    frames();
    QCOMPARE(offsetFromTopLeft(items[std::size_t(index)]), offset);
    QCOMPARE(items[std::size_t(index)]->rectTransform()->rect().size(), QSizeF(100, 50));
}

void LayoutTest::gridFollowsChildrenAndLetsTweensBe() {
    engine::Engine engine;
    engine::GameObject* root = canvas();
    engine::GameObject* panel = rect("Panel", root, {640, 360}, {600, 400});
    const std::vector<engine::GameObject*> items = makeItems(panel, 4, {100, 100});
    auto* grid = panel->addComponent<engine::GridLayoutGroup>();
    grid->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(2);
    frames();
    QCOMPARE(offsetFromTopLeft(items[2]), QPointF(0, 100));

    // Moving a placed child is left alone while nothing in the layout changes.
    items[3]->rectTransform()->setAnchoredPosition(QVector2D(500, -300));
    // Several frames pass, so a layout that ran again unasked would have pulled the item back to
    // its cell.
    frames(3);
    QCOMPARE(items[3]->rectTransform()->anchoredPosition(), QVector2D(500, -300));

    // Hiding a child closes the gap at the end of the frame.
    items[0]->setActive(false);
    frames();
    // Items 1, 2 and 3 now take cells 0, 1 and 2. Item 3 lands in row 1, column 0, so a new layout
    // pass also overrides the position set by hand above.
    QCOMPARE(offsetFromTopLeft(items[1]), QPointF(0, 0));
    QCOMPARE(offsetFromTopLeft(items[3]), QPointF(0, 100));
}

void LayoutTest::verticalListWithFitterGrowsWithRows() {
    engine::Engine engine;
    engine::GameObject* root = canvas();
    engine::GameObject* content = rect("Content", root, {640, 360}, {400, 10});
    content->rectTransform()->setPivot(QVector2D(0.5f, 1.0f));
    auto* list = content->addComponent<engine::VerticalLayoutGroup>();
    list->setPadding({5, 5, 8, 12});
    list->setSpacing(4);
    list->setStretchChildren(true);
    auto* fitter = content->addComponent<engine::ContentSizeFitter>();
    fitter->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    const std::vector<engine::GameObject*> rows = makeItems(content, 3, {50, 60});
    // Lays out at once, with no frame in between, so the sizes can be read straight away.
    engine::LayoutGroup::rebuildTree(root);
    QCOMPARE(content->rectTransform()->rect().height(), 8.0 + 3 * 60 + 2 * 4 + 12);
    QCOMPARE(offsetFromTopLeft(rows[2]), QPointF(5, 8 + 2 * 64));
    QCOMPARE(rows[1]->rectTransform()->rect().width(), 390.0);

    rect("Row 3", content, {0, 0}, {50, 20});
    frames();
    QCOMPARE(content->rectTransform()->rect().height(), 8.0 + 3 * 60 + 20 + 3 * 4 + 12);

    // Below its minimum it stops shrinking.
    fitter->setMinimumSize({0, 500});
    engine::Object::destroy(rows[0]);
    // Destruction waits for the end of a frame, so a second frame lets the layout run without the
    // row. rows[0] dangles from here on.
    frames(2);
    QCOMPARE(content->rectTransform()->rect().height(), 500.0);
    // The remaining rows need 8 + 140 + 8 + 12 = 168, which is above a minimum of 100, so the
    // content decides the height again.
    fitter->setMinimumSize({0, 100});
    engine::LayoutGroup::rebuildTree(root);
    QCOMPARE(content->rectTransform()->rect().height(), 8.0 + 2 * 60 + 20 + 2 * 4 + 12);
}

void LayoutTest::horizontalRowWithStretch() {
    engine::Engine engine;
    engine::GameObject* root = canvas();
    engine::GameObject* bar = rect("Bar", root, {640, 360}, {500, 80});
    const std::vector<engine::GameObject*> items = makeItems(bar, 3, {100, 40});
    auto* row = bar->addComponent<engine::HorizontalLayoutGroup>();
    row->setSpacing(10);
    row->setChildAlignment(engine::TextAnchor::MiddleCenter);
    frames();
    // 320 wide block centred in 500: starts at 90; children 40 high centred in 80.
    QCOMPARE(offsetFromTopLeft(items[0]), QPointF(90, 20));
    QCOMPARE(offsetFromTopLeft(items[2]), QPointF(310, 20));
    // In a row, stretching works across it: heights become the bar's 80 while widths stay at 100,
    // which keeps the preferred width at 3 * 100 + 2 * 10 = 320.
    row->setStretchChildren(true);
    frames();
    QCOMPARE(items[1]->rectTransform()->rect().height(), 80.0);
    QCOMPARE(row->preferredSize(), QSizeF(320, 80));
}

void LayoutTest::richTextParses_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QStringList>("runs");
    // Each run as "text|colour name or -|b|i|size".
    QTest::newRow("plain") << "Hello"
                           << "Hello" << QStringList{"Hello|-|||0"};
    QTest::newRow("colour") << "Registration Starts at <color=#ffffffff>10:00</color> today"
                            << "Registration Starts at 10:00 today"
                            << QStringList{"Registration Starts at |-|||0", "10:00|#ffffffff|||0",
                                           " today|-|||0"};
    // Neighbouring runs of the same style are joined, so two tags give one run. Six digits mean
    // full alpha, and the name red resolves to the same colour.
    QTest::newRow("six digits and a name") << "<color=#ff0000>A</color><color=red>B</color>"
                                           << "AB" << QStringList{"AB|#ffff0000|||0"};
    QTest::newRow("nested bold") << "<b>Win <color=#00ff00>50</color></b>"
                                 << "Win 50" << QStringList{"Win |-|b||0", "50|#ff00ff00|b||0"};
    QTest::newRow("italic and size") << "<i>a</i><size=30>b</size>"
                                     << "ab" << QStringList{"a|-||i|0", "b|-|||30"};
    // Markup puts alpha last, while QColor's HexArgb name puts it first, so 36333280 reads back as
    // 80363332.
    QTest::newRow("alpha channel") << "<color=#36333280>x</color>"
                                   << "x" << QStringList{"x|#80363332|||0"};
    // An opening tag that cannot be read stays in the text, and so does its end tag.
    QTest::newRow("unknown colour stays as text")
        << "<color=#yellow>WIN</color> 5"
        << "<color=#yellow>WIN</color> 5" << QStringList{"<color=#yellow>WIN</color> 5|-|||0"};
    QTest::newRow("stray end tag stays") << "a</b>c"
                                         << "a</b>c" << QStringList{"a</b>c|-|||0"};
    QTest::newRow("unclosed tag runs on") << "<b>bold"
                                          << "bold" << QStringList{"bold|-|b||0"};
    QTest::newRow("lone angle bracket") << "1 < 2 <b>x</b>"
                                        << "1 < 2 x" << QStringList{"1 < 2 |-|||0", "x|-|b||0"};
}

void LayoutTest::richTextParses() {
    QFETCH(QString, markup);
    QFETCH(QString, plain);
    QFETCH(QStringList, runs);
    QCOMPARE(engine::RichText::plainText(markup), plain);
    QStringList described;
    // A run without a colour has an invalid QColor, written as a dash. The four-argument arg()
    // fills %1 to %4 in one pass and leaves %5 for the size.
    for (const engine::RichText::Run& run : engine::RichText::parse(markup))
        described << QString("%1|%2|%3|%4|%5")
                         .arg(run.text, run.color.isValid() ? run.color.name(QColor::HexArgb) : "-",
                              run.bold ? "b" : "", run.italic ? "i" : "")
                         .arg(run.size);
    QCOMPARE(described, runs);

    // Parsing needs no engine, but the component does. It must strip the tags the same way, and
    // give back the raw markup once rich text is off.
    engine::Engine engine;
    engine::GameObject* root = canvas();
    auto* label = rect("Label", root, {640, 360}, {400, 100})->addComponent<engine::Text>();
    label->setText(markup);
    QCOMPARE(label->plainText(), plain);
    label->setRichText(false);
    QCOMPARE(label->plainText(), markup);
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
