/*
 * Builds the kit's pop-up windows as templates: each function lays out one panel under the given
 * parent, adds the component that runs it, and stores the texts and buttons in that component's
 * fields. Positions and colours come from the layout through the factory, apart from the parts
 * placed by numbers here, such as the wheel's sectors. Lists in the scene data may replace a
 * component's default prizes. Shop and reward rows are created from what the controllers hold at
 * the time of the call, so those must be filled first. A window's description is the text by which
 * an open copy is found again.
 */
#include "kitslot/KitSlotWindows.h"

#include "core/build/SceneLayout.h"
#include "core/build/SceneStyle.h"
#include "core/build/UiFactory.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitslot/SceneData.h"
#include "slotkit/ChestBehavior.h"
#include "slotkit/ChestMiniGamePU.h"
#include "slotkit/CoinProcAnim.h"
#include "slotkit/DailyRewardController.h"
#include "slotkit/DailyRewardGUIController.h"
#include "slotkit/DailyRewardLine.h"
#include "slotkit/DailySpinController.h"
#include "slotkit/DailySpinWheel.h"
#include "slotkit/DealSaleController.h"
#include "slotkit/DealSaleGUIController.h"
#include "slotkit/GuiController.h"
#include "slotkit/PopUpsController.h"
#include "slotkit/Purchaser.h"
#include "slotkit/ShopThingHelper.h"
#include "slotkit/WarningMessageController.h"

#include <QQuaternion>

namespace kitslot {

namespace TypeSize = core::SceneStyle::TypeSize;

namespace {

// The click handler for buttons that are stored in a component's field; the component, not the
// factory call, is in charge of what they do.
const auto nothing = [] {};

// The start shared by the titled windows: a panel with a title label. The message box does not use
// it, as it has a caption of its own to fill.
engine::GameObject* window(const core::UiFactory& ui, engine::GameObject* templates, const QString& name) {
    engine::GameObject* panel = ui.panel(templates, name)->gameObject();
    ui.label(panel, QStringLiteral("Title"), TypeSize::Headline);
    return panel;
}

// Makes a label without the factory, for places that are worked out in code. The wheel needs this
// because the number of its labels and their positions depend on the sectors.
engine::Text* freeLabel(engine::GameObject* parent, const QString& name, QVector2D at, QVector2D size,
                        int fontSize) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    object->rectTransform()->setAnchoredPosition(at);
    object->rectTransform()->setSizeDelta(size);
    auto* text = object->addComponent<engine::Text>();
    text->setFontSize(fontSize);
    text->setAlignment(engine::TextAnchor::MiddleCenter);
    text->setColor(core::SceneStyle::Text);
    // The label takes no pointer input, so it cannot block what lies under it.
    text->setRaycastTarget(false);
    return text;
}

} // namespace

// Makes all three answer buttons and no choice between them; caption, message and buttons are
// handed to the component, which receives them as fields.
slotkit::WarningMessageController* KitSlotWindows::messageBox(const core::UiFactory& ui,
                                                              engine::GameObject* templates) {
    engine::GameObject* panel = ui.panel(templates, QStringLiteral("MessageBox"))->gameObject();
    auto* box = panel->addComponent<slotkit::WarningMessageController>();
    box->caption = ui.label(panel, QStringLiteral("Caption"), TypeSize::Title);
    box->message = ui.label(panel, QStringLiteral("Message"), TypeSize::Body);
    box->yesButton = ui.button(panel, QStringLiteral("Yes"), nothing);
    box->cancelButton = ui.button(panel, QStringLiteral("Cancel"), nothing);
    box->noButton = ui.button(panel, QStringLiteral("No"), nothing);
    return box;
}

