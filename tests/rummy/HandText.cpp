/*
 * Converts hands between text and rummy::HandGroups for tests and joins labels or group codes into
 * one comparable line. Bad input aborts the run instead of returning an error.
 */
#include "HandText.h"

#include <QStringList>
#include <QtGlobal>

rummy::HandGroups groupsFromText(const QString& text) {
    rummy::HandGroups groups;
    const QStringList groupTexts = text.split(QLatin1Char('|'));
    if (text.trimmed().isEmpty())
        return groups;
    if (groupTexts.size() > rummy::maxHandGroups)
        qFatal("test hand has more than six groups: %s", qPrintable(text));
    // Ids run on across the groups from 1: "rpa rp2 | bl5" gives 1, 2 and 3. This leaves 0 free
    // for idOf() to mean "not found".
    int id = 1;
    for (int g = 0; g < groupTexts.size(); ++g) {
        // An empty part adds no card but still uses its position, so "rpa | | bl5" fills groups 0
        // and 2.
        for (const QString& code : groupTexts[g].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const auto card = rummy::RummyCard::parse(code);
            if (!card)
                qFatal("test hand holds no card \"%s\"", qPrintable(code));
            groups[g].push_back({id++, *card});
        }
    }
    return groups;
}

QString textOf(const rummy::HandGroups& groups) {
    QStringList groupTexts;
    for (const rummy::HandGroup& group : groups) {
        // Empty groups are dropped, so their positions do not survive a round trip through text.
        if (group.empty())
            continue;
        QStringList names;
        for (const rummy::HandCard& held : group)
            names.append(held.card.name());
        groupTexts.append(names.join(QLatin1Char(' ')));
    }
    return groupTexts.join(QStringLiteral(" | "));
}

QString labelsOf(const rummy::HandCheck& check, int n) {
    QStringList labels;
    for (int i = 0; i < n; ++i)
        labels.append(check.label(i));
    return labels.join(QStringLiteral(" | "));
}

QString labelsOf(const rummy::RummyHand& hand) {
    return labelsOf(hand.check(), hand.check().numoflist);
}

QString groupCodesOf(const rummy::HandCheck& check, int n) {
    QStringList codes;
    for (int i = 0; i < n; ++i)
        codes.append(check.groupCode(i));
    return codes.join(QLatin1Char(' '));
}

int idOf(const rummy::RummyHand& hand, const QString& code) {
    for (const rummy::HandCard& held : hand.cards()) {
        if (held.card.name() == code)
            return held.id;
    }
    return 0;
}
