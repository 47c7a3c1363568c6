/*
 * Checks the easing curves that slotkit::easeFunction() hands out, each called as f(t, c, d) with
 * the elapsed time, the total change and the duration. One data-driven test compares single points
 * with fixed numbers; the others check what holds across the family, namely the values at both
 * ends and the result for a zero duration. Qt Test runs a _data slot first and then calls its
 * partner once per row, so the columns and the QFETCH lines must agree in name and type. The tests
 * share no state and can run in any order.
 */
#include "slotkit/EaseFunctions.h"

#include <QTest>

// Lets the enum be stored in a test column, as Qt Test keeps row values by their meta type. It has
// to stand at global scope, ahead of the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(slotkit::EaseAnim)

// The kit's eases at chosen points: the standard Penner curves, and the kit's own damped-sine elastic eases
// (whose guards give 0 exactly at the end of the out-elastic and at the middle of the in-out-elastic).
class TestEaseFunctions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The main rows take c=2, d=1 at t=0.25, 0.5 and 0.8, plus c=1, d=0.6 at t=0.3. That last one
    // is again the halfway point, so it must give half of the t=0.5 result, which shows that time
    // is divided by d and the output scaled by c.
    void valueAtPoint_data() {
        QTest::addColumn<slotkit::EaseAnim>("ease");
        QTest::addColumn<float>("t");
        QTest::addColumn<float>("c");
        QTest::addColumn<float>("d");
        QTest::addColumn<float>("expected");
        // The values are streamed in the order the columns were added, and each must have exactly
        // its column's type, hence the float parameters. The row name carries the inputs, so a
        // failure can be traced to its line here.
        auto add = [](slotkit::EaseAnim ease, const char* name, float t, float c, float d, float expected) {
            QTest::addRow("%s t=%g c=%g d=%g", name, t, c, d) << ease << t << c << d << expected;
        };
        add(slotkit::EaseAnim::EaseLinear, "EaseLinear", 0.25f, 2.0f, 1.0f, 0.500000f);
        add(slotkit::EaseAnim::EaseLinear, "EaseLinear", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseLinear, "EaseLinear", 0.8f, 2.0f, 1.0f, 1.600000f);
        add(slotkit::EaseAnim::EaseLinear, "EaseLinear", 0.3f, 1.0f, 0.6f, 0.500000f);
        // Quarter cosine: 2 - 2 * cos(0.25 * 90 degrees) = 2 - 1.847759 = 0.152241. The out
        // version below is the matching quarter sine, 2 * sin(22.5 degrees) = 0.765367.
        add(slotkit::EaseAnim::EaseInSine, "EaseInSine", 0.25f, 2.0f, 1.0f, 0.152241f);
        add(slotkit::EaseAnim::EaseInSine, "EaseInSine", 0.5f, 2.0f, 1.0f, 0.585786f);
        add(slotkit::EaseAnim::EaseInSine, "EaseInSine", 0.8f, 2.0f, 1.0f, 1.381966f);
        add(slotkit::EaseAnim::EaseInSine, "EaseInSine", 0.3f, 1.0f, 0.6f, 0.292893f);
        add(slotkit::EaseAnim::EaseOutSine, "EaseOutSine", 0.25f, 2.0f, 1.0f, 0.765367f);
        add(slotkit::EaseAnim::EaseOutSine, "EaseOutSine", 0.5f, 2.0f, 1.0f, 1.414214f);
        add(slotkit::EaseAnim::EaseOutSine, "EaseOutSine", 0.8f, 2.0f, 1.0f, 1.902113f);
        add(slotkit::EaseAnim::EaseOutSine, "EaseOutSine", 0.3f, 1.0f, 0.6f, 0.707107f);
        // Half a cosine wave over the whole duration: 2/2 * (1 - cos(0.25 * 180 degrees)) = 1 -
        // 0.707107 = 0.292893.
        add(slotkit::EaseAnim::EaseInOutSine, "EaseInOutSine", 0.25f, 2.0f, 1.0f, 0.292893f);
        add(slotkit::EaseAnim::EaseInOutSine, "EaseInOutSine", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutSine, "EaseInOutSine", 0.8f, 2.0f, 1.0f, 1.809017f);
        add(slotkit::EaseAnim::EaseInOutSine, "EaseInOutSine", 0.3f, 1.0f, 0.6f, 0.500000f);
        // The power curves, quad to quint, use exponents 2 to 5 on t/d. In-quad at 0.25 is 2 *
        // 0.25^2 = 0.125, and the out form mirrors it: 2 * (1 - 0.75^2) = 0.875.
        add(slotkit::EaseAnim::EaseInQuad, "EaseInQuad", 0.25f, 2.0f, 1.0f, 0.125000f);
        add(slotkit::EaseAnim::EaseInQuad, "EaseInQuad", 0.5f, 2.0f, 1.0f, 0.500000f);
        add(slotkit::EaseAnim::EaseInQuad, "EaseInQuad", 0.8f, 2.0f, 1.0f, 1.280000f);
        add(slotkit::EaseAnim::EaseInQuad, "EaseInQuad", 0.3f, 1.0f, 0.6f, 0.250000f);
        add(slotkit::EaseAnim::EaseOutQuad, "EaseOutQuad", 0.25f, 2.0f, 1.0f, 0.875000f);
        add(slotkit::EaseAnim::EaseOutQuad, "EaseOutQuad", 0.5f, 2.0f, 1.0f, 1.500000f);
        add(slotkit::EaseAnim::EaseOutQuad, "EaseOutQuad", 0.8f, 2.0f, 1.0f, 1.920000f);
        add(slotkit::EaseAnim::EaseOutQuad, "EaseOutQuad", 0.3f, 1.0f, 0.6f, 0.750000f);
        // In-out curves run the in form up to d/2 and the out form after it, each at half the
        // height. At 0.8 the quad gives 2 * (1 - 2 * 0.2^2) = 1.84, so the 0.25 and 0.8 rows cover
        // both halves.
        add(slotkit::EaseAnim::EaseInOutQuad, "EaseInOutQuad", 0.25f, 2.0f, 1.0f, 0.250000f);
        add(slotkit::EaseAnim::EaseInOutQuad, "EaseInOutQuad", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutQuad, "EaseInOutQuad", 0.8f, 2.0f, 1.0f, 1.840000f);
        add(slotkit::EaseAnim::EaseInOutQuad, "EaseInOutQuad", 0.3f, 1.0f, 0.6f, 0.500000f);
        add(slotkit::EaseAnim::EaseInCubic, "EaseInCubic", 0.25f, 2.0f, 1.0f, 0.031250f);
        add(slotkit::EaseAnim::EaseInCubic, "EaseInCubic", 0.5f, 2.0f, 1.0f, 0.250000f);
        add(slotkit::EaseAnim::EaseInCubic, "EaseInCubic", 0.8f, 2.0f, 1.0f, 1.024000f);
        add(slotkit::EaseAnim::EaseInCubic, "EaseInCubic", 0.3f, 1.0f, 0.6f, 0.125000f);
        add(slotkit::EaseAnim::EaseOutCubic, "EaseOutCubic", 0.25f, 2.0f, 1.0f, 1.156250f);
        add(slotkit::EaseAnim::EaseOutCubic, "EaseOutCubic", 0.5f, 2.0f, 1.0f, 1.750000f);
        add(slotkit::EaseAnim::EaseOutCubic, "EaseOutCubic", 0.8f, 2.0f, 1.0f, 1.984000f);
        add(slotkit::EaseAnim::EaseOutCubic, "EaseOutCubic", 0.3f, 1.0f, 0.6f, 0.875000f);
        add(slotkit::EaseAnim::EaseInOutCubic, "EaseInOutCubic", 0.25f, 2.0f, 1.0f, 0.125000f);
        add(slotkit::EaseAnim::EaseInOutCubic, "EaseInOutCubic", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutCubic, "EaseInOutCubic", 0.8f, 2.0f, 1.0f, 1.936000f);
        add(slotkit::EaseAnim::EaseInOutCubic, "EaseInOutCubic", 0.3f, 1.0f, 0.6f, 0.500000f);
        // The exact value is 2 * 0.25^4 = 0.0078125; the table keeps six decimals.
        add(slotkit::EaseAnim::EaseInQuart, "EaseInQuart", 0.25f, 2.0f, 1.0f, 0.007812f);
        add(slotkit::EaseAnim::EaseInQuart, "EaseInQuart", 0.5f, 2.0f, 1.0f, 0.125000f);
        add(slotkit::EaseAnim::EaseInQuart, "EaseInQuart", 0.8f, 2.0f, 1.0f, 0.819200f);
        add(slotkit::EaseAnim::EaseInQuart, "EaseInQuart", 0.3f, 1.0f, 0.6f, 0.062500f);
        add(slotkit::EaseAnim::EaseOutQuart, "EaseOutQuart", 0.25f, 2.0f, 1.0f, 1.367188f);
        add(slotkit::EaseAnim::EaseOutQuart, "EaseOutQuart", 0.5f, 2.0f, 1.0f, 1.875000f);
        add(slotkit::EaseAnim::EaseOutQuart, "EaseOutQuart", 0.8f, 2.0f, 1.0f, 1.996800f);
        add(slotkit::EaseAnim::EaseOutQuart, "EaseOutQuart", 0.3f, 1.0f, 0.6f, 0.937500f);
        add(slotkit::EaseAnim::EaseInOutQuart, "EaseInOutQuart", 0.25f, 2.0f, 1.0f, 0.062500f);
        add(slotkit::EaseAnim::EaseInOutQuart, "EaseInOutQuart", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutQuart, "EaseInOutQuart", 0.8f, 2.0f, 1.0f, 1.974400f);
        add(slotkit::EaseAnim::EaseInOutQuart, "EaseInOutQuart", 0.3f, 1.0f, 0.6f, 0.500000f);
        add(slotkit::EaseAnim::EaseInQuint, "EaseInQuint", 0.25f, 2.0f, 1.0f, 0.001953f);
        add(slotkit::EaseAnim::EaseInQuint, "EaseInQuint", 0.5f, 2.0f, 1.0f, 0.062500f);
        add(slotkit::EaseAnim::EaseInQuint, "EaseInQuint", 0.8f, 2.0f, 1.0f, 0.655360f);
        add(slotkit::EaseAnim::EaseInQuint, "EaseInQuint", 0.3f, 1.0f, 0.6f, 0.031250f);
        add(slotkit::EaseAnim::EaseOutQuint, "EaseOutQuint", 0.25f, 2.0f, 1.0f, 1.525391f);
        add(slotkit::EaseAnim::EaseOutQuint, "EaseOutQuint", 0.5f, 2.0f, 1.0f, 1.937500f);
        add(slotkit::EaseAnim::EaseOutQuint, "EaseOutQuint", 0.8f, 2.0f, 1.0f, 1.999360f);
        add(slotkit::EaseAnim::EaseOutQuint, "EaseOutQuint", 0.3f, 1.0f, 0.6f, 0.968750f);
        add(slotkit::EaseAnim::EaseInOutQuint, "EaseInOutQuint", 0.25f, 2.0f, 1.0f, 0.031250f);
        add(slotkit::EaseAnim::EaseInOutQuint, "EaseInOutQuint", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutQuint, "EaseInOutQuint", 0.8f, 2.0f, 1.0f, 1.989760f);
        add(slotkit::EaseAnim::EaseInOutQuint, "EaseInOutQuint", 0.3f, 1.0f, 0.6f, 0.500000f);
        // Powers of two: 2 * 2^(10 * (0.5 - 1)) = 2 * 2^-5 = 0.0625 for the middle row, and 2 *
        // 2^-2 = 0.5 at t=0.8.
        add(slotkit::EaseAnim::EaseInExpo, "EaseInExpo", 0.25f, 2.0f, 1.0f, 0.011049f);
        add(slotkit::EaseAnim::EaseInExpo, "EaseInExpo", 0.5f, 2.0f, 1.0f, 0.062500f);
        add(slotkit::EaseAnim::EaseInExpo, "EaseInExpo", 0.8f, 2.0f, 1.0f, 0.500000f);
        add(slotkit::EaseAnim::EaseInExpo, "EaseInExpo", 0.3f, 1.0f, 0.6f, 0.031250f);
        add(slotkit::EaseAnim::EaseOutExpo, "EaseOutExpo", 0.25f, 2.0f, 1.0f, 1.646447f);
        add(slotkit::EaseAnim::EaseOutExpo, "EaseOutExpo", 0.5f, 2.0f, 1.0f, 1.937500f);
        add(slotkit::EaseAnim::EaseOutExpo, "EaseOutExpo", 0.8f, 2.0f, 1.0f, 1.992188f);
        add(slotkit::EaseAnim::EaseOutExpo, "EaseOutExpo", 0.3f, 1.0f, 0.6f, 0.968750f);
        // First half: 2/2 * 2^(10 * (0.5 - 1)) = 0.03125. Second half at 0.8: 2 - 2^(-10 * 0.6) =
        // 2 - 2^-6 = 1.984375.
        add(slotkit::EaseAnim::EaseInOutExpo, "EaseInOutExpo", 0.25f, 2.0f, 1.0f, 0.031250f);
        add(slotkit::EaseAnim::EaseInOutExpo, "EaseInOutExpo", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutExpo, "EaseInOutExpo", 0.8f, 2.0f, 1.0f, 1.984375f);
        add(slotkit::EaseAnim::EaseInOutExpo, "EaseInOutExpo", 0.3f, 1.0f, 0.6f, 0.500000f);
        // Quarter circle: at t=0.8 the value is 2 * (1 - sqrt(1 - 0.64)) = 2 * (1 - 0.6) = 0.8.
        add(slotkit::EaseAnim::EaseInCirc, "EaseInCirc", 0.25f, 2.0f, 1.0f, 0.063508f);
        add(slotkit::EaseAnim::EaseInCirc, "EaseInCirc", 0.5f, 2.0f, 1.0f, 0.267949f);
        add(slotkit::EaseAnim::EaseInCirc, "EaseInCirc", 0.8f, 2.0f, 1.0f, 0.800000f);
        add(slotkit::EaseAnim::EaseInCirc, "EaseInCirc", 0.3f, 1.0f, 0.6f, 0.133975f);
        add(slotkit::EaseAnim::EaseOutCirc, "EaseOutCirc", 0.25f, 2.0f, 1.0f, 1.322876f);
        add(slotkit::EaseAnim::EaseOutCirc, "EaseOutCirc", 0.5f, 2.0f, 1.0f, 1.732051f);
        add(slotkit::EaseAnim::EaseOutCirc, "EaseOutCirc", 0.8f, 2.0f, 1.0f, 1.959592f);
        add(slotkit::EaseAnim::EaseOutCirc, "EaseOutCirc", 0.3f, 1.0f, 0.6f, 0.866025f);
        add(slotkit::EaseAnim::EaseInOutCirc, "EaseInOutCirc", 0.25f, 2.0f, 1.0f, 0.133975f);
        add(slotkit::EaseAnim::EaseInOutCirc, "EaseInOutCirc", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutCirc, "EaseInOutCirc", 0.8f, 2.0f, 1.0f, 1.916515f);
        add(slotkit::EaseAnim::EaseInOutCirc, "EaseInOutCirc", 0.3f, 1.0f, 0.6f, 0.500000f);
        // The back curves leave the range from 0 to c, so negative values are expected here and
        // values above c in the out rows. With the usual overshoot of 1.70158, the middle row is 2
        // * 0.25 * (2.70158 * 0.5 - 1.70158) = -0.175395.
        add(slotkit::EaseAnim::EaseInBack, "EaseInBack", 0.25f, 2.0f, 1.0f, -0.128273f);
        add(slotkit::EaseAnim::EaseInBack, "EaseInBack", 0.5f, 2.0f, 1.0f, -0.175395f);
        add(slotkit::EaseAnim::EaseInBack, "EaseInBack", 0.8f, 2.0f, 1.0f, 0.588396f);
        add(slotkit::EaseAnim::EaseInBack, "EaseInBack", 0.3f, 1.0f, 0.6f, -0.087698f);
        add(slotkit::EaseAnim::EaseOutBack, "EaseOutBack", 0.25f, 2.0f, 1.0f, 1.634819f);
        add(slotkit::EaseAnim::EaseOutBack, "EaseOutBack", 0.5f, 2.0f, 1.0f, 2.175395f);
        add(slotkit::EaseAnim::EaseOutBack, "EaseOutBack", 0.8f, 2.0f, 1.0f, 2.092901f);
        add(slotkit::EaseAnim::EaseOutBack, "EaseOutBack", 0.3f, 1.0f, 0.6f, 1.087697f);
        // Here the overshoot is multiplied by 1.525, giving 2.59491. At 0.25 the first half has
        // run halfway: 0.25 * (3.59491 * 0.5 - 2.59491) = -0.199364.
        add(slotkit::EaseAnim::EaseInOutBack, "EaseInOutBack", 0.25f, 2.0f, 1.0f, -0.199364f);
        add(slotkit::EaseAnim::EaseInOutBack, "EaseInOutBack", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutBack, "EaseInOutBack", 0.8f, 2.0f, 1.0f, 2.185111f);
        add(slotkit::EaseAnim::EaseInOutBack, "EaseInOutBack", 0.3f, 1.0f, 0.6f, 0.500000f);
        // The in-elastic is already close to c at a quarter of the time and wobbles around it,
        // unlike the other in curves, which are still near 0 there.
        add(slotkit::EaseAnim::EaseInElastic, "EaseInElastic", 0.25f, 2.0f, 1.0f, 2.007963f);
        add(slotkit::EaseAnim::EaseInElastic, "EaseInElastic", 0.5f, 2.0f, 1.0f, 2.005306f);
        add(slotkit::EaseAnim::EaseInElastic, "EaseInElastic", 0.8f, 2.0f, 1.0f, 1.981741f);
        add(slotkit::EaseAnim::EaseInElastic, "EaseInElastic", 0.3f, 1.0f, 0.6f, 1.002653f);
        // Mirror of the in-elastic: out(t) = c - in(d - t), so the middle row is 2 - 2.005306 =
        // -0.005306. It stays near 0 for the first half.
        add(slotkit::EaseAnim::EaseOutElastic, "EaseOutElastic", 0.25f, 2.0f, 1.0f, -0.002650f);
        add(slotkit::EaseAnim::EaseOutElastic, "EaseOutElastic", 0.5f, 2.0f, 1.0f, -0.005306f);
        add(slotkit::EaseAnim::EaseOutElastic, "EaseOutElastic", 0.8f, 2.0f, 1.0f, -0.306856f);
        add(slotkit::EaseAnim::EaseOutElastic, "EaseOutElastic", 0.3f, 1.0f, 0.6f, -0.002653f);
        // The first half is the out-elastic at double speed and half height, so 0.25 gives
        // -0.005306 / 2 = -0.002653. The middle is 0, where the other in-out curves give c/2.
        add(slotkit::EaseAnim::EaseInOutElastic, "EaseInOutElastic", 0.25f, 2.0f, 1.0f, -0.002653f);
        add(slotkit::EaseAnim::EaseInOutElastic, "EaseInOutElastic", 0.5f, 2.0f, 1.0f, 0.000000f);
        add(slotkit::EaseAnim::EaseInOutElastic, "EaseInOutElastic", 0.8f, 2.0f, 1.0f, 1.982659f);
        add(slotkit::EaseAnim::EaseInOutElastic, "EaseInOutElastic", 0.3f, 1.0f, 0.6f, 0.000000f);
        // In-bounce is c minus the out-bounce of the time left: at 0.5, 2 - 1.531250 = 0.468750.
        add(slotkit::EaseAnim::EaseInBounce, "EaseInBounce", 0.25f, 2.0f, 1.0f, 0.054688f);
        add(slotkit::EaseAnim::EaseInBounce, "EaseInBounce", 0.5f, 2.0f, 1.0f, 0.468750f);
        add(slotkit::EaseAnim::EaseInBounce, "EaseInBounce", 0.8f, 2.0f, 1.0f, 1.395000f);
        add(slotkit::EaseAnim::EaseInBounce, "EaseInBounce", 0.3f, 1.0f, 0.6f, 0.234375f);
        // The out-bounce is a chain of parabolas, and these points fall in its first three arcs.
        // At 0.25 the first gives 2 * 7.5625 * 0.0625 = 0.945312; at 0.8 the third gives 2 * 0.94
        // = 1.88.
        add(slotkit::EaseAnim::EaseOutBounce, "EaseOutBounce", 0.25f, 2.0f, 1.0f, 0.945312f);
        add(slotkit::EaseAnim::EaseOutBounce, "EaseOutBounce", 0.5f, 2.0f, 1.0f, 1.531250f);
        add(slotkit::EaseAnim::EaseOutBounce, "EaseOutBounce", 0.8f, 2.0f, 1.0f, 1.880000f);
        add(slotkit::EaseAnim::EaseOutBounce, "EaseOutBounce", 0.3f, 1.0f, 0.6f, 0.765625f);
        // In-bounce at double speed and half height up to the middle: 0.468750 / 2 = 0.234375.
        add(slotkit::EaseAnim::EaseInOutBounce, "EaseInOutBounce", 0.25f, 2.0f, 1.0f, 0.234375f);
        add(slotkit::EaseAnim::EaseInOutBounce, "EaseInOutBounce", 0.5f, 2.0f, 1.0f, 1.000000f);
        add(slotkit::EaseAnim::EaseInOutBounce, "EaseInOutBounce", 0.8f, 2.0f, 1.0f, 1.772500f);
        add(slotkit::EaseAnim::EaseInOutBounce, "EaseInOutBounce", 0.3f, 1.0f, 0.6f, 0.500000f);
        // The elastic ends, with their exact values. The out-elastic finishes on 0 and not on c,
        // which is why endsAtStartAndChange_data() leaves it out.
        add(slotkit::EaseAnim::EaseOutElastic, "EaseOutElastic", 1.0f, 2.0f, 1.0f, 0.0f);
        add(slotkit::EaseAnim::EaseInElastic, "EaseInElastic", 0.0f, 2.0f, 1.0f, 0.0f);
        add(slotkit::EaseAnim::EaseInElastic, "EaseInElastic", 1.0f, 2.0f, 1.0f, 2.0f);
        add(slotkit::EaseAnim::EaseInOutElastic, "EaseInOutElastic", 1.0f, 2.0f, 1.0f, 2.0f);
    }
    void valueAtPoint() {
        QFETCH(slotkit::EaseAnim, ease);
        QFETCH(float, t);
        QFETCH(float, c);
        QFETCH(float, d);
        QFETCH(float, expected);
        const float actual = slotkit::easeFunction(ease)(t, c, d);
        // The tolerance is absolute and absorbs both float rounding and the six-decimal table. A
        // NaN fails too, since it compares false with everything. The message prints the actual
        // value in the table's format.
        QVERIFY2(std::abs(actual - expected) < 2e-4f, qPrintable(QString::number(actual, 'f', 6)));
    }

    void endsAtStartAndChange_data() {
        QTest::addColumn<int>("ease");
        // Walks the enum by number, so it relies on the values running without gaps from 0 to
        // EaseInOutBounce. An ease added after that one is not covered until the bound moves, here
        // and in the zero-duration loop.
        for (int e = 0; e <= int(slotkit::EaseAnim::EaseInOutBounce); ++e)
            if (e != int(slotkit::EaseAnim::EaseOutElastic))
                QTest::addRow("ease %d", e) << e;
    }
    // Change 3 and duration 1.5 are both different from 1, so a curve that skipped the division by
    // d would be noticed: a linear one would end at 4.5.
    void endsAtStartAndChange() {
        QFETCH(int, ease);
        const slotkit::EaseFunc f = slotkit::easeFunction(slotkit::EaseAnim(ease));
        // The limit is tight enough to demand a true zero from the exponential eases: the bare
        // power would start at 3 * 2^-10, about 0.0029, and fail.
        QVERIFY(std::abs(f(0.0f, 3.0f, 1.5f)) < 1e-4f);
        QVERIFY(std::abs(f(1.5f, 3.0f, 1.5f) - 3.0f) < 1e-4f);
    }

    void zeroDurationGivesOneExceptLinear_data() {
        QTest::addColumn<int>("ease");
        // Starts at 1 to leave out EaseLinear, which therefore has to be value 0; its own result
        // is checked in linearZeroDurationIsTheEndValue().
        for (int e = 1; e <= int(slotkit::EaseAnim::EaseInOutBounce); ++e)
            QTest::addRow("ease %d", e) << e;
    }
    void zeroDurationGivesOneExceptLinear() {
        QFETCH(int, ease);
        // Time and duration are both 0, so a plain t/d would be NaN. The eases answer 1 whatever
        // the change is, here 5, so a caller must not take the result for the end value.
        QCOMPARE(slotkit::easeFunction(slotkit::EaseAnim(ease))(0.0f, 5.0f, 0.0f), 1.0f);
    }

    void linearZeroDurationIsTheEndValue() {
        QCOMPARE(slotkit::easeFunction(slotkit::EaseAnim::EaseLinear)(0.0f, 5.0f, 0.0f), 5.0f);
    }
};

// Runs under a QCoreApplication, so no display is needed. The moc include after it is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEaseFunctions)
#include "tst_EaseFunctions.moc"
