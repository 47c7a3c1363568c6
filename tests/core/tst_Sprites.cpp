/*
 * Looks sprites up by name through a static cache, assigns them to images and renderers by object
 * name, and plays numbered frames on an image. Each test starts with an emptied cache, a new
 * engine and an atlas of three sprites. The component tests fill in a component's public fields
 * first and then activate its object or step game time, because that is when the component reads
 * them. Results are read back from the targets, from the caches and from the captured log.
 */
#include "LogCapture.h"
#include "core/ui/SpriteAnimationLoader.h"
#include "core/ui/SpriteAtlasManager.h"
#include "core/ui/SpriteAtlasUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

namespace {

// The colour lets two sprites share a name while their pixels differ, which the cache test relies
// on.
engine::Sprite named(const QString& name, QColor colour = Qt::red) {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(colour);
    return engine::Sprite::fromImage(image, name);
}

} // namespace

// Sprites by name from atlases, assignment to targets, and frame animations.
class TestSprites : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        // The cache is static and keyed by name alone, so a "chip" left by an earlier test would
        // be returned in place of this test's own.
        core::SpriteAtlasUtil::clearCache();
        m_engine = std::make_unique<engine::Engine>();
        m_atlas = std::make_shared<core::SpriteAtlas>(
            std::vector<engine::Sprite>{named("chip"), named("coin"), named("star")});
    }
    void cleanup() { m_engine.reset(); }

    void loadSpriteCachesByName() {
        LogCapture log;
        const engine::Sprite chip = core::SpriteAtlasUtil::loadSprite(m_atlas.get(), "chip");
        QCOMPARE(chip, m_atlas->getSprite("chip"));
        QVERIFY(core::SpriteAtlasUtil::loadSprite(m_atlas.get(), "missing").isNull());
        QVERIFY(log.contains("Sprite 'missing' not found in the provided Sprite Atlas."));
        // "chip" is already cached by now, so the null result shows that the atlas is checked
        // before the cache is asked.
        QVERIFY(core::SpriteAtlasUtil::loadSprite(nullptr, "chip").isNull());
        // Cached by name: another atlas with the same name gives the cached one.
        core::SpriteAtlas other({named("chip", Qt::blue)});
        QCOMPARE(core::SpriteAtlasUtil::loadSprite(&other, "chip"), chip);
        core::SpriteAtlasUtil::clearCache();
        // With the cache emptied, the lookup reaches the atlas passed in and gives its blue
        // sprite.
        QCOMPARE(core::SpriteAtlasUtil::loadSprite(&other, "chip"), other.getSprite("chip"));
    }

    void managerAssignsByObjectName() {
        engine::GameObject* canvas =
            engine::GameObject::create("Canvas", nullptr, engine::GameObject::TransformKind::Rect);
        auto* chipImage = engine::GameObject::create("chip", canvas, engine::GameObject::TransformKind::Rect)
                              ->addComponent<engine::Image>();
        // A second object of the same name: one sprite has to reach both images, not just the
        // first match.
        auto* otherChip = engine::GameObject::create("chip", canvas, engine::GameObject::TransformKind::Rect)
                              ->addComponent<engine::Image>();
        auto* coin = engine::GameObject::create("coin")->addComponent<engine::SpriteRenderer>();
        auto* plain = engine::GameObject::create("plain", canvas, engine::GameObject::TransformKind::Rect)
                          ->addComponent<engine::Image>();

        engine::GameObject* holder = engine::GameObject::create("Atlas");
        // The holder stays inactive while the manager's fields are filled, since the assignment
        // runs on activation and needs the atlas, targets and names complete.
        holder->setActive(false);
        auto* manager = holder->addComponent<core::SpriteAtlasManager>();
        manager->spriteAtlas = m_atlas;
        // "plain" matches no sprite name and must stay empty; the null entry must be logged and
        // passed over without stopping the rest.
        manager->targetImages = {chipImage, otherChip, plain, nullptr};
        manager->targetRenderers = {coin};
        manager->sprite = {named("chip"), named("coin"), named("star")};
        LogCapture log;
        holder->setActive(true);
        QCOMPARE(chipImage->sprite(), m_atlas->getSprite("chip"));
        QCOMPARE(otherChip->sprite(), m_atlas->getSprite("chip"));
        QCOMPARE(coin->sprite(), m_atlas->getSprite("coin"));
        QVERIFY(plain->sprite().isNull());
        QVERIFY(log.contains("empty target image"));
        QVERIFY(log.contains("Sprite 'star' matches no target."));
        // "chip" and "coin" found targets. The two chip images share one entry, and "star", which
        // matched nothing, adds none.
        QCOMPARE(manager->spriteCache.size(), 2);

        engine::Object::destroy(holder);
        // The step lets the destruction take effect, after which the static cache must be empty
        // too.
        GameTime::stepFrames(1);
        QVERIFY(core::SpriteAtlasUtil::cachedSprites().isEmpty());
    }

    void assignWithoutTargetsOrNamesDoesNothing() {
        LogCapture log;
        core::SpriteAtlasUtil::SpriteCache cache;
        // A name and an atlas are given but both target lists are empty, so the call logs and adds
        // nothing to the cache.
        core::SpriteAtlasUtil::assign({}, {}, {"chip"}, cache, m_atlas.get());
        QVERIFY(cache.isEmpty());
        QVERIFY(log.contains("needs targets and sprite names"));
    }

    void frameAnimationCyclesThroughFiveDigitNames() {
        auto atlas = std::make_shared<core::SpriteAtlas>(
            std::vector<engine::Sprite>{named("Spin_00000"), named("Spin_00001"), named("Spin_00003")});
        engine::GameObject* object =
            engine::GameObject::create("Spinner", nullptr, engine::GameObject::TransformKind::Rect);
        auto* image = object->addComponent<engine::Image>();
        object->setActive(false);
        auto* loader = object->addComponent<core::SpriteAnimationLoader>();
        loader->spriteAtlas = atlas;
        loader->spritePrefix = "Spin_";
        // The end index is included: frames 0 to 3 are looked up as Spin_00000 to Spin_00003. The
        // atlas lacks number 2, which is logged and skipped, leaving three frames.
        loader->endIndex = 3;
        // Used as seconds per frame: two steps of 0.125 make exactly 0.25 and move on by one
        // frame.
        loader->frameRate = 0.25f;
        object->setActive(true);
        LogCapture log;
        // A step of zero time lets the loader start and show its first frame without using up any
        // of that frame's 0.25 seconds.
        GameTime::stepFrames(1, 0.0f);
        QVERIFY(log.contains("Spin_00002"));
        QCOMPARE(loader->animationFrames().size(), std::size_t(3));
        QCOMPARE(image->sprite(), atlas->getSprite("Spin_00000"));
        GameTime::stepFrames(2, 0.125f);
        QCOMPARE(image->sprite(), atlas->getSprite("Spin_00001"));
        GameTime::stepFrames(2, 0.125f);
        QCOMPARE(image->sprite(), atlas->getSprite("Spin_00003"));
        // After the last frame the animation wraps round to the first.
        GameTime::stepFrames(2, 0.125f);
        QCOMPARE(image->sprite(), atlas->getSprite("Spin_00000"));
    }

    void frameAnimationWithoutFramesStops() {
        engine::GameObject* object =
            engine::GameObject::create("Spinner", nullptr, engine::GameObject::TransformKind::Rect);
        object->addComponent<engine::Image>();
        auto* loader = object->addComponent<core::SpriteAnimationLoader>();
        // Prefix and end index keep their defaults, and the names they lead to are not in this
        // atlas.
        loader->spriteAtlas = m_atlas;
        LogCapture log;
        GameTime::stepFrames(1);
        QVERIFY(log.contains("found no frames"));
        QVERIFY(loader->animationFrames().empty());
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
    std::shared_ptr<core::SpriteAtlas> m_atlas;
};

QTEST_GUILESS_MAIN(TestSprites)
#include "tst_Sprites.moc"
