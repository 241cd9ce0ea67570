#include "cvideopreviewitem.h"

#include <QVBoxLayout>

CVideoPreviewItem::CVideoPreviewItem(QWidget *parent)
    : QLabel(parent)
    , nameLabel(new QLabel(this))
    , pictureLabel(new QLabel(this))
{
    setStyleSheet(QStringLiteral("border: 1px solid lightblue;"));
    nameLabel->setFixedHeight(20);
    pictureLabel->setStyleSheet(QStringLiteral("background-color: black;"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nameLabel);
    layout->addWidget(pictureLabel);
}

void CVideoPreviewItem::setNameText(const QString &text)
{
    nameLabel->setText(text);
}

QString CVideoPreviewItem::nameText() const
{
    return nameLabel->text();
}
