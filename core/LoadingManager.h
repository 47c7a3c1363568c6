#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <QString>

class Slider;
class Text;

// The boot scene's controller. It turns the screen to landscape, makes sure the content group is on the
// device (downloading it with its progress shown when it is not, unless the local-content switch is on),
// then opens the home scene "HomePage" when a user id is stored, else the login scene "LoginRegister".
// A failed size query, download or scene load is logged and leaves the boot screen as it is.
class LoadingManager : public Cloneable<LoadingManager> {
public:
    // The whole percent shown for a completed fraction: the fraction times 100 in single precision,
    // rounded halves to even, so 0.995 shows 100, 0.005 shows 0, 0.025 shows 2 and 0.035 shows 4.
    static int DownloadPercent(double fraction);
    // "Downloading.. " followed by that percent and "%".
    static QString DownloadingText(double fraction);

    // The download panel with its bar (0 to 1) and label, shown once progress is.
    Ref<GameObject> panel;
    Ref<Slider> progressBar;
    Ref<Text> progressText;
    // The bar of the cached-content path: it runs from startValue to targetValue over duration seconds
    // of game time, counted from startTime.
    Ref<Slider> slider;
    float duration{2.0f};
    float startTime{0.0f};
    float startValue{0.0f};
    float targetValue{1.0f};
    // The content group downloaded at boot.
    QString packedTogetherGroupLabel{QStringLiteral("Login-Home")};

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    void start() override;

private:
    // Decided when the scene is loaded: a session check may have signed the user out meanwhile.
    static QString TargetScene();
    Routine Boot();
    Routine RunCachedTransition();
    Routine DownloadGroup();
    Routine FinishToFull();
    void UpdateProgress(double fraction);
    void LoadSceneSafely(const QString& key);
};
