/*
 * Serializes the record to JSON and tests each field there, avoiding a hand-kept list.
 */
#include "records/AccountRecords.h"

namespace records {

QStringList GameSetting::switchedOn() const {
    // Held in a local so both iterators share one object.
    const Json fields = *this;
    QStringList names;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        if (it->is_string() && it->get<std::string>() == "1")
            names << QString::fromStdString(it.key());
    return names;
}

} // namespace records
