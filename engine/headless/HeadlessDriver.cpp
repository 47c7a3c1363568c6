#include "engine/headless/HeadlessDriver.h"

#include "engine/headless/ObjectPath.h"
#include "engine/headless/TreeDump.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QKeySequence>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Takes the next argument off rest: a bare word or a double-quoted text. Null when rest is empty or a quote
// is not closed.
std::optional<QString> takeArgument(QStringView& rest) {
    rest = rest.trimmed();
    if (rest.isEmpty())
        return std::nullopt;
    if (rest.front() != '"') {
        qsizetype end = 0;
        while (end < rest.size() && !rest[end].isSpace())
            ++end;
        const QString word = rest.left(end).toString();
        rest = rest.mid(end);
        return word;
    }
    QString text;
    for (qsizetype i = 1; i < rest.size(); ++i) {
        const QChar ch = rest[i];
        if (ch == '\\' && i + 1 < rest.size()) {
            text += rest[++i];
        } else if (ch == '"') {
            rest = rest.mid(i + 1);
            return text;
        } else {
            text += ch;
        }
    }
    return std::nullopt;
}

bool isInside(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* at = object; at; at = at->parent())
        if (at == ancestor)
            return true;
    return false;
}

struct KeyName {
    const char* name;
    int key;
    const char* text;
};

constexpr KeyName NamedKeys[] = {
    {"enter", Qt::Key_Return, ""},  {"return", Qt::Key_Return, ""}, {"backspace", Qt::Key_Backspace, ""},
    {"escape", Qt::Key_Escape, ""}, {"esc", Qt::Key_Escape, ""},    {"back", Qt::Key_Back, ""},
    {"tab", Qt::Key_Tab, ""},       {"space", Qt::Key_Space, " "},  {"delete", Qt::Key_Delete, ""},
};
} // namespace

HeadlessDriver::HeadlessDriver(QTextStream& output) : m_output(output) {}

bool HeadlessDriver::ok(const QString& text) {
    m_output << "ok " << text << Qt::endl;
    return true;
}

bool HeadlessDriver::fail(const QString& text) {
    m_output << "error " << text << Qt::endl;
    return false;
}

int HeadlessDriver::run(QTextStream& input) {
    while (!m_quit && !input.atEnd()) {
        if (!execute(input.readLine()))
            return 1;
    }
    return 0;
}

bool HeadlessDriver::execute(const QString& line) {
    QStringView rest = QStringView(line).trimmed();
    if (rest.isEmpty() || rest.startsWith('#'))
        return true;
    const std::optional<QString> command = takeArgument(rest);
    if (!command)
        return fail(QStringLiteral("unreadable line"));
    if (*command == "tap")
        return tap(rest);
    if (*command == "drag")
        return drag(rest);
    if (*command == "scroll")
        return scroll(rest);
    if (*command == "type")
        return type(rest);
    if (*command == "key")
        return key(rest);
    if (*command == "advance")
        return advance(rest);
    if (*command == "wait-exists")
        return wait(rest, Until::Exists);
    if (*command == "wait-active")
        return wait(rest, Until::Active);
    if (*command == "wait-inactive")
        return wait(rest, Until::Inactive);
    if (*command == "wait-dump")
        return wait(rest, Until::Dumps);
    if (*command == "background")
        return pause(true);
    if (*command == "foreground")
        return pause(false);
    if (*command == "dump")
        return dump(rest);
    if (*command == "screenshot")
        return screenshot(rest);
    if (*command == "pick")
        return pick(rest);
    if (*command == "window")
        return window(rest);
    if (*command == "quit") {
        m_quit = true;
        return ok(QStringLiteral("quit"));
    }
    return fail(QStringLiteral("unknown command %1").arg(*command));
}

void HeadlessDriver::frame(double seconds, Pacing pacing) {
    if (pacing != Pacing::None && m_waitPacing > 0) {
        // Until the first event (or the pacing time); in real time, until the frame's share of real time.
        const int budget = pacing == Pacing::RealTime
                               ? std::min(m_waitPacing, int(std::ceil(seconds * 1000.0)))
                               : m_waitPacing;
        QElapsedTimer clock;
        clock.start();
        do {
            QTimer pace;
            pace.setSingleShot(true);
            pace.start(std::max(0, budget - int(clock.elapsed())));
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } while (pacing == Pacing::RealTime && clock.elapsed() < budget);
    }
    QCoreApplication::processEvents();
    Engine::instance().step(float(seconds));
}

GameObject* HeadlessDriver::find(const QString& path, QString& failure) const {
    return ObjectPath::find(path, failure);
}

