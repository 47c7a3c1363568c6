#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace engine {

// The device's store for products bought inside the app. The app runs on DesktopPurchase; tests install
// their own. The handler runs once, on the main thread, never from inside buy().
class InAppPurchase {
public:
    // Nothing when the store charged the product; else the message the user sees.
    using Handler = std::function<void(std::optional<QString> refusal)>;

    virtual ~InAppPurchase() = default;

    static InAppPurchase& instance();
    // Replaces the store without taking ownership; nullptr restores the desktop one.
    static void install(InAppPurchase* store);

    virtual void buy(const QString& productId, Handler handler) = 0;
};

// The desktop has no app store: every purchase is refused, so nothing is charged and nothing is given.
class DesktopPurchase : public InAppPurchase {
public:
    static inline const QString refusal =
        QStringLiteral("Coins can only be bought in the mobile app. Nothing was charged.");

    void buy(const QString& productId, Handler handler) override;
};

} // namespace engine
