#pragma once

// Finds the record members that would keep money in a binary float or in text: every member that is a
// float or a double, and every single-valued member whose name says it holds an amount but whose type is
// not engine::Money. Lists hold records of their own, checked as such.

#include "engine/format/Money.h"
#include "records/RecordJson.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>
#include <vector>

namespace RecordAmounts {

template <typename T>
constexpr bool isMoney = std::is_same_v<T, engine::Money> || std::is_same_v<T, std::optional<engine::Money>>;

template <typename T> constexpr bool isList = std::is_same_v<T, records::Json>;
template <typename T> constexpr bool isList<std::vector<T>> = true;

// The server's names for amounts: stakes, wins, balances, prices, commissions, totals and the like. An id
// or a kind ("redeem_id", "bet_id", "crypto_wallet_type") names no amount.
inline bool namesAnAmount(const QString& name) {
    if (name == QLatin1String("id") || name.endsWith(QLatin1String("_id")) ||
        name.endsWith(QLatin1String("_type")))
        return false;
    static const char* const words[] = {"amount",   "wallet",     "coin",      "price",  "_amt",
                                        "invest",   "commission", "comission", "profit", "redeem",
                                        "recharge", "my_bet_",    "_bet"};
    for (const char* word : words)
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// "Type.member" for each member of Record that fails the rule above.
template <typename Record> QStringList misfits(const char* type) {
    QStringList found;
    visitFields(Record{}, [&](const char* member, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        const QString name = QString::fromLatin1(member);
        if (std::is_floating_point_v<T> || (!isMoney<T> && !isList<T> && namesAnAmount(name)))
            found << QString::fromLatin1(type) + u'.' + name;
    });
    return found;
}

} // namespace RecordAmounts

// The misfits of a record type, named as written.
#define RECORD_AMOUNT_MISFITS(Type) RecordAmounts::misfits<Type>(#Type)
