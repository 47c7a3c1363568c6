/*
 * Lays out and paints a label, plain or rich, optionally shrunk or cut to its box. Setters change
 * a property and call invalidate(), which drops everything derived from it. Before painting, fit()
 * chooses the shown font size and, if need be, a cut text; layoutFor() then builds or reuses the
 * QTextLayouts for a width. paint() and paintSummary() take the same steps in the same order, so
 * the summary describes what would be painted.
 */
#include "engine/ui/Text.h"

#include "engine/render/PaintHash.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"
#include "engine/ui/RichText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace engine {

namespace {
// Width given to unwrapped lines.
constexpr double Unbounded = 1e7;
} // namespace

// One finished layout. width and wrapped are the key under which layoutFor() reuses it; size is
// the widest line by the summed line heights.
struct Text::Layout {
    float width = -1.0f;
    bool wrapped = false;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    QSizeF size;
};

Text::Text() {
    setColor(QColor(50, 50, 50));
}

// Takes the properties only. The layout, the measured size and the result of fitting are derived,
// so the copy works them out for itself.
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other), m_text(other.m_text), m_fontSize(other.m_fontSize),
      m_fontStyle(other.m_fontStyle), m_fontFamily(other.m_fontFamily), m_alignment(other.m_alignment),
      m_wrap(other.m_wrap), m_richText(other.m_richText), m_lineSpacing(other.m_lineSpacing),
      m_fitToBox(other.m_fitToBox), m_minFontSize(other.m_minFontSize) {}

// Defined here because Layout is a complete type only in this file.
Text::~Text() = default;

// Must follow each change that affects layout, as the cached layout is matched by width and
// wrapping alone. A default QSizeF is invalid, which makes preferredSize() measure again and fit()
// see a new box.
void Text::invalidate() {
    m_layout.reset();
    m_naturalSize = QSizeF();
    m_shownFontSize = 0;
    m_elided.clear();
    m_fittedBox = QSizeF();
}

void Text::setFitToBox(bool fit) {
    m_fitToBox = fit;
    invalidate();
}

void Text::setMinFontSize(int size) {
    m_minFontSize = std::max(1, size);
    invalidate();
}

QFont Text::fontOf(int pixelSize) const {
    QFont font = m_fontFamily.isEmpty() ? QFont() : QFont(m_fontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic);
    font.setItalic(m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic);
    return font;
}

// Tries sizes from m_fontSize downwards until the layout fits, and cuts the text if even the
// smallest does not. With size 20 and minimum 12, the loop tries 20 to 13 and the check after it
// 12. The result holds until the box changes or invalidate() is called.
void Text::fit(const QSizeF& box) {
    if (box == m_fittedBox)
        return;
    m_fittedBox = box;
    m_elided.clear();
    const float width = float(box.width());
    const auto fits = [&](const Layout& layout) {
        // Half a unit of slack for rounding in the text engine.
        return layout.size.width() <= box.width() + 0.5 && layout.size.height() <= box.height() + 0.5;
    };
    // A minimum above the font size must not enlarge the text: the loop is then skipped and only
    // m_fontSize is tried.
    const int smallest = std::min(m_minFontSize, m_fontSize);
    for (m_shownFontSize = m_fontSize; m_shownFontSize > smallest; --m_shownFontSize) {
        // The font size is not part of the layout's key, so the old layout has to go before each
        // try.
        m_layout.reset();
        if (fits(layoutFor(width)))
            return;
    }
    m_layout.reset();
    if (fits(layoutFor(width)))
        return;
    // Still too big at the smallest size: cut the text where the box ends. Unwrapped text is cut at the
    // width; wrapped text keeps the lines that fit the height, the last of them cut.
    const QFontMetricsF metrics(fontOf(m_shownFontSize));
    // The cut is made in the visible text, since cutting the markup could split a tag. The cut
    // text is therefore shown without the styles of its runs.
    const QString plain = plainText();
    QString kept;
    if (!m_wrap || width <= 0.0f) {
        kept = metrics.elidedText(plain.section(u'\n', 0, 0), Qt::ElideRight, box.width());
    } else {
        // Whole lines that fit the height, but at least one: a box 50 high with lines of 20 at
        // spacing 1 keeps two.
        const int lines = std::max(1, int(box.height() / (metrics.height() * double(m_lineSpacing))));
        QString rest = plain;
        for (int line = 0; line < lines && !rest.isEmpty(); ++line) {
            // The last line receives all that remains. simplified() turns its line breaks into
            // spaces, so that it is elided as one line.
            if (line == lines - 1) {
                kept += metrics.elidedText(rest.simplified(), Qt::ElideRight, box.width());
                break;
            }
            // Backs up from the end to the previous space until the piece fits: "one two three" is
            // tried at lengths 13, 7 and 3. Without a space it gives up one character at a time,
            // and it stops at one character so that each line makes progress.
            int length = int(rest.size());
            while (length > 1 && metrics.horizontalAdvance(rest.left(length)) > box.width())
                length = rest.lastIndexOf(u' ', length - 1) > 0 ? int(rest.lastIndexOf(u' ', length - 1))
                                                                : length - 1;
            kept += rest.left(length) + u'\n';
            rest = rest.mid(length).trimmed();
        }
    }
    // m_elided must not be empty, because layoutFor() would take that as no cut and lay out the
    // full text.
    m_elided = kept.isEmpty() ? QStringLiteral("\u2026") : kept;
    m_layout.reset();
}

