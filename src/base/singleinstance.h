#pragma once

class QSharedMemory;

// The single-instance guard of start-up: "getSeq" counts the copies started,
// "RovodEvurev<n>" marks the running first copy.
namespace SingleInstance {

// Returns the instance number taken from "getSeq" (0 for the first copy)
// and leaves the segment attached in *counter.
int takeInstanceNumber(QSharedMemory *counter);
// Creates the one-byte marker; false when another copy holds it.
bool createInstanceMarker(QSharedMemory *marker);
// Lets the copy started next (a change of user) become the first copy.
void releaseInstanceLock();

} // namespace SingleInstance
