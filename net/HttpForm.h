#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace net {

// Request bodies built from an ordered list of text fields; fields go on the wire in list order.
using FormFields = std::vector<std::pair<QString, QString>>;

namespace HttpForm {

struct Body {
    QByteArray contentType;
    QByteArray bytes;
};

// multipart/form-data: one part per field, each "text/plain; charset=utf-8". The boundary stays unquoted
// in the Content-Type header because strict servers reject a quoted one.
Body multipart(const FormFields& fields, const QByteArray& boundary);
// A boundary that cannot occur inside any of the fields.
QByteArray boundaryFor(const FormFields& fields);

// application/x-www-form-urlencoded: every name and value percent-encoded, "+" included.
Body urlEncoded(const FormFields& fields);

// application/json: the object serialised as given (ordered members stay in order).
Body json(const nlohmann::ordered_json& object);
// The fields as one JSON object of strings, members in field order.
nlohmann::ordered_json jsonObject(const FormFields& fields);

} // namespace HttpForm

} // namespace net
