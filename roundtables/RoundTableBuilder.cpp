/*
 * Builds the parts of a timed-round table as nodes under one canvas and stores references to them
 * in the RoundTableManager, whose methods the buttons call. Many parts go into parallel lists on
 * the manager, so the order in which areas, chips and history rows are added decides which entries
 * belong together. Parts that start hidden are built here in full and switched off. finish has to
 * come after the others, because it gives the click sound to the buttons that exist by then and
 * lifts the overlays above the rest.
 */
#include "roundtables/RoundTableBuilder.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/TableArt.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "roundtables/BotsUser.h"
#include "roundtables/CardReveal.h"
#include "roundtables/DealSlots.h"
#include "roundtables/FeltPicture.h"
#include "roundtables/RoundTableManager.h"
#include "roundtables/TableArt.h"

#include <algorithm>

namespace roundtables {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// A suit code followed by a rank code names a card, so "rp" and "10" give "rp10"; cardFaces uses
// that text both as node name and to draw the face.
const QStringList Suits{"rp", "bl", "rs", "bp"};
const QStringList Ranks{"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
const QSize CardSize(60, 84);
// Captions read quieter than the amounts they name.
const QColor CaptionColour(255, 255, 255, 190);

// Both anchors sit at the parent's middle, so x and y are offsets from there with y up, and the
// size does not follow the parent's.
core::Placement at(float x, float y, float width, float height) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

engine::Image* imageAt(const core::UiFactory& ui, engine::GameObject* parent, const QString& name,
                       const core::Placement& placement, const engine::Sprite& sprite) {
    auto* image = ui.node(parent, name, placement)->addComponent<engine::Image>();
    image->setSprite(sprite);
    // Pictures let taps through; otherwise the ring and glow drawn over a control could take the
    // tap meant for it.
    image->setRaycastTarget(false);
    return image;
}

} // namespace

engine::Button* RoundTableBuilder::button(engine::GameObject* parent, const QString& name,
                                          std::function<void()> onClick) const {
    return m_ui.button(parent, name, std::move(onClick));
}

void RoundTableBuilder::playerBar() {
    engine::GameObject* bar = m_ui.panel(m_canvas, QStringLiteral("TopBar"))->gameObject();
    m_table->UserProfilePic = m_ui.image(bar, QStringLiteral("UserProfilePic"), Qt::white);
    m_table->UserNameText =
        m_ui.label(bar, QStringLiteral("UserNameText"), TypeSize::Medium, engine::TextAnchor::MiddleLeft);
    m_table->UserWalletText =
        m_ui.label(bar, QStringLiteral("UserWalletText"), TypeSize::Medium, engine::TextAnchor::MiddleLeft);
    button(bar, QStringLiteral("BackButton"),
           engine::whileAlive(m_table, [](RoundTableManager* t) { t->disconnect(); }));
    button(bar, QStringLiteral("HistoryButton"),
           engine::whileAlive(m_table, [](RoundTableManager* t) { t->showHistoryPrediction(); }));
    m_table->musicToggle =
        m_ui.toggle(bar, QStringLiteral("MusicToggle"), false, core::UiFactory::ToggleLook::Switch);
    m_table->soundToggle =
        m_ui.toggle(bar, QStringLiteral("SoundToggle"), false, core::UiFactory::ToggleLook::Switch);
    // Runs after both toggles are stored, since it reads them back from the manager.
    core::AudioSwitches::listen(m_table->musicToggle.get(), m_table->soundToggle.get(), m_table,
                                &RoundTableManager::onMusicToggleChanged,
                                &RoundTableManager::onSoundToggleChanged);
}

void RoundTableBuilder::timer(bool disc) {
    // The rectangles from the scene data hold a centre and a size, not a corner: the default is
    // 160 by 80 centred at (0, 230).
    const QRectF seconds = m_ui.layout().rect(QStringLiteral("timertext")).value_or(QRectF(0, 230, 160, 80));
    if (disc) {
        // The disc is a circle around the shorter side with 10 to spare: 80 + 10 gives 90 for the
        // default rectangle.
        const float size = float(std::min(seconds.width(), seconds.height())) + 10.0f;
        // Made before the label, so that the seconds draw over the disc.
        imageAt(m_ui, m_canvas, QStringLiteral("TimerDisc"),
                at(float(seconds.x()), float(seconds.y()), size, size), TableArt::timerDisc());
    }
    m_table->timertext = m_ui.label(m_canvas, QStringLiteral("timertext"), TypeSize::Display);
    // The phase reads before the seconds, unless the scene data places it.
    const QRectF phase = m_ui.layout()
                             .rect(QStringLiteral("Phase"))
                             .value_or(QRectF(seconds.x() - seconds.width() / 2 - 110, seconds.y(), 200, 36));
    // By default the phase centre is 0 - 80 - 110 = -190 and its width 200, so its right edge at
    // -90 stays 10 clear of the seconds, which begin at -80. The right alignment keeps the words
    // next to them.
    m_table->phaseText = m_ui.text(
        m_ui.node(m_canvas, QStringLiteral("Phase"),
                  at(float(phase.x()), float(phase.y()), float(phase.width()), float(phase.height()))),
        TypeSize::Medium, engine::TextAnchor::MiddleRight);
    m_table->phaseText->setColor(CaptionColour);
    m_table->phaseText->setRaycastTarget(false);
}

// Each value adds one entry to the buttons, the glows and the flying coins, so one index finds all
// three. Calling this twice would append a second set whose taps report indexes from 0 again.
void RoundTableBuilder::chips(const QList<int>& values) {
    engine::GameObject* rack = m_ui.node(m_canvas, QStringLiteral("Chips"));
    engine::GameObject* templates = m_ui.node(m_canvas, QStringLiteral("CoinTemplates"));
    const float step = 90.0f;
    // Centres the row on the rack: five chips start at -90 * 4 / 2 = -180 and end at 180, while a
    // single chip sits at 0.
    const float first = -step * float(values.size() - 1) / 2.0f;
    const QColor colours[] = {QColor(0x2E, 0x86, 0xDE), QColor(0x27, 0xAE, 0x60), QColor(0xE6, 0x7E, 0x22),
                              QColor(0x8E, 0x44, 0xAD), QColor(0xC0, 0x39, 0x2B)};
    for (int i = 0; i < values.size(); ++i) {
        const QString value = QString::number(values[i]);
        // The colours repeat from the sixth chip on, since there are five of them. The same face
        // is used for the rack chip and its flying coin, so the two match.
        const engine::Sprite face = engine::ProceduralArt::chip(values[i], colours[i % 5]);
        engine::GameObject* chip = m_ui.node(rack, value, at(first + step * float(i), 0, 76, 76));
        chip->addComponent<engine::Image>()->setSprite(face);
        auto* tap = chip->addComponent<engine::Button>();
        // The tap reports the chip's index, not its value; i is captured by copy because the loop
        // variable is gone when the tap comes.
        tap->onClick.addListener(
            engine::whileAlive(m_table, [i](RoundTableManager* t) { t->chipClicked(i); }));
        engine::ParticleSystem::Settings glow;
        // The glow must wait to be started; otherwise every chip would shine as soon as the table
        // opens.
        glow.playOnAwake = false;
        glow.startSize = 18.0f;
        glow.startSpeed = 40.0f;
        glow.spreadAngle = 180.0f;
        glow.rateOverTime = 20.0f;
        glow.startColor = QColor(255, 230, 120);
        auto* particles = m_ui.node(chip, QStringLiteral("Glow"), at(0, 0, 76, 76))
                              ->addComponent<engine::ParticleSystem>(glow);
        // At 96 against the chip's 76 the ring shows 10 beyond each side. It starts hidden, so no
        // chip looks chosen at first.
        imageAt(m_ui, chip, QStringLiteral("Ring"), at(0, 0, 96, 96), TableArt::chipRing())
            ->gameObject()
            ->setActive(false);
        m_table->chips.buttons.emplace_back(tap);
        m_table->chips.glows.emplace_back(particles);
        // The chip that flies: the chip's value in its name.
        engine::GameObject* coin = m_ui.node(templates, QStringLiteral("Coin") + value, at(0, 0, 76, 76));
        // Anchors at the parent's opposite corners with no extra size make the face fill the coin,
        // so it follows when the coin is resized.
        imageAt(m_ui, coin, QStringLiteral("Face"), {{0, 0}, {1, 1}, {0, 0}, {0, 0}}, face);
        m_table->coins.emplace_back(coin);
    }
    // The coins are hidden through their parent; their own active flags are left alone.
    templates->setActive(false);
}

void RoundTableBuilder::seats(int count) {
    engine::GameObject* seats = m_ui.node(m_canvas, QStringLiteral("Seats"));
    for (int i = 0; i < count; ++i) {
        // Even seats go left and odd ones right, and the integer division i / 2 moves down a row
        // after each pair: four seats stand at y 120, 120, -60 and -60.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 560.0f;
        const float y = 120.0f - float(i / 2) * 180.0f;
        engine::GameObject* seat = m_ui.node(seats, QStringLiteral("Seat%1").arg(i), at(x, y, 130, 150));
        auto* view = seat->addComponent<BotsUser>();
        // A seat has two faces, NoUser and UserCome, meant to be shown in turn. Both are built
        // here, and the seat starts with the empty one showing.
        engine::GameObject* empty = m_ui.node(seat, QStringLiteral("NoUser"), at(0, 0, 100, 100));
        imageAt(m_ui, empty, QStringLiteral("Empty"), {{0, 0}, {1, 1}, {0, 0}, {0, 0}},
                core::TableArt::emptySeat(QString()));
        // Under the ring, where a player's name would be.
        auto* vacant =
            m_ui.text(m_ui.node(empty, QStringLiteral("Caption"), at(0, -64, 120, 26)), TypeSize::Small);
        vacant->setText(QStringLiteral("Empty"));
        vacant->setColor(CaptionColour);
        vacant->setRaycastTarget(false);
        engine::GameObject* come = m_ui.node(seat, QStringLiteral("UserCome"), at(0, 0, 130, 150));
        const engine::Sprite placeholder = TableArt::silhouette();
        view->ProfileImage =
            imageAt(m_ui, come, QStringLiteral("ProfileImage"), at(0, 20, 90, 90), placeholder);
        // The same silhouette is given to the picture loader as to the image, so the seat looks
        // the same before a picture is set and when the placeholder is used.
        view->picture.setPlaceholder(placeholder);
        view->BotName =
            m_ui.text(m_ui.node(come, QStringLiteral("BotName"), at(0, -50, 130, 30)), TypeSize::Small);
        view->BotCoin =
            m_ui.text(m_ui.node(come, QStringLiteral("BotCoin"), at(0, -72, 130, 24)), TypeSize::Small);
        view->UserCome = come;
        view->NoUser = empty;
        // The chip point hangs on the seat itself, not on either face, so hiding a face does not
        // switch it off.
        view->chipPoint = m_ui.node(seat, QStringLiteral("ChipPoint"), at(0, 0, 10, 10));
        come->setActive(false);
        m_table->m_Bots.emplace_back(view);
    }
    m_table->userChipPoint = m_ui.node(m_canvas, QStringLiteral("UserChipPoint"));
    m_table->m_FirstMovePosition = m_ui.node(m_canvas, QStringLiteral("GatherPoint"));
}

void RoundTableBuilder::crowd() {
    // The caption and the faint backing share one object, so the single setActive below hides
    // both.
    engine::Image* crowd = m_ui.image(m_canvas, QStringLiteral("OnlineUsers"), QColor(255, 255, 255, 40));
    auto* caption = m_ui.text(crowd->gameObject(), TypeSize::Small);
    caption->setText(m_ui.layout().text(QStringLiteral("OnlineUsers")));
    caption->setRaycastTarget(false);
    crowd->setRaycastTarget(false);
    crowd->gameObject()->setActive(false);
    m_table->onlineuser = crowd->gameObject();
}

void RoundTableBuilder::banner() {
    engine::Image* banner = m_ui.panel(m_canvas, QStringLiteral("showstop"));
    // The banner lies over the table, so neither it nor its text may take taps meant for the areas
    // beneath.
    banner->setRaycastTarget(false);
    m_table->stoptext = m_ui.text(banner->gameObject(), TypeSize::Headline);
    m_table->stoptext->setRaycastTarget(false);
    banner->gameObject()->setActive(false);
    m_table->showstop = banner->gameObject();
}

// For a table that deals into slots. It calls cardFaces itself, as revealedHand does, so a table
// uses one of the two: a second call would build another set of cards and replace the references
// to the first.
void RoundTableBuilder::cards(int slots) {
    engine::GameObject* joker = m_ui.node(m_canvas, QStringLiteral("Joker"));
    m_table->maincard = imageAt(m_ui, joker, QStringLiteral("maincard"), at(0, 0, 72, 100),
                                engine::ProceduralArt::cardBack());
    // The glow is 80 by 108 around a 72 by 100 card, which leaves a rim of 4 on each side; it
    // stays hidden until the manager shows it.
    m_table->maincard2 = imageAt(m_ui, joker, QStringLiteral("maincard2"), at(0, 0, 80, 108),
                                 engine::ProceduralArt::glow(QColor(255, 240, 160)));
    m_table->maincard2->gameObject()->setActive(false);
    engine::Image* deck = m_ui.image(m_canvas, QStringLiteral("Deck"), Qt::white);
    deck->setSprite(engine::ProceduralArt::cardBack());
    deck->setRaycastTarget(false);
    m_table->startPosition = deck->gameObject();
    auto* rows = m_ui.node(m_canvas, QStringLiteral("Slots"))->addComponent<DealSlots>();
    // Set before layout, which is passed only the number of slots and so has to take the card size
    // from the component.
    rows->cardSize = QVector2D(float(CardSize.width()), float(CardSize.height()));
    const auto& laid = rows->layout(slots);
    // The slots are copied in the order layout returns them, so an index into endPositions is an
    // index into that order; assign drops earlier entries.
    m_table->endPositions.assign(laid.begin(), laid.end());
    m_table->dealSlots = rows;
    m_table->cardTable = m_ui.node(m_canvas, QStringLiteral("CardTable"));
    cardFaces();
}

void RoundTableBuilder::cardFaces() {
    engine::GameObject* all = m_ui.node(m_canvas, QStringLiteral("allcards"));
    // Four suits by thirteen ranks give 52 face objects, all stacked at the centre. That does no
    // harm to the picture, because their parent is switched off below.
    for (const QString& suit : Suits)
        for (const QString& rank : Ranks)
            imageAt(m_ui, all, suit + rank, at(0, 0, CardSize.width(), CardSize.height()),
                    engine::ProceduralArt::cardFace(suit + rank));
    m_table->bl2 = imageAt(m_ui, all, QStringLiteral("bl2"), at(0, 0, CardSize.width(), CardSize.height()),
                           engine::ProceduralArt::cardBack())
                       ->gameObject();
    all->setActive(false);
    m_table->allcards = all;
}

void RoundTableBuilder::revealedHand(const QStringList& placeNames) {
    // Has to run first: the view takes its card pictures from m_table->allcards, which cardFaces
    // fills.
    cardFaces();
    engine::GameObject* hand = m_ui.node(m_canvas, QStringLiteral("Hand"));
    auto* view = hand->addComponent<CardReveal>();
    for (const QString& name : placeNames) {
        engine::Image* place = m_ui.image(hand, name, Qt::white);
        place->setSprite(engine::ProceduralArt::cardBack());
        place->setRaycastTarget(false);
        // The places keep the order of placeNames, which therefore has to be the order of the
        // draw.
        view->cards.emplace_back(place);
    }
    view->allcards = m_table->allcards;
    // The callback outlives this method and the builder, so it holds references that it can test,
    // and does nothing once the table or the hand is gone.
    const engine::Ref<RoundTableManager> table(m_table);
    const engine::Ref<CardReveal> shown(view);
    // onRoundEnd holds one handler, so this replaces an earlier one. Both arguments are ignored;
    // the cards are read from the table's status at the moment the round ends, not when the scene
    // is built.
    m_table->onRoundEnd = [table, shown](const QString&, const QString&) {
        if (table && shown)
            shown->present(table->status().cards);
    };
}

void RoundTableBuilder::history(int entries, const QStringList& optionColours) {
    engine::GameObject* strip = m_ui.node(m_canvas, QStringLiteral("History"));
    // One sprite per colour, in the order given, which has to match the order of the options they
    // stand for.
    for (const QString& colour : optionColours)
        m_table->lastwinningsprite.push_back(engine::ProceduralArt::circle(28, QColor(colour)));
    // The first dot sits at -135 and the next ones 30 apart, so ten entries end at 135 and are
    // centred; another number would be off centre. The dots start as faint blanks.
    for (int i = 0; i < entries; ++i)
        m_table->lastwinningimagestoshow.emplace_back(imageAt(
            m_ui, strip, QStringLiteral("LastWin%1").arg(i), at(-135.0f + 30.0f * float(i), 0, 26, 26),
            engine::ProceduralArt::circle(28, QColor(255, 255, 255, 40))));
}

void RoundTableBuilder::area(const QString& name, const QString& code, bool totals) {
    engine::Image* face = m_ui.image(m_canvas, name, Qt::white);
    // The panel picture is drawn at the area's own size, so the size is read from the placed
    // rectangle first.
    const QVector2D size = face->rectTransform()->sizeDelta();
    face->setSprite(
        engine::ProceduralArt::panel(QSize(int(size.x()), int(size.y())),
                                     m_ui.layout().color(name.toLatin1().constData(), Qt::darkGreen)));
    face->gameObject()->addComponent<engine::Button>()->onClick.addListener(
        engine::whileAlive(m_table, [code](RoundTableManager* t) { t->clickedOption(code); }));
    auto* caption = m_ui.label(face->gameObject(), QStringLiteral("Title"), TypeSize::Title);
    caption->setText(m_ui.layout().text(name + QStringLiteral("/Title")));
    caption->setRaycastTarget(false);
    // These two lists get an entry for each area, the amount lists below only with totals. If one
    // table mixed areas with and without totals, the amounts' indexes would no longer match the
    // areas'.
    m_table->m_ColliderList.emplace_back(face->rectTransform());
    m_table->highlights.emplace_back(face);
    if (!totals)
        return;
    auto* stake = m_ui.label(face->gameObject(), QStringLiteral("Stake"), TypeSize::Body);
    // Shows a zero amount from the start, so the label is not blank before the first bet.
    stake->setText(core::CommonUtil::money(engine::Money()));
    stake->setRaycastTarget(false);
    nameAmount(stake, QStringLiteral("Total"));
    auto* own = m_ui.label(face->gameObject(), QStringLiteral("Own"), TypeSize::Body);
    own->setText(core::CommonUtil::money(engine::Money()));
    own->setRaycastTarget(false);
    nameAmount(own, QStringLiteral("My bet"));
    m_table->m_colidertext.emplace_back(stake);
    m_table->ownAmountTexts.emplace_back(own);
}

// Splits the amount's row in two. A row 200 wide centred at 0 gives the caption min(90, 80) = 80,
// from -100 to -20, and leaves the amount 120, centred at 40, from -20 to 100. From a width of 225
// the caption stays at 90.
void RoundTableBuilder::nameAmount(engine::Text* amount, const QString& text) const {
    // Below this an amount's row has no room for a caption beside it.
    constexpr float NarrowestRow = 120.0f;
    // Size and centre are copied before the row is changed, because both the caption and the
    // narrowed row are worked out from the old values.
    engine::RectTransform* row = amount->rectTransform();
    const QVector2D size = row->sizeDelta();
    const QVector2D centre = row->anchoredPosition();
    if (size.x() < NarrowestRow)
        return;
    const float width = std::min(90.0f, size.x() * 0.4f);
    // The caption becomes a sibling of the amount, not its child, so narrowing the amount's row
    // below does not move it.
    auto* label = m_ui.text(m_ui.node(amount->gameObject()->parent(),
                                      amount->gameObject()->name() + QStringLiteral("Caption"),
                                      at(centre.x() - size.x() / 2 + width / 2, centre.y(), width, size.y())),
                            TypeSize::Small, engine::TextAnchor::MiddleLeft);
    label->setText(text);
    label->setColor(CaptionColour);
    label->setRaycastTarget(false);
    row->setAnchoredPosition(QVector2D(centre.x() + width / 2, centre.y()));
    row->setSizeDelta(QVector2D(size.x() - width, size.y()));
}

void RoundTableBuilder::historyPanel(const QStringList& optionNames) {
    engine::GameObject* panel = m_ui.panel(m_canvas, QStringLiteral("historyprediction"))->gameObject();
    // Rows close up when more options than two share the panel above its slider.
    const float step = optionNames.size() > 2 ? 170.0f / float(optionNames.size() - 1) : 70.0f;
    // Seven options start at 100 with a step of 170 / 6, about 28.3, and end at -70, above the
    // slider at -100. Two options stand at 60 and -10. The division is reached only with more than
    // two names, so it cannot be by zero.
    const float top = optionNames.size() > 2 ? 100.0f : 60.0f;
    for (int i = 0; i < optionNames.size(); ++i) {
        const float y = top - step * float(i);
        auto* name = m_ui.text(m_ui.node(panel, optionNames[i], at(-120, y, 160, 40)), TypeSize::Body);
        name->setText(optionNames[i]);
        // Counts and percents are added row by row, so entry i of both lists belongs to
        // optionNames[i].
        m_table->predictionCounts.emplace_back(m_ui.text(
            m_ui.node(panel, optionNames[i] + QStringLiteral("Count"), at(20, y, 80, 40)), TypeSize::Body));
        m_table->predictionPercents.emplace_back(
            m_ui.text(m_ui.node(panel, optionNames[i] + QStringLiteral("Percent"), at(120, y, 100, 40)),
                      TypeSize::Body));
    }
    m_table->abpredictionslider = m_ui.bar(panel, QStringLiteral("Slider"), at(0, -100, 320, 20));
    // The close handler can run long after this method, so it keeps a reference it can test
    // instead of the bare pointer.
    const engine::Ref<engine::GameObject> target(panel);
    button(panel, QStringLiteral("CloseButton"), [target] {
        if (target)
            target->setActive(false);
    });
    panel->setActive(false);
    m_table->historyprediction = panel;
}

void RoundTableBuilder::felt() {
    engine::GameObject* back = m_canvas->find(QStringLiteral("Background"));
    engine::Image* image = back ? back->getComponent<engine::Image>() : nullptr;
    // A canvas without a background image keeps its look; the felt is an exchange for that image,
    // not an addition.
    if (!image)
        return;
    // The table in the scene data's centred coordinates, y up; by default between the seats.
    const QRectF table = m_ui.layout().rect(QStringLiteral("Table")).value_or(QRectF(0, -40, 980, 616));
    // Changes centred coordinates with y up into a top-left corner with y down, the middle being
    // (640, 360). The default gives x = 640 - 490 = 150 and y = 360 + 40 - 308 = 92.
    const QRectF pixels(640 + table.x() - table.width() / 2, 360 - table.y() - table.height() / 2,
                        table.width(), table.height());
    auto* felt = back->addComponent<FeltPicture>();
    felt->colour = image->color();
    felt->table = pixels;
    // The corner is 150 unless the table is lower than 450, where a third of its height is less;
    // the default 616 gives 150.
    felt->corner = std::min(150.0, table.height() / 3);
    felt->setRaycastTarget(image->raycastTarget());
    // The image goes last, after its colour and its raycast setting have been carried over to the
    // felt.
    engine::Object::destroy(image);
}

// Meant to be called once: a second call would add another click listener to each button, and a
// tap would then play the sound twice.
void RoundTableBuilder::finish() {
    felt();
    for (engine::Button* each : m_canvas->getComponentsInChildren<engine::Button>(true))
        each->onClick.addListener([] {
            // The audio manager is looked up at each tap, not when the scene is built, and a tap
            // without one is silent.
            if (auto* audio = core::AudioManager::instance())
                audio->buttonClick();
        });
    // Each one raised goes above the one before, so the history panel ends on top of the banner,
    // and the banner on top of the crowd. Parts a table did not build are empty references and are
    // passed over.
    for (const engine::Ref<engine::GameObject>& overlay :
         {m_table->onlineuser, m_table->showstop, m_table->historyprediction})
        if (overlay)
            overlay->setAsLastSibling();
}

} // namespace roundtables
