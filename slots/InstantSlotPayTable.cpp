#include "slots/InstantSlotPayTable.h"

#include "slots/SlotData.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
constexpr int largestMultiplier = 1000000;
}

const InstantSlotPayTable& InstantSlotPayTable::builtIn() {
    static const InstantSlotPayTable table = [] {
        QString error;
        auto parsed = fromJson(SlotData::read(SlotData::payTablePath), &error);
        if (!parsed)
            qFatal("Packaged pay table is broken: %s", qPrintable(error));
        return *std::move(parsed);
    }();
    return table;
}

std::optional<InstantSlotPayTable> InstantSlotPayTable::fromJson(const QByteArray& json, QString* error) {
    const auto fail = [error](const QString& message) {
        *error = message;
        return std::nullopt;
    };
    const auto root = SlotData::parseObject(json, error);
    if (!root)
        return std::nullopt;

    InstantSlotPayTable table;
    table.symbolCount = root->value(QLatin1String("symbolCount")).toInt();
    table.maxLines = root->value(QLatin1String("maxLines")).toInt(table.maxLines);
    if (table.symbolCount < 1)
        return fail(QStringLiteral("no symbol pictures"));
    if (table.maxLines < 0)
        return fail(QStringLiteral("maxLines below 0"));
    const QJsonArray rows = root->value(QLatin1String("symbols")).toArray();
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject object = rows.at(i).toObject();
        SlotCombinationCalculation::Symbol row;
        row.ImageIndex = object.value(QLatin1String("ImageIndex")).toInt(-1);
        row.Combination = object.value(QLatin1String("Combination")).toInt();
        row.Multiplier = object.value(QLatin1String("Multiplier")).toInt(-1);
        if (row.ImageIndex < 0 || row.ImageIndex >= table.symbolCount)
            return fail(QStringLiteral("symbol row %1 names no symbol picture").arg(i));
        if (row.Combination < 3)
            return fail(QStringLiteral("symbol row %1 has a run shorter than 3").arg(i));
        if (row.Multiplier < 1 || row.Multiplier > largestMultiplier)
            return fail(QStringLiteral("symbol row %1 has a multiplier outside 1 .. %2")
                            .arg(i)
                            .arg(largestMultiplier));
        table.symbols.push_back(row);
    }
    return table;
}
