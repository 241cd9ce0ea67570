#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

namespace Ui {
class CDlgAddResolutionSetting;
}

// Custom output resolution: the user types an active width and height and
// sees the fitted 60 Hz timing in read-only fields. Yes hands on the active
// size alone, as width "*" height; the timing never leaves the dialog. Its
// texts are set once, when it is built.
class CDlgAddResolutionSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgAddResolutionSetting(QWidget *parent = nullptr);
    ~CDlgAddResolutionSetting() override;

signals:
    void sendResolutionSettingData(QString data);

public slots:
    void on_btnCancel_clicked();
    void on_btnCloseDialog_clicked();
    void button_pressed();
    // Emits the two active texts as typed, joined by "*", and closes.
    void on_btnOK_clicked();
    // Loads a size; a size of the timing table then shows its own row.
    void receiverCurrentResolutionData(QString strWidth, QString strHeight);
    void on_edtActiveHorizontalPixel_textChanged(QString text);
    void on_edtActiveVerticalPixel_textChanged(QString text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Clamps the edited field, then refits and shows the timing.
    void activeChanged(const QString &text, bool horizontal);

    Ui::CDlgAddResolutionSetting *ui;
    QStringList m_sizes;
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
