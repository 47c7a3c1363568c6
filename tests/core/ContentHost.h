#pragma once

#include "BuiltContent.h"
#include "PeerProcess.h"
#include "core/boot/ContentSystem.h"
#include "engine/content/ContentCache.h"
#include "engine/scene/Engine.h"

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
        engine = std::make_unique<engine::Engine>();
        cache = std::make_unique<engine::ContentCache>(QUrl(peer.baseUrl() + "/content"), cacheDir->path());
        core::ContentSystem::install(cache.get());
    }

    void close() {
        core::ContentSystem::install(nullptr);
        engine.reset();
        cache.reset();
        cacheDir.reset();
    }

    std::unique_ptr<QTemporaryDir> cacheDir;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ContentCache> cache;
};
