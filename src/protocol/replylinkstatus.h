#pragma once

#include "replyrecognizer.h"

// Recognizers of the link and system status replies: heartbeat, protocol
// version, device kind, matrix size and the plain acknowledgements.

RecognizeResult parseHeartBeat(const RingView &view, PassOutputs &out);        // "<HeartBeat>"
RecognizeResult parseProtocolVersion(const RingView &view, PassOutputs &out);  // "<Protocol-Ver" version ">"
RecognizeResult parseDeviceA(const RingView &view, PassOutputs &out);          // "<Device_A>"
RecognizeResult parseDeviceB(const RingView &view, PassOutputs &out);          // "<Device_B>"
RecognizeResult parseMatrixModel(const RingView &view, PassOutputs &out);      // "<KEL-VOR" size ">"
RecognizeResult parseMatrixModelAlt(const RingView &view, PassOutputs &out);   // "<DUNE-SAV" size ">"
RecognizeResult parseSetResolutionAck(const RingView &view, PassOutputs &out); // "<Set Resolution Succeed!>"
RecognizeResult parseSetAck(const RingView &view, PassOutputs &out);           // "<Set Succeed!>"
RecognizeResult parseSetIpNetworkAck(const RingView &view, PassOutputs &out);  // "<Set IP Network Succeed!>"

// Size code of a matrix-size value: "3636" gives 36, "144144" gives 144,
// a value of any other length 72; a value that is not a number gives 0.
int matrixSizeFromValue(const QString &value);
