/*
 * Splits tagged text into runs of equal style. parse() goes from one '<' to the next, gathering
 * visible text in a pending buffer under the current Style. applyTag() tries each candidate tag on
 * a copy of that style; when it succeeds, append() emits the pending text in the old style before
 * the copy takes over. plainText() joins the runs of the same parser, so both agree on what counts
 * as a tag.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/ColorUtility.h"

namespace engine {

namespace {
// The tags open at one point of the markup. Colours and sizes are stacks, so an end tag brings
// back the enclosing value, while bold and italic need only a depth. Each kind closes
// independently: a bold end tag may come before that of an italic opened inside it.
struct Style {
    std::vector<QColor> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
};

QString unquoted(QString value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Applies one tag to style; false when it is no tag of ours (it then stays as text).
bool applyTag(const QString& tag, Style& style) {
    if (tag.startsWith('/')) {
        const QString name = tag.mid(1).trimmed().toLower();
        if (name == "b" && style.bold > 0)
            --style.bold;
        else if (name == "i" && style.italic > 0)
            --style.italic;
        else if (name == "color" && !style.colors.empty())
            style.colors.pop_back();
        else if (name == "size" && !style.sizes.empty())
            style.sizes.pop_back();
        else
            return false;
        return true;
    }
    const QString name = tag.section('=', 0, 0).trimmed().toLower();
    const QString value = unquoted(tag.section('=', 1).trimmed());
    if (name == "b" && !tag.contains('=')) {
        ++style.bold;
    } else if (name == "i" && !tag.contains('=')) {
        ++style.italic;
    } else if (name == "color") {
        const std::optional<QColor> color = ColorUtility::tryParseHtmlString(value);
        if (!color)
            return false;
        style.colors.push_back(*color);
    } else if (name == "size") {
        bool ok = false;
        // The whole value must be a number: 12 is a size, 12px makes the tag plain text.
        const int size = value.toInt(&ok);
        if (!ok || size <= 0)
            return false;
        style.sizes.push_back(size);
    } else {
        return false;
    }
    return true;
}

void append(std::vector<RichText::Run>& runs, const Style& style, const QString& text) {
    if (text.isEmpty())
        return;
    RichText::Run run;
    run.color = style.colors.empty() ? QColor() : style.colors.back();
    run.bold = style.bold > 0;
    run.italic = style.italic > 0;
    run.size = style.sizes.empty() ? 0 : style.sizes.back();
    // Tags that change nothing visible must not split a run: in an "a", an empty bold pair and a
    // "c", both letters end up in one run "ac".
    if (!runs.empty()) {
        RichText::Run& last = runs.back();
        if (last.color == run.color && last.bold == run.bold && last.italic == run.italic &&
            last.size == run.size) {
            last.text += text;
            return;
        }
    }
    run.text = text;
    runs.push_back(std::move(run));
}
} // namespace

std::vector<RichText::Run> RichText::parse(const QString& markup) {
    std::vector<Run> runs;
    Style style;
    QString pending;
    qsizetype at = 0;
    while (at < markup.size()) {
        const qsizetype open = markup.indexOf('<', at);
        if (open < 0) {
            pending += markup.mid(at);
            break;
        }
        pending += markup.mid(at, open - at);
        const qsizetype close = markup.indexOf('>', open + 1);
        if (close < 0) {
            pending += markup.mid(open);
            break;
        }
        const QString tag = markup.mid(open + 1, close - open - 1);
        Style next = style;
        if (!tag.contains('<') && applyTag(tag, next)) {
            append(runs, style, pending);
            pending.clear();
            style = std::move(next);
            at = close + 1;
        } else {
            // Only this '<' becomes text and the search resumes right after it, not after the '>',
            // so a real tag that follows a stray '<' is still found.
            pending += '<';
            at = open + 1;
        }
    }
    // The text after the last tag; tags still open need no end tag.
    append(runs, style, pending);
    return runs;
}

QString RichText::plainText(const QString& markup) {
    QString text;
    for (const Run& run : parse(markup))
        text += run.text;
    return text;
}

} // namespace engine
