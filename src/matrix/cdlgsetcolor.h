#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// A small colour dialog carrying two colours, the current and the preview
// colour, of which only the current one has visible controls (sliders,
// spin boxes and a swatch that opens the colour board). Callers set both,
// run it and read both back when it was accepted. Frameless; dragged by any
// spot of the dialog.
class CDlgSetColor : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSetColor(QWidget *parent = nullptr);

    // Builds the controls; rows 1 or 2, mode 1 text colour or 2 background
    // colours. Nothing for rows or mode below 1.
    void initUi(int rows, int mode);

    void setCurrentRgb(int red, int green, int blue);
    void setPreviewRgb(int red, int green, int blue);
    QColor currentColor() const;
    QColor previewColor() const;

    // One colour's controls: spin boxes hold the value, sliders follow.
    struct Channels
    {
        QLabel *labels[3] = {};
        QSpinBox *spins[3] = {};
        QSlider *sliders[3] = {};
    };
    Channels m_current;
    Channels m_preview;
    QPushButton *m_pBtnCurColor = nullptr;
    QPushButton *m_pBtnPreColor = nullptr;
    QGroupBox *m_pGrpCurrent = nullptr;
    QGroupBox *m_pGrpPreview = nullptr;
    QPushButton *m_pBtnYes = nullptr;
    QPushButton *m_pBtnCancel = nullptr;
    QPushButton *m_pBtnDefault = nullptr;
    QPushButton *m_pBtnClose = nullptr;
    QLabel *m_pLblTitle = nullptr;

public slots:
    void sl_changeCurColor();
    void sl_changePreColor();
    void sl_sure();
    void sl_cancel();
    void sl_DefaultColor();
    void sl_BtnCurColor();
    void sl_BtnPreColor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildChannels(Channels &channels, QWidget *parent);
    static void setRgb(Channels &channels, int red, int green, int blue);
    static QColor colorOf(const Channels &channels);
    void pickOnBoard(Channels &channels);

    int m_nRows = 0;
    int m_nMode = 0;
    bool m_bDragging = false;
    QPoint m_dragOffset;
};
