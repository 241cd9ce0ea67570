#pragma once

#include <QLabel>
#include <QString>

// One cell of the preview panel: a name strip over a picture area, standing
// for one preview output of the device's preview card. The playback and the
// drag of its input come with the video preview.
class CVideoPreviewItem : public QLabel
{
    Q_OBJECT

public:
    explicit CVideoPreviewItem(QWidget *parent = nullptr);

    // Text of the name strip: the name of the input the cell shows.
    void setNameText(const QString &text);
    QString nameText() const;

    int outputPort = 0; // the matrix output that feeds the cell's stream
    int inputPort = 0;  // the input the cell shows; 0 for none

private:
    QLabel *nameLabel;
    QLabel *pictureLabel;
};
