#pragma once

#include <QByteArrayView>
#include <QString>

namespace engine {

// Checks that bytes are a Qt binary resource file, as `rcc --binary` writes it, that the resource system
// can read without stepping outside it. QResource trusts a file's tree, names and offsets and allocates
// what a compressed file claims to unpack to, so a bundle is checked before it is registered: every node,
// name and data block lies inside the bytes, each node belongs to one folder only (no loops), every file
// sits under "/content", and no compressed file claims more than MaxFileBytes.
class BundleValidator {
public:
    // The most one file of a bundle may unpack to.
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

    // Empty when bytes are a sound resource file, else why they are not.
    static QString validate(QByteArrayView bytes);
};

} // namespace engine
