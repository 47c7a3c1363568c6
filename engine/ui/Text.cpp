#include "engine/ui/Text.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"
#include "engine/ui/RichText.h"

#include <QFont>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Width given to unwrapped lines.
constexpr double Unbounded = 1e7;
} // namespace

struct Text::Layout {
    float width = -1.0f;
    bool wrapped = false;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    QSizeF size;
};

Text::Text() {
    setColor(QColor(50, 50, 50));
}

Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other), m_text(other.m_text), m_fontSize(other.m_fontSize),
      m_fontStyle(other.m_fontStyle), m_fontFamily(other.m_fontFamily), m_alignment(other.m_alignment),
      m_wrap(other.m_wrap), m_richText(other.m_richText), m_lineSpacing(other.m_lineSpacing) {}

Text::~Text() = default;

void Text::invalidate() {
    m_layout.reset();
    m_naturalSize = QSizeF();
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

    QFont base = m_fontFamily.isEmpty() ? QFont() : QFont(m_fontFamily);
    base.setPixelSize(m_fontSize);
    base.setBold(m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic);
    base.setItalic(m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic);

    std::vector<RichText::Run> runs;
    if (m_richText)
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
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                flush();
            if (pieces[i].isEmpty())
                continue;
            QTextLayout::FormatRange range;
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
    flush();

    const double lineWidth = wrapped ? double(width) : Unbounded;
    double y = 0.0;
    double widest = 0.0;
    for (auto& text : layout->paragraphs) {
        text->beginLayout();
        for (QTextLine line = text->createLine(); line.isValid(); line = text->createLine()) {
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0.0, y));
            widest = std::max(widest, line.naturalTextWidth());
            y += line.height() * double(m_lineSpacing);
        }
        text->endLayout();
    }
    layout->size = QSizeF(widest, y);

    const float across = horizontalFraction(m_alignment);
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
    const Layout& layout = layoutFor(float(rect.width()));
    const QColor color = drawColor();
    const double opacity = painter.opacity();
    painter.setOpacity(opacity * color.alphaF());
    painter.setPen(QColor(color.red(), color.green(), color.blue()));
    const double top =
        rect.top() + (rect.height() - layout.size.height()) * double(verticalFraction(m_alignment));
    for (const auto& text : layout.paragraphs)
        text->draw(&painter, QPointF(rect.left(), top));
    // On for half of each second.
    if (m_caretShown && std::fmod(Time::unscaledTime(), 1.0) < 0.5) {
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
        const double caretTop =
            m_text.isEmpty() ? rect.top() + (rect.height() - height) * double(verticalFraction(m_alignment))
                             : top + y;
        painter.fillRect(QRectF(rect.left() + x + 1.0, caretTop, std::max(1.0, m_fontSize / 12.0), height),
                         painter.pen().color());
    }
    painter.setOpacity(opacity);
}

void Text::declareFields(FieldList& fields) {
    fields.value("text", m_text);
}

} // namespace engine
