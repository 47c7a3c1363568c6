#pragma once

#include "slots/SlotLayout.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace slots {

// Every board layout with its pay lines, read from layout data ({"layouts": [{"layout", "row", "column",
// "Lines": ["01210", ...]}]}). Every layout appears exactly once.
class SlotLayoutTable {
public:
    // The layouts packaged with the client.
    static const SlotLayoutTable& builtIn();
    // nullopt with *error set when the data is malformed: unknown or repeated layout, missing layout, a line
    // of the wrong length or with a row outside the board.
    static std::optional<SlotLayoutTable> fromJson(const QByteArray& json, QString* error);

    const SlotLayout& layout(BoardLayout layout) const;
    const std::vector<SlotLayout>& layouts() const { return m_layouts; }

private:
    std::vector<SlotLayout> m_layouts; // indexed by BoardLayout
};

} // namespace slots
