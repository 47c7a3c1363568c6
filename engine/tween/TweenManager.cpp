/*
 * Keeps the list of standalone tweens and advances them once per frame. The first call to
 * instance() makes the manager and hooks update() into the frame. After that add() fills the list,
 * running() filters it, and update() steps it and drops the tweens that are no longer active.
 */
#include "engine/tween/TweenManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine {

namespace {
// The manager of the running Engine; its frame hook holds the only strong reference.
std::weak_ptr<TweenManager> s_current;
} // namespace

TweenManager& TweenManager::instance() {
    std::shared_ptr<TweenManager> manager = s_current.lock();
    if (!manager) {
        manager = std::make_shared<TweenManager>();
        s_current = manager;
        Engine::instance().addFrameHook(FramePhase::AfterUpdate, [manager] { manager->update(); });
    }
    return *manager;
}

void TweenManager::add(std::shared_ptr<TweenCore> tween) {
    const Engine& engine = Engine::instance();
    // A tween added during frame 7 is stamped 7, so update() skips it in that frame and first
    // advances it in frame 8.
    tween->bornFrame = engine.inFrame() ? Time::frameCount() : -1;
    m_tweens.push_back(std::move(tween));
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::running(const Object* target) const {
    std::vector<std::shared_ptr<TweenCore>> found;
    for (const auto& tween : m_tweens)
        if (!tween->nested && tween->running() && (!target || tween->matchesTarget(target)))
            found.push_back(tween);
    return found;
}

void TweenManager::reserve(int tweens) {
    m_tweens.reserve(std::size_t(std::max(0, tweens)));
}

void TweenManager::update() {
    const long long frame = Time::frameCount();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Callbacks may add and kill tweens; the new ones wait for the next frame.
    const std::vector<std::shared_ptr<TweenCore>> snapshot = m_tweens;
    for (const auto& tween : snapshot)
        if (tween->bornFrame != frame)
            tween->advance(tween->unscaled ? unscaled : scaled);
    // Erasing waits until the loop is done. Nested tweens leave the list too, because their
    // sequence advances them.
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->active || tween->nested; });
}

} // namespace engine
