#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace engine {

// The markup of rich text: <color=#rrggbb>, <color=#rrggbbaa> or <color=name> (read by ColorUtility), <b>,
// <i> and <size=N>, each closed by its end tag (</color>, </b>, </i>, </size>); tags nest. A tag that does
// not parse, and an end tag without an open tag of its kind, stay in the text as typed.
class RichText {
public:
    // A stretch of visible text in one style.
    struct Run {
        QString text;
        QColor color; // invalid: the label's own colour
        bool bold = false;
        bool italic = false;
        int size = 0; // 0: the label's own font size

        friend bool operator==(const Run&, const Run&) = default;
    };

    // The runs of markup, in order; adjacent runs with the same style are merged.
    static std::vector<Run> parse(const QString& markup);
    // The visible text of markup, without its tags.
    static QString plainText(const QString& markup);
};

} // namespace engine
