#pragma once

#include "core/SpriteAtlas.h"
#include "core/SpriteAtlasUtil.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

class Image;
class SpriteRenderer;

// Gives its target images and renderers their sprites from an atlas by object name when enabled.
class SpriteAtlasManager : public Cloneable<SpriteAtlasManager> {
public:
    std::shared_ptr<const SpriteAtlas> spriteAtlas;
    std::vector<Ref<Image>> targetImages;
    std::vector<Ref<SpriteRenderer>> targetRenderers;
    // The sprites whose names are to be assigned.
    std::vector<Sprite> sprite;
    SpriteAtlasUtil::SpriteCache spriteCache;

protected:
    void declareFields(FieldList& fields) override;
    void onEnable() override;
    // Clears its cache and the shared one.
    void onDestroy() override;
};
