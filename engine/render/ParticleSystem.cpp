/*
 * Emits, moves and draws particles kept in one vector in the object's local space. update() ages
 * and moves the living ones before it emits, so new particles are first drawn at the origin with
 * age 0. Ageing does not depend on m_playing, which lets particles finish their flight after
 * stop() or the end of a cycle that does not loop. render() paints one shared picture for all of
 * them, varying only place, size and opacity.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/platform/RandomSource.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Particle pictures are rendered once at this size and scaled when drawn.
constexpr int PictureSize = 64;
} // namespace

void ParticleSystem::play() {
    m_playing = true;
    m_cycleTime = 0.0f;
    m_emitDebt = 0.0f;
    emitParticles(m_settings.burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
    m_playing = false;
    if (clearParticles)
        clear();
}

void ParticleSystem::emitParticles(int count) {
    RandomSource& random = RandomSource::shared();
    // Half the cone's opening, in radians. The tilt below is drawn evenly in its cosine, not its
    // angle, which spreads directions evenly over the cone instead of crowding them at the axis.
    const float spread =
        std::clamp(m_settings.spreadAngle, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
    // The limit counts living particles, and the surplus is dropped, not postponed: with 95 alive
    // and a maximum of 100, a count of 10 adds 5.
    for (int i = 0; i < count && int(m_particles.size()) < m_settings.maxParticles; ++i) {
        // A direction within the cone around +y.
        const float tilt = std::acos(1.0f - random.value() * (1.0f - std::cos(spread)));
        const float turn = random.range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const QVector3D direction(std::sin(tilt) * std::cos(turn), std::cos(tilt),
                                  std::sin(tilt) * std::sin(turn));
        // The minimum lifetime keeps render() from dividing by zero when it computes the fade.
        m_particles.push_back({QVector3D(), direction * m_settings.startSpeed, 0.0f,
                               std::max(0.01f, m_settings.startLifetime)});
    }
}

void ParticleSystem::awake() {
    if (m_settings.playOnAwake)
        play();
}

void ParticleSystem::update() {
    const float dt = Time::deltaTime();
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity.setY(particle.velocity.y() - m_settings.gravity * dt);
        particle.position += particle.velocity * dt;
    }
    // Removing expired particles before emitting makes room under maxParticles and keeps the fade
    // in render() above zero.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_playing)
        return;
    m_cycleTime += dt;
    if (m_cycleTime > m_settings.duration) {
        if (!m_settings.loop) {
            m_playing = false;
            return;
        }
        // The overshoot carries into the new cycle: with a duration of 5, a time of 5.02 becomes
        // 0.02. The lower bound keeps fmod from a zero divisor.
        m_cycleTime = std::fmod(m_cycleTime, std::max(0.001f, m_settings.duration));
        emitParticles(m_settings.burstCount);
    }
    // Fractions of a particle are saved up between frames. A rate of 10 at 0.016 seconds adds
    // 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    m_emitDebt += m_settings.rateOverTime * dt;
    const int due = int(m_emitDebt);
    m_emitDebt -= float(due);
    emitParticles(due);
}

void ParticleSystem::render(QPainter& painter, const ScreenProjection& projection) {
    if (m_particles.empty())
        return;
    // Built on the first render that gets here and shared by all particle systems.
    static const Sprite DefaultPicture = ProceduralArt::glow();
    const Sprite& sprite = m_settings.sprite.isNull() ? DefaultPicture : m_settings.sprite;
    const QImage picture = sprite.render(QSize(PictureSize, PictureSize), m_settings.startColor);
    if (picture.isNull())
        return;
    const QMatrix4x4 world = transform()->worldMatrix();
    const float scale = transform()->lossyScale().x();
    const double opacity = painter.opacity();
    for (const Particle& particle : m_particles) {
        const QVector3D at = world.map(particle.position);
        bool visible = false;
        const QPointF centre = projection.toScreen(at, &visible);
        if (!visible)
            continue;
        const double size = double(m_settings.startSize * scale * projection.pixelsPerUnit(at));
        const double fade = 1.0 - double(particle.age / particle.lifetime);
        // The fade multiplies the opacity the painter came with, which is put back after the loop.
        painter.setOpacity(opacity * m_settings.startColor.alphaF() * fade);
        painter.drawImage(QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), picture);
    }
    painter.setOpacity(opacity);
}

void ParticleSystem::declareFields(FieldList& fields) {
    fields.value("playing", m_playing);
}

} // namespace engine
