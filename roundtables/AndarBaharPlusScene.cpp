/*
 * Builds the andar bahar plus table from the layout stored under its key. A RoundTableBuilder
 * makes the parts shared with other round tables, and this code adds the three reels, the
 * countdown ring and the player's own win. The table component drives these extras through the
 * callbacks onTick, onJoker and onRoundEnd. Its object stays inactive until the settings,
 * references and callbacks are all in place, so the activation has to remain the last step.
 */
#include "roundtables/AndarBaharPlusScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "core/network/SocketConnection.h"
#include "core/ui/CommonUtil.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "roundtables/AndarBaharPlusGame.h"
#include "roundtables/AndarBaharPlusReels.h"
#include "roundtables/CardsAnimate.h"
#include "roundtables/RoundTableBuilder.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/TimerFillController.h"

#include <QPainter>

namespace roundtables {

namespace {

namespace TypeSize = core::SceneStyle::TypeSize;

// Used both to make the strip and to index its images. The positions given to the entries are
// worked out for ten, so another count needs another starting offset.
constexpr int HistoryEntries = 10;

engine::Sprite ringPicture() {
    return engine::Sprite::fromDrawing(
        QSize(120, 120),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The pen is centred on the outline, so the ellipse is drawn half a pen width inside
            // the rect; otherwise the outer half of the stroke would be cut off. A rect 120 wide
            // gives a stroke of 14.4 and an inset of 7.2.
            const double width = rect.width() * 0.12;
            painter.setPen(QPen(QColor(0x2E, 0xCC, 0x71), width, Qt::SolidLine, Qt::FlatCap));
            painter.drawEllipse(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2));
        },
        QStringLiteral("countdown ring"));
}

// A reel window with its three cards, top to bottom, clipped to the window.
CardsAnimate* reel(const core::UiFactory& ui, engine::GameObject* parent, const QString& name) {
    engine::Image* window = ui.image(parent, name, QColor(0, 0, 0, 90));
    window->setRaycastTarget(false);
    // The cards are spaced wider than the window can show in full, so the mask hides whatever lies
    // outside it.
    window->gameObject()->addComponent<engine::RectMask2D>();
    auto* view = window->gameObject()->addComponent<CardsAnimate>();
    const QVector2D size = window->rectTransform()->sizeDelta();
    // Sizes follow the window's height from the layout: a window 200 high gets cards 90 high and
    // 64.8 wide, with a cell of 102, which leaves a gap of 12 between neighbours.
    const float cardHeight = size.y() * 0.45f;
    view->cell = cardHeight + 12.0f;
    for (int i = 0; i < 3; ++i) {
        engine::Image* card = ui.image(window->gameObject(), QStringLiteral("Card%1").arg(i), Qt::white);
        card->rectTransform()->setSizeDelta({cardHeight * 0.72f, cardHeight});
        card->setSprite(engine::ProceduralArt::cardBack());
        card->setRaycastTarget(false);
        view->cards.emplace_back(card);
    }
    // Called once the three cards are in the list, so the reel is cleared with its full set before
    // anyone sees it.
    view->clear();
    return view;
}

} // namespace

void AndarBaharPlusScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    auto* connection = canvas->addComponent<core::SocketConnection>();
    const RoundGame& game = andarBaharPlusGame();

    // The controller wakes once its scene references are set: the object starts inactive.
    engine::GameObject* controller = engine::GameObject::create(
        QStringLiteral("AndarBaharPlusManager"), canvas, engine::GameObject::TransformKind::Rect);
    controller->setActive(false);
    auto* table = controller->addComponent<RoundTableManager>();
    table->game = &game;
    table->connection = connection;

    RoundTableBuilder builder(ui, canvas, table);
    // The areas come from the game's own option list, so the names and codes used for betting are
    // the same ones the status reader produces.
    for (const RoundOption& option : game.options)
        builder.area(option.name, option.code);
    // No one else bets here: an option shows the player's own stake only.
    for (const engine::Ref<engine::Text>& stake : table->m_colidertext)
        stake->gameObject()->setActive(false);
    builder.cardFaces();

    engine::GameObject* reels = ui.node(canvas, QStringLiteral("Reels"));
    auto* deal = reels->addComponent<AndarBaharPlusReels>();
    deal->andar_animate_card = reel(ui, reels, QStringLiteral("AndarReel"));
    deal->middle_card = reel(ui, reels, QStringLiteral("JokerReel"));
    deal->bahar_animate_card = reel(ui, reels, QStringLiteral("BaharReel"));
    for (const QString& caption :
         {QStringLiteral("AndarCaption"), QStringLiteral("JokerCaption"), QStringLiteral("BaharCaption")})
        ui.label(reels, caption, TypeSize::Small)->setText(layout.text(QStringLiteral("Reels/") + caption));
    engine::Text* dealer = ui.label(reels, QStringLiteral("modelAnimation"), TypeSize::Body);
    dealer->setText(layout.text(QStringLiteral("Reels/modelAnimation")));
    // Hidden from the start: the reels show the dealer only while a deal runs and hide it again
    // afterwards.
    dealer->gameObject()->setActive(false);
    deal->modelAnimation = dealer->gameObject();
    // Copied from the table at this moment, so the card set must already be assigned there. The
    // reels then find their faces in the same set as the table.
    deal->allcards = table->allcards;

    engine::Image* ring = ui.image(canvas, QStringLiteral("TimerRing"), Qt::white);
    ring->setSprite(ringPicture());
    // The picture is a full ring; the radial fill decides how much of it shows, and
    // TimerFillController gets the image to work on through timerImage.
    ring->setType(engine::Image::Type::Filled);
    ring->setFillMethod(engine::Image::FillMethod::Radial360);
    ring->setFillOrigin(2);
    ring->setRaycastTarget(false);
    auto* countdown = ring->gameObject()->addComponent<TimerFillController>();
    countdown->timerImage = ring;
    builder.timer(false);
    ui.label(canvas, QStringLiteral("UserWinCaption"), TypeSize::Small)->setRaycastTarget(false);
    table->ownWinText = ui.label(canvas, QStringLiteral("UserWinAmount"), TypeSize::Title);
    table->ownWinText->setText(core::CommonUtil::money(engine::Money()));

    // The callbacks are stored in the table and run long after this function has returned. They
    // capture Refs, not the local pointers, and test each one before use.
    const engine::Ref<RoundTableManager> shownTable(table);
    const engine::Ref<AndarBaharPlusReels> shownReels(deal);
    const engine::Ref<TimerFillController> shownRing(countdown);
    // The tick arrives as text; text that is not a number converts to 0.
    table->onTick = [shownRing](const QString& seconds) {
        if (shownRing)
            shownRing->setTimer(seconds.toFloat());
    };
    table->onJoker = [shownReels](const QString& card) {
        if (shownReels)
            shownReels->showJoker(card);
    };
    // The two arguments are ignored. The cards are taken from the table's current status, so that
    // status must already hold the final draw when this runs; with fewer than two cards showDraw
    // deals nothing.
    table->onRoundEnd = [shownTable, shownReels, shownRing](const QString&, const QString&) {
        if (shownRing)
            shownRing->setTimer(0.0f);
        if (shownTable && shownReels)
            shownReels->showDraw(shownTable->status().cards);
    };

    // The strip of past jokers: small cards.
    builder.history(HistoryEntries, {});
    // Has to follow history(), as it reaches into the images by index. The centres run from -171
    // to -171 + 38 * 9 = 171, which keeps the strip centred, and cards 30 wide at steps of 38
    // leave gaps of 8.
    for (int i = 0; i < HistoryEntries; ++i) {
        engine::RectTransform* entry = table->lastwinningimagestoshow[i]->rectTransform();
        entry->setSizeDelta({30.0f, 42.0f});
        entry->setAnchoredPosition({-171.0f + 38.0f * float(i), 0.0f});
        table->lastwinningimagestoshow[i]->setSprite(engine::ProceduralArt::cardBack());
    }
    builder.seats(0);
    builder.chips({10, 25, 50, 100, 500, 1000, 5000, 10000});
    builder.playerBar();
    // Nothing but the strip keeps this table's history.
    if (engine::GameObject* history = canvas->findPath(QStringLiteral("TopBar/HistoryButton")))
        history->setActive(false);
    builder.banner();
    // Finishing comes before the activation below, so the controller wakes on a completed table.
    builder.finish();

    controller->setActive(true);
}

} // namespace roundtables
