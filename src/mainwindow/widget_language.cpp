// The language box of the system page. Start-up sets it to the language it
// chose; every change of its index loads that translation and keeps the
// choice for the next start.

#include "widget.h"
#include "ui_widget.h"

#include "settings.h"

#include <QApplication>
#include <QDebug>

void Widget::setLanguageIndex(int language)
{
    ui->languageComboBox->setCurrentIndex(language);
}

void Widget::on_languageComboBox_currentIndexChanged(int index)
{
    auto settings = openSettings();
    const bool english = index != 0;
    const QString resource = english ? QStringLiteral(":/english") : QStringLiteral(":/chinese");
    if (!m_translator.load(resource))
        qWarning() << "cannot load translation" << resource;
    QCoreApplication::installTranslator(&m_translator);
    settings->setValue(QStringLiteral("lang/current"), english ? 1 : 0);
}
