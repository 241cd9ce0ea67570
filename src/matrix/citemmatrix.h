#pragma once

#include "carrangeitem.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class CDataMatrixOutput;
class QTimer;

// One output cell of the matrix view (245 x 140 at its position), bound to
// its output record through CDataMatrixOutputMgr and drawn from it on every
// paint: name and card type, port number, inputs shown and staged, audio
// state and the preview pictures. A double-click on the audio icon switches
// the output's audio; dropping an input on the cell switches the output.
class CItemMatrix : public CArrangeItem
{
    Q_OBJECT

public:
    explicit CItemMatrix(QObject *parent = nullptr);
    ~CItemMatrix() override;

    // The looks a paint chooses from.
    enum class Look { Plain, Staging, StagingPicture, Picture };

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // The look a paint would choose now, from the global send mode, the
    // preSwitch mode, the card type and the gateway's state.
    Look currentLook() const;

    // The rectangle the port number is drawn in, for a strip of `stripHeight`.
    static QRect portNumberRect(int digits, int stripHeight);
    // Height of the label strip for the label font: its line height plus 4.
    static int stripHeight(const QFont &labelFont);

    QString inputNameOf(int port) const;
    QString currentLineText(int port) const;
    QString previewLineText(int port) const;
    static QString labelWithCardType(const QString &name, int cardType);

    // Where the audio icon was last painted, in cell coordinates; shared by
    // every cell (they all have one size), empty until a look drew the icon.
    static QRect audioIconRect;

    int m_nPort = 0;

    // The three drags a cell takes, as the drop reads them.
    static const char *const kDisplayItemFormat;
    static const char *const kTreeInputFormat;
    static const char *const kPreviewSourceTag;

    static QList<int> sortPortsAscending(QList<int> ports);

public slots:
    void sl_pTimerUpdatal();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    // Switches (or, in preSwitch mode, stages) the dragged input on this
    // cell, or on the selection when the cell is part of it, groups taken
    // whole.
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void dropDisplayItem(int input);
    void dropTreeInput();
    void dropPreviewSource(QGraphicsSceneDragDropEvent *event);
    QList<CItemMatrix *> targets() const;

    struct Colours
    {
        QColor line;
        QColor portNumber;
        QColor strip;
        QColor fill;
        QColor currentHalf;
        QColor previewHalf;
    };
    Colours colours(const CDataMatrixOutput *data, bool selected, Look look) const;
    QFont labelFont(const CDataMatrixOutput *data) const;
    QFont lineFont(const CDataMatrixOutput *data, Look look) const;

    void paintPlainLook(QPainter *painter, const CDataMatrixOutput *data, const Colours &c);
    void paintStagingLook(QPainter *painter, const CDataMatrixOutput *data, const Colours &c, bool pictures);
    void paintPictureLook(QPainter *painter, CDataMatrixOutput *data, const Colours &c);

    void paintStrip(QPainter *painter, const QRect &strip, const Colours &c) const;
    void paintLabel(QPainter *painter, const CDataMatrixOutput *data, const QRect &strip) const;
    void paintPortNumber(QPainter *painter, const CDataMatrixOutput *data, const Colours &c, int strip) const;
    void paintAudioIcon(QPainter *painter, const CDataMatrixOutput *data) const;
    void paintVideoAudioLines(QPainter *painter, const CDataMatrixOutput *data, const Colours &c, const QFont &font,
                              int area, bool followStep) const;

    QTimer *m_pUpdateTimer; // never started: nothing is due on the cell's own clock
};
