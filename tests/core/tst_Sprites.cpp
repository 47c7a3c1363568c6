#include "LogCapture.h"
#include "core/SpriteAnimationLoader.h"
#include "core/SpriteAtlasManager.h"
#include "core/SpriteAtlasUtil.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

namespace {

Sprite named(const QString& name, QColor colour = Qt::red) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(colour);
    return Sprite::fromImage(image, name);
}

} // namespace

// Sprites by name from atlases, assignment to targets, and frame animations.
class TestSprites : public QObject {
    Q_OBJECT

private slots:
    void init() {
        SpriteAtlasUtil::ClearCache();
        m_engine = std::make_unique<Engine>();
        m_atlas =
            std::make_shared<SpriteAtlas>(std::vector<Sprite>{named("chip"), named("coin"), named("star")});
    }
    void cleanup() { m_engine.reset(); }

    void loadSpriteCachesByName() {
        LogCapture log;
        const Sprite chip = SpriteAtlasUtil::LoadSprite(m_atlas.get(), "chip");
        QCOMPARE(chip, m_atlas->GetSprite("chip"));
        QVERIFY(SpriteAtlasUtil::LoadSprite(m_atlas.get(), "missing").isNull());
        QVERIFY(log.contains("Sprite 'missing' not found in the provided Sprite Atlas."));
        QVERIFY(SpriteAtlasUtil::LoadSprite(nullptr, "chip").isNull());
        // Cached by name: another atlas with the same name gives the cached one.
        SpriteAtlas other({named("chip", Qt::blue)});
        QCOMPARE(SpriteAtlasUtil::LoadSprite(&other, "chip"), chip);
        SpriteAtlasUtil::ClearCache();
        QCOMPARE(SpriteAtlasUtil::LoadSprite(&other, "chip"), other.GetSprite("chip"));
    }

    void managerAssignsByObjectName() {
        GameObject* canvas = GameObject::create("Canvas", nullptr, GameObject::TransformKind::Rect);
        auto* chipImage =
            GameObject::create("chip", canvas, GameObject::TransformKind::Rect)->addComponent<Image>();
        auto* otherChip =
            GameObject::create("chip", canvas, GameObject::TransformKind::Rect)->addComponent<Image>();
        auto* coin = GameObject::create("coin")->addComponent<SpriteRenderer>();
        auto* plain =
            GameObject::create("plain", canvas, GameObject::TransformKind::Rect)->addComponent<Image>();

        GameObject* holder = GameObject::create("Atlas");
        holder->setActive(false);
        auto* manager = holder->addComponent<SpriteAtlasManager>();
        manager->spriteAtlas = m_atlas;
        manager->targetImages = {chipImage, otherChip, plain, nullptr};
        manager->targetRenderers = {coin};
        manager->sprite = {named("chip"), named("coin"), named("star")};
        LogCapture log;
        holder->setActive(true);
        QCOMPARE(chipImage->sprite(), m_atlas->GetSprite("chip"));
        QCOMPARE(otherChip->sprite(), m_atlas->GetSprite("chip"));
        QCOMPARE(coin->sprite(), m_atlas->GetSprite("coin"));
        QVERIFY(plain->sprite().isNull());
        QVERIFY(log.contains("empty target image"));
        QVERIFY(log.contains("Sprite 'star' matches no target."));
        QCOMPARE(manager->spriteCache.size(), 2);

        Object::destroy(holder);
        GameTime::stepFrames(1);
        QVERIFY(SpriteAtlasUtil::cachedSprites().isEmpty());
    }

    void assignWithoutTargetsOrNamesDoesNothing() {
        LogCapture log;
        SpriteAtlasUtil::SpriteCache cache;
        SpriteAtlasUtil::Assign({}, {}, {"chip"}, cache, m_atlas.get());
        QVERIFY(cache.isEmpty());
        QVERIFY(log.contains("needs targets and sprite names"));
    }

    void frameAnimationCyclesThroughFiveDigitNames() {
        auto atlas = std::make_shared<SpriteAtlas>(
            std::vector<Sprite>{named("Spin_00000"), named("Spin_00001"), named("Spin_00003")});
        GameObject* object = GameObject::create("Spinner", nullptr, GameObject::TransformKind::Rect);
        auto* image = object->addComponent<Image>();
        object->setActive(false);
        auto* loader = object->addComponent<SpriteAnimationLoader>();
        loader->spriteAtlas = atlas;
        loader->spritePrefix = "Spin_";
        loader->endIndex = 3;
        loader->frameRate = 0.25f;
        object->setActive(true);
        LogCapture log;
        GameTime::stepFrames(1, 0.0f);
        QVERIFY(log.contains("Spin_00002"));
        QCOMPARE(loader->animationFrames().size(), std::size_t(3));
        QCOMPARE(image->sprite(), atlas->GetSprite("Spin_00000"));
        GameTime::stepFrames(2, 0.125f);
        QCOMPARE(image->sprite(), atlas->GetSprite("Spin_00001"));
        GameTime::stepFrames(2, 0.125f);
        QCOMPARE(image->sprite(), atlas->GetSprite("Spin_00003"));
        GameTime::stepFrames(2, 0.125f);
        QCOMPARE(image->sprite(), atlas->GetSprite("Spin_00000"));
    }

    void frameAnimationWithoutFramesStops() {
        GameObject* object = GameObject::create("Spinner", nullptr, GameObject::TransformKind::Rect);
        object->addComponent<Image>();
        auto* loader = object->addComponent<SpriteAnimationLoader>();
        loader->spriteAtlas = m_atlas;
        LogCapture log;
        GameTime::stepFrames(1);
        QVERIFY(log.contains("found no frames"));
        QVERIFY(loader->animationFrames().empty());
    }

private:
    std::unique_ptr<Engine> m_engine;
    std::shared_ptr<SpriteAtlas> m_atlas;
};

QTEST_GUILESS_MAIN(TestSprites)
#include "tst_Sprites.moc"