void Text::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    invalidate();
}

QString Text::plainText() const {
    return m_richText ? RichText::plainText(m_text) : m_text;
}

void Text::setFontSize(int size) {
    size = std::max(1, size);
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    invalidate();
}

void Text::setFontStyle(FontStyle style) {
    m_fontStyle = style;
    invalidate();
}

void Text::setFontFamily(const QString& family) {
    m_fontFamily = family;
    invalidate();
}

void Text::setAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    invalidate();
}

void Text::setWrap(bool wrap) {
    m_wrap = wrap;
    invalidate();
}

void Text::setRichText(bool rich) {
    m_richText = rich;
    invalidate();
}

void Text::setLineSpacing(float spacing) {
    m_lineSpacing = std::max(0.0f, spacing);
    invalidate();
}

// Keeps a single layout, so the returned reference is good only until a call with another width or
// wrapping, or until the layout is reset.
const Text::Layout& Text::layoutFor(float width) const {
    const bool wrapped = m_wrap && width > 0.0f;
    // The width matters only to wrapped or not left-aligned text.
    if (!wrapped && horizontalFraction(m_alignment) == 0.0f)
        width = 0.0f;
    if (m_layout && m_layout->wrapped == wrapped && m_layout->width == width)
        return *m_layout;

    auto layout = std::make_unique<Layout>();
    layout->width = width;
    layout->wrapped = wrapped;

    const QFont base = fontOf(shownFontSize());

    // A cut text replaces the original here, as one run without styles of its own.
    std::vector<RichText::Run> runs;
    if (!m_elided.isEmpty())
        runs.push_back({m_elided, {}, false, false, 0});
    else if (m_richText)
        runs = RichText::parse(m_text);
    else if (!m_text.isEmpty())
        runs.push_back({m_text, {}, false, false, 0});

    // One QTextLayout per paragraph, with a format range per run.
    QString paragraph;
    QList<QTextLayout::FormatRange> formats;
    auto flush = [&] {
        auto text = std::make_unique<QTextLayout>(paragraph, base);
        text->setCacheEnabled(true);
        text->setFormats(formats);
        layout->paragraphs.push_back(std::move(text));
        paragraph.clear();
        formats.clear();
    };
    for (const RichText::Run& run : runs) {
        const QStringList pieces = run.text.split('\n');
        // A line break inside a run ends the paragraph, and the run's style carries on in the
        // next: "a\nb" gives two pieces with one flush between them. Empty pieces add no format
        // but still count as paragraphs.
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                flush();
            if (pieces[i].isEmpty())
                continue;
            QTextLayout::FormatRange range;
            // Read before the piece is appended, when the paragraph's length is still the position
            // where the piece begins.
            range.start = int(paragraph.size());
            range.length = int(pieces[i].size());
            QFont font = base;
            if (run.bold)
                font.setBold(true);
            if (run.italic)
                font.setItalic(true);
            if (run.size > 0)
                font.setPixelSize(run.size);
            range.format.setFont(font, QTextCharFormat::FontPropertiesAll);
            if (run.color.isValid())
                range.format.setForeground(run.color);
            formats.push_back(range);
            paragraph += pieces[i];
        }
    }
    // Also runs for an empty text, so there is at least one paragraph, which the caret code in
    // paint() relies on.
    flush();

    const double lineWidth = wrapped ? double(width) : Unbounded;
    // Runs on through all paragraphs, so they can all be drawn from the same origin.
    double y = 0.0;
    double widest = 0.0;
    for (auto& text : layout->paragraphs) {
        text->beginLayout();
        for (QTextLine line = text->createLine(); line.isValid(); line = text->createLine()) {
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0.0, y));
            // The natural width, as the line width of unwrapped text is just the huge bound.
            widest = std::max(widest, line.naturalTextWidth());
            y += line.height() * double(m_lineSpacing);
        }
        text->endLayout();
    }
    layout->size = QSizeF(widest, y);

    const float across = horizontalFraction(m_alignment);
    // Lines are shifted in a second pass, by their share of the free width: a line of 120 in a
    // width of 200 with a fraction of 0.5 starts at 40. Without a width there is nothing to align
    // to.
    if (across > 0.0f && width > 0.0f) {
        for (auto& text : layout->paragraphs) {
            for (int i = 0; i < text->lineCount(); ++i) {
                QTextLine line = text->lineAt(i);
                line.setPosition(
                    QPointF((double(width) - line.naturalTextWidth()) * double(across), line.y()));
            }
        }
    }
    m_layout = std::move(layout);
    return *m_layout;
}

