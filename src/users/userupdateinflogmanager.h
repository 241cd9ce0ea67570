#pragma once

#include <QObject>

// The user and address change log. The main window creates it first among
// its owned objects; the writing of the dated log comes with the user layer.
class UserUpdateInfLogManager : public QObject
{
    Q_OBJECT

public:
    explicit UserUpdateInfLogManager(QObject *parent = nullptr);
};
