#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace core {

// The boot scene's controller. It turns the screen to landscape, makes sure the content group is on the
// device (downloading it with its progress shown when it is not, unless the local-content switch is on),
// then opens the home scene "HomePage" when a user id is stored, else the login scene "LoginRegister".
// A failed size query, download or scene load is logged and leaves the boot screen as it is.
class LoadingManager : public engine::Cloneable<LoadingManager> {
public:
    // The whole percent shown for a completed fraction: the fraction times 100 in single precision,
    // rounded halves to even, so 0.995 shows 100, 0.005 shows 0, 0.025 shows 2 and 0.035 shows 4.
    static int downloadPercent(double fraction);
    // "Downloading.. " followed by that percent and "%".
    static QString downloadingText(double fraction);

    // The download panel with its bar (0 to 1) and label, shown once progress is.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressText;
    // The bar of the cached-content path: it runs from startValue to targetValue over duration seconds
    // of game time, counted from startTime.
    engine::Ref<engine::Slider> slider;
    float duration{2.0f};
    float startTime{0.0f};
    float startValue{0.0f};
    float targetValue{1.0f};
    // The content group downloaded at boot.
    QString packedTogetherGroupLabel{QStringLiteral("Login-Home")};

    // A scene button's handler: has the scene loader open "LoginRegister", starts loading sceneKey from
    // downloadable content as the only scene, and hides the download panel.
    void loadScene(const QString& sceneKey);

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void start() override;

private:
    // Decided when the scene is loaded: a session check may have signed the user out meanwhile.
    static QString targetScene();
    engine::Routine boot();
    engine::Routine runCachedTransition();
    engine::Routine downloadGroup();
    engine::Routine finishToFull();
    void updateProgress(double fraction);
    void loadSceneSafely(const QString& key);
};

} // namespace core