std::optional<QPointF> HeadlessDriver::screenCentre(const GameObject& object) {
    if (const RectTransform* area = object.rectTransform(); area && Canvas::of(&object)) {
        const QVector3D centre = area->transformPoint(QVector3D(area->rect().center()));
        return QPointF(centre.x(), centre.y());
    }
    const Camera* camera = Camera::main();
    if (!camera)
        return std::nullopt;
    QVector3D aim = object.transform()->position();
    if (const auto* box = object.getComponent<BoxCollider>())
        aim = object.transform()->transformPoint(box->center());
    const QVector3D screen = camera->worldToScreenPoint(aim);
    if (screen.z() <= 0.0f)
        return std::nullopt;
    return QPointF(screen.x(), screen.y());
}

// A target beyond the viewport of the list that holds it comes into view first, as a player would bring it:
// one wheel notch at a time over the list, towards the target.
void HeadlessDriver::scrollIntoView(const GameObject& object) {
    const ScrollRect* list = nullptr;
    for (const GameObject* above = object.parent(); above && !list; above = above->parent())
        list = above->getComponent<ScrollRect>();
    const RectTransform* viewport = list ? list->viewport() : nullptr;
    if (!viewport)
        return;
    constexpr int MaxNotches = 60;
    const QVector3D middle = viewport->transformPoint(QVector3D(viewport->rect().center()));
    const QPointF over(middle.x(), middle.y());
    for (int notch = 0; notch < MaxNotches; ++notch) {
        const std::optional<QPointF> centre = screenCentre(object);
        QPointF local;
        if (!centre || RectTransformUtility::rectangleContainsScreenPoint(viewport, *centre) ||
            !RectTransformUtility::screenPointToLocalPointInRectangle(viewport, *centre, nullptr, local))
            return;
        // A notch down the wheel brings what lies right or below (y is up) into view.
        const QRectF shown = viewport->rect();
        const bool further = local.x() > shown.right() || local.y() < shown.top();
        Input::pointerScroll(over, QPointF(0.0, further ? -1.0 : 1.0));
        frame(frameSeconds, Pacing::None);
    }
}

bool HeadlessDriver::pointAt(const QString& command, const QString& path,
                             const std::function<void(const QPointF&)>& send) {
    QString failure;
    GameObject* object = find(path, failure);
    if (!object)
        return fail(command + QStringLiteral(" ") + failure);
    if (!object->activeInHierarchy())
        return fail(QStringLiteral("%1 %2: not active").arg(command, path));
    scrollIntoView(*object);
    const std::optional<QPointF> point = screenCentre(*object);
    if (!point)
        return fail(QStringLiteral("%1 %2: not on the screen").arg(command, path));
    GameObject* hit = EventSystem::raycast(*point);
    const QString hitPath = hit ? hit->path() : QString();
    const bool reached = hit && isInside(hit, object);
    send(*point);
    if (!hit)
        return fail(QStringLiteral("%1 %2: nothing to hit there").arg(command, path));
    if (!reached)
        return fail(QStringLiteral("%1 %2: reached %3").arg(command, path, hitPath));
    return ok(QStringLiteral("%1 %2").arg(command, path));
}

bool HeadlessDriver::tap(QStringView arguments) {
    const std::optional<QString> path = takeArgument(arguments);
    if (!path)
        return fail(QStringLiteral("tap needs a path"));
    return pointAt(QStringLiteral("tap"), *path, [this](const QPointF& point) {
        Input::pointerDown(point);
        frame(frameSeconds, Pacing::None);
        Input::pointerUp(point);
        frame(frameSeconds, Pacing::None);
    });
}

bool HeadlessDriver::scroll(QStringView arguments) {
    const std::optional<QString> path = takeArgument(arguments);
    const std::optional<QString> amount = takeArgument(arguments);
    bool valid = false;
    const double notches = amount ? amount->toDouble(&valid) : 0.0;
    if (!path || !valid || !std::isfinite(notches))
        return fail(QStringLiteral("scroll needs a path and a number of notches"));
    return pointAt(QStringLiteral("scroll"), *path, [this, notches](const QPointF& point) {
        Input::pointerScroll(point, QPointF(0.0, notches));
        frame(frameSeconds, Pacing::None);
    });
}

