/*
 * Wires buttons to the installed navigation. awake connects the object's button to Click, and
 * Click asks for the navigation afresh, so a later replacement is the one used. A link button
 * needs the navigation by awake already, or its object is hidden and gets no listener.
 */
#include "slotkit/LinkButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "slotkit/Log.h"

namespace slotkit {

namespace {
template <class T> void onClick(T* component) {
    if (auto* button = component->gameObject()->template getComponent<engine::Button>()) {
        const engine::Ref<T> self(component);
        button->onClick.addListener([self] {
            if (self)
                self->Click();
        });
    }
}
} // namespace

void OpenURLButton::awake() {
    onClick(this);
}

void OpenURLButton::Click() {
    if (KitNavigation* navigation = KitNavigation::instance())
        navigation->openScene(KitNavigation::HomeScene);
}

void LinkButton::awake() {
    KitNavigation* navigation = KitNavigation::instance();
    if (!navigation || navigation->link(m_link).isEmpty()) {
        gameObject()->setActive(false);
        return;
    }
    onClick(this);
}

void LinkButton::Click() {
    KitNavigation* navigation = KitNavigation::instance();
    // No navigation gives an empty address, so the return below also guards the pointer used after
    // it.
    const QUrl address = navigation ? navigation->link(m_link) : QUrl();
    if (address.isEmpty())
        return;
    if (!navigation->openUrl(address))
        qCWarning(lcSlotKit) << "link not opened:" << gameObject()->name();
}

} // namespace slotkit
