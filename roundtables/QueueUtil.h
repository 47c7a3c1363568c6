#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace roundtables {

// The two moves a first-in first-out queue lacks: taking from its tail and putting at its head.
class QueueUtil {
public:
    // Removes and returns the newest element; nothing when the queue is empty.
    template <class T> static std::optional<T> dequeueLast(std::deque<T>& queue) {
        if (queue.empty())
            return std::nullopt;
        std::optional<T> last(std::move(queue.back()));
        queue.pop_back();
        return last;
    }

    // Puts item where the next dequeue takes it.
    template <class T> static void enqueueFront(std::deque<T>& queue, T item) {
        queue.push_front(std::move(item));
    }
};

} // namespace roundtables
