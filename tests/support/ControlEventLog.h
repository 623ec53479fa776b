#pragma once

#include "controls/ControlEvents.h"

#include <functional>
#include <ostream>
#include <vector>

/// One report of a control or a tool window, as its receiver got it.
struct ControlEvent {
    unsigned message;
    int code;
    void* record;

    bool operator==(const ControlEvent&) const = default;
};

inline void PrintTo(const ControlEvent& event, std::ostream* out)
{
    *out << "{" << event.message << ", " << event.code << ", " << event.record << "}";
}

/// A receiver that keeps every report, and can act inside each as a main window's handler would.
struct ControlEventLog : ControlEventReceiver {
    void onControlEvent(unsigned message, int code, void* record) override
    {
        events.push_back({message, code, record});
        if (handler)
            handler(events.back());
    }

    std::vector<ControlEvent> events;
    std::function<void(const ControlEvent&)> handler;
};
