#pragma once

#include "core/ui/SpriteAtlas.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace core {

// A frame animation on the Image of its object: the atlas sprites named spritePrefix followed by the
// indexes startIndex to endIndex in five digits ("Loading_00000"), shown one after another every frameRate
// seconds, cycling.
class SpriteAnimationLoader : public engine::Cloneable<SpriteAnimationLoader> {
public:
    std::shared_ptr<const SpriteAtlas> spriteAtlas;
    QString spritePrefix = QStringLiteral("Loading_");
    int startIndex = 0;
    int endIndex = 47;
    // Seconds between frames.
    float frameRate = 0.05f;

    const std::vector<engine::Sprite>& animationFrames() const { return m_animationFrames; }
    int currentFrame() const { return m_currentFrame; }

protected:
    void start() override;

private:
    engine::Routine animate();

    std::vector<engine::Sprite> m_animationFrames;
    engine::Ref<engine::Image> m_spriteRenderer;
    int m_currentFrame = 0;
};

} // namespace core
