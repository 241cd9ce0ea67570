#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>

namespace Ui {
class CDlgEDIDCopy;
}

// Copies the EDID of the output selected in the matrix view into a usable
// input chosen by name, through the gateway's "$<source>EDIDTo<target>."
// sender. The dialog stays open, so one run may copy several times.
class CDlgEDIDCopy : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgEDIDCopy(QWidget *parent = nullptr);
    ~CDlgEDIDCopy() override;

    // Offers each port that has an input name; entry i of the combo is the
    // i-th port kept.
    void setInputPorts(const QList<int> &ports);
    QList<int> inputPorts() const { return m_listInputPorts; }

    // The source output; 0 when the opener had no single output selected.
    int m_nSourcePort = 0;

public slots:
    void on_m_pBtnCloseDialog_clicked();
    void on_btnOK_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::CDlgEDIDCopy *ui;
    QList<int> m_listInputPorts;
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
