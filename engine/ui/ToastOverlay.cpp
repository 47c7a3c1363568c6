#include "engine/ui/ToastOverlay.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToastPill.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int FontSize = 24;
constexpr float MaxTextWidth = 860.0f;
constexpr float PaddingX = 32.0f;
constexpr float PaddingY = 14.0f;
constexpr float BottomMargin = 72.0f;
constexpr float Gap = 12.0f;
const QColor PillColor(24, 24, 24, 230);
} // namespace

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

void ToastOverlay::add(const QString& text, double seconds) {
    GameObject* toast =
        GameObject::create(QStringLiteral("Toast"), gameObject(), GameObject::TransformKind::Rect);
    toast->addComponent<ToastPill>()->setColor(PillColor);
    GameObject* line = GameObject::create(QStringLiteral("Text"), toast, GameObject::TransformKind::Rect);
    RectTransform* lineRect = line->rectTransform();
    lineRect->setAnchorMin(QVector2D(0.0f, 0.0f));
    lineRect->setAnchorMax(QVector2D(1.0f, 1.0f));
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
    rect->setAnchorMin(QVector2D(0.5f, 0.0f));
    rect->setAnchorMax(QVector2D(0.5f, 0.0f));
    rect->setPivot(QVector2D(0.5f, 0.0f));
    rect->setSizeDelta(QVector2D(width + 2.0f * PaddingX + 1.0f, float(wrapped.height()) + 2.0f * PaddingY));

    m_shown.push_back({toast, Time::unscaledTime() + seconds});
    layOut();
}

void ToastOverlay::update() {
    const double now = Time::unscaledTime();
    const auto expired = std::remove_if(m_shown.begin(), m_shown.end(), [now](const Shown& shown) {
        if (shown.toast && shown.expiresAt > now)
            return false;
        destroy(shown.toast.get());
        return true;
    });
    if (expired == m_shown.end())
        return;
    m_shown.erase(expired, m_shown.end());
    layOut();
}

void ToastOverlay::layOut() {
    float bottom = BottomMargin;
    for (auto shown = m_shown.rbegin(); shown != m_shown.rend(); ++shown) {
        RectTransform* rect = shown->toast ? shown->toast->rectTransform() : nullptr;
        if (!rect)
            continue;
        rect->setAnchoredPosition(QVector2D(0.0f, bottom));
        bottom += rect->sizeDelta().y() + Gap;
    }
}

} // namespace engine
