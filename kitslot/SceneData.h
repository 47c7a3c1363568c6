/*
 * Reads typed values from the layout's JSON, testing the type before each conversion so that a
 * mismatch does not throw. entry turns a top-level key into a node for the other readers. An
 * absent key gives a null node, which fails their array and object tests, so calls can be chained
 * without a check between them.
 */
#pragma once

#include "core/build/SceneLayout.h"

#include <QString>

#include <vector>

namespace kitslot {

// Readers of the kit slot scene's own data; a missing or mistyped value reads as the fallback.
namespace SceneData {

inline const records::Json& entry(const core::SceneLayout& layout, const char* key) {
    // Static because the function returns a reference, which must outlive the call.
    static const records::Json none;
    const records::Json& data = layout.data();
    const auto found = data.find(key);
    return found == data.end() ? none : *found;
}

// The whole numbers of a list, skipping anything else.
inline std::vector<int> ints(const records::Json& list) {
    // The order is kept: [1, 2.5, "3", 4] gives 1 and 4.
    std::vector<int> values;
    if (list.is_array())
        for (const records::Json& value : list)
            if (value.is_number_integer())
                values.push_back(value.get<int>());
    return values;
}

inline int number(const records::Json& object, const char* key, int fallback) {
    if (!object.is_object())
        return fallback;
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

// Only a JSON true gives true; the number 1 and the text "true" read as false.
inline bool flag(const records::Json& object, const char* key) {
    if (!object.is_object())
        return false;
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

inline QString string(const records::Json& object, const char* key) {
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
}

} // namespace SceneData

} // namespace kitslot
