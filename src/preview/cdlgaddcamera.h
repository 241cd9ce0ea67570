#pragma once

#include <QDialog>

namespace Ui {
class CDlgAddCamera;
}

class QTreeWidgetItem;

// Adds IP cameras under an item of the input tree (an IP input or one of its
// camera folders): each "Add" makes one camera item laid out as the camera
// list files hold them; the fields keep their texts for the next one. The
// cameras reach the input's list file at the next project save.
class CDlgAddCamera : public QDialog
{
    Q_OBJECT

public:
    CDlgAddCamera(QTreeWidgetItem *target, QWidget *parent = nullptr);
    ~CDlgAddCamera() override;

private slots:
    void on_btnAdd_clicked();
    void on_btnCloseDialog_clicked();
    void on_btnClose_clicked();

private:
    Ui::CDlgAddCamera *ui = nullptr;
    QTreeWidgetItem *m_target;
};
