/*
 * Draws the result of a finished game as objects made at run time: show clears the list, adds a
 * row per player with texts and a strip of cards, draws the wild card and then activates the
 * panel. The column constants place both the row cells and the title boxes from addColumnBoxes, so
 * titles and cells line up. hide removes the rows and deactivates the panel, while setCountdown
 * touches the countdown text alone.
 */
#include "rummy/table/ResultPanel.h"

#include "core/ui/CommonUtil.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/RummyCard.h"
#include "rummy/RummyRecords.h"
#include "rummy/table/TableRules.h"

#include <array>

namespace rummy {

namespace {

// Six rows fit the list without scrolling.
constexpr float rowHeight = 64.0f;
constexpr float rowWidth = 1100.0f;
constexpr QVector2D stripCard{36.0f, 50.0f};
// The step is less than a card's width, so neighbours overlap by 8; 19 slots take 18 * 28 + 36 =
// 540, exactly the strip column's width. A change to the card, the step or stripSlots needs a new
// column width.
constexpr float stripStep = 28.0f;

// A row's columns from left to right: the texts the rows fill and the card strip, each a box of the row.
// The header's titles take the same boxes.
struct Column {
    const char* name;
    float x;
    float width;
};
// x runs from the row's middle to the box's middle: the name spans -545 to -395 and the last
// column ends at 540, inside the row's half width of 550.
constexpr Column nameColumn{"Text0", -470.0f, 150.0f};
constexpr Column resultColumn{"Text1", -330.0f, 110.0f};
constexpr Column stripColumn{"Cards", 2.0f, 540.0f};
constexpr Column scoreColumn{"Text2", 340.0f, 80.0f};
constexpr Column winColumn{"Text3", 430.0f, 90.0f};
constexpr Column lastColumn{"Text4", 510.0f, 60.0f};
// addColumnBoxes walks this array, while show names the columns one by one, so a new column has to
// be added in both places.
constexpr std::array<Column, 6> columns{nameColumn,  resultColumn, stripColumn,
                                        scoreColumn, winColumn,    lastColumn};

engine::GameObject* rect(const QString& name, engine::GameObject* parent, const QVector2D& at,
                         const QVector2D& size) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    object->rectTransform()->setAnchoredPosition(at);
    object->rectTransform()->setSizeDelta(size);
    return object;
}

engine::GameObject* columnBox(engine::GameObject* row, const Column& column, float height) {
    return rect(QString::fromLatin1(column.name), row, {column.x, 0.0f}, {column.width, height});
}

void addText(engine::GameObject* row, const Column& column, const QString& value) {
    auto* text = columnBox(row, column, 40.0f)->addComponent<engine::Text>();
    text->setText(value);
    text->setFontSize(18);
    text->setColor(Qt::white);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
}

// "Winner" for the winner; for the others the table kind's label.
QString resultOf(const GameUser& player, const QString& winnerUserId, ResultStyle style) {
    const bool winner = !winnerUserId.isEmpty() && player.user_id == winnerUserId;
    if (winner || style.others == ResultStyle::Others::ByPacked)
        return TableRules::resultText(player, winnerUserId);
    return style.others == ResultStyle::Others::Dropped ? QStringLiteral("Dropped")
                                                        : QStringLiteral("Looser");
}

} // namespace

std::vector<engine::GameObject*> ResultPanel::addColumnBoxes(engine::GameObject* header) {
    std::vector<engine::GameObject*> boxes;
    const float height = header->rectTransform() ? header->rectTransform()->sizeDelta().y() : 28.0f;
    for (const Column& column : columns)
        boxes.push_back(columnBox(header, column, height));
    return boxes;
}

