#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"

#include <QColor>
#include <QVector3D>

#include <vector>

namespace engine {

// Simple procedural particles: emitted from the object's position, flying within a cone around its local +y
// axis, falling with gravity and fading out over their lifetime. They live in the object's local space
// (moving the object moves them). Sizes and speeds are in world units (pixels under a canvas). Randomness
// comes from RandomSource::shared().
class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
public:
    struct Settings {
        float duration = 5.0f; // seconds of emission per cycle
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 1.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        QColor startColor{Qt::white};
        float rateOverTime = 10.0f; // particles per second while emitting
        int burstCount = 0;         // particles at the start of each cycle
        int maxParticles = 100;
        float spreadAngle = 25.0f; // degrees from the axis; 180 for every direction
        float gravity = 0.0f;      // world units per second squared, downwards
        Sprite sprite;             // empty: a soft glow
    };

    // Settings given here take effect for playOnAwake (awake comes within addComponent).
    ParticleSystem() = default;
    explicit ParticleSystem(const Settings& settings) : m_settings(settings) {}

    const Settings& settings() const { return m_settings; }
    void setSettings(const Settings& settings) { m_settings = settings; }

    // Starts emitting from the start of a cycle (again, if playing).
    void play();
    // Stops emitting; the particles alive fly on unless clear.
    void stop(bool clear = false);
    void clear() { m_particles.clear(); }
    void emitParticles(int count);
    bool isPlaying() const { return m_playing; }
    // Playing or particles left.
    bool isAlive() const { return m_playing || !m_particles.empty(); }
    int particleCount() const { return int(m_particles.size()); }

    void render(QPainter& painter, const ScreenProjection& projection) override;

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    void update() override;

private:
    struct Particle {
        QVector3D position;
        QVector3D velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    Settings m_settings;
    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_cycleTime = 0.0f;
    float m_emitDebt = 0.0f;
};

} // namespace engine
