#include "wallet/StatementScene.h"

#include "core/build/SceneLayout.h"
#include "core/build/UiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "wallet/GameHistory.h"
#include "wallet/GameHistoryTabs.h"
#include "wallet/StatementManager.h"
#include "wallet/WalletSceneParts.h"

namespace wallet {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// A scrolled list: the view under parent and its content, which grows with its rows.
engine::GameObject* scrolledList(const core::UiFactory& ui, engine::GameObject* parent, const QString& view,
                                 const QString& content, engine::ScrollRect** scroll) {
    engine::GameObject* viewport = ui.node(parent, view);
    viewport->addComponent<engine::RectMask2D>();
    engine::GameObject* rows = ui.node(viewport, content);
    engine::RectTransform* rect = rows->rectTransform();
    rect->setAnchorMin({0.0f, 1.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    rect->setPivot({0.5f, 1.0f});
    rect->setAnchoredPosition({0.0f, 0.0f});
    auto* list = rows->addComponent<engine::VerticalLayoutGroup>();
    list->setSpacing(6.0f);
    list->setChildAlignment(engine::TextAnchor::UpperCenter);
    rows->addComponent<engine::ContentSizeFitter>()->setVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    *scroll = viewport->addComponent<engine::ScrollRect>();
    (*scroll)->setHorizontal(false);
    (*scroll)->setContent(rect);
    return rows;
}

// A row: the named cells, each holding its labels.
engine::GameObject* rowTemplate(const core::UiFactory& ui, engine::GameObject* templates, const QString& name,
                                const std::vector<std::vector<const char*>>& cells) {
    engine::GameObject* row = ui.panel(templates, name)->gameObject();
    int index = 0;
    for (const std::vector<const char*>& labels : cells) {
        engine::GameObject* cell = ui.node(row, QStringLiteral("Cell%1").arg(index++));
        for (const char* label : labels)
            ui.label(cell, QString::fromLatin1(label), TypeSize::Small);
    }
    return row;
}

engine::GameObject* buildStatement(const core::UiFactory& ui, engine::GameObject* canvas,
                                   engine::GameObject* templates) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("StatementPanel"))->gameObject();
    panel->setActive(false);
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    for (const char* column : {"serial", "source", "source_id", "current_wallet", "amount", "added_date"})
        ui.label(header, QString::fromLatin1(column), TypeSize::Small);
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* rows =
        scrolledList(ui, panel, QStringLiteral("List"), QStringLiteral("parent"), &scroll);
    auto* manager = panel->addComponent<StatementManager>();
    manager->parent = rows;
    manager->rowTemplate = rowTemplate(ui, templates, QStringLiteral("StatementRow"),
                                       {{"Text"}, {"Text"}, {"Text"}, {"Balance", "Amount"}, {"Text"}});
    return panel;
}

engine::GameObject* buildGameHistory(const core::UiFactory& ui, engine::GameObject* canvas,
                                     engine::GameObject* templates) {
    engine::GameObject* panel = ui.panel(canvas, QStringLiteral("GameHistoryPanel"))->gameObject();
    panel->setActive(false);
    auto* history = panel->addComponent<GameHistory>();

    engine::GameObject* selection = ui.node(panel, QStringLiteral("m_Gameselection"));
    selection->addComponent<engine::RectMask2D>();
    engine::GameObject* tabs = ui.node(selection, QStringLiteral("Tabs"));
    auto* grid = tabs->addComponent<engine::GridLayoutGroup>();
    grid->setCellSize({170.0, 38.0});
    grid->setSpacing({8.0, 8.0});
    grid->setChildAlignment(engine::TextAnchor::UpperCenter);
    for (const GameHistoryTab& tab : gameHistoryTabs()) {
        engine::Button* button = ui.button(tabs, QString::fromLatin1(tab.name), {});
        if (auto* caption = button->gameObject()->child(0)->getComponent<engine::Text>()) {
            caption->setText(QString::fromLatin1(tab.title));
            caption->setFontSize(TypeSize::Small);
        }
        history->m_allChild.push_back(button);
    }
    auto* tabScroll = selection->addComponent<engine::ScrollRect>();
    tabScroll->setHorizontal(false);
    tabScroll->setContent(tabs->rectTransform());
    history->m_Gameselection = tabScroll;

    history->GameTitle = ui.label(panel, QStringLiteral("GameTitle"), TypeSize::Large);
    history->ColorPreTime = ui.label(panel, QStringLiteral("ColorPreTime"), TypeSize::Small)->gameObject();
    engine::GameObject* header = ui.node(panel, QStringLiteral("Header"));
    ui.label(header, QStringLiteral("serial"), TypeSize::Small);
    history->bettext = ui.label(header, QStringLiteral("bettext"), TypeSize::Small);
    ui.label(header, QStringLiteral("result"), TypeSize::Small);
    ui.label(header, QStringLiteral("added_date"), TypeSize::Small);
    engine::ScrollRect* scroll = nullptr;
    history->parent = scrolledList(ui, panel, QStringLiteral("List"), QStringLiteral("parent"), &scroll);
    history->scrollRect = scroll;
    history->NodataPenal = ui.label(panel, QStringLiteral("NodataPenal"), TypeSize::Body)->gameObject();
    history->NodataPenal->setActive(false);

    engine::GameObject* row = ui.panel(templates, QStringLiteral("HistoryRow"))->gameObject();
    ui.node(row, QStringLiteral("Background"));
    for (const char* column : {"serial", "second", "result", "date"})
        ui.label(row, QString::fromLatin1(column), TypeSize::Small);
    history->rowTemplate = row;
    return panel;
}

void showOnly(const engine::Ref<engine::GameObject>& shown, const engine::Ref<engine::GameObject>& hidden) {
    if (hidden)
        hidden->setActive(false);
    if (shown)
        shown->setActive(true);
}

} // namespace

void StatementScene::build() {
    const core::SceneLayout layout = core::SceneLayout::load(QString::fromLatin1(Key));
    const core::UiFactory ui(layout);
    engine::GameObject* canvas = ui.canvas(QStringLiteral("Canvas"));
    engine::GameObject* controllers = WalletSceneParts::controllers(canvas, QStringLiteral("Statement"));
    engine::GameObject* templates = WalletSceneParts::templates(ui, canvas);
    const engine::Ref<engine::GameObject> statement(buildStatement(ui, canvas, templates));
    const engine::Ref<engine::GameObject> history(buildGameHistory(ui, canvas, templates));

    engine::GameObject* bar = ui.panel(canvas, QStringLiteral("TopBar"))->gameObject();
    ui.label(bar, QStringLiteral("Title"), TypeSize::Title);
    ui.button(bar, QStringLiteral("StatementTab"), [statement, history] { showOnly(statement, history); });
    ui.button(bar, QStringLiteral("HistoryTab"), [statement, history] { showOnly(history, statement); });
    WalletSceneParts::homeButton(ui, bar, controllers);
    controllers->setActive(true);
    statement->setActive(true);
}

} // namespace wallet
