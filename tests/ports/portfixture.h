#pragma once

#include <QApplication>
#include <QTranslator>

#include "portdialoghooks.h"
#include "wirefixture.h"

// The gateway linked to the fake device with the connected flag set, as the
// per-port dialogs find it while the console is online, and the standard
// dialogs they open answered by the test.
class PortFixture : public WireFixture
{
public:
    QList<QColor> colorRequests;    // initial colour of every colour dialog
    QList<QColor> colorAnswers;     // answered in order; invalid = cancel
    QStringList fileRequests;       // caption|dir|filter of every file dialog
    QString fileAnswer;
    QStringList noticeTitles;
    QStringList noticeTexts;

    PortFixture()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        PortDialogHooks::setColorPicker([this](const QColor &initial) {
            colorRequests.append(initial);
            return colorAnswers.isEmpty() ? QColor() : colorAnswers.takeFirst();
        });
        PortDialogHooks::setFileChooser(
            [this](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
                fileRequests.append(caption + QLatin1Char('|') + dir + QLatin1Char('|') + filter);
                return fileAnswer;
            });
        PortDialogHooks::setNotice([this](QWidget *, const QString &title, const QString &text) {
            noticeTitles.append(title);
            noticeTexts.append(text);
        });
    }
    ~PortFixture()
    {
        PortDialogHooks::setColorPicker(nullptr);
        PortDialogHooks::setFileChooser(nullptr);
        PortDialogHooks::setNotice(nullptr);
        host->connected = false;
        setLanguage(QString());
    }

    bool online()
    {
        if (!prepareFolder() || !linkUp())
            return false;
        host->connected = true;
        return true;
    }

    // ":/english", ":/chinese", or empty for the source texts.
    void setLanguage(const QString &resource)
    {
        QCoreApplication::removeTranslator(&translator);
        if (!resource.isEmpty() && translator.load(resource))
            QCoreApplication::installTranslator(&translator);
    }

    // Nothing was written before this point: a marker written now is the
    // first thing the device sees after the last startFresh().
    bool nothingSentBefore()
    {
        const QByteArray marker("Marker.");
        host->writeBytes(marker);
        return settle(marker.size()) == marker;
    }

    void resetAnswers()
    {
        colorRequests.clear();
        colorAnswers.clear();
        fileRequests.clear();
        noticeTitles.clear();
        noticeTexts.clear();
    }

private:
    QTranslator translator;
};