// The parts are made from back to front: rim, disc with its wedges and labels, hub, pointer.
// Wedges and labels are children of the disc and turn with it, while the rim, hub and pointer
// belong to the panel and stay still.
slotkit::DailySpinWheel* KitSlotWindows::dailySpin(const core::UiFactory& ui, engine::GameObject* templates,
                                                   slotkit::DailySpinController* controller) {
    engine::GameObject* panel = window(ui, templates, QStringLiteral("DailySpinWindow"));
    auto* wheel = panel->addComponent<slotkit::DailySpinWheel>();
    wheel->controller = controller;
    // An empty or missing list keeps the component's own sectors. The list must be final here,
    // since the step angle, the wedges and the labels below are all computed from it.
    if (std::vector<int> sectors = SceneData::ints(SceneData::entry(ui.layout(), "wheel")); !sectors.empty())
        wheel->sectors = sectors;
    const QColor face = ui.layout().color("wheel", core::SceneStyle::Panel);
    const QColor rim = ui.layout().color("rim", core::SceneStyle::BarFill);
    // Drawn 16 larger than the disc, so that a ring of 8 shows all round it.
    ui.image(panel, QStringLiteral("Rim"), Qt::white)->setSprite(engine::ProceduralArt::circle(396, rim));
    engine::Image* disc = ui.image(panel, QStringLiteral("Wheel"), Qt::white);
    disc->setSprite(engine::ProceduralArt::circle(380, face));
    wheel->wheel = disc->gameObject();
    // Sector k's wedge and coins sit k sector widths round from the top, turning with the wheel.
    const int count = int(wheel->sectors.size());
    // The lower limit of 1 avoids a division by zero on a wheel without sectors; the loops then
    // add nothing.
    const float step = 360.0f / float(std::max(count, 1));
    for (int k = 0; k < count; ++k) {
        engine::Image* wedge = ui.image(disc->gameObject(), QStringLiteral("Wedge%1").arg(k + 1), Qt::white);
        // Anchors on opposite corners and a size delta of zero stretch the wedge over the whole
        // disc, so all wedges share the disc's centre and differ in their rotation alone.
        wedge->rectTransform()->setAnchorMin({0, 0});
        wedge->rectTransform()->setAnchorMax({1, 1});
        wedge->rectTransform()->setSizeDelta({0, 0});
        wedge->setSprite(engine::ProceduralArt::circle(380, k % 2 == 0 ? face : face.lighter(150)));
        wedge->setType(engine::Image::Type::Filled);
        wedge->setFillMethod(engine::Image::FillMethod::Radial360);
        wedge->setFillOrigin(2);
        // Each wedge is a full circle of which one sector's share is shown: with 8 sectors that is
        // 0.125, or 45 degrees.
        wedge->setFillAmount(1.0f / float(std::max(count, 1)));
        wedge->setRaycastTarget(false);
        // The fill begins at an edge of the wedge, so half a step is added to bring its middle
        // onto the label. With 8 sectors, wedge 2 is turned by 2 * 45 + 22.5 = 112.5 degrees and
        // its label sits at 90.
        wedge->transform()->setLocalRotation(
            QQuaternion::fromAxisAndAngle(0, 0, 1, step * float(k) + step / 2.0f));
    }
    for (int k = 0; k < count; ++k) {
        // Turns a point 140 above the centre by the sector's angle. Sector 0 stays at (0, 140);
        // with 8 sectors, sector 2 is turned by 90 degrees and lands at (-140, 0).
        const QVector3D at = QQuaternion::fromAxisAndAngle(0, 0, 1, 360.0f * float(k) / float(count))
                                 .rotatedVector(QVector3D(0, 140, 0));
        engine::Text* label = freeLabel(disc->gameObject(), QStringLiteral("Sector%1").arg(k + 1),
                                        at.toVector2D(), {110, 34}, TypeSize::Large);
        label->setText(QString::number(wheel->sectors[std::size_t(k)]));
        // Alternates in step with the wedges, so the rim colour is used on the plain ones and the
        // text colour on the lighter ones.
        label->setColor(k % 2 == 0 ? rim : core::SceneStyle::Text);
    }
    ui.image(panel, QStringLiteral("Hub"), Qt::white)->setSprite(engine::ProceduralArt::circle(60, rim));
    ui.image(panel, QStringLiteral("Pointer"), ui.layout().color("pointer", core::SceneStyle::Accent));
    wheel->resultText = ui.label(panel, QStringLiteral("Result"), TypeSize::Large);
    wheel->spinButton = ui.button(panel, QStringLiteral("Spin"), nothing);
    wheel->closeButton = ui.button(panel, QStringLiteral("Close"), nothing);
    wheel->description = QStringLiteral("dailyspin");
    return wheel;
}

