#pragma once

#include "BuiltContent.h"
#include "PeerProcess.h"
#include "core/ContentSystem.h"
#include "engine/ContentCache.h"
#include "engine/Engine.h"

#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// A fresh engine whose process content is a cache in a temporary folder over the stand-in peer serving the
// build's content host at "/content". open() in a test's init(), close() in its cleanup().
struct ContentHost {
    void open(PeerProcess& peer) {
        peer.reset();
        peer.serveStatic("/content", BuiltContent::hostDir());
        cacheDir = std::make_unique<QTemporaryDir>();
        engine = std::make_unique<Engine>();
        cache = std::make_unique<ContentCache>(QUrl(peer.baseUrl() + "/content"), cacheDir->path());
        ContentSystem::install(cache.get());
    }

    void close() {
        ContentSystem::install(nullptr);
        engine.reset();
        cache.reset();
        cacheDir.reset();
    }

    std::unique_ptr<QTemporaryDir> cacheDir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<ContentCache> cache;
};
