/*
 * Shakes a value around its origin with offsets drawn in advance. The origin is read and the
 * evenly spaced offsets are filled in startup(); render() blends between two neighbouring offsets
 * and adds the result to the origin. As the offsets are drawn once, later loops repeat the same
 * shake.
 */
#include "engine/tween/ShakeTween.h"

#include "engine/platform/RandomSource.h"

#include <QQuaternion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// An even z and an even angle spread the directions evenly over the sphere. The max() keeps
// rounding from putting a negative number under the root.
QVector3D randomDirection(RandomSource& random) {
    const float z = random.range(-1.0f, 1.0f);
    const float angle = random.range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

} // namespace

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Options options)
    : TweenCore(duration), m_get(std::move(getter)), m_set(std::move(setter)), m_options(options) {
    ease = Ease::Linear;
}

void ShakeTween::startup() {
    m_origin = m_get();
    RandomSource& random = RandomSource::shared();
    // Half a second at 10 per second gives 5 steps: offsets 1 to 4 are random, 0 and 5 stay zero.
    // At least two steps leave one random point between the ends.
    const int points = std::max(2, int(float(m_options.vibrato) * duration));
    m_offsets.assign(std::size_t(points) + 1, QVector3D());
    QVector3D direction = randomDirection(random);
    for (int i = 1; i < points; ++i) {
        if (i > 1) {
            const float turn = random.range(-m_options.randomness, m_options.randomness);
            direction =
                QQuaternion::fromAxisAndAngle(randomDirection(random), turn).rotatedVector(-direction);
        }
        // With 5 steps the factor falls from 0.8 at the first random point to 0.2 at the fourth.
        const float fade = m_options.fadeOut ? 1.0f - float(i) / float(points) : 1.0f;
        m_offsets[std::size_t(i)] = direction * m_options.strength * fade;
    }
}

void ShakeTween::render(double time) {
    const double at = duration > 0.0f ? std::clamp(time / duration, 0.0, 1.0) : 1.0;
    const double scaled = at * double(m_offsets.size() - 1);
    // At the very end scaled equals the last index; the cap keeps index + 1 in range, and within
    // becomes 1.
    const std::size_t index = std::min(std::size_t(scaled), m_offsets.size() - 2);
    const float within = float(scaled - double(index));
    const QVector3D offset = m_offsets[index] + (m_offsets[index + 1] - m_offsets[index]) * within;
    m_set(at >= 1.0 ? m_origin : m_origin + offset);
}

} // namespace engine
