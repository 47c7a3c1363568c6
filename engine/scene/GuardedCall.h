#pragma once

#include "engine/Log.h"
#include "engine/scene/GameObject.h"

#include <exception>

namespace engine {

// Runs call, logging instead of propagating an exception, so that one faulty callback never stops the
// frame loop. what names the callback and where its object (may be null), for the log line.
template <class F> void guardedCall(const char* what, const GameObject* where, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        qCWarning(lcEngine).noquote()
            << what << "of" << (where ? where->path() : QStringLiteral("-")) << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcEngine).noquote()
            << what << "of" << (where ? where->path() : QStringLiteral("-")) << "failed";
    }
}

} // namespace engine
