#include "slots/InstantSlotPayTable.h"

#include "slots/SlotData.h"

namespace slots {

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
    table.symbolCount = SlotData::intValue(*root, "symbolCount");
    table.maxLines = SlotData::intValue(*root, "maxLines", table.maxLines);
    if (table.symbolCount < 1)
        return fail(QStringLiteral("no symbol pictures"));
    if (table.maxLines < 0)
        return fail(QStringLiteral("maxLines below 0"));
    const SlotData::Json& rows = SlotData::arrayValue(*root, "symbols");
    for (int i = 0; i < int(rows.size()); ++i) {
        const SlotData::Json& object = rows[std::size_t(i)];
        SlotCombinationCalculation::Symbol row;
        row.imageIndex = SlotData::intValue(object, "ImageIndex", -1);
        row.combination = SlotData::intValue(object, "Combination");
        row.multiplier = SlotData::intValue(object, "Multiplier", -1);
        if (row.imageIndex < 0 || row.imageIndex >= table.symbolCount)
            return fail(QStringLiteral("symbol row %1 names no symbol picture").arg(i));
        if (row.combination < 3)
            return fail(QStringLiteral("symbol row %1 has a run shorter than 3").arg(i));
        if (row.multiplier < 1 || row.multiplier > largestMultiplier)
            return fail(QStringLiteral("symbol row %1 has a multiplier outside 1 .. %2")
                            .arg(i)
                            .arg(largestMultiplier));
        table.symbols.push_back(row);
    }
    return table;
}

} // namespace slots
