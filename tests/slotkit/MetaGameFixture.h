/*
 * Assembles a small tree of scene objects by hand and connects the window, daily reward and level
 * controllers to the widgets they use. All the work happens in the constructor, which makes its
 * objects through rect(), its labels through text() and the message window through messageBox().
 * The public pointers then let a test reach the controllers and, through them, the texts and
 * buttons. No frame is stepped here, so the caller decides when the scene runs.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slotkit/DailyRewardController.h"
#include "slotkit/DailyRewardGUIController.h"
#include "slotkit/DailyRewardLine.h"
#include "slotkit/GuiController.h"
#include "slotkit/LevelGUIController.h"
#include "slotkit/WarningMessageController.h"

// The meta-game pieces a kit scene places around its machine: a window manager with a message box, the
// daily reward window along the top and the level display at the bottom left. Built under parent before
// the scene wakes; the daily reward controller starts with the scene.
class MetaGameFixture {
public:
    explicit MetaGameFixture(engine::GameObject* parent) {
        engine::GameObject* guiObject = rect("Gui", parent, {0, 0}, {0, 0});
        // Anchors on opposite corners together with a zero size delta make Gui cover its whole
        // parent, whatever size that has.
        guiObject->rectTransform()->setAnchorMin({0, 0});
        guiObject->rectTransform()->setAnchorMax({1, 1});
        gui = guiObject->addComponent<slotkit::GuiController>();
        engine::GameObject* templates = rect("Templates", parent, {0, 0}, {400, 200});
        gui->messageWindowPrefab = messageBox(templates);
        // Switching off the holder hides the message box template while the box's own active flag
        // stays untouched.
        templates->setActive(false);

        engine::GameObject* daily = rect("DailyReward", parent, {0, 295}, {1200, 110});
        daily->addComponent<engine::Image>()->setColor(QColor(20, 14, 40));
        dailyReward = daily->addComponent<slotkit::DailyRewardController>();
        dailyWindow = daily->addComponent<slotkit::DailyRewardGUIController>();
        // Both components sit on one object, but the window is still given its controller
        // explicitly, before the scene runs.
        dailyWindow->controller = dailyReward;
        for (int day = 0; day < 5; ++day) {
            // Boxes 120 wide are placed 130 apart, which leaves gaps of 10: day 0 is at x = -440,
            // day 1 at -310 and day 4 at 80, well left of the button at 470.
            engine::GameObject* lineObject =
                rect("Day", daily, {-440.0f + float(day) * 130.0f, 10}, {120, 80});
            auto* line = lineObject->addComponent<slotkit::DailyRewardLine>();
            line->background = lineObject->addComponent<engine::Image>();
            line->dayText = text(lineObject, {0, 18}, {120, 30}, 20);
            line->coinsText = text(lineObject, {0, -16}, {120, 30}, 24);
            // Lines are appended from left to right, so the index in the list equals the day index
            // of the loop.
            dailyWindow->lines.emplace_back(line);
        }
        engine::GameObject* get = rect("Get", daily, {470, 20}, {150, 50});
        get->addComponent<engine::Image>()->setColor(QColor(40, 150, 80));
        dailyWindow->getButton = get->addComponent<engine::Button>();
        text(get, {0, 0}, {150, 50}, 22)->setText(QStringLiteral("Get reward"));
        dailyWindow->infoText = text(daily, {470, -32}, {220, 30}, 18);

        engine::GameObject* levelObject = rect("Level", parent, {-420, -300}, {360, 70});
        levelObject->addComponent<engine::Image>()->setColor(QColor(20, 14, 40));
        level = levelObject->addComponent<slotkit::LevelGUIController>();
        level->levelText = text(levelObject, {-110, 0}, {140, 40}, 24);
        engine::GameObject* bar = rect("Bar", levelObject, {20, 0}, {0, 24});
        // With the pivot on the left edge, that edge stays at x = 20 when the width changes and
        // the bar grows to the right only. It starts with zero width.
        bar->rectTransform()->setPivot({0, 0.5f});
        level->progressBar = bar->addComponent<engine::Image>();
        level->progressBar->setColor(QColor(80, 200, 255));
        level->progressBarWidth = 120.0f;
        level->progressText = text(levelObject, {130, 0}, {80, 40}, 22);
    }

    engine::GameObject* rect(const char* name, engine::GameObject* parent, QVector2D at, QVector2D size) {
        engine::GameObject* object = engine::GameObject::create(QString::fromLatin1(name), parent,
                                                                engine::GameObject::TransformKind::Rect);
        object->rectTransform()->setAnchoredPosition(at);
        object->rectTransform()->setSizeDelta(size);
        return object;
    }

    engine::Text* text(engine::GameObject* parent, QVector2D at, QVector2D size, int fontSize) {
        auto* label = rect("Text", parent, at, size)->addComponent<engine::Text>();
        label->setFontSize(fontSize);
        label->setAlignment(engine::TextAnchor::MiddleCenter);
        label->setColor(Qt::white);
        // Labels lie on top of buttons, so they are kept out of pointer hit tests and the button's
        // own image takes the click.
        label->setRaycastTarget(false);
        return label;
    }

    // Builds the box in the active state and hands back its controller; hiding it is left to the
    // caller, which does so through the parent.
    slotkit::WarningMessageController* messageBox(engine::GameObject* parent) {
        engine::GameObject* object = rect("MessageBox", parent, {0, 0}, {400, 200});
        object->addComponent<engine::Image>()->setColor(QColor(50, 30, 90));
        auto* box = object->addComponent<slotkit::WarningMessageController>();
        box->caption = text(object, {0, 60}, {380, 40}, 28);
        box->message = text(object, {0, 0}, {380, 40}, 22);
        // The order matters: the index picks both the position (x = -120, 0, 120) and the
        // controller field below, 0 for yes, 1 for cancel and 2 for no.
        const char* names[] = {"Yes", "Cancel", "No"};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* b = rect(names[i], object, {-120.0f + float(i) * 120.0f, -60}, {100, 40});
            b->addComponent<engine::Image>()->setColor(QColor(90, 60, 150));
            text(b, {0, 0}, {100, 40}, 18)->setText(QString::fromLatin1(names[i]));
            auto* button = b->addComponent<engine::Button>();
            (i == 0 ? box->yesButton : i == 2 ? box->noButton : box->cancelButton) = button;
        }
        return box;
    }

    // Plain pointers into the scene tree. The fixture deletes nothing, so they must not be used
    // after the objects under parent are destroyed.
    slotkit::GuiController* gui = nullptr;
    slotkit::DailyRewardController* dailyReward = nullptr;
    slotkit::DailyRewardGUIController* dailyWindow = nullptr;
    slotkit::LevelGUIController* level = nullptr;
};
