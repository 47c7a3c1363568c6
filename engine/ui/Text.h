#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <QSizeF>
#include <QString>

#include <memory>

class QTextLayout;

namespace engine {

// A label: text in a font size and colour, aligned in its rectangle, wrapped at the rectangle's width, with
// the rich-text tags of RichText when richText is on. Lines that do not fit the height overflow it, unless
// fitToBox is on: then the text shrinks, down to minFontSize, until it fits, and what still does not fit
// ends in an ellipsis.
class Text : public Cloneable<Text, Graphic> {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    Text();
    Text(const Text& other);
    ~Text() override;

    // The text as set, with its markup.
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // What a player reads: the text without markup (when richText is on).
    QString plainText() const;
    // Canvas units (the height of a line is about 1.2 times this).
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void setFontStyle(FontStyle style);
    // A font family name; empty: the application's default font.
    const QString& fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& family);
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor alignment);
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap);
    bool richText() const { return m_richText; }
    void setRichText(bool rich);
    // Factor on the natural line height.
    float lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(float spacing);

    bool fitToBox() const { return m_fitToBox; }
    void setFitToBox(bool fit);
    int minFontSize() const { return m_minFontSize; }
    void setMinFontSize(int size);
    // What the last drawing showed: the font size after fitting, and the text (ending in "…" when cut).
    int shownFontSize() const { return m_shownFontSize > 0 ? m_shownFontSize : m_fontSize; }
    QString shownText() const { return m_elided.isEmpty() ? plainText() : m_elided; }

    // A blinking caret after the last character (an input field shows it while focused).
    bool caretShown() const { return m_caretShown; }
    void setCaretShown(bool shown) { m_caretShown = shown; }

    // The size the text needs: the widest line unwrapped, and the height when wrapped at width (no wrapping
    // when width is 0 or less).
    QSizeF preferredSize(float width = 0.0f) const;

    void paint(QPainter& painter, const QRectF& rect) override;
    std::optional<PaintSummary> paintSummary(const QRectF& rect) override;

protected:
    void declareFields(FieldList& fields) override;

private:
    struct Layout;
    const Layout& layoutFor(float width) const;
    QFont fontOf(int pixelSize) const;
    // Picks the shown font size (and the ellipsis, when even the smallest size overflows) for box.
    void fit(const QSizeF& box);
    void invalidate();

    QString m_text;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    QString m_fontFamily;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wrap = true;
    bool m_richText = true;
    float m_lineSpacing = 1.0f;
    bool m_caretShown = false;
    bool m_fitToBox = false;
    int m_minFontSize = 10;
    // The fit for m_fittedBox: the size laid out (0: m_fontSize) and the cut plain text (empty: uncut).
    int m_shownFontSize = 0;
    QString m_elided;
    QSizeF m_fittedBox;
    // Laid-out lines for the last width drawn; rebuilt when the text or a setting changes.
    mutable std::unique_ptr<Layout> m_layout;
    mutable QSizeF m_naturalSize;
};

} // namespace engine
