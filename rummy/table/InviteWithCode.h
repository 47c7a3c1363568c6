#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Text;
}

namespace rummy {

// The invite button of a private table: shows the table's code and shares it with the download line. The
// phone offers its share sheet; the desktop, which has none, copies the text and says so. Hidden at a public
// table, which has no code (the scene builds it only for a private one).
class InviteWithCode : public engine::Cloneable<InviteWithCode> {
public:
    void OnInviteButtonClick();
    void ShareText(const QString& message);

    QString messageToShare = QStringLiteral("Check out this awesome app!");
    engine::Ref<engine::Text> codeText;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
};

} // namespace rummy
