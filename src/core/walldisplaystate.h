#pragma once

#include <QList>
#include <QMap>

// The screen walls' state as the device last reported it, shared by
// subsystems that do not know each other. Created on first use, never
// destroyed. Fields are written in the GUI thread only; the reply-analysis
// thread may reach the instance but only reads linkInputRecordFlag().
class WallDisplayState
{
public:
    static WallDisplayState *instance();

    QList<int> wallShowArray() const { return m_wallShowArray; }
    void setWallShowArray(const QList<int> &array) { m_wallShowArray = array; }

    // Splice-channel model of a port; -1 for a port never reported.
    int pjChannelModel(int port) const { return m_pjChannelModels.value(port, -1); }
    void setPjChannelModel(int port, int model) { m_pjChannelModels.insert(port, model); }

    // Refresh rate of a wall (index as reported); -1 when never reported.
    int wallRefreshRate(int wall) const { return m_wallRefreshRates.value(wall, -1); }
    void setWallRefreshRate(int wall, int rate) { m_wallRefreshRates.insert(wall, rate); }

    bool linkInputRecordFlag() const { return m_linkInputRecord; }

    bool wallShowState() const { return m_wallShowOn; }
    void setWallShowState(bool on) { m_wallShowOn = on; }

    // 1 selects the quarter-screen layout of the show settings.
    int wallType() const { return m_wallType; }
    void setWallType(int type) { m_wallType = type; }

    // 0 until the device first reports a split mode: the first mode.
    int previewSplitMode() const { return m_previewSplitMode; }
    void setPreviewSplitMode(int mode) { m_previewSplitMode = mode; }
    bool autoPreviewSplit() const { return m_autoPreviewSplit; }
    void setAutoPreviewSplit(bool on) { m_autoPreviewSplit = on; }

    // MATRIXTYPE code of the device.
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type) { m_deviceType = type; }

    // -2 until the preview card reports its HDMI model.
    int previewHdmiModel() const { return m_previewHdmiModel; }
    void setPreviewHdmiModel(int model) { m_previewHdmiModel = model; }

private:
    WallDisplayState() = default;
    WallDisplayState(const WallDisplayState &) = delete;
    WallDisplayState &operator=(const WallDisplayState &) = delete;

    QList<int> m_wallShowArray;
    QMap<int, int> m_pjChannelModels;
    QMap<int, int> m_wallRefreshRates;
    const bool m_linkInputRecord = false;
    bool m_wallShowOn = false;
    int m_wallType = 1;
    int m_previewSplitMode = 0;
    bool m_autoPreviewSplit = false;
    int m_deviceType = 0;
    int m_previewHdmiModel = -2;
};
