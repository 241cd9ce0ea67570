/*
 * Defines the three process-wide link flags, each starting false or zero.
 */
#include "linkstate.h"

std::atomic<bool> linkConnected{false};
std::atomic<int> linkPeerType{0};
std::atomic<bool> connectPending{false};
