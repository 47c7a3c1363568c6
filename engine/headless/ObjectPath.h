#pragma once

#include "engine/Forward.h"

#include <QString>

namespace engine {

// The object a headless script names: object names joined by "/" from a root. A name may end in an index in
// square brackets, which takes the N-th of the siblings of that name, counted from 0 in child order with
// inactive ones included: "Canvas/List/Row[2]/Play" is the Play of the third Row, and "Row[0]" is "Row".
// A name without an index is the first sibling of that name; at the root each root of that name is tried in
// turn, as Engine::findPath does. Objects being destroyed are not counted.
//
// No object name in this client holds '[', so an index cannot stand for a name; a name that holds one is
// refused as a malformed index, and a sibling named exactly like an indexed segment ("Row[2]") makes the
// path ambiguous instead of being guessed at.
class ObjectPath {
public:
    // Null when nothing matches, failure then telling why ("no object PATH" when it is not there).
    static GameObject* find(const QString& path, QString& failure);
};

} // namespace engine
