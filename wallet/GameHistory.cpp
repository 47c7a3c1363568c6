/*
 * Shows a game's history for the tab the player picks. A click clears the old rows, looks the tab
 * up by its object's name and starts a request; the reply is turned into rows cloned from a
 * template. Each click raises m_choice, and a reply is shown only if its number is still the
 * current one. The built rows are kept in myhistoryobjects so that the next click or page can
 * remove them.
 */
#include "wallet/GameHistory.h"

#include "core/config/Configuration.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "wallet/GameHistoryTabs.h"
#include "wallet/Log.h"
#include "wallet/WalletFormat.h"

#include <QVector3D>

namespace wallet {

namespace {

// Changes the opacity alone and keeps the colour; a null object or one without a graphic is passed
// over.
void setAlpha(engine::GameObject* object, float alpha) {
    if (!object)
        return;
    if (auto* graphic = object->getComponent<engine::Graphic>()) {
        QColor color = graphic->color();
        color.setAlphaF(alpha);
        graphic->setColor(color);
    }
}

// A chosen tab stands out: its caption fully opaque and a little larger; the others dimmed and smaller.
void highlight(engine::GameObject* tab, bool chosen) {
    const float alpha = chosen ? 1.0f : 0.5f;
    // Opacity is set on the tab's first child and on that child's direct children, one by one;
    // anything nested deeper keeps its own.
    if (engine::GameObject* first = tab->child(0)) {
        setAlpha(first, alpha);
        for (engine::GameObject* part : first->children())
            setAlpha(part, alpha);
    }
    // The scale is set outright, not multiplied, so repeated clicks do not make a tab grow or
    // shrink further.
    const float scale = chosen ? 1.05f : 0.9f;
    tab->transform()->setLocalScale(QVector3D(scale, scale, scale));
}

} // namespace

// Wires each tab to clickButton, then opens Aviator as if it had been clicked, so the first page
// takes the same path as later ones.
void GameHistory::start() {
    const engine::Ref<GameHistory> self(this);
    for (const engine::Ref<engine::Button>& tab : m_allChild) {
        if (!tab)
            continue;
        const engine::Ref<engine::GameObject> object(tab->gameObject());
        tab->onClick.addListener([self, object] {
            if (self && object)
                self->clickButton(object.get());
        });
    }
    for (const engine::Ref<engine::Button>& tab : m_allChild)
        if (tab && tab->gameObject()->name() == QLatin1String("Aviator")) {
            clickButton(tab->gameObject());
            return;
        }
    // With no Aviator button there is nothing to highlight, but its page is still fetched; it
    // carries the current choice number, so a later click supersedes it.
    startRoutine(postGet(findGameHistoryTab(QStringLiteral("Aviator")), m_choice));
}

void GameHistory::onEnable() {
    startRoutine(scrollTabsToTop());
}

// Runs at each enable, so a tab list left scrolled down is back at its top 0.2 seconds after the
// screen shows again.
engine::Routine GameHistory::scrollTabsToTop() {
    co_await engine::WaitForSeconds(0.2f);
    if (m_Gameselection)
        m_Gameselection->setVerticalNormalizedPosition(1.0f);
}

void GameHistory::clickButton(engine::GameObject* tab) {
    if (!tab)
        return;
    // Raised before the lookup, so even a tab without a table entry makes replies still on their
    // way stale.
    ++m_choice;
    if (GameTitle)
        GameTitle->setText(QString());
    if (scrollRect)
        scrollRect->setVerticalNormalizedPosition(1.0f);
    const QString name = tab->name();
    if (ColorPreTime)
        ColorPreTime->setActive(name == QLatin1String("color_prediction_vertical"));
    // Cleared at once rather than on the reply, so the former game's rows do not stand under the
    // new tab while the request runs.
    clearRows();
    for (const engine::Ref<engine::Button>& other : m_allChild)
        if (other)
            highlight(other->gameObject(), other->gameObject() == tab);
    const GameHistoryTab* chosen = findGameHistoryTab(name);
    // Such a tab is highlighted over an empty list with an empty title, and no request is made.
    if (!chosen) {
        qCInfo(lcWallet).noquote() << "Working Game Name::" + name;
        return;
    }
    if (bettext)
        bettext->setText(QString::fromLatin1(chosen->header));
    startRoutine(postGet(chosen, m_choice));
}

engine::Routine GameHistory::postGet(const GameHistoryTab* tab, quint64 choice) {
    if (!tab)
        co_return;
    if (GameTitle)
        GameTitle->setText(QString::fromLatin1(tab->title));
    // The tab entry is read again after the wait, so it must outlive the request.
    const engine::Task<HistoryPage> call = tab->fetch(core::Configuration::url(tab->endpoint));
    HistoryPage page;
    try {
        page = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet).noquote() << tab->name << "history failed:" << error.message();
        // After a click the list is already empty here, and a failed request leaves it so.
        co_return;
    }
    // If tab A is clicked as choice 1 and tab B as choice 2, A's late reply finds 1 against 2 and
    // is dropped.
    if (choice == m_choice)
        showPage(*tab, page);
}

