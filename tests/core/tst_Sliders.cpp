/*
 * Feeds fill amounts to four slider components inside a live Engine and checks what comes out:
 * notifications, image fills, positions and active flags. The base slider reports straight away,
 * so its test steps no frames. The others are checked only after GameTime has stepped frames,
 * because their pictures are expected to follow the value on a frame. Images, rects and pointers
 * are wired into the sliders' public fields before the first step.
 */
#include "core/ProgressBarSlider.h"
#include "core/ProgressSlider.h"
#include "core/SimpleSlider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

using namespace Torvik;

// The kit's progress sliders.
class TestSliders : public QObject {
    Q_OBJECT

private slots:
    // Each test gets its own engine, which has to exist before the test creates its first
    // GameObject.
    void init() { m_engine = std::make_unique<Engine>(); }
    void cleanup() { m_engine.reset(); }

    void fillAmountClampsAndNotifiesChanges() {
        auto* slider = GameObject::create("Slider")->addComponent<PSlider>();
        std::vector<float> heard;
        // The listener holds the local vector by reference, so the value must not change again
        // once the test body has returned.
        slider->OnValueChanged.addListener([&](float v) { heard.push_back(v); });
        slider->SetFillAmount(0.4f);
        slider->SetFillAmount(0.4f);
        slider->SetFillAmount(1.7f);
        // The 1.7 was stored as 1, so adding 0.5 clamps back to 1 and is not reported. Adding -2
        // then lands on 0, which gives 0.4, 1, 0; the repeated 0.4 is silent too.
        slider->AddAmount(0.5f);
        slider->AddAmount(-2.0f);
        QCOMPARE(heard, (std::vector<float>{0.4f, 1.0f, 0.0f}));
        slider->SetValueWithoutNotify(-3.0f);
        slider->SetValueWithoutNotify(0.25f);
        QCOMPARE(slider->FillAmount(), 0.25f);
        QCOMPARE(heard.size(), std::size_t(3));
    }

    void simpleSliderFillsItsPicture() {
        GameObject* object = GameObject::create("Slider", nullptr, GameObject::TransformKind::Rect);
        auto* fill =
            GameObject::create("Fill", object, GameObject::TransformKind::Rect)->addComponent<Image>();
        fill->setType(Image::Type::Filled);
        auto* slider = object->addComponent<SimpleSlider>();
        slider->fillImage = fill;
        slider->SetFillAmount(0.3f);
        GameTime::stepFrames(2);
        QCOMPARE(fill->fillAmount(), 0.3f);
    }

    void progressSliderSplitsItsValue() {
        GameObject* object = GameObject::create("Slider", nullptr, GameObject::TransformKind::Rect);
        GameObject* leftObject = GameObject::create("Left", object, GameObject::TransformKind::Rect);
        GameObject* rightObject = GameObject::create("Right", object, GameObject::TransformKind::Rect);
        leftObject->rectTransform()->setSizeDelta({100, 10});
        auto* slider = object->addComponent<ProgressSlider>();
        slider->left = leftObject->addComponent<Image>();
        slider->right = rightObject->addComponent<Image>();
        slider->rtL = leftObject->rectTransform();
        slider->rtR = rightObject->rectTransform();
        slider->pointer = GameObject::create("Pointer", object);
        slider->minPointerAmount = 0.1f;
        slider->maxPointerAmount = 0.9f;
        slider->SetFillAmount(0.5f);
        GameTime::stepFrames(2);
        // The two fills add up to the slider's 0.5. The right picture is expected at x = 5, which
        // is the left fill of 0.05 times the left width of 100, so it starts where the left fill
        // ends.
        QCOMPARE(slider->left->fillAmount(), 0.05f);
        QCOMPARE(slider->right->fillAmount(), 0.45f);
        QCOMPARE(rightObject->rectTransform()->anchoredPosition().x(), 5.0f);
        QVERIFY(slider->pointer->activeSelf());
        // 0.95 lies above maxPointerAmount of 0.9 and hides the pointer; 0.5 lay between the two
        // limits and showed it.
        slider->SetFillAmount(0.95f);
        GameTime::stepFrames(1);
        QVERIFY(!slider->pointer->activeSelf());
    }

    void progressBarLightsWholeTenths_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("lit");
        QTest::newRow("0") << 0.0f << 0;
        QTest::newRow("0.09") << 0.09f << 0;
        QTest::newRow("0.1") << 0.1f << 1;
        QTest::newRow("0.35") << 0.35f << 3;
        // As a float 0.7 is slightly below seven tenths, so truncating its product with 10 in
        // double precision would light 6 steps instead of 7.
        QTest::newRow("0.7") << 0.7f << 7;
        QTest::newRow("1") << 1.0f << 10;
    }
    void progressBarLightsWholeTenths() {
        QFETCH(float, value);
        QFETCH(int, lit);
        GameObject* object = GameObject::create("Bar");
        auto* bar = object->addComponent<ProgressBarSlider>();
        for (int i = 0; i < 10; ++i)
            bar->full.emplace_back(GameObject::create(QStringLiteral("Step%1").arg(i), object));
        bar->SetFillAmount(value);
        GameTime::stepFrames(2);
        int on = 0;
        for (const auto& picture : bar->full)
            on += picture->activeSelf() ? 1 : 0;
        QCOMPARE(on, lit);
        QCOMPARE(bar->fullCount, lit);
        // With the total already equal to lit, finding the first lit entries active proves that
        // the bar fills from index 0 without gaps.
        for (int i = 0; i < lit; ++i)
            QVERIFY(bar->full[std::size_t(i)]->activeSelf());
    }

private:
    std::unique_ptr<Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestSliders)
#include "tst_Sliders.moc"
