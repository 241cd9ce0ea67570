#pragma once

#include <QGraphicsRectItem>
#include <QImage>

// One window opened on a wall: which input it shows, its ID and layer on the
// device. It lies in its wall's scene and is listed by that wall's window
// manager.
class CItemOpenWindow : public QGraphicsRectItem
{
public:
    CItemOpenWindow(int scene, int windowId, int inputPort, int layer);

    int sceneNumber() const { return m_scene; }
    int windowId() const { return m_windowId; }
    int inputPort() const { return m_inputPort; }
    void setInputPort(int port);
    int layer() const { return m_layer; }
    // The layer the window's manager gives it; draws it at that depth.
    void setLayer(int layer)
    {
        m_layer = layer;
        setZValue(layer);
    }

    // Frees the window: it leaves its manager and scene, the device is told
    // to close it, and the object is deleted.
    void closeWindow();

    // Live preview of the window's input (off until the window's menu turns
    // it on). The preview card's frames arrive through setPreviewImage; the
    // repaint timer skips a window while imageBusy is set.
    bool isPreviewEnabled() const { return m_previewEnabled; }
    void setPreviewEnabled(bool enabled) { m_previewEnabled = enabled; }
    void setPreviewImage(const QImage &image);
    QImage previewImage() const { return m_previewImage; }
    bool imageBusy = false;

private:
    int m_scene;
    int m_windowId;
    int m_inputPort;
    int m_layer;
    bool m_previewEnabled = false;
    QImage m_previewImage;
};