void GameHistory::showPage(const GameHistoryTab& tab, const HistoryPage& page) {
    const bool roulette = QLatin1String(tab.name) == QLatin1String("roulette");
    if (roulette)
        qCInfo(lcWallet) << "Gamelog Count" << page.rows.size() << "Code" << page.code;
    // On any other code roulette alone turns NodataPenal on; the other tabs leave it as it was.
    if (page.code != 200) {
        if (roulette) {
            clearRows();
            if (NodataPenal)
                NodataPenal->setActive(true);
        }
        return;
    }
    clearRows();
    if (NodataPenal)
        NodataPenal->setActive(page.rows.empty());
    if (!rowTemplate || !parent)
        return;
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const HistoryRow& entry = page.rows[i];
        // An unreadable date ends the list at that row: if the third of five is bad, the first two
        // stay and the last three are not built.
        const std::optional<QString> date = WalletFormat::formatDateTime(entry.added_date);
        if (!date) {
            qCWarning(lcWallet).noquote()
                << tab.name << "history: a date not in the expected form:" << entry.added_date;
            return;
        }
        engine::GameObject* row = instantiate(*rowTemplate, parent.get());
        row->setActive(true);
        // Text 0 goes to the row's child 1, text 1 to child 2 and so on; child 0 is left alone.
        // Numbering starts at 1 for the first entry.
        const QString texts[] = {QString::number(i + 1), entry.second, entry.result, *date};
        for (int column = 0; column < 4; ++column)
            if (engine::GameObject* cell = row->child(column + 1))
                if (auto* label = cell->getComponent<engine::Text>())
                    label->setText(texts[column]);
        myhistoryobjects.push_back(row);
    }
    if (roulette)
        qCInfo(lcWallet) << "Myhistoryobjects.Count:" << myhistoryobjects.size();
}

// Rows already gone are skipped, and emptying the list keeps a row from being destroyed twice.
void GameHistory::clearRows() {
    for (const engine::Ref<engine::GameObject>& row : myhistoryobjects)
        if (row)
            destroy(row.get());
    myhistoryobjects.clear();
}

void GameHistory::declareFields(engine::FieldList& fields) {
    fields.refs("m_allChild", m_allChild);
    fields.ref("ColorPreTime", ColorPreTime);
    fields.ref("GameTitle", GameTitle);
    fields.ref("bettext", bettext);
    fields.ref("NodataPenal", NodataPenal);
    fields.ref("scrollRect", scrollRect);
    fields.ref("rowTemplate", rowTemplate);
    fields.ref("parent", parent);
    fields.ref("m_Gameselection", m_Gameselection);
    fields.refs("myhistoryobjects", myhistoryobjects);
}

} // namespace wallet
