#pragma once

#include "core/ui/SpriteAtlas.h"
#include "core/ui/SpriteAtlasUtil.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

namespace core {

// Gives its target images and renderers their sprites from an atlas by object name when enabled.
class SpriteAtlasManager : public engine::Cloneable<SpriteAtlasManager> {
public:
    std::shared_ptr<const SpriteAtlas> spriteAtlas;
    std::vector<engine::Ref<engine::Image>> targetImages;
    std::vector<engine::Ref<engine::SpriteRenderer>> targetRenderers;
    // The sprites whose names are to be assigned.
    std::vector<engine::Sprite> sprite;
    SpriteAtlasUtil::SpriteCache spriteCache;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    // Clears its cache and the shared one.
    void onDestroy() override;
};

} // namespace core