void ResultPanel::show(const RummyGameData& game, ResultStyle style) {
    if (!rows)
        return;
    for (engine::GameObject* row : rows->children())
        destroy(row);
    // A joker that does not parse leaves wild empty and wildRank at noRank: no strip card gets a
    // badge and the wild card's place stays empty.
    const std::optional<RummyCard> wild = RummyCard::parse(game.joker);
    const int wildRank = wild ? wild->rank() : RummyCard::noRank;
    for (size_t i = 0; i < game.game_users.size(); ++i) {
        const GameUser& player = game.game_users[i];
        engine::GameObject* row = addRow();
        addText(row, nameColumn, player.name);
        addText(row, resultColumn, resultOf(player, game.winner_user_id, style));
        addText(row, scoreColumn, player.score);
        addText(row, winColumn, core::CommonUtil::money(player.win));
        addText(row, lastColumn, style.showsTotal ? player.total : QStringLiteral("0"));
        engine::GameObject* strip = columnBox(row, stripColumn, stripCard.y());
        // Row i pairs with strip i; a strip of another player (or none) shows the hidden hand.
        const bool paired =
            i < game.flattened_user_cards.size() && game.flattened_user_cards[i].user_id == player.user_id;
        // A paired strip without cards gets the ten backs too, instead of a blank space.
        if (!paired || game.flattened_user_cards[i].all_cards.empty()) {
            for (int slot = 0; slot < hiddenHandBacks; ++slot)
                addCard(strip, slot, QString(), wildRank);
            continue;
        }
        const std::vector<QString>& cards = game.flattened_user_cards[i].all_cards;
        // A code that does not parse is skipped but still uses up its slot, which leaves a gap of
        // one step; without the test addCard would draw a back there. Cards past the 19th are left
        // out, as they would run over the edge of the strip's box.
        for (int slot = 0; slot < stripSlots && slot < int(cards.size()); ++slot)
            if (RummyCard::parse(cards[size_t(slot)]))
                addCard(strip, slot, cards[size_t(slot)], wildRank);
    }
    if (wildcard) {
        for (engine::GameObject* child : wildcard->children())
            destroy(child);
        if (wild) {
            auto* face =
                rect(wild->name(), wildcard.get(), {}, {60.0f, 82.0f})->addComponent<engine::Image>();
            face->setSprite(engine::ProceduralArt::cardFace(wild->name()));
        }
    }
    gameObject()->setActive(true);
}

engine::GameObject* ResultPanel::addRow() {
    // The list's layout places the row below the others.
    engine::GameObject* row = rect(QStringLiteral("RESULT_PENAL"), rows.get(), {}, {rowWidth, rowHeight});
    row->addComponent<engine::Image>()->setColor(QColor(255, 255, 255, 28));
    return row;
}

void ResultPanel::addCard(engine::GameObject* strip, int slot, const QString& code, int wildRank) {
    // Slots count from the strip's left edge: slot 0 lies at -270 + 18 = -252 and slot 18 at 252,
    // where its right edge meets the box's edge at 270.
    const QVector2D at(-stripColumn.width / 2.0f + stripCard.x() / 2.0f + float(slot) * stripStep, 0.0f);
    const std::optional<RummyCard> card = RummyCard::parse(code);
    auto* face = rect(card ? card->name() : QStringLiteral("Back"), strip, at, stripCard)
                     ->addComponent<engine::Image>();
    face->setSprite(card ? engine::ProceduralArt::cardFace(card->name()) : engine::ProceduralArt::cardBack());
    face->setRaycastTarget(false);
    // A card of the wild card's rank gets the badge whatever its suit; the noRank test keeps
    // badges away when there is no wild card.
    if (card && wildRank != RummyCard::noRank && card->rank() == wildRank) {
        auto* badge = rect(QStringLiteral("Joker"), face->gameObject(), {-10.0f, -16.0f}, {14.0f, 14.0f})
                          ->addComponent<engine::Image>();
        badge->setSprite(engine::ProceduralArt::circle(14, QColor(0xE0, 0x9A, 0x1F)));
    }
}

void ResultPanel::hide() {
    if (rows)
        for (engine::GameObject* row : rows->children())
            destroy(row);
    gameObject()->setActive(false);
}

void ResultPanel::setCountdown(const QString& text) {
    if (countdown)
        countdown->setText(text);
}

void ResultPanel::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("rows", rows);
    fields.ref("wildcard", wildcard);
    fields.ref("countdown", countdown);
}

} // namespace rummy
