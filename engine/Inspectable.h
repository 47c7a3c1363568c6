#pragma once

#include <QJsonObject>

// A component that shows its main public state in the object tree dump (TreeDump, the headless driver's
// "dump"). Fields hold what a player sees; secrets never appear (password fields give their masked text).
class Inspectable {
public:
    virtual ~Inspectable() = default;
    virtual void inspect(QJsonObject& state) const = 0;
};
