#pragma once

#include <QObject>

// Signal hub: lets subsystems that do not know each other announce changes
// of the wall display state and the login. Created on first use, never
// deleted; emitters call the signals on the instance, receivers connect to it.
class SigManager : public QObject
{
    Q_OBJECT

public:
    static SigManager *instance();
    ~SigManager() override;

signals:
    void WallScreenLineAndRowChange(int);
    void LoginSuccessful();
    void VsVersionWallTypeMsg();
    void WallScreenShowArrayUpdate();
    void AutoPreviewSplit();
    void UpdateWallShowState();

private:
    SigManager() = default;
};
