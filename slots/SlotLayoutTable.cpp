/*
 * Turns layout JSON into a table with one entry for each board layout, indexed by the enum value.
 * Entries are gathered into optional slots in whatever order the data lists them, which exposes
 * repeats and gaps, and are moved into the table only once the whole list has been read. The first
 * fault ends the parse with an error text.
 */
#include "slots/SlotLayoutTable.h"

#include "slots/SlotData.h"

namespace slots {

namespace {
// Has to match the number of BoardLayout values, which serve as indices below this count.
constexpr int layoutCount = 8;

// On a board of 3 rows and 5 columns "01210" becomes 0, 1, 2, 1, 0, while "01310" fails because
// row 3 does not exist; a character that is no digit yields -1 and fails too.
std::optional<std::vector<int>> parseLine(const QString& text, int rows, int columns) {
    if (text.size() != columns)
        return std::nullopt;
    std::vector<int> line;
    for (QChar digit : text) {
        const int row = digit.digitValue();
        if (row < 0 || row >= rows)
            return std::nullopt;
        line.push_back(row);
    }
    return line;
}
} // namespace

const SlotLayoutTable& SlotLayoutTable::builtIn() {
    // Parsed once, on first use; broken data ends the program here instead of returning a partial
    // table.
    static const SlotLayoutTable table = [] {
        QString error;
        auto parsed = fromJson(SlotData::read(SlotData::boardLayoutsPath), &error);
        if (!parsed)
            qFatal("Packaged board layouts are broken: %s", qPrintable(error));
        return *std::move(parsed);
    }();
    return table;
}

std::optional<SlotLayoutTable> SlotLayoutTable::fromJson(const QByteArray& json, QString* error) {
    const auto fail = [error](const QString& message) {
        *error = message;
        return std::nullopt;
    };
    const auto root = SlotData::parseObject(json, error);
    if (!root)
        return std::nullopt;

    std::vector<std::optional<SlotLayout>> found(layoutCount);
    for (const SlotData::Json& object : SlotData::arrayValue(*root, "layouts")) {
        const QString name = SlotData::stringValue(object, "layout");
        const auto kind = boardLayoutFromName(name);
        if (!kind)
            return fail(QStringLiteral("unknown layout \"%1\"").arg(name));
        auto& slot = found[static_cast<int>(*kind)];
        if (slot)
            return fail(QStringLiteral("layout %1 appears twice").arg(name));

        SlotLayout layout;
        layout.layout = *kind;
        layout.row = SlotData::intValue(object, "row");
        layout.column = SlotData::intValue(object, "coloumn");
        // Lines write each row as one digit, which sets the upper limit on rows.
        if (layout.row < 1 || layout.row > 9 || layout.column < 3)
            return fail(QStringLiteral("layout %1 has no usable size").arg(name));
        for (const SlotData::Json& lineValue : SlotData::arrayValue(object, "Lines")) {
            const QString lineText = SlotData::stringOf(lineValue);
            auto line = parseLine(lineText, layout.row, layout.column);
            if (!line)
                return fail(QStringLiteral("layout %1 has a bad line \"%2\"").arg(name, lineText));
            layout.lines.push_back(*std::move(line));
        }
        slot = std::move(layout);
    }

    SlotLayoutTable table;
    for (int i = 0; i < layoutCount; ++i) {
        if (!found[i])
            return fail(
                QStringLiteral("layout %1 is missing").arg(boardLayoutName(static_cast<BoardLayout>(i))));
        table.m_layouts.push_back(*std::move(found[i]));
    }
    return table;
}

const SlotLayout& SlotLayoutTable::layout(BoardLayout layout) const {
    return m_layouts.at(static_cast<int>(layout));
}

} // namespace slots
