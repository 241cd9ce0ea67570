#pragma once

#include <QString>

// Where the camera lists of the IP inputs are kept, under the application
// folder. Built from fixed names: a translation must never move a file.

// "camera/channel<port>.xcel": the cameras of the IP input on that port.
QString cameraChannelFilePath(int port);
// "camera.xcel": a camera list of its own, read by nothing in normal use.
QString cameraListFilePath();
