/*
 * Decides hands, turn neighbours, side shows and boots from reply rows and typed text, keeping no
 * state between calls. Hands are judged by turning each card code into a number and a suit, then
 * testing from the best rank down. The player questions share isPlaying, and those about the
 * user's own game row search from the end of the list, so the last matching row counts. The boot
 * checks build on each other: bootWithin adds the wallet limit to wholeBoot.
 */
#include "cardtables/teenpatti/TeenPattiRules.h"

#include "cardtables/Log.h"

#include <algorithm>
#include <array>
#include <limits>

namespace cardtables::TeenPattiRules {

namespace {

// Expects lower case. The ace is 14 so that it sorts highest, and 0 means no such card, as for "1"
// or "11".
int rankValue(const QString& rank) {
    if (rank == QLatin1String("a"))
        return 14;
    if (rank == QLatin1String("k"))
        return 13;
    if (rank == QLatin1String("q"))
        return 12;
    if (rank == QLatin1String("j"))
        return 11;
    bool ok = false;
    const int number = rank.toInt(&ok);
    return ok && number >= 2 && number <= 10 ? number : 0;
}

QString normalised(const QString& code) {
    return code.toLower().remove(QLatin1Char('_'));
}

// Needs the values in ascending order. Since the ace counts as 14, ace-two-three sorts to {2, 3,
// 14} and is listed by hand; king-ace-two sorts to {2, 13, 14} and is no sequence.
bool isSequence(const std::array<int, 3>& sorted) {
    if (sorted[1] == sorted[0] + 1 && sorted[2] == sorted[1] + 1)
        return true;
    return sorted == std::array<int, 3>{2, 3, 14} || sorted == std::array<int, 3>{12, 13, 14};
}

bool isPlaying(const TPGameUser& player) {
    return player.packed != QLatin1String("1");
}

} // namespace

std::optional<HandLabel> evaluateHand(const QString& card1, const QString& card2, const QString& card3) {
    std::array<int, 3> values{};
    std::array<QString, 3> suits;
    const std::array<QString, 3> codes{normalised(card1), normalised(card2), normalised(card3)};
    for (size_t i = 0; i < codes.size(); ++i) {
        // The first two characters are the suit and the rest is the rank: a code "SP_10" becomes
        // "sp10", giving suit "sp" and rank "10".
        const QString rank = codes[i].mid(2);
        values[i] = rankValue(rank);
        if (values[i] == 0) {
            qCWarning(lcCardTables).noquote() << "Invalid card rank:" << rank;
            return std::nullopt;
        }
        suits[i] = codes[i].left(2);
    }
    // Sorting breaks the link between a value and its suit, which does no harm because the suits
    // are only tested for being all alike.
    std::sort(values.begin(), values.end());
    const bool oneSuit = suits[0] == suits[1] && suits[1] == suits[2];
    const bool sequence = isSequence(values);
    // In sorted order, equal ends mean three equal cards. This has to come before the pair test,
    // which a set would also pass.
    if (values[0] == values[2])
        return HandLabel{QStringLiteral("SET"), SET};
    if (sequence && oneSuit)
        return HandLabel{QStringLiteral("PURE SEQUENCE"), PURE_SEQUENCE};
    if (sequence)
        return HandLabel{QStringLiteral("SEQUENCE"), SEQUENCE};
    if (oneSuit)
        return HandLabel{QStringLiteral("COLOR"), COLOR};
    // Sorting puts equal values side by side, so {5, 5, 9} and {3, 8, 8} are both caught.
    if (values[0] == values[1] || values[1] == values[2])
        return HandLabel{QStringLiteral("PAIR"), TPPAIR};
    return HandLabel{QStringLiteral("HIGH CARD"), TPHIGH_CARD};
}

QString tableIdOf(const ApiResponse& reply) {
    if (reply.code != 200 || reply.table_data.empty())
        return {};
    return reply.table_data.front().table_id;
}

QString previousPlayer(const std::vector<TPGameUser>& players, const QString& userId) {
    const auto own = std::find_if(players.rbegin(), players.rend(),
                                  [&](const TPGameUser& player) { return player.user_id == userId; });
    // This also covers an empty list, so the modulo below never sees a count of zero.
    if (own == players.rend())
        return {};
    const size_t count = players.size();
    // base() points one past the row that was found, hence the minus 1.
    const size_t at = size_t(std::distance(players.begin(), own.base()) - 1);
    for (size_t step = 1; step < count; ++step) {
        // Adding count first keeps the unsigned index from dropping below zero: with four rows and
        // the user at 0, step 1 gives (0 + 4 - 1) % 4 = 3.
        const TPGameUser& candidate = players[(at + count - step) % count];
        if (isPlaying(candidate) && candidate.user_id != userId)
            return candidate.user_id;
    }
    return {};
}

const SlideShowItem* pendingSideShow(const std::vector<SlideShowItem>& requests) {
    // Rows come oldest first; answered requests stay in the list with another status.
    const auto newest = std::find_if(requests.rbegin(), requests.rend(), [](const SlideShowItem& request) {
        return request.status == QLatin1String("0");
    });
    // The pointer refers to an element of the caller's vector and is valid only as long as that
    // vector is left alone.
    return newest == requests.rend() ? nullptr : &*newest;
}

std::optional<std::pair<TPGameUser, TPGameUser>> showPair(const std::vector<TPGameUser>& players,
                                                          const QString& userId) {
    // The user's own row is not required to be playing: a user who packed still gets a pair when
    // two others are in.
    if (std::count_if(players.begin(), players.end(), isPlaying) < 2)
        return std::nullopt;
    const auto isOwn = [&](const TPGameUser& player) { return player.user_id == userId; };
    const auto own = std::find_if(players.rbegin(), players.rend(), isOwn);
    // A player who packed is not shown against the user.
    const auto other = std::find_if(players.rbegin(), players.rend(), [&](const TPGameUser& player) {
        return !isOwn(player) && isPlaying(player);
    });
    if (own == players.rend() || other == players.rend())
        return std::nullopt;
    return std::make_pair(*own, *other);
}

bool offersSideShow(const std::vector<TPGameUser>& players) {
    return players.size() >= 3 && std::count_if(players.begin(), players.end(), isPlaying) >= 3;
}

std::vector<TPUserData> ownFirst(std::vector<TPUserData> rows, const QString& userId) {
    const auto own =
        std::find_if(rows.begin(), rows.end(), [&](const TPUserData& row) { return row.user_id == userId; });
    // Rotating up to own + 1 moves one row and keeps the rest in order: A, B, own, C becomes own,
    // A, B, C. Without a match the rows come back unchanged.
    if (own != rows.end())
        std::rotate(rows.begin(), own, own + 1);
    return rows;
}

QString moveBadge(const TPGameLog& move) {
    const bool doubled = move.plus == QLatin1String("1");
    const bool seen = move.seen == QLatin1String("1");
    const QString name = seen ? QStringLiteral("Chaal") : QStringLiteral("Blind");
    return doubled ? name + QStringLiteral(" 2x") : name;
}

std::optional<int> wholeBoot(const QString& typed) {
    const QString text = typed.trimmed();
    // toInt alone would accept a sign, as in "+5", so only digits are let through. Its ok flag is
    // still needed for numbers too large for int, such as "3000000000".
    const bool digitsOnly =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    bool ok = false;
    const int boot = text.toInt(&ok);
    if (!digitsOnly || !ok || boot < 1)
        return std::nullopt;
    return boot;
}

std::optional<int> bootWithin(const QString& typed, engine::Money wallet) {
    const std::optional<int> boot = wholeBoot(typed);
    // A boot equal to the whole wallet is allowed.
    if (!boot || engine::Money::fromWhole(*boot) > wallet)
        return std::nullopt;
    return boot;
}

int bootCeiling(engine::Money wallet) {
    // Integer division drops the fraction. The clamp is done in 64 bits before the cast, so a huge
    // wallet cannot overflow int, and a wallet below one whole still gives 1, although bootWithin
    // refuses that boot.
    const qint64 whole = wallet.units() / engine::Money::unitsPerWhole;
    return int(std::clamp<qint64>(whole, 1, std::numeric_limits<int>::max()));
}

} // namespace cardtables::TeenPattiRules