// Wires the window to two partners: the controller that holds the deal's periods and product id,
// and the purchaser. Caption, timer and product are left without text here, for the component to
// fill.
slotkit::DealSaleGUIController* KitSlotWindows::deal(const core::UiFactory& ui, engine::GameObject* templates,
                                                     slotkit::DealSaleController* controller,
                                                     slotkit::Purchaser* purchaser) {
    engine::GameObject* panel = window(ui, templates, QStringLiteral("DealWindow"));
    auto* gui = panel->addComponent<slotkit::DealSaleGUIController>();
    gui->controller = controller;
    gui->purchaser = purchaser;
    gui->captionText = ui.label(panel, QStringLiteral("Caption"), TypeSize::Medium);
    gui->timerText = ui.label(panel, QStringLiteral("Timer"), TypeSize::Display);
    gui->productText = ui.label(panel, QStringLiteral("Product"), TypeSize::Body);
    gui->buyButton = ui.button(panel, QStringLiteral("Buy"), nothing);
    gui->closeButton = ui.button(panel, QStringLiteral("Close"), nothing);
    gui->description = QStringLiteral("deal");
    return gui;
}

slotkit::PopUpsController* KitSlotWindows::shop(const core::UiFactory& ui, engine::GameObject* templates,
                                                slotkit::Purchaser* purchaser) {
    engine::GameObject* panel = window(ui, templates, QStringLiteral("ShopWindow"));
    auto* shop = panel->addComponent<slotkit::PopUpsController>();
    shop->description = QStringLiteral("shop");
    // At most three rows are made, from the products present now; one added later gets no row. The
    // row keeps the product's id and the purchaser, not a copy of the product.
    for (int i = 0; i < int(purchaser->products.size()) && i < 3; ++i) {
        engine::GameObject* row = ui.panel(panel, QStringLiteral("Row%1").arg(i + 1))->gameObject();
        auto* helper = row->addComponent<slotkit::ShopThingHelper>();
        helper->productId = purchaser->products[std::size_t(i)].id;
        helper->purchaser = purchaser;
        helper->labelText =
            ui.label(row, QStringLiteral("Label"), TypeSize::Body, engine::TextAnchor::MiddleLeft);
        helper->buyButton = ui.button(row, QStringLiteral("Buy"), nothing);
    }
    // The template's copy is the open window: the button finds it by its description.
    ui.button(panel, QStringLiteral("Close"), [] {
        // If there is no manager, or no shop window is open, the press has no effect.
        if (slotkit::GuiController* gui = slotkit::GuiController::instance())
            if (slotkit::PopUpsController* open = gui->getPopUpWindowByDescription(QStringLiteral("shop")))
                open->closeWindow();
    });
    return shop;
}

