#pragma once

#include "slotkit/ShopThingData.h"

#include <functional>

namespace slotkit {

// The device's in-app store the kit's shop buys through. The answer comes once: bought, or refused with
// the store's reason.
class ProductStore {
public:
    using Answer = std::function<void(bool bought, const QString& reason)>;

    virtual ~ProductStore() = default;
    virtual void purchase(const ShopThingData& product, Answer answer) = 0;

    static ProductStore& instance();
    // Replaces the store without taking ownership; nullptr restores the desktop one.
    static void install(ProductStore* store);
};

// The desktop has no in-app store: every purchase is refused.
class DesktopProductStore : public ProductStore {
public:
    static inline const QString NoStore = QStringLiteral("There is no in-app store on this device.");

    void purchase(const ShopThingData& product, Answer answer) override;
};

} // namespace slotkit
