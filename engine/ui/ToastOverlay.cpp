/*
 * Keeps a list of timed messages and moves the whole stack clear of the interface beneath it.
 * show() finds or builds the overlay root and appends a toast with its expiry time, hide() drops
 * the toasts matching a text, and update() drops the expired ones. These paths all end in
 * layOut(), which sums up the stack's size, asks controlSpans() which heights are taken and
 * chooseTop() for the top edge, then places the toasts from the bottom up. m_top carries the
 * chosen edge from one frame to the next.
 */
#include "engine/ui/ToastOverlay.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToastPill.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
constexpr int FontSize = 24;
constexpr float MaxTextWidth = 860.0f;
constexpr float PaddingX = 32.0f;
constexpr float PaddingY = 14.0f;
// Kept free at the top and bottom edges of the screen, and between the stack and a control.
constexpr float EdgeMargin = 48.0f;
constexpr float Clearance = 8.0f;
constexpr float Gap = 12.0f;
const QColor PillColor(24, 24, 24, 230);
} // namespace

// Searches the roots instead of keeping a pointer, so a destroyed overlay is replaced at the next
// show. A root already waiting for destruction is passed over, because a toast added to it would
// vanish with it.
ToastOverlay* ToastOverlay::overlay() {
    for (GameObject* root : Engine::instance().roots())
        if (auto* found = root->getComponent<ToastOverlay>(); found && !root->destroyPending())
            return found;
    GameObject* root = GameObject::create(QStringLiteral("Toasts"), nullptr, GameObject::TransformKind::Rect);
    dontDestroyOnLoad(root);
    root->addComponent<Canvas>()->setSortingOrder(sortingOrder);
    return root->addComponent<ToastOverlay>();
}

void ToastOverlay::show(const QString& text, double seconds) {
    overlay()->add(text, seconds);
}

// Walks the roots itself, since overlay() would create an overlay only to find nothing to hide.
void ToastOverlay::hide(const QString& text) {
    for (GameObject* root : Engine::instance().roots())
        if (auto* found = root->getComponent<ToastOverlay>(); found && !root->destroyPending())
            found->remove(text);
}

// Compares the text as set, markup included, so a message shown twice loses both toasts. Entries
// whose toast or label is gone are dropped as well.
void ToastOverlay::remove(const QString& text) {
    const auto matching = std::remove_if(m_shown.begin(), m_shown.end(), [&text](const Shown& shown) {
        const GameObject* line = shown.toast ? shown.toast->child(0) : nullptr;
        const Text* label = line ? line->getComponent<Text>() : nullptr;
        if (label && label->text() != text)
            return false;
        destroy(shown.toast.get());
        return true;
    });
    m_shown.erase(matching, m_shown.end());
    layOut();
}

void ToastOverlay::add(const QString& text, double seconds) {
    GameObject* toast =
        GameObject::create(QStringLiteral("Toast"), gameObject(), GameObject::TransformKind::Rect);
    toast->addComponent<ToastPill>()->setColor(PillColor);
    GameObject* line = GameObject::create(QStringLiteral("Text"), toast, GameObject::TransformKind::Rect);
    RectTransform* lineRect = line->rectTransform();
    lineRect->setAnchorMin(QVector2D(0.0f, 0.0f));
    lineRect->setAnchorMax(QVector2D(1.0f, 1.0f));
    // With the anchors on the parent's opposite corners the size delta is added to the parent's
    // size, so the label ends up 64 units narrower and 28 lower than the pill.
    lineRect->setSizeDelta(QVector2D(-2.0f * PaddingX, -2.0f * PaddingY));
    auto* label = line->addComponent<Text>();
    label->setFontSize(FontSize);
    label->setColor(Qt::white);
    label->setAlignment(TextAnchor::MiddleCenter);
    label->setWrap(true);
    label->setRaycastTarget(false);
    label->setText(text);

    const QSizeF natural = label->preferredSize();
    const float width = std::min(float(natural.width()), MaxTextWidth);
    const QSizeF wrapped = label->preferredSize(width);
    RectTransform* rect = toast->rectTransform();
    // Anchored and pivoted at the bottom centre, the pill's anchored y is the height of its lower
    // edge above the overlay's bottom, which is what layOut() sets.
    rect->setAnchorMin(QVector2D(0.5f, 0.0f));
    rect->setAnchorMax(QVector2D(0.5f, 0.0f));
    rect->setPivot(QVector2D(0.5f, 0.0f));
    // The extra unit leaves the label slightly wider than measured, so rounding does not wrap the
    // last word. A text 300 wide gives a pill of 365 and a label of 301.
    rect->setSizeDelta(QVector2D(width + 2.0f * PaddingX + 1.0f, float(wrapped.height()) + 2.0f * PaddingY));

    m_shown.push_back({toast, Time::unscaledTime() + seconds});
    layOut();
}

void ToastOverlay::update() {
    const double now = Time::unscaledTime();
    // A toast goes in the first frame whose time reaches expiresAt. The survivors keep their
    // order, which layOut() needs to put the newest lowest.
    const auto expired = std::remove_if(m_shown.begin(), m_shown.end(), [now](const Shown& shown) {
        if (shown.toast && shown.expiresAt > now)
            return false;
        destroy(shown.toast.get());
        return true;
    });
    m_shown.erase(expired, m_shown.end());
    // Every frame: a panel that opens or a scene that loads may put a control where the stack is.
    layOut();
}

