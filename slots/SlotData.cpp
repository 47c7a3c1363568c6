#include "slots/SlotData.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

// Resources of a static library are linked only when something names them.
static void initSlotResources() {
    Q_INIT_RESOURCE(slots);
}

QByteArray SlotData::read(const char* path) {
    static const bool registered = (initSlotResources(), true);
    Q_UNUSED(registered);
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::optional<QJsonObject> SlotData::parseObject(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON: %1").arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return document.object();
}
