#pragma once

#include "engine/scene/ObjectMap.h"
#include "engine/scene/Ref.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QVector2D>

#include <optional>
#include <type_traits>
#include <vector>

namespace engine {

// A component's fields, declared once in Component::declareFields() and walked for each use, so a field
// cannot be left out of one of them: instantiate() points a copy's declared references into the copied
// subtree, TreeDump shows the references (their target's path, or null) and the declared values. Copying
// itself stays with the copy constructor. Values hold what a player sees; secrets never go in (a password
// field declares its masked text).
class FieldList {
public:
    // Remaps the declared references; values are skipped.
    explicit FieldList(const ObjectMap& copies) : m_copies(&copies) {}
    // Writes the declared references and values into state.
    explicit FieldList(QJsonObject& state) : m_state(&state) {}

    template <class T> void ref(const char* key, Ref<T>& field) {
        if (m_copies)
            m_copies->remap(field);
        else
            (*m_state)[key] = targetPath(field.get());
    }

    template <class T> void refs(const char* key, std::vector<Ref<T>>& field) {
        if (m_copies) {
            for (Ref<T>& ref : field)
                m_copies->remap(ref);
            return;
        }
        QJsonArray paths;
        for (const Ref<T>& ref : field)
            paths.append(targetPath(ref.get()));
        (*m_state)[key] = paths;
    }

    // source is the value itself or a getter for it; a getter that returns an empty optional leaves the
    // key out. Getters only run for the dump.
    template <class Source> void value(const char* key, const Source& source) {
        if (!m_state)
            return;
        if constexpr (std::is_invocable_v<const Source&>)
            put(key, source());
        else
            put(key, source);
    }

private:
    static QJsonValue targetPath(const Object* target);

    template <class V> void put(const char* key, const std::optional<V>& value) {
        if (value)
            put(key, *value);
    }
    template <class V> void put(const char* key, const V& value) {
        if constexpr (std::is_floating_point_v<V>)
            (*m_state)[key] = double(value);
        else if constexpr (std::is_same_v<V, QVector2D>)
            (*m_state)[key] = QJsonArray{double(value.x()), double(value.y())};
        else if constexpr (std::is_same_v<V, QStringList>)
            (*m_state)[key] = QJsonArray::fromStringList(value);
        else
            (*m_state)[key] = QJsonValue(value);
    }

    const ObjectMap* m_copies = nullptr;
    QJsonObject* m_state = nullptr;
};

} // namespace engine
