#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// On/off toggle: a rounded track with a round thumb that slides to the other
// end when the state changes. A click flips the state and emits toggled();
// setToggled() changes it silently, for code that mirrors device state.
class SwitchControl : public QWidget
{
    Q_OBJECT

public:
    explicit SwitchControl(QWidget *parent = nullptr);

    bool isToggled() const { return switchedOn; }
    void setToggled(bool on);

    void setBackgroundColor(const QColor &color);
    void setOnColor(const QColor &color);
    void setDisabledColor(const QColor &color);

    // Forms call this while retranslating; the switch shows no text.
    void setText(const QString &text);

    qreal thumbPosition() const { return thumbX; }
    bool isAnimating() const { return animationTimer.isActive(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void toggled(bool checked);
    void toggledAfter(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onTimeout();

private:
    static const int kTickMs = 10;

    bool switchedOn = false;
    QColor backgroundColor = Qt::black;
    QColor onColor = QColor(0, 150, 136);
    QColor disabledColor = QColor(190, 190, 190);
    QColor thumbColor = Qt::white;
    qreal radius = 8.0;
    qreal thumbX = 0;
    qreal thumbY = 0;
    qint16 thumbHeight = 16;
    qint16 margin = 3;
    QTimer animationTimer;
};
