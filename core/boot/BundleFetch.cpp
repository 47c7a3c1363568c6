/*
 * Moves a download forward each time a waiting routine polls it: first the size query, then the
 * download if there is something to get, then the end. The constructor starts the query, or ends
 * at once as a success.
 */
#include "core/boot/BundleFetch.h"

#include "core/Log.h"
#include "core/boot/ContentSystem.h"
#include "engine/content/ContentCache.h"
#include "engine/content/ContentOperation.h"

namespace core {

BundleFetch::BundleFetch(const QString& key) : m_key(key) {
    engine::ContentCache* cache = ContentSystem::cache();
    if (!cache || ContentSystem::loadUsingLocal()) {
        m_ended = true;
        m_succeeded = true;
        return;
    }
    m_size = cache->downloadSize(key);
}

bool BundleFetch::poll() {
    if (m_ended)
        return true;
    if (m_download) {
        if (!m_download->isDone())
            return false;
        m_ended = true;
        m_succeeded = m_download->succeeded();
        if (!m_succeeded)
            qCWarning(lcCore).noquote() << "Failed to download group:" << m_key;
        return true;
    }
    if (!m_size->isDone())
        return false;
    engine::ContentCache* cache = ContentSystem::cache();
    // The cache is looked up again because it can go away while the query runs. That case, a
    // failed query and a size of 0 all end as a success below.
    if (cache && m_size->succeeded() && m_size->result() > 0) {
        m_download = cache->download(m_key);
        return false;
    }
    m_ended = true;
    m_succeeded = true;
    return true;
}

} // namespace core
