#pragma once

#include <QDialog>

#include "dialogframe.h"

class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

// Adds one IP camera under an item of the input tree (an IP input or a
// camera group): name, address, user name and password. "Yes" adds the
// camera item the way the camera list files hold them.
class CDlgAddCamera : public QDialog
{
    Q_OBJECT

public:
    CDlgAddCamera(QTreeWidgetItem *target, QWidget *parent = nullptr);

    QLineEdit *m_pEdtName = nullptr;
    QLineEdit *m_pEdtAddress = nullptr;
    QLineEdit *m_pEdtUser = nullptr;
    QLineEdit *m_pEdtPassword = nullptr;
    QPushButton *m_pBtnYes = nullptr;
    QPushButton *m_pBtnCancel = nullptr;

private slots:
    void sl_Ok();

private:
    QTreeWidgetItem *m_target;
    DialogFrame::Parts m_frame;
};
