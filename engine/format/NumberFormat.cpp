#include "engine/format/NumberFormat.h"

#include <QList>

namespace engine {

namespace {

struct Item {
    enum Kind { IntegerDigit, Point, FractionDigit, Literal };
    Kind kind;
    QString text;
};

struct CustomFormat {
    QList<Item> items;
    int integerPlaces = 0;
    int firstZero = -1; // index of the first "0" among the integer places
    int fractionPlaces = 0;
    int fractionMinimum = 0; // fraction places up to and including the last "0"
    bool grouping = false;
};

QString signed_(bool negative, const QByteArray& digits) {
    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::fromLatin1(digits);
    return text;
}

std::optional<QString> fixed(const DecimalNumber& value, int decimals) {
    const DecimalNumber r = value.rounded(decimals);
    QByteArray integer = r.integerDigits();
    if (integer.isEmpty())
        integer = "0";
    if (decimals > 0)
        integer += '.' + r.fractionDigits(decimals);
    return signed_(r.isNegative(), integer);
}

std::optional<QString> wholeNumber(const DecimalNumber& value, int minimumDigits) {
    if (!value.isInteger())
        return std::nullopt;
    QByteArray digits = value.integerDigits();
    if (digits.size() < minimumDigits)
        digits.prepend(QByteArray(minimumDigits - digits.size(), '0'));
    if (digits.isEmpty())
        digits = "0";
    return signed_(value.isNegative(), digits);
}

std::optional<QString> standard(const DecimalNumber& value, QStringView format) {
    const QChar letter = format[0].toUpper();
    bool ok = true;
    const int precision = format.size() > 1 ? format.mid(1).toInt(&ok) : -1;
    if (!ok || precision > 99)
        return std::nullopt;
    if (letter == u'F')
        return fixed(value, precision < 0 ? 2 : precision);
    if (letter == u'D')
        return wholeNumber(value, precision);
    return std::nullopt;
}

bool isStandard(QStringView format) {
    if (format.isEmpty() || !format[0].isLetter() || format[0].unicode() >= 128)
        return false;
    for (qsizetype i = 1; i < format.size(); ++i) {
        if (!format[i].isDigit())
            return false;
    }
    return true;
}

std::optional<CustomFormat> parseCustom(QStringView format) {
    CustomFormat f;
    bool inFraction = false;
    bool commaPending = false;
    auto literal = [&f](const QString& text) {
        if (!f.items.isEmpty() && f.items.back().kind == Item::Literal)
            f.items.back().text += text;
        else
            f.items.append(Item{Item::Literal, text});
    };
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'0' || c == u'#') {
            if (inFraction) {
                ++f.fractionPlaces;
                if (c == u'0')
                    f.fractionMinimum = f.fractionPlaces;
                f.items.append(Item{Item::FractionDigit, {}});
            } else {
                if (c == u'0' && f.firstZero < 0)
                    f.firstZero = f.integerPlaces;
                if (commaPending)
                    f.grouping = true;
                commaPending = false;
                ++f.integerPlaces;
                f.items.append(Item{Item::IntegerDigit, {}});
            }
        } else if (c == u'.') {
            // A comma right before the point would scale the value by 1000.
            if (commaPending)
                return std::nullopt;
            if (!inFraction)
                f.items.append(Item{Item::Point, {}});
            inFraction = true;
        } else if (c == u',') {
            if (!inFraction && f.integerPlaces > 0)
                commaPending = true;
        } else if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            if (end < 0)
                return std::nullopt;
            literal(format.mid(i + 1, end - i - 1).toString());
            i = end;
        } else if (c == u'\\') {
            if (i + 1 < format.size())
                literal(QString(format[++i]));
        } else if (c == u'%' || c == QChar(0x2030) || c == u';' ||
                   ((c == u'E' || c == u'e') && i + 1 < format.size() &&
                    (format[i + 1] == u'0' || format[i + 1] == u'+' || format[i + 1] == u'-'))) {
            return std::nullopt;
        } else {
            literal(QString(c));
        }
    }
    if (commaPending)
        return std::nullopt;
    return f;
}

QString custom(const DecimalNumber& value, const CustomFormat& f) {
    const DecimalNumber r = value.rounded(f.fractionPlaces);
    QByteArray integer = r.integerDigits();
    const int minimumInteger = f.firstZero < 0 ? 0 : f.integerPlaces - f.firstZero;
    if (integer.size() < minimumInteger)
        integer.prepend(QByteArray(minimumInteger - integer.size(), '0'));
    QByteArray fraction = r.fractionDigits(f.fractionPlaces);
    while (fraction.size() > f.fractionMinimum && fraction.back() == '0')
        fraction.chop(1);

    QString out = r.isNegative() ? QStringLiteral("-") : QString();
    const qsizetype length = integer.size();
    auto integerDigit = [&](qsizetype i) {
        out += QLatin1Char(integer[i]);
        if (f.grouping && i < length - 1 && (length - 1 - i) % 3 == 0)
            out += u',';
    };
    // Digits beyond the integer places all go where the first place stands.
    const qsizetype extra = length - f.integerPlaces;
    int place = 0;
    int fractionPlace = 0;
    for (const Item& item : f.items) {
        switch (item.kind) {
        case Item::IntegerDigit:
            if (place == 0) {
                for (qsizetype i = 0; i < extra; ++i)
                    integerDigit(i);
            }
            if (place + extra >= 0)
                integerDigit(place + extra);
            ++place;
            break;
        case Item::Point:
            if (f.integerPlaces == 0) {
                for (qsizetype i = 0; i < length; ++i)
                    integerDigit(i);
            }
            if (!fraction.isEmpty())
                out += u'.';
            break;
        case Item::FractionDigit:
            if (fractionPlace < fraction.size())
                out += QLatin1Char(fraction[fractionPlace]);
            ++fractionPlace;
            break;
        case Item::Literal:
            out += item.text;
            break;
        }
    }
    return out;
}

} // namespace

bool NumberFormat::isGeneral(QStringView format) {
    return format.isEmpty() || format.compare(u"G", Qt::CaseInsensitive) == 0 ||
           format.compare(u"R", Qt::CaseInsensitive) == 0;
}

QString NumberFormat::general(const DecimalNumber& value, int precision) {
    if (value.isZero())
        return QStringLiteral("0");
    const QByteArray& digits = value.digits();
    const int point = value.pointPosition();
    QByteArray text;
    const bool scientific =
        precision > 0 && (point > std::max<int>(int(digits.size()), precision) || point < -3);
    if (scientific) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += '.' + digits.mid(1);
        const int exponent = point - 1;
        text += exponent < 0 ? "E-" : "E+";
        text += QByteArray::number(std::abs(exponent)).rightJustified(2, '0');
    } else if (point <= 0) {
        text = "0." + QByteArray(-point, '0') + digits;
    } else if (point >= digits.size()) {
        text = digits + QByteArray(point - digits.size(), '0');
    } else {
        text = digits.left(point) + '.' + digits.mid(point);
    }
    return signed_(value.isNegative(), text);
}

std::optional<QString> NumberFormat::apply(const DecimalNumber& value, QStringView format) {
    if (isGeneral(format))
        return general(value, 0);
    if (isStandard(format))
        return standard(value, format);
    const auto parsed = parseCustom(format);
    if (!parsed)
        return std::nullopt;
    return custom(value, *parsed);
}

} // namespace engine