// The target is the object the coins head for. It lies outside the window, and the caller chooses
// it.
slotkit::ChestMiniGamePU* KitSlotWindows::chests(const core::UiFactory& ui, engine::GameObject* templates,
                                                 engine::GameObject* target) {
    engine::GameObject* panel = window(ui, templates, QStringLiteral("ChestWindow"));
    auto* game = panel->addComponent<slotkit::ChestMiniGamePU>();
    game->description = QStringLiteral("chests");
    if (std::vector<int> rewards = SceneData::ints(SceneData::entry(ui.layout(), "chests")); !rewards.empty())
        game->rewards = rewards;
    // One coin pattern serves all three fountains. It is placed next to the window instead of
    // inside it, so it is not part of the window, and it is switched off itself as well as through
    // its parent.
    engine::GameObject* coin = engine::GameObject::create(QStringLiteral("Coin"), templates,
                                                          engine::GameObject::TransformKind::Rect);
    coin->rectTransform()->setSizeDelta({34, 34});
    coin->addComponent<engine::Image>()->setSprite(
        engine::ProceduralArt::circle(34, core::SceneStyle::BarFill));
    coin->setActive(false);
    const QColor wood = ui.layout().color("chest", core::SceneStyle::Accent);
    for (int i = 0; i < 3; ++i) {
        engine::Image* box = ui.image(panel, QStringLiteral("Chest%1").arg(i + 1), Qt::white);
        box->setSprite(engine::ProceduralArt::panel(QSize(200, 170), wood, 18.0f));
        auto* chest = box->gameObject()->addComponent<slotkit::ChestBehavior>();
        chest->game = game;
        // The whole chest is the button, which is why the lid above it is set to ignore the
        // pointer further down.
        chest->button = box->gameObject()->addComponent<engine::Button>();
        chest->coinsText = ui.label(box->gameObject(), QStringLiteral("Coins"), TypeSize::Large);
        // The amount starts hidden, and the lid is created after it, so the lid also lies over it.
        chest->coinsText->gameObject()->setActive(false);
        engine::Image* lid = ui.image(box->gameObject(), QStringLiteral("Lid"), Qt::white);
        lid->setSprite(engine::ProceduralArt::panel(QSize(200, 80), wood.darker(140), 18.0f));
        lid->setRaycastTarget(false);
        // The question mark is a child of the lid, so it moves and hides together with it.
        ui.text(lid->gameObject(), TypeSize::Display)->setText(QStringLiteral("?"));
        chest->lid = lid;
        // Every chest has a fountain of its own, placed inside its box, so the coins belong to the
        // chest that was opened.
        engine::GameObject* spout = engine::GameObject::create(QStringLiteral("Fountain"), box->gameObject(),
                                                               engine::GameObject::TransformKind::Rect);
        auto* fountain = spout->addComponent<slotkit::CoinProcAnim>();
        fountain->coinPrefab.emplace_back(coin);
        fountain->coinsCount = 10;
        fountain->target = target;
        chest->fountain = fountain;
        game->chests.emplace_back(chest);
    }
    game->infoText = ui.label(panel, QStringLiteral("Info"), TypeSize::Large);
    game->closeButton = ui.button(panel, QStringLiteral("Close"), nothing);
    return game;
}

// Puts two components on one panel: the general pop-up, which the manager opens and closes, and
// the reward logic, which is returned. A caller that wants to show the window has to fetch the
// first from the same object.
slotkit::DailyRewardGUIController* KitSlotWindows::dailyReward(const core::UiFactory& ui,
                                                               engine::GameObject* templates,
                                                               slotkit::DailyRewardController* controller) {
    engine::GameObject* panel = window(ui, templates, QStringLiteral("DailyRewardWindow"));
    auto* popUp = panel->addComponent<slotkit::PopUpsController>();
    popUp->description = QStringLiteral("dailyreward");
    auto* gui = panel->addComponent<slotkit::DailyRewardGUIController>();
    gui->controller = controller;
    // One box per reward, up to seven: three rewards give Day1 to Day3, and an eighth reward has
    // no box. The component gets the boxes in the order of the rewards.
    for (int i = 0; i < int(controller->rewards.size()) && i < 7; ++i) {
        engine::Image* box = ui.image(panel, QStringLiteral("Day%1").arg(i + 1), Qt::white);
        box->setSprite(engine::ProceduralArt::panel(QSize(120, 130), Qt::white, 14.0f));
        auto* line = box->gameObject()->addComponent<slotkit::DailyRewardLine>();
        line->background = box;
        line->dayText = ui.label(box->gameObject(), QStringLiteral("DayText"), TypeSize::Small);
        line->coinsText = ui.label(box->gameObject(), QStringLiteral("CoinsText"), TypeSize::Large);
        gui->lines.emplace_back(line);
    }
    gui->getButton = ui.button(panel, QStringLiteral("Get"), nothing);
    gui->infoText = ui.label(panel, QStringLiteral("Info"), TypeSize::Large);
    // Closes the copy that is open, not this template, by looking it up under the description set
    // above. The two texts must stay equal, or the button stops working.
    ui.button(panel, QStringLiteral("Close"), [] {
        if (slotkit::GuiController* windows = slotkit::GuiController::instance())
            if (slotkit::PopUpsController* open =
                    windows->getPopUpWindowByDescription(QStringLiteral("dailyreward")))
                open->closeWindow();
    });
    return gui;
}

} // namespace kitslot
