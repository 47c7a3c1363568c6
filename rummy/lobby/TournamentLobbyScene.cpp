/*
 * Assembles the tournament lobby: a list panel, an information panel with two tabs and a winners
 * panel, all wired to one TournamnetHandler. The builders add no tournament data; they leave
 * inactive templates for a row, a round line, a prize line and a winner line, which the handler
 * copies when replies arrive. For the lines, builders and handler share the order of the children,
 * so adding or moving a child changes which text lands where. The controllers object is activated
 * at the very end, because enabling the handler requests the list.
 */
#include "rummy/lobby/TournamentLobbyScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "core/scenes/GameSelection.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/lobby/LobbyListPanel.h"
#include "rummy/lobby/TournamnetHandler.h"
#include "rummy/lobby/TurnamateInfoReference.h"
#include "rummy/lobby/TurnamentList.h"

namespace rummy {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// Draws the art at the button's own size with fractions dropped, so 180.6 by 48 gives a 180 by 48
// picture; the button must therefore have its size first.
engine::Sprite buttonArt(const engine::Button* button, const QColor& color) {
    const QVector2D size = button->gameObject()->rectTransform()->sizeDelta();
    return engine::ProceduralArt::button(QSize(int(size.x()), int(size.y())), color);
}

// Makes the single row, handed over as TurnamentPopup, that listRequest copies once per
// tournament.
TurnamentList* buildRow(const core::UiFactory& ui, engine::GameObject* panel) {
    engine::GameObject* object = ui.panel(panel, QStringLiteral("Row"))->gameObject();
    auto* row = object->addComponent<TurnamentList>();
    row->m_name = ui.label(object, QStringLiteral("Name"), TypeSize::Large, engine::TextAnchor::MiddleLeft);
    row->m_registration_fee = ui.label(object, QStringLiteral("Fee"), TypeSize::Body);
    row->m_winning_amount = ui.label(object, QStringLiteral("Prize"), TypeSize::Body);
    row->m_start_time = ui.label(object, QStringLiteral("Start"), TypeSize::Small);
    row->m_RegistrationDetail =
        ui.label(object, QStringLiteral("Detail"), TypeSize::Small, engine::TextAnchor::MiddleLeft);
    row->m_MaxPlayer = ui.label(object, QStringLiteral("Players"), TypeSize::Body);
    row->m_TimeText = ui.label(object, QStringLiteral("Time"), TypeSize::Small);
    row->m_JoinButton = ui.button(object, QStringLiteral("Join"), clickSound);
    // Relies on the caption being the button's first child; another child put before it would
    // break the lookup.
    row->m_ButtonText = row->m_JoinButton->gameObject()->child(0)->getComponent<engine::Text>();
    row->m_InfoButton = ui.button(object, QStringLiteral("Info"), clickSound);
    // Needs m_JoinButton already set, since the picture takes its size. The colours given here are
    // fallbacks for a layout that names none.
    row->GreenSprite =
        buttonArt(row->m_JoinButton.get(), ui.layout().color("seat", QColor(0x2E, 0x9E, 0x4F)));
    row->BlackWhite = buttonArt(row->m_JoinButton.get(), ui.layout().color("expired", Qt::gray));
    // The template stays hidden; listRequest activates each copy.
    object->setActive(false);
    return row;
}

// The panel's "CloseButton", and the panel closed until it is asked for.
void closeButton(const core::UiFactory& ui, engine::GameObject* panel) {
    // Captured as a Ref, since the click comes after this function has returned and the panel may
    // be gone by then.
    const engine::Ref<engine::GameObject> shown(panel);
    ui.button(panel, QStringLiteral("CloseButton"), [shown] {
        clickSound();
        if (shown)
            shown->setActive(false);
    });
    // The panel builders call this last, so the panel is hidden with its content already in place.
    panel->setActive(false);
}

// A line of the information panel: its texts from left to right.
engine::GameObject* buildLine(const core::UiFactory& ui, engine::GameObject* panel, const QString& name,
                              int texts) {
    engine::GameObject* line = ui.node(panel, name);
    // addLine writes text i into child i, so these labels must stay the line's first children, in
    // this order.
    for (int i = 0; i < texts; ++i)
        ui.label(line, QStringLiteral("Text%1").arg(i), TypeSize::Body);
    line->setActive(false);
    return line;
}

// The order matters: the tab buttons come before their pictures, which take the buttons' size, and
// both scroll lists come before SetButtonState, which switches them.
void buildInfoPanel(const core::UiFactory& ui, engine::GameObject* canvas, TournamnetHandler* lobby) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("InfoPanel"))->gameObject();
    lobby->InfoPenal = panel;
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    auto* info = panel->addComponent<TurnamateInfoReference>();
    for (const char* caption : {"StartDateCaption", "FeeCaption", "PrizeCaption", "MaxCaption"})
        ui.label(panel, QString::fromLatin1(caption), TypeSize::Small);
    info->StartDate = ui.label(panel, QStringLiteral("StartDate"), TypeSize::Body);
    info->RegistrationFee = ui.label(panel, QStringLiteral("Fee"), TypeSize::Body);
    info->WinAmout = ui.label(panel, QStringLiteral("Prize"), TypeSize::Body);
    info->MaximumPlayer = ui.label(panel, QStringLiteral("MaxPlayers"), TypeSize::Body);
    lobby->turnamateInfoReference = info;

    const engine::Ref<TournamnetHandler> self(lobby);
    lobby->Round_Button = ui.button(panel, QStringLiteral("RoundTab"), [self] {
        clickSound();
        if (self)
            self->ToggleRoundSelection();
    });
    lobby->Prize_Button = ui.button(panel, QStringLiteral("PrizeTab"), [self] {
        clickSound();
        if (self)
            self->TogglePrizeSelection();
    });
    const QColor on = ui.layout().color("button", core::SceneStyle::Accent);
    const QColor off = ui.layout().color("tabOff", Qt::darkGray);
    lobby->RoundOn = buttonArt(lobby->Round_Button.get(), on);
    lobby->RoundOff = buttonArt(lobby->Round_Button.get(), off);
    lobby->PrizeOn = buttonArt(lobby->Prize_Button.get(), on);
    lobby->PrizeOff = buttonArt(lobby->Prize_Button.get(), off);

    lobby->GameRoundContent = ui.scrollList(panel, QStringLiteral("Rounds"));
    // The list's content node takes the lines, while its parent is what a tab shows or hides.
    lobby->Round_Penal = lobby->GameRoundContent->parent();
    lobby->PrizeContent = ui.scrollList(panel, QStringLiteral("Prizes"));
    lobby->Prize_Penal = lobby->PrizeContent->parent();
    // Two texts for a round, its number and start time; three for a prize, its positions, amount
    // and players.
    lobby->m_GameRoundPrefab = buildLine(ui, panel, QStringLiteral("RoundLine"), 2);
    lobby->m_PrizePrefab = buildLine(ui, panel, QStringLiteral("PrizeLine"), 3);
    // Starts on the rounds tab and gives both buttons their first pictures.
    lobby->SetButtonState(true);

    closeButton(ui, panel);
}

