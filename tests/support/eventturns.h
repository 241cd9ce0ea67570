#pragma once

#include <functional>

// True when `call` ran the event loop before it returned (a wait that
// processes events, a nested loop): a zero timer queued before the call
// fires inside it. A call that returns without one leaves the timer for
// later, however slow the machine; so a pause shows by its presence, not by
// its length.
bool runsEvents(const std::function<void()> &call);
