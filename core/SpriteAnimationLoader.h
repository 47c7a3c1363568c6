#pragma once

#include "core/SpriteAtlas.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <QString>

#include <memory>
#include <vector>

class Image;

// A frame animation on the Image of its object: the atlas sprites named spritePrefix followed by the
// indexes startIndex to endIndex in five digits ("Loading_00000"), shown one after another every frameRate
// seconds, cycling.
class SpriteAnimationLoader : public Cloneable<SpriteAnimationLoader> {
public:
    std::shared_ptr<const SpriteAtlas> spriteAtlas;
    QString spritePrefix = QStringLiteral("Loading_");
    int startIndex = 0;
    int endIndex = 47;
    // Seconds between frames.
    float frameRate = 0.05f;

    const std::vector<Sprite>& animationFrames() const { return m_animationFrames; }
    int currentFrame() const { return m_currentFrame; }

protected:
    void start() override;

private:
    Routine animate();

    std::vector<Sprite> m_animationFrames;
    Ref<Image> m_spriteRenderer;
    int m_currentFrame = 0;
};