void ToastOverlay::layOut() {
    if (m_shown.empty()) {
        // With the old edge forgotten, the next toast starts from the highest band that fits.
        m_top.reset();
        return;
    }
    // Starting one gap below zero leaves gaps only between toasts: two pills 57 high give -12 + 69
    // + 69 = 126.
    float stackHeight = -Gap;
    float stackWidth = 0.0f;
    for (const Shown& shown : m_shown)
        if (const RectTransform* rect = shown.toast ? shown.toast->rectTransform() : nullptr) {
            stackHeight += rect->sizeDelta().y() + Gap;
            stackWidth = std::max(stackWidth, rect->sizeDelta().x());
        }
    m_top = chooseTop(controlSpans(stackWidth / 2.0f), stackHeight);

    float bottom = *m_top - stackHeight;
    // Runs from newest to oldest, so the newest toast takes the lowest place.
    for (auto shown = m_shown.rbegin(); shown != m_shown.rend(); ++shown) {
        RectTransform* rect = shown->toast ? shown->toast->rectTransform() : nullptr;
        if (!rect)
            continue;
        rect->setAnchoredPosition(QVector2D(0.0f, bottom));
        bottom += rect->sizeDelta().y() + Gap;
    }
}

std::vector<ToastOverlay::Span> ToastOverlay::controlSpans(float halfWidth) const {
    const RectTransform* own = gameObject()->rectTransform();
    const QRectF area = own->rect();
    // The pills are centred, so half the widest one plus the clearance bounds the columns where a
    // control matters.
    const float left = float(area.center().x()) - halfWidth - Clearance;
    const float right = float(area.center().x()) + halfWidth + Clearance;
    std::vector<Span> spans;
    for (GameObject* root : Engine::instance().roots()) {
        if (root == gameObject() || root->destroyPending())
            continue;
        std::vector<const Component*> covered;
        for (const Selectable* control : root->getComponentsInChildren<Selectable>())
            covered.push_back(control);
        // A panel's title says what the panel is; a toast over it hides that.
        for (const Text* text : root->getComponentsInChildren<Text>())
            if (text->gameObject()->name() == QLatin1String("Title"))
                covered.push_back(text);
        for (const Component* control : covered) {
            const RectTransform* rect = control->gameObject()->rectTransform();
            if (!rect || !control->isActiveAndEnabled() || !Canvas::of(control->gameObject()))
                continue;
            // The control's corners in the overlay's space: canvases may scale and place differently.
            const QRectF local = rect->rect();
            // All four corners are needed, since under rotation any of them can be the outermost.
            float minX = std::numeric_limits<float>::max();
            float maxX = std::numeric_limits<float>::lowest();
            Span span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
            for (const QPointF& corner :
                 {local.topLeft(), local.topRight(), local.bottomLeft(), local.bottomRight()}) {
                const QVector3D point = own->inverseTransformPoint(
                    rect->transformPoint(QVector3D(float(corner.x()), float(corner.y()), 0.0f)));
                minX = std::min(minX, point.x());
                maxX = std::max(maxX, point.x());
                // Subtracting the rectangle's lower edge turns a local y into a height above the
                // overlay's bottom, the measure chooseTop() works in.
                span.low = std::min(span.low, point.y() - float(area.y()));
                span.high = std::max(span.high, point.y() - float(area.y()));
            }
            if (maxX < left || minX > right)
                continue;
            spans.push_back({span.low - Clearance, span.high + Clearance});
        }
    }
    return spans;
}

float ToastOverlay::chooseTop(const std::vector<Span>& controls, float stackHeight) const {
    const float floor = EdgeMargin;
    const float ceiling = float(gameObject()->rectTransform()->rect().height()) - EdgeMargin;

    // The free bands between the controls, highest first.
    std::vector<Span> taken = controls;
    std::sort(taken.begin(), taken.end(), [](const Span& a, const Span& b) { return a.high > b.high; });
    std::vector<Span> free;
    float top = ceiling;
    for (const Span& control : taken) {
        // Example with floor 48, ceiling 1032 and a span from 892 to 1008: the band 1008 to 1032
        // is added, then top drops to 892 and the rest, 48 to 892, follows after the loop. A stack
        // 126 high fits only the second.
        if (const float bandLow = std::max(control.high, floor); bandLow < top)
            free.push_back({bandLow, top});
        // The minimum keeps a span nested inside a taller one from raising top again.
        top = std::min(top, control.low);
        if (top <= floor)
            break;
    }
    if (top > floor)
        free.push_back({floor, top});

    const auto fits = [stackHeight](const Span& band, float bandTop) {
        return bandTop <= band.high && bandTop - stackHeight >= band.low;
    };
    // The previous edge is tried before any other, even if a higher band has become free, so the
    // stack stays put while it fits.
    if (m_top)
        for (const Span& band : free)
            if (fits(band, *m_top))
                return *m_top;
    for (const Span& band : free)
        if (fits(band, band.high))
            return band.high;
    // No band is tall enough: the tallest, kept on the screen.
    const auto tallest = std::max_element(free.begin(), free.end(), [](const Span& a, const Span& b) {
        return a.high - a.low < b.high - b.low;
    });
    // No band is left when the controls fill everything between floor and ceiling; the ceiling
    // then serves as the top edge.
    const float chosen = tallest == free.end() ? ceiling : tallest->high;
    // Raises the edge until the stack's bottom rests on the floor, but not past the ceiling. With
    // a tallest band of 48 to 100 and a stack of 126, the top becomes 174.
    return std::max(chosen, std::min(ceiling, floor + stackHeight));
}

} // namespace engine
