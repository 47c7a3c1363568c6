/*
 * Folds values byte by byte into a running 64-bit hash. The overloads for text, points, rectangles
 * and transforms break their value into plain numbers for the template, so the order of add()
 * calls matters as much as the values.
 */
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

// FNV-1a over the values a drawing depends on: two drawings with the same hash look the same.
class PaintHash {
public:
    template <typename T> void add(const T& value) {
        // The raw bytes are hashed, so a type that holds pointers to its data would not be hashed
        // by content.
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes)
            m_value = (m_value ^ byte) * 1099511628211ull;
    }
    void add(const QString& text) {
        // Hashing the length first keeps "ab" then "c" distinct from "a" then "bc".
        add(text.size());
        for (QChar ch : text)
            add(ch.unicode());
    }
    void add(const QPointF& point) {
        add(point.x());
        add(point.y());
    }
    void add(const QRectF& rect) {
        add(rect.topLeft());
        add(rect.bottomRight());
    }
    void add(const QTransform& t) {
        for (qreal value : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
            add(value);
    }

    std::uint64_t value() const { return m_value; }
    void reset() { m_value = Start; }

private:
    static constexpr std::uint64_t Start = 14695981039346656037ull;
    std::uint64_t m_value = Start;
};

} // namespace engine
