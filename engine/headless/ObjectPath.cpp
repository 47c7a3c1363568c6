/*
 * Turns a slash-separated path into a scene object in two stages. Each segment is first parsed
 * into a Step, so a malformed index fails before the scene is searched. A Walk then follows the
 * steps from the engine's roots down through children, recording any clash between an indexed
 * segment and an object's literal name, which is reported ahead of a plain miss.
 */
#include "engine/headless/ObjectPath.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

namespace {

struct Step {
    QString text; // the segment as written
    QString name;
    int index = -1; // none given
};

// "Row" keeps index -1, "Row[2]" becomes name Row with index 2, and "Row[]" or "Row[2]x" gives
// nothing. At most six digits match, so toInt cannot overflow.
std::optional<Step> readStep(const QString& segment) {
    if (!segment.contains(QLatin1Char('[')) && !segment.contains(QLatin1Char(']')))
        return Step{segment, segment};
    static const QRegularExpression indexed(QStringLiteral("^([^\\[\\]]+)\\[([0-9]{1,6})\\]$"));
    const QRegularExpressionMatch match = indexed.match(segment);
    if (!match.hasMatch())
        return std::nullopt;
    return Step{segment, match.captured(1), match.captured(2).toInt()};
}

class Walk {
public:
    explicit Walk(std::vector<Step> steps) : m_steps(std::move(steps)) {}

    GameObject* fromRoots() {
        const Step& first = m_steps.front();
        if (first.index >= 0)
            return below(pick(Engine::instance().roots(), first), 1);
        // Only at this level does a dead end move on to the next object of the same name; further
        // down, pick settles on one sibling per step.
        for (GameObject* root : Engine::instance().roots()) {
            if (root->name() != first.name || root->destroyPending())
                continue;
            if (GameObject* found = below(root, 1))
                return found;
        }
        return nullptr;
    }

    bool ambiguous() const { return !m_ambiguous.isEmpty(); }
    const QString& ambiguousStep() const { return m_ambiguous; }

private:
    GameObject* below(GameObject* at, std::size_t from) {
        for (std::size_t i = from; at && i < m_steps.size(); ++i)
            at = pick(at->children(), m_steps[i]);
        return at;
    }

    GameObject* pick(const std::vector<GameObject*>& siblings, const Step& step) {
        const int wanted = std::max(step.index, 0);
        int seen = 0;
        GameObject* chosen = nullptr;
        // The loop goes on after a match because a later sibling may be named exactly like the
        // indexed segment. For Row[2], seen is 0, 1, then 2 at successive Rows, so the third is
        // chosen.
        for (GameObject* sibling : siblings) {
            if (sibling->destroyPending())
                continue;
            if (step.index >= 0 && sibling->name() == step.text)
                m_ambiguous = step.text;
            else if (sibling->name() == step.name && seen++ == wanted)
                chosen = sibling;
        }
        // A recorded clash is never cleared, so each later pick also yields null and no other root
        // can hide it.
        return ambiguous() ? nullptr : chosen;
    }

    std::vector<Step> m_steps;
    QString m_ambiguous;
};

} // namespace

GameObject* ObjectPath::find(const QString& path, QString& failure) {
    std::vector<Step> steps;
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const std::optional<Step> step = readStep(segment);
        if (!step) {
            failure = QStringLiteral("%1: malformed index in %2").arg(path, segment);
            return nullptr;
        }
        steps.push_back(*step);
    }
    // An empty path, or one of slashes only, leaves no steps, while fromRoots reads the first one
    // unconditionally.
    if (steps.empty()) {
        failure = QStringLiteral("no object %1").arg(path);
        return nullptr;
    }
    Walk walk(std::move(steps));
    GameObject* found = walk.fromRoots();
    if (walk.ambiguous()) {
        failure = QStringLiteral("%1: %2 is the name of an object as well as an index")
                      .arg(path, walk.ambiguousStep());
        return nullptr;
    }
    if (!found || found->destroyPending()) {
        failure = QStringLiteral("no object %1").arg(path);
        return nullptr;
    }
    return found;
}

} // namespace engine
