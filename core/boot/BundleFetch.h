#pragma once

#include <QString>

#include <memory>

namespace engine {
class ContentOperation;
}

namespace core {

// Fetches the bundle a downloadable scene needs when it is not on the device yet; there is nothing to
// fetch with local content or without a content cache. A routine awaits it:
//     auto fetch = std::make_shared<BundleFetch>(key);
//     auto ended = [fetch] { return fetch->poll(); };
//     co_await engine::WaitUntil(ended);
class BundleFetch {
public:
    explicit BundleFetch(const QString& key);

    // Moves the fetch on; true once it has ended.
    bool poll();
    // Ended with nothing left to download. A size query that fails counts as nothing to download: the
    // scene's own load then says whether it is there.
    bool succeeded() const { return m_ended && m_succeeded; }

private:
    QString m_key;
    std::shared_ptr<engine::ContentOperation> m_size;
    std::shared_ptr<engine::ContentOperation> m_download;
    bool m_ended = false;
    bool m_succeeded = false;
};

} // namespace core
