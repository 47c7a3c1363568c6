#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "records/AccountRecords.h"

#include <QString>

#include <vector>

namespace account {

// The support tickets: the player's list, loaded each time its panel shows, and the new-ticket form (a
// description, a category and a screenshot).
class TicketManager : public engine::Cloneable<TicketManager> {
public:
    void onUpdateTicketImageButtonClick(const QString& target);
    void generateTicket();
    // The category picker: its caption names the chosen category.
    void chooseCategory(const QString& caption);

    static QString statusName(const QString& code);
    static QString categoryName(const QString& code);
    // "Withdraw" -> "1", "Deposit" -> "2", "Others" -> "3"; empty for any other caption.
    static QString categoryCode(const QString& caption);

    // Set by the scene. A row's first five children are its labels.
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<engine::GameObject> generateTicketPanel;
    engine::Ref<engine::InputField> descriptionField;
    engine::Ref<engine::Text> categoryLabel;
    engine::Ref<engine::Image> ticketImage;
    engine::Ref<engine::GameObject> ticketlogoImage;
    engine::Ref<engine::Button> submitButton;
    QString categoryNumber;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine loadList(int visit);
    engine::Routine create(QString description, QString category, QString screenshot);
    void showRows(const records::TicketRootObject& reply);

    std::vector<engine::Ref<engine::GameObject>> ticketPrefabs;
    int m_visit = 0;
    bool m_sending = false;
};

} // namespace account
