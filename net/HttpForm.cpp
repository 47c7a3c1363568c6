/*
 * Builds request bodies from text fields or a JSON value and pairs each with its content type.
 * multipart() writes the boundary it is given into both and does not check it against the fields,
 * so the caller first gets one from boundaryFor(); jsonObject() similarly prepares a value that
 * json() serialises.
 */
#include "HttpForm.h"

#include <QRandomGenerator>
#include <QUrl>

namespace net {

namespace HttpForm {

Body multipart(const FormFields& fields, const QByteArray& boundary) {
    QByteArray out;
    for (const auto& [name, value] : fields) {
        // Escaped as browsers do, which is what servers expect.
        QByteArray quoted = name.toUtf8();
        quoted.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=\"" + quoted + "\"\r\n";
        out += "Content-Type: text/plain; charset=utf-8\r\n\r\n";
        out += value.toUtf8() + "\r\n";
    }
    out += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, out};
}

QByteArray boundaryFor(const FormFields& fields) {
    // Each round draws four 32-bit numbers in base 36, up to seven characters apiece, and a round
    // whose result turns up in a name or value is thrown away.
    for (;;) {
        QByteArray boundary = "----ClientFormBoundary";
        for (int i = 0; i < 4; ++i)
            boundary += QByteArray::number(QRandomGenerator::global()->generate(), 36);
        bool clash = false;
        for (const auto& [name, value] : fields)
            clash = clash || name.toUtf8().contains(boundary) || value.toUtf8().contains(boundary);
        if (!clash)
            return boundary;
    }
}

Body urlEncoded(const FormFields& fields) {
    QByteArray out;
    for (const auto& [name, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return {"application/x-www-form-urlencoded", out};
}

// Text that is not valid UTF-8 is written with replacement characters, where the default handler
// would throw.
Body json(const nlohmann::ordered_json& object) {
    return {"application/json", QByteArray::fromStdString(object.dump(
                                    -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))};
}

// A repeated name keeps its first place with the last value: a=1, b=2, a=3 becomes
// {"a":"3","b":"2"}.
nlohmann::ordered_json jsonObject(const FormFields& fields) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields)
        object[name.toStdString()] = value.toStdString();
    return object;
}

} // namespace HttpForm

} // namespace net
