#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// Confirms closing some outputs: lists them (port and name) under a heading
// naming the send mode's channel kind; Yes sends the close commands of the
// send mode. Built for one modal run; the caller reads m_bConfirmed.
// Frameless; dragged by its body.
class CDlgCloseOutput : public QDialog
{
    Q_OBJECT

public:
    CDlgCloseOutput(const QList<int> &ports, const QList<int> &inputs, QWidget *parent = nullptr);

    // The heading of a send mode (empty for audio).
    static QString headingFor(int sendMode);

    void fillTable(const QList<int> &ports, const QList<int> &inputs);
    void layoutTitleBar();
    void sendClose();

    bool m_bConfirmed = false;
    QList<int> m_listPorts;
    QList<int> m_listInputs;
    QWidget *m_pBackground = nullptr;
    QFrame *m_pTitleBar = nullptr;
    QLabel *m_pLblHeading = nullptr;
    QPushButton *m_pBtnClose = nullptr;
    QPushButton *m_pBtnYes = nullptr;
    QPushButton *m_pBtnCancel = nullptr;
    QTableWidget *m_pTable = nullptr;

public slots:
    void sl_Ok();
    void sl_Cancel();
    void sl_BtnOkPress();
    void sl_BtnCancelPress();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_bDragging = false;
    QPoint m_ptDragOrigin;
};
