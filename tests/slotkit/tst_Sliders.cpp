/*
 * Sets values on the kit's sliders and reads back what they notify or show. The value and its
 * listeners are checked straight after each call, while pictures, pointer and steps are checked
 * only after GameTime has run one or more frames. The tests build the objects by hand and assign
 * the parts to the slider's public fields before the first frame. Each test has its own engine.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "slotkit/ProgressBarSlider.h"
#include "slotkit/ProgressSlider.h"
#include "slotkit/SimpleSlider.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// The kit's progress sliders.
class TestSliders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_engine = std::make_unique<engine::Engine>(); }
    // The old engine must be gone before init() builds the next, or two would exist at once.
    void cleanup() { m_engine.reset(); }

    void fillAmountClampsAndNotifiesChanges() {
        auto* slider = engine::GameObject::create("Slider")->addComponent<slotkit::PSlider>();
        std::vector<float> heard;
        slider->onValueChanged.addListener([&](float v) { heard.push_back(v); });
        slider->setFillAmount(0.4f);
        slider->setFillAmount(0.4f);
        slider->setFillAmount(1.7f);
        slider->addAmount(0.5f);
        slider->addAmount(-2.0f);
        // Five calls give three notices. Repeating 0.4 is silent, 1.7 is clamped to 1, adding 0.5
        // at the top changes nothing, and subtracting 2 stops at 0.
        QCOMPARE(heard, (std::vector<float>{0.4f, 1.0f, 0.0f}));
        slider->setValueWithoutNotify(-3.0f);
        slider->setValueWithoutNotify(0.25f);
        QCOMPARE(slider->fillAmount(), 0.25f);
        // The two silent sets changed the value but left the listener's count at three.
        QCOMPARE(heard.size(), std::size_t(3));
    }

    void simpleSliderFillsItsPicture() {
        engine::GameObject* object =
            engine::GameObject::create("Slider", nullptr, engine::GameObject::TransformKind::Rect);
        auto* fill = engine::GameObject::create("Fill", object, engine::GameObject::TransformKind::Rect)
                         ->addComponent<engine::Image>();
        fill->setType(engine::Image::Type::Filled);
        auto* slider = object->addComponent<slotkit::SimpleSlider>();
        slider->fillImage = fill;
        slider->setFillAmount(0.3f);
        GameTime::stepFrames(2);
        QCOMPARE(fill->fillAmount(), 0.3f);
    }

    void progressSliderSplitsItsValue() {
        engine::GameObject* object =
            engine::GameObject::create("Slider", nullptr, engine::GameObject::TransformKind::Rect);
        engine::GameObject* leftObject =
            engine::GameObject::create("Left", object, engine::GameObject::TransformKind::Rect);
        engine::GameObject* rightObject =
            engine::GameObject::create("Right", object, engine::GameObject::TransformKind::Rect);
        leftObject->rectTransform()->setSizeDelta({100, 10});
        auto* slider = object->addComponent<slotkit::ProgressSlider>();
        slider->left = leftObject->addComponent<engine::Image>();
        slider->right = rightObject->addComponent<engine::Image>();
        slider->rtL = leftObject->rectTransform();
        slider->rtR = rightObject->rectTransform();
        slider->pointer = engine::GameObject::create("Pointer", object);
        slider->minPointerAmount = 0.1f;
        slider->maxPointerAmount = 0.9f;
        slider->setFillAmount(0.5f);
        GameTime::stepFrames(2);
        // The two pictures share the value: 0.05 + 0.45 = 0.5.
        QCOMPARE(slider->left->fillAmount(), 0.05f);
        QCOMPARE(slider->right->fillAmount(), 0.45f);
        // The right part begins where the left fill ends: 0.05 of the left part's width of 100 is
        // 5.
        QCOMPARE(rightObject->rectTransform()->anchoredPosition().x(), 5.0f);
        QVERIFY(slider->pointer->activeSelf());
        slider->setFillAmount(0.95f);
        GameTime::stepFrames(1);
        // 0.95 lies above maxPointerAmount of 0.9, so the pointer is hidden, whereas 0.5 lay
        // between the two limits.
        QVERIFY(!slider->pointer->activeSelf());
    }

    void progressBarLightsWholeTenths_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("lit");
        QTest::newRow("0") << 0.0f << 0;
        QTest::newRow("0.09") << 0.09f << 0;
        QTest::newRow("0.1") << 0.1f << 1;
        QTest::newRow("0.35") << 0.35f << 3;
        // A float edge case: 0.7f is slightly below 0.7. Multiplied by 10 in float it rounds to 7,
        // but in double it stays just under and would truncate to 6.
        QTest::newRow("0.7") << 0.7f << 7;
        QTest::newRow("1") << 1.0f << 10;
    }
    void progressBarLightsWholeTenths() {
        QFETCH(float, value);
        QFETCH(int, lit);
        engine::GameObject* object = engine::GameObject::create("Bar");
        auto* bar = object->addComponent<slotkit::ProgressBarSlider>();
        for (int i = 0; i < 10; ++i)
            bar->full.emplace_back(engine::GameObject::create(QStringLiteral("Step%1").arg(i), object));
        bar->setFillAmount(value);
        GameTime::stepFrames(2);
        int on = 0;
        for (const auto& picture : bar->full)
            on += picture->activeSelf() ? 1 : 0;
        QCOMPARE(on, lit);
        QCOMPARE(bar->fullCount, lit);
        // The count alone would accept any steps. Together with this loop it proves that exactly
        // the first ones are lit, without gaps.
        for (int i = 0; i < lit; ++i)
            QVERIFY(bar->full[std::size_t(i)]->activeSelf());
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestSliders)
#include "tst_Sliders.moc"
