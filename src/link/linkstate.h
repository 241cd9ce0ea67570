#pragma once

#include <atomic>

// Process-wide link flags. The GUI thread (link, communication dialog) and the
// reply-analysis thread both read and write them, hence atomics.

// The live link counts as connected; views read it to enable device actions.
extern std::atomic<bool> linkConnected;

// What the link's peer is: 0 not reported yet, 1 control card, 2 preview card.
extern std::atomic<int> linkPeerType;

// A connect waits for the protocol-version answer that starts the query burst.
extern std::atomic<bool> connectPending;
