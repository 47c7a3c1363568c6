/*
 * Collects the frames once in start(), then a routine shows them in turn for as long as it runs.
 * The routine begins only after at least one frame was found, since its indexing and its modulo
 * both need a list that is not empty.
 */
#include "core/ui/SpriteAnimationLoader.h"

#include "core/Log.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Image.h"

namespace core {

void SpriteAnimationLoader::start() {
    m_spriteRenderer = getComponent<engine::Image>();
    if (!spriteAtlas) {
        qCWarning(lcCore) << "Frame animation without a Sprite Atlas";
        return;
    }
    m_animationFrames.clear();
    for (int i = startIndex; i <= endIndex; ++i) {
        // The index is padded with zeros to five digits: 7 becomes "Loading_00007" with the
        // default prefix.
        const QString name = spritePrefix + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        const engine::Sprite frame = spriteAtlas->getSprite(name);
        // A missing frame is left out, so the later ones move up and the cycle gets shorter.
        if (frame.isNull())
            qCWarning(lcCore).noquote() << "Frame sprite '" + name + "' not found.";
        else
            m_animationFrames.push_back(frame);
    }
    if (m_animationFrames.empty()) {
        qCWarning(lcCore) << "Frame animation found no frames";
        return;
    }
    startRoutine(animate());
}

engine::Routine SpriteAnimationLoader::animate() {
    m_currentFrame = 0;
    while (true) {
        if (engine::Image* image = m_spriteRenderer.get())
            image->setSprite(m_animationFrames[std::size_t(m_currentFrame)]);
        co_await engine::WaitForSeconds(frameRate);
        m_currentFrame = (m_currentFrame + 1) % int(m_animationFrames.size());
    }
}

} // namespace core
