#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

class QMimeData;
class QMovie;

// One cell of the preview panel: a 20-pixel name strip over a black picture
// area, standing for one preview output of the device's preview card. The
// preview card dialog hands it the decoded frames of its stream; until they
// come it shows a loading animation. A double-click toggles full screen, and
// a drag carries the cell's input to the matrix and wall views.
class CVideoPreviewItem : public QLabel
{
    Q_OBJECT

public:
    // The drag format of a cell: a data stream of the input port (signed
    // 32-bit, big-endian); the text entry holds the same port in decimal.
    static const char kDragMimeType[];
    static const char kLoadMoviePath[];

    explicit CVideoPreviewItem(QWidget *parent = nullptr);

    // Text of the name strip: the name of the input the cell shows.
    void setNameText(const QString &text);
    QString nameText() const;

    // Shows a decoded frame (GUI thread), scaled to the picture area. The
    // cell shares the picture (a caller that writes to its own afterwards
    // detaches it); the same picture again at the same size is not drawn
    // again. Dropped while a drag or a modal step pauses the preview.
    void showFrame(const QImage &frame);

    // The cell never plays a stream itself (frames come through showFrame),
    // so it always counts as playing and the panel's restart paths stay idle.
    bool isPlaying() const { return true; }
    void stopMedia() {}

    // A drag may start: a normal-size cell that shows an input, for a user
    // of level 2 or more.
    bool canStartDrag() const;
    // The drag's payload: the port under kDragMimeType, the last frame as
    // image data and the port as text. The caller owns it.
    QMimeData *createDragMimeData() const;

    // The loading animation held by the cell; null when none. It runs only
    // while the cell is visible.
    QMovie *loadMovie() const { return m_loadMovie; }
    QLabel *pictureArea() const { return pictureLabel; }

    QString url;        // the cell's stream; the decoders take their own
    int outputPort = 0; // the matrix output that feeds the cell's stream
    int inputPort = 0;  // the input the cell shows; 0 for none
    bool fullScreen = false;
    QImage lastFrame;   // the last frame shown (shared), also the drag's image

signals:
    void si_StartLoadMovie();

public slots:
    void sl_StartLoadMovie();
    void sl_StopLoadMovie();
    void playMedia() {}

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // The loading animation runs while the cell is shown and pauses while
    // it is hidden.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void runDrag(const QPoint &hotSpot);

    QLabel *nameLabel;
    QLabel *pictureLabel;
    QMovie *m_loadMovie = nullptr;
    // The size and the smoothing lastFrame was drawn with.
    QSize m_drawnSize;
    bool m_drawnSmooth = false;
};
