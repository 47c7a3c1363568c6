#pragma once

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace slotkit {
class ChestMiniGamePU;
class DailyRewardController;
class DailyRewardGUIController;
class DailySpinController;
class DailySpinWheel;
class DealSaleController;
class DealSaleGUIController;
class Purchaser;
class PopUpsController;
class WarningMessageController;
} // namespace slotkit

namespace kitslot {

// The window templates of the kit slot scene, built inactive under templates from the scene data.
namespace KitSlotWindows {
// The daily reward window: a line per day of controller's rewards, the take button and its close.
slotkit::DailyRewardGUIController* dailyReward(const core::UiFactory& ui, engine::GameObject* templates,
                                               slotkit::DailyRewardController* controller);
slotkit::WarningMessageController* messageBox(const core::UiFactory& ui, engine::GameObject* templates);
slotkit::DailySpinWheel* dailySpin(const core::UiFactory& ui, engine::GameObject* templates,
                                   slotkit::DailySpinController* controller);
slotkit::DealSaleGUIController* deal(const core::UiFactory& ui, engine::GameObject* templates,
                                     slotkit::DealSaleController* controller, slotkit::Purchaser* purchaser);
slotkit::PopUpsController* shop(const core::UiFactory& ui, engine::GameObject* templates,
                                slotkit::Purchaser* purchaser);
// The coins fly to target.
slotkit::ChestMiniGamePU* chests(const core::UiFactory& ui, engine::GameObject* templates,
                                 engine::GameObject* target);
} // namespace KitSlotWindows

} // namespace kitslot
