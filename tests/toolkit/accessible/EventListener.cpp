/*
 * Collects the name and description changes of one window through a WinEvent hook and hands them
 * out in batches. The hook calls hear() while the listening thread pumps messages, and hear()
 * finds its object through listening_, so only one listener may live at a time. take() sends a
 * marker event and pumps until it comes back.
 */
#include "EventListener.h"

#include "PictureWindow.h"

#include <gtest/gtest.h>

namespace {

// An object id of the test's own, sent after the events to wait for: events arrive in order.
constexpr LONG kEndOfEvents = 1;
constexpr DWORD kLongestWaitMs = 5000;

} // namespace

EventListener* EventListener::listening_ = nullptr;

EventListener::EventListener(HWND window)
    : window_(window),
      hook_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, hear,
                            0, 0, WINEVENT_OUTOFCONTEXT)) {
    listening_ = this;
}

EventListener::~EventListener() {
    UnhookWinEvent(hook_);
    listening_ = nullptr;
}

void CALLBACK EventListener::hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                                  DWORD, DWORD) {
    EventListener* listener = listening_;
    if (!listener || window != listener->window_) {
        return;
    }
    if (object == kEndOfEvents) {
        listener->endSeen_ = true;
    } else if (object == OBJID_CLIENT) {
        listener->heard_.push_back({event, child});
    }
}

std::vector<HeardEvent> EventListener::take() {
    endSeen_ = false;
    // The marker needs an event type within the hook's range; its object id tells it from a real
    // change.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, kEndOfEvents, CHILDID_SELF);
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps to zero.
    while (!endSeen_ && GetTickCount() - start < kLongestWaitMs) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        pumpMessages();
    }
    if (!endSeen_) {
        ADD_FAILURE() << "the WinEvent hook heard nothing within " << kLongestWaitMs << " ms";
    }
    std::vector<HeardEvent> events;
    events.swap(heard_);
    return events;
}
