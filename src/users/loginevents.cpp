#include "loginevents.h"

LoginEvents *LoginEvents::instance()
{
    // Lives until the process ends, like the main window that listens to it.
    static LoginEvents *events = new LoginEvents;
    return events;
}
