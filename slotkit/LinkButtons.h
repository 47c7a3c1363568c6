#pragma once

#include "engine/scene/Cloneable.h"
#include "slotkit/KitNavigation.h"

namespace slotkit {

// Scene navigation buttons: each sits on an object with a button and answers its click.

// Opens the home scene.
class OpenURLButton : public engine::Cloneable<OpenURLButton> {
public:
    void Click();

protected:
    void awake() override;
};

// Opens one of the deployment's links; hidden where the deployment has none.
class LinkButton : public engine::Component {
public:
    void Click();

protected:
    explicit LinkButton(KitNavigation::Link which) : m_link(which) {}
    LinkButton(const LinkButton&) = default;
    void awake() override;

private:
    KitNavigation::Link m_link;
};

class RateUsButton : public engine::Cloneable<RateUsButton, LinkButton> {
public:
    RateUsButton() : Cloneable(KitNavigation::Link::RateUs) {}
};

class SupportButton : public engine::Cloneable<SupportButton, LinkButton> {
public:
    SupportButton() : Cloneable(KitNavigation::Link::Support) {}
};

} // namespace slotkit
