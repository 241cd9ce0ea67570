#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

#include "sharedtypes.h"

// Watches every signal of some objects and tells which were raised and with
// what, one line per emission: "si_name(arg, arg)". Lines of one signal keep
// their order; lines of different signals are sorted by the signal's name.
class SignalRecorder
{
public:
    void watch(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray signature = "2" + method.methodSignature();
            m_spies.push_back({QString::fromLatin1(method.name()),
                               std::make_unique<QSignalSpy>(object, signature.constData())});
        }
    }

    // Everything raised since the last call, then forgets it.
    QStringList take()
    {
        QStringList lines;
        for (Watched &watched : m_spies) {
            for (const QList<QVariant> &arguments : *watched.spy) {
                QStringList texts;
                for (const QVariant &argument : arguments)
                    texts << text(argument);
                lines << QStringLiteral("%1(%2)").arg(watched.name, texts.join(", "));
            }
            watched.spy->clear();
        }
        lines.sort();
        return lines;
    }

private:
    static QString text(const QVariant &value)
    {
        const int type = value.userType();
        if (type == qMetaTypeId<NetInfoType>())
            return QString::number(int(value.value<NetInfoType>()));
        if (type == qMetaTypeId<SCREEN_TYPE>())
            return QString::number(int(value.value<SCREEN_TYPE>()));
        if (type == qMetaTypeId<LED_TYPE>())
            return QString::number(int(value.value<LED_TYPE>()));
        if (type == qMetaTypeId<std::vector<int>>()) {
            QStringList numbers;
            for (int n : value.value<std::vector<int>>())
                numbers << QString::number(n);
            return QLatin1Char('[') + numbers.join(',') + QLatin1Char(']');
        }
        if (type == QMetaType::QStringList)
            return QLatin1Char('[') + value.toStringList().join('|') + QLatin1Char(']');
        return value.toString();
    }

    struct Watched
    {
        QString name;
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Watched> m_spies;
};