bool HeadlessDriver::drag(QStringView arguments) {
    const std::optional<QString> fromPath = takeArgument(arguments);
    const std::optional<QString> toPath = takeArgument(arguments);
    if (!fromPath || !toPath)
        return fail(QStringLiteral("drag needs two paths"));
    QString failure;
    GameObject* from = find(*fromPath, failure);
    if (!from)
        return fail(QStringLiteral("drag ") + failure);
    if (!from->activeInHierarchy())
        return fail(QStringLiteral("drag %1: not active").arg(*fromPath));
    GameObject* to = find(*toPath, failure);
    if (!to)
        return fail(QStringLiteral("drag ") + failure);
    const std::optional<QPointF> start = screenCentre(*from);
    const std::optional<QPointF> end = screenCentre(*to);
    if (!start || !end)
        return fail(QStringLiteral("drag %1: not on the screen").arg(start ? *toPath : *fromPath));
    const Ref<GameObject> source(from);
    const Ref<GameObject> target(to);
    GameObject* grabbed = EventSystem::raycast(*start);
    const QString grabbedPath = grabbed ? grabbed->path() : QString();
    const bool held = grabbed && isInside(grabbed, from);

    Input::pointerDown(*start);
    frame(frameSeconds, Pacing::None);
    // Towards where TO was at the press: a list scrolled by the drag carries TO away.
    for (int step = 1; step <= dragFrames; ++step) {
        Input::pointerMove(*start + (*end - *start) * (double(step) / dragFrames));
        frame(frameSeconds, Pacing::None);
    }
    GameObject* dropped = EventSystem::raycast(*end);
    const QString droppedPath = dropped ? dropped->path() : QString();
    const bool landed = dropped && (isInside(dropped, target.get()) || isInside(dropped, source.get()));
    Input::pointerUp(*end);
    frame(frameSeconds, Pacing::None);
    if (!held)
        return fail(grabbed ? QStringLiteral("drag %1: reached %2").arg(*fromPath, grabbedPath)
                            : QStringLiteral("drag %1: nothing to hit there").arg(*fromPath));
    if (!landed)
        return fail(dropped ? QStringLiteral("drag %1: dropped on %2").arg(*toPath, droppedPath)
                            : QStringLiteral("drag %1: nothing to drop on there").arg(*toPath));
    return ok(QStringLiteral("drag %1 %2").arg(*fromPath, *toPath));
}

bool HeadlessDriver::type(QStringView arguments) {
    const std::optional<QString> path = takeArgument(arguments);
    if (!path)
        return fail(QStringLiteral("type needs a path and a text"));
    QStringView rest = arguments.trimmed();
    QString text = rest.toString();
    if (rest.startsWith('"')) {
        const std::optional<QString> quoted = takeArgument(rest);
        if (!quoted)
            return fail(QStringLiteral("type %1: unclosed quote").arg(*path));
        text = *quoted;
    }
    QString failure;
    GameObject* object = find(*path, failure);
    if (!object)
        return fail(QStringLiteral("type ") + failure);
    auto* field = object->getComponent<InputField>();
    if (!field)
        return fail(QStringLiteral("type %1: no input field").arg(*path));
    if (!field->isInteractable())
        return fail(QStringLiteral("type %1: not interactable").arg(*path));
    field->activateInputField();
    Input::typeText(text);
    frame(frameSeconds, Pacing::None);
    // The typed text is not echoed: it may be a password.
    return ok(QStringLiteral("type %1 (%2 characters)").arg(*path).arg(text.size()));
}

bool HeadlessDriver::key(QStringView arguments) {
    const std::optional<QString> name = takeArgument(arguments);
    if (!name)
        return fail(QStringLiteral("key needs a name"));
    int code = 0;
    QString text;
    for (const KeyName& known : NamedKeys) {
        if (name->compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0) {
            code = known.key;
            text = QString::fromLatin1(known.text);
        }
    }
    if (code == 0) {
        const QKeySequence sequence = QKeySequence::fromString(*name);
        if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
            return fail(QStringLiteral("key: unknown key %1").arg(*name));
        code = sequence[0].key();
        if (name->size() == 1)
            text = *name;
    }
    Input::keyDown(code, text);
    frame(frameSeconds, Pacing::None);
    Input::keyUp(code);
    frame(frameSeconds, Pacing::None);
    return ok(QStringLiteral("key %1").arg(*name));
}

bool HeadlessDriver::advance(QStringView arguments) {
    const std::optional<QString> amount = takeArgument(arguments);
    bool valid = false;
    const double seconds = amount ? amount->toDouble(&valid) : 0.0;
    if (!valid || !std::isfinite(seconds) || seconds < 0.0)
        return fail(QStringLiteral("advance needs seconds of 0 or more"));
    double left = seconds;
    while (left > 1e-9) {
        const double step = std::min(frameSeconds, left);
        frame(step, Pacing::RealTime);
        left -= step;
    }
    return ok(QStringLiteral("advance %1").arg(seconds));
}