// The width is that of the unwrapped text even when wrapping; only the height depends on the given
// width. The natural size is stored separately because laying out for another width replaces the
// cached layout.
QSizeF Text::preferredSize(float width) const {
    if (!m_naturalSize.isValid())
        m_naturalSize = layoutFor(0.0f).size;
    if (!m_wrap || width <= 0.0f)
        return m_naturalSize;
    return QSizeF(m_naturalSize.width(), layoutFor(width).size.height());
}

void Text::paint(QPainter& painter, const QRectF& rect) {
    if (m_text.isEmpty() && !m_caretShown)
        return;
    if (m_fitToBox && !m_caretShown)
        fit(rect.size());
    const Layout& layout = layoutFor(float(rect.width()));
    const QColor color = drawColor();
    const double opacity = painter.opacity();
    // The alpha goes into the painter's opacity and the pen stays opaque, so runs with a colour of
    // their own fade along with the label.
    painter.setOpacity(opacity * color.alphaF());
    painter.setPen(QColor(color.red(), color.green(), color.blue()));
    // The free height is shared out by the alignment: text 40 high in a box of 100 with a fraction
    // of 0.5 starts 30 from the rectangle's top().
    const double top =
        rect.top() + (rect.height() - layout.size.height()) * double(verticalFraction(m_alignment));
    for (const auto& text : layout.paragraphs)
        text->draw(&painter, QPointF(rect.left(), top));
    // On for half of each second.
    if (m_caretShown && std::fmod(Time::unscaledTime(), 1.0) < 0.5) {
        // The caret stands at the end of the text, after the last line of the last paragraph.
        const QTextLayout& last = *layout.paragraphs.back();
        const double height =
            last.lineCount() > 0 ? last.lineAt(last.lineCount() - 1).height() : m_fontSize * 1.2;
        double x = double(rect.width()) * double(horizontalFraction(m_alignment));
        double y = 0.0;
        if (last.lineCount() > 0) {
            const QTextLine line = last.lineAt(last.lineCount() - 1);
            x = line.x() + line.naturalTextWidth();
            y = line.y();
        }
        // With no text, the caret is aligned in the box by its own height.
        const double caretTop =
            m_text.isEmpty() ? rect.top() + (rect.height() - height) * double(verticalFraction(m_alignment))
                             : top + y;
        painter.fillRect(QRectF(rect.left() + x + 1.0, caretTop, std::max(1.0, m_fontSize / 12.0), height),
                         painter.pen().color());
    }
    painter.setOpacity(opacity);
}

// A hash of what determines the picture, and the area it covers. Whatever paint() comes to depend
// on must be hashed here too, or a change of it would leave the hash the same.
std::optional<Graphic::PaintSummary> Text::paintSummary(const QRectF& rect) {
    // A class of its own may paint otherwise.
    if (typeid(*this) != typeid(Text))
        return std::nullopt;
    PaintHash hash;
    hash.add(rect);
    hash.add(m_text);
    hash.add(m_caretShown);
    if (m_text.isEmpty() && !m_caretShown)
        return PaintSummary{hash.value(), {}};
    // Comes before the hashing of m_shownFontSize and m_elided, which fit() may change.
    if (m_fitToBox && !m_caretShown)
        fit(rect.size());
    const Layout& layout = layoutFor(float(rect.width()));
    hash.add(drawColor().rgba64());
    hash.add(m_fontSize);
    hash.add(m_fontStyle);
    hash.add(m_fontFamily);
    hash.add(m_alignment);
    hash.add(m_wrap);
    hash.add(m_richText);
    hash.add(m_lineSpacing);
    hash.add(m_fitToBox);
    hash.add(m_minFontSize);
    hash.add(m_shownFontSize);
    hash.add(m_elided);
    const double top =
        rect.top() + (rect.height() - layout.size.height()) * double(verticalFraction(m_alignment));
    QRectF bounds;
    for (const auto& text : layout.paragraphs)
        for (int i = 0; i < text->lineCount(); ++i) {
            // Moved by the same offset at which paint() draws the paragraphs.
            const QRectF line = text->lineAt(i).naturalTextRect().translated(rect.left(), top);
            bounds = bounds.isNull() ? line : bounds.united(line);
        }
    // Glyphs may overhang their advance (italics, wide strokes).
    const double overhang = shownFontSize() / 3.0 + 1.0;
    // At a shown size of 30 this adds 11 on the left and on the right.
    bounds.adjust(-overhang, -2.0, overhang, 2.0);
    if (m_caretShown) {
        // Hashing the blink phase changes the hash each time the caret appears or vanishes. The
        // bounds take in the whole box with a margin, whichever phase it is.
        hash.add(std::fmod(Time::unscaledTime(), 1.0) < 0.5);
        bounds = bounds.united(rect.adjusted(-2.0, -2.0, m_fontSize + 2.0, 2.0));
    }
    return PaintSummary{hash.value(), bounds};
}

void Text::declareFields(FieldList& fields) {
    fields.value("text", m_text);
}

} // namespace engine
