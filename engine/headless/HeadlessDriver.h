#pragma once

#include "engine/Forward.h"

#include <QPointF>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QTextStream;

namespace engine {

// The command interpreter of a client without a window: one command a line, one result line each ("ok ..."
// or "error ..."). It steps the running Engine itself, in frames of 1/60 s of game time, pumping Qt's events
// before each frame. Needs an Engine and an EventSystem.
//
//   tap PATH                 press and release at the object's screen centre, through the hit test; an
//                            object beyond the viewport of its list is first wheeled into view
//   drag FROM TO             press at FROM's centre, move over ten frames to where TO's centre was at the
//                            press and release there, through the event system's drag and drop; TO may
//                            be inactive at the press (a slot that shows once a drag has begun)
//   type PATH TEXT           focus the input field on PATH and type TEXT (the rest of the line)
//   scroll PATH NOTCHES      turn the mouse wheel over the object's screen centre by NOTCHES (positive
//                            towards the start of a list, negative on along it)
//   key NAME                 press and release a key: Enter, Backspace, Escape, Back, Tab, Space, or a key
//                            name such as A or F1
//   advance SECONDS          step game time
//   wait-exists PATH [LIMIT] step until the object exists, for at most LIMIT seconds (10 unless given) of
//                            game time; game time in a wait keeps behind real time, as in the window, so
//                            the limit is as much real time for replies that come late on a loaded machine
//   wait-active PATH [LIMIT] step until it is active in the hierarchy
//   wait-inactive PATH [LIMIT]
//                            step until it is inactive in the hierarchy or gone
//   wait-dump PATH TEXT [LIMIT]
//                            step until what `dump PATH` prints holds TEXT: a balance shown, a button
//                            interactable again ("\"interactable\":true")
//   background               the app goes to the background: the engine's application pause (true), as the
//                            window delivers it when the app is hidden; frames go on, as the app keeps
//                            running in the background
//   foreground               the app comes back: the application pause (false), as when it is shown again
//   dump [PATH]              the object tree (every root, or PATH) as one line of JSON
//   screenshot FILE          render the screen to a PNG file
//   pick FILE                answer the next gallery pick with FILE (a picture within the size limit;
//                            anything else answers as a cancel), instead of opening the picker
//   window SECONDS           run the game in the app's window for SECONDS of real time, stepped and
//                            painted as the app runs it, and print what its frames cost (benchmarks)
//   quit                     stop
//
// PATH is object names joined by "/" from a root; a name followed by an index in square brackets is the
// N-th sibling of that name, from 0 ("Canvas/Chips/Chip[2]" is the third Chip; see ObjectPath.h). An
// argument with spaces goes in double quotes (a backslash takes the next character as it is). Empty lines
// and lines starting with '#' are skipped. A tap or a scroll fails when what lies under the object's
// centre is neither the object nor inside it (it still reaches that object, as a player's would); a drag
// fails the same way at FROM, and at the release when what lies there is neither inside TO nor inside FROM
// (carried there, as a scrolled row is). Background and foreground fail when the app is already there.
// Waiting frames give the network up to waitPacing milliseconds of real time each to deliver replies;
// advancing frames let their own length of real time pass (at most waitPacing milliseconds), handling events
// meanwhile, so a script that only advances sees replies arrive as the window would.
class HeadlessDriver {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;
    static constexpr double defaultWaitLimit = 10.0;
    static constexpr int dragFrames = 10;

    explicit HeadlessDriver(QTextStream& output);

    // Runs one line and prints its result; false when the command failed.
    bool execute(const QString& line);
    // Runs lines until the input ends, a command fails or "quit"; returns the exit code (0 when every command
    // succeeded).
    int run(QTextStream& input);
    bool quitRequested() const { return m_quit; }

    // Runs the window for the given seconds and returns its figures as one line; nothing when it failed.
    using WindowRun = std::function<std::optional<QString>(double seconds)>;
    void setWindowRun(WindowRun run) { m_windowRun = std::move(run); }

    int waitPacing() const { return m_waitPacing; }
    void setWaitPacing(int milliseconds) { m_waitPacing = milliseconds; }

    // The screen point a tap on object aims at: its rectangle's centre under a canvas, else its position seen
    // by the main camera. Nothing when neither applies.
    static std::optional<QPointF> screenCentre(const GameObject& object);

private:
    bool tap(QStringView arguments);
    bool drag(QStringView arguments);
    bool scroll(QStringView arguments);
    bool type(QStringView arguments);
    bool key(QStringView arguments);
    bool advance(QStringView arguments);
    enum class Until { Exists, Active, Inactive, Dumps };
    bool wait(QStringView arguments, Until until);
    bool pause(bool paused);
    bool dump(QStringView arguments);
    bool screenshot(QStringView arguments);
    bool pick(QStringView arguments);
    bool window(QStringView arguments);

    bool ok(const QString& text);
    bool fail(const QString& text);
    enum class Pacing { None, UntilEvent, RealTime };
    // One frame of game time after delivering pending events; with pacing, first waits for events.
    void frame(double seconds, Pacing pacing);
    GameObject* find(const QString& path, QString& failure) const;
    // Sends pointer input at the screen centre of the active object on path and reports whether it reached
    // that object (command names it in the result).
    bool pointAt(const QString& command, const QString& path,
                 const std::function<void(const QPointF&)>& send);
    void scrollIntoView(const GameObject& object);

    QTextStream& m_output;
    WindowRun m_windowRun;
    int m_waitPacing = 16;
    bool m_quit = false;
};

} // namespace engine