bool HeadlessDriver::wait(QStringView arguments, Until until) {
    static const QString names[] = {QStringLiteral("wait-exists"), QStringLiteral("wait-active"),
                                    QStringLiteral("wait-inactive"), QStringLiteral("wait-dump")};
    const QString& command = names[int(until)];
    const std::optional<QString> path = takeArgument(arguments);
    if (!path)
        return fail(command + QStringLiteral(" needs a path"));
    QString text;
    if (until == Until::Dumps) {
        const std::optional<QString> given = takeArgument(arguments);
        if (!given || given->isEmpty())
            return fail(command + QStringLiteral(" needs a path and a text"));
        text = *given;
    }
    double limit = defaultWaitLimit;
    if (const std::optional<QString> given = takeArgument(arguments)) {
        bool valid = false;
        limit = given->toDouble(&valid);
        if (!valid || !std::isfinite(limit) || limit < 0.0)
            return fail(command + QStringLiteral(": limit must be seconds of 0 or more"));
    }
    auto holds = [&] {
        QString failure;
        const GameObject* object = find(*path, failure);
        switch (until) {
        case Until::Exists:
            return object != nullptr;
        case Until::Active:
            return object && object->activeInHierarchy();
        case Until::Inactive:
            return !object || !object->activeInHierarchy();
        case Until::Dumps:
            return object &&
                   QString::fromUtf8(QJsonDocument(TreeDump::object(*object)).toJson(QJsonDocument::Compact))
                       .contains(text);
        }
        return false;
    };
    const double start = Time::time();
    QElapsedTimer real;
    real.start();
    while (!holds()) {
        const double waited = Time::time() - start;
        if (waited >= limit - 1e-9)
            return fail(QStringLiteral("%1 %2: not after %3 s").arg(command, *path).arg(limit));
        // Game time keeps behind real time, as in the window: the server's clock runs on real time, and a
        // frame that would run ahead of it only handles what has arrived.
        const bool ahead = waited + frameSeconds > double(real.elapsed()) / 1000.0;
        frame(ahead ? 0.0 : frameSeconds, Pacing::UntilEvent);
    }
    return ok(QStringLiteral("%1 %2 (%3 s)").arg(command, *path).arg(Time::time() - start, 0, 'f', 2));
}

bool HeadlessDriver::pause(bool paused) {
    Engine& engine = Engine::instance();
    if (engine.applicationPaused() == paused)
        return fail(paused ? QStringLiteral("background: already in the background")
                           : QStringLiteral("foreground: not in the background"));
    engine.setApplicationPaused(paused);
    frame(frameSeconds, Pacing::None);
    return ok(paused ? QStringLiteral("background") : QStringLiteral("foreground"));
}

bool HeadlessDriver::dump(QStringView arguments) {
    const std::optional<QString> path = takeArgument(arguments);
    if (!path)
        return ok(QString::fromUtf8(QJsonDocument(TreeDump::roots()).toJson(QJsonDocument::Compact)));
    QString failure;
    GameObject* object = find(*path, failure);
    if (!object)
        return fail(QStringLiteral("dump ") + failure);
    return ok(QString::fromUtf8(QJsonDocument(TreeDump::object(*object)).toJson(QJsonDocument::Compact)));
}

bool HeadlessDriver::screenshot(QStringView arguments) {
    const std::optional<QString> file = takeArgument(arguments);
    if (!file)
        return fail(QStringLiteral("screenshot needs a file"));
    if (!ScenePainter::saveScreenshot(*file))
        return fail(QStringLiteral("screenshot %1: cannot write").arg(*file));
    return ok(QStringLiteral("screenshot %1").arg(*file));
}

bool HeadlessDriver::window(QStringView arguments) {
    const std::optional<QString> text = takeArgument(arguments);
    bool number = false;
    const double seconds = text ? text->toDouble(&number) : 0.0;
    if (!number || !std::isfinite(seconds) || seconds <= 0.0)
        return fail(QStringLiteral("window needs a number of seconds"));
    if (!m_windowRun)
        return fail(QStringLiteral("window: this run has no window"));
    const std::optional<QString> figures = m_windowRun(seconds);
    if (!figures)
        return fail(QStringLiteral("window: it could not run"));
    return ok(QStringLiteral("window ") + *figures);
}

bool HeadlessDriver::pick(QStringView arguments) {
    const std::optional<QString> file = takeArgument(arguments);
    if (!file)
        return fail(QStringLiteral("pick needs a file"));
    Platform::instance().answerNextPick(*file);
    return ok(QStringLiteral("pick %1").arg(*file));
}

} // namespace engine
