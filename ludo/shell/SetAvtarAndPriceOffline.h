#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace ludo {

class DashBoardManagerOffline;

// One avatar of the store: its picture, its ring and its price ("FREE", the price, or "PUR" once owned),
// and the mark of the chosen one. A tap asks the dashboard to select or buy it.
class SetAvtarAndPriceOffline : public engine::Cloneable<SetAvtarAndPriceOffline> {
public:
    void SetAvtarData(int no, bool isFree, int price, bool isEnable);
    // An owned avatar: the green ring and "PUR".
    void showOwned();
    void showSelected(bool selected);
    void ClickOnButton(int no);

    engine::Ref<DashBoardManagerOffline> dashboard;
    engine::Ref<engine::Image> avtarImage;
    engine::Ref<engine::Image> ringImage;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> selectedMark;
    engine::Ref<engine::Button> button;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    int m_no{0};
};

} // namespace ludo