// The winners of a finished tournament: a line per winner, its texts 1 to 3 after a medal.
void buildWinnersPanel(const core::UiFactory& ui, engine::GameObject* canvas, TournamnetHandler* lobby) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("WinnersPanel"))->gameObject();
    lobby->prize = panel;
    ui.label(panel, QStringLiteral("Title"), TypeSize::Title);
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    for (const char* column : {"Player", "Position", "Amount"})
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
    lobby->wincontent = ui.scrollList(panel, QStringLiteral("Winners"));
    engine::GameObject* line = ui.node(panel, QStringLiteral("WinnerLine"));
    // The medal has to be created before the texts: it is child 0, and prizeRequest starts writing
    // at child 1.
    engine::Image* medal = ui.image(line, QStringLiteral("Medal"), Qt::white);
    medal->setSprite(engine::ProceduralArt::circle(int(medal->rectTransform()->sizeDelta().x()),
                                                   ui.layout().color("button", core::SceneStyle::Accent)));
    medal->setRaycastTarget(false);
    // Three texts in the order of the header's columns: player, position, amount.
    for (int i = 1; i <= 3; ++i)
        ui.label(line, QStringLiteral("Text%1").arg(i), TypeSize::Body);
    line->setActive(false);
    lobby->winprefab = line;
    closeButton(ui, panel);
}

} // namespace

void TournamentLobbyScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    const LobbyListPanel list = LobbyListPanel::build(ui, QStringLiteral("TournamentLobby"),
                                                      {"Name", "Fee", "Prize", "Start", "Players"});
    auto* lobby = list.controllers->addComponent<TournamnetHandler>();
    lobby->gameSelection = list.controllers->addComponent<core::GameSelection>();
    lobby->ContectTurnament = list.list;
    lobby->TurnamentPopup = buildRow(ui, list.panel);
    const engine::Ref<TournamnetHandler> self(lobby);
    // Goes through OnCloseTournamtes so that leaving shares the handler's m_leaving guard with
    // opening a table.
    list.backButton(ui, [self] {
        if (self)
            self->OnCloseTournamtes();
    });
    buildInfoPanel(ui, list.canvas, lobby);
    buildWinnersPanel(ui, list.canvas, lobby);
    // Must stay last: the handler asks for the list once it is enabled, and drops the reply if the
    // row template or the list parent is unset.
    list.controllers->setActive(true);
}

} // namespace rummy
