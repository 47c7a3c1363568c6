/*
 * Judges a hand group by group and turns the result into counters, labels and codes.
 * checkAfterEveryMove() fills a fresh HandCheck, and the text methods only read it, so it must be
 * made anew when the hand changes.
 */
#include "rummy/HandCheck.h"

#include "rummy/GroupRules.h"

namespace rummy {

namespace {
QString kindText(GroupKind kind) {
    switch (kind) {
    case GroupKind::PureSequence:
        return QStringLiteral("Pure Sequence");
    case GroupKind::ImpureSequence:
        return QStringLiteral("Impure Sequence");
    case GroupKind::Set:
        return QStringLiteral("Set");
    // There is no default case, which lets a compiler warn when a kind is added without a text.
    case GroupKind::Invalid:
        break;
    }
    return QStringLiteral("Invalid");
}
} // namespace

HandCheck HandCheck::checkAfterEveryMove(const HandGroups& groups, int wildRank) {
    HandCheck check;
    for (int i = 0; i < maxHandGroups; ++i) {
        const HandGroup& group = groups[i];
        if (group.empty())
            continue;
        // Counted before judging, so scoreTick() can compare the filled groups with the valid
        // ones.
        ++check.numoflist;
        const GroupVerdict verdict = GroupRules::verdict(group, wildRank);
        check.verdicts[i] = verdict;
        if (verdict.isSequence())
            ++check.seqcheck;
        if (verdict.kind == GroupKind::Set)
            ++check.setcheck;
        // Counting kinds counts the labels holding "Pure Sequence" or "Impure Sequence", case-sensitive:
        // an impure label is no pure one.
        if (verdict.kind == GroupKind::PureSequence)
            ++check.numberofpuresequence;
        if (verdict.kind == GroupKind::ImpureSequence)
            ++check.numberofimpuresequence;
        if (verdict.valid()) {
            ++check.numofmatch;
            check.numOfMatchCards += verdict.cards;
        }
    }
    // Needs the final counters, so it follows the loop.
    check.isValid = check.isvaliddeclare();
    return check;
}

QString HandCheck::label(int group) const {
    // A position out of range gets a default verdict, invalid with 0 points, and reads "Invalid
    // (0)".
    const GroupVerdict verdict = group >= 0 && group < maxHandGroups ? verdicts[group] : GroupVerdict{};
    if (!verdict.valid())
        return QStringLiteral("Invalid (") + QString::number(verdict.points) + QLatin1Char(')');
    if (isValid)
        return kindText(verdict.kind);
    return kindText(verdict.kind) + QLatin1Char('(') + QString::number(verdict.points) + QLatin1Char(')');
}

QString HandCheck::zeroPointLabel(int group, bool setHoldsJoker) const {
    const GroupVerdict verdict = group >= 0 && group < maxHandGroups ? verdicts[group] : GroupVerdict{};
    if (!verdict.valid())
        return label(group);
    if (verdict.kind == GroupKind::Set)
        return setHoldsJoker ? QStringLiteral("Impure Set (0)") : QStringLiteral("Pure Set (0)");
    return kindText(verdict.kind) + QStringLiteral(" (0)");
}

QString HandCheck::groupCode(int group) const {
    const GroupVerdict verdict = group >= 0 && group < maxHandGroups ? verdicts[group] : GroupVerdict{};
    // Depends on the whole hand: an impure sequence gets "0" until some group is a pure one.
    if (verdict.isSequence() && numberofpuresequence > 0)
        return QStringLiteral("5");
    if (verdict.kind == GroupKind::Set && isValid)
        return QStringLiteral("6");
    return QStringLiteral("0");
}

} // namespace rummy
