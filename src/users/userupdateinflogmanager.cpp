#include "userupdateinflogmanager.h"

UserUpdateInfLogManager::UserUpdateInfLogManager(QObject *parent)
    : QObject(parent)
{
}
