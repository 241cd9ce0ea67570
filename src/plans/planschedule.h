#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>

// One step of a timed schedule: the plan to recall and how long to stay on
// it before the next (the runner never stays less than 5 s).
struct PlanStep
{
    int plan = 0;
    int dwell = 0;

    bool operator==(const PlanStep &other) const { return plan == other.plan && dwell == other.dwell; }
};

// The weekly part of a schedule: which days, Monday (index 0) to Sunday (6),
// and each day's window.
struct WeekSchedule
{
    bool days[7] = {false, false, false, false, false, false, false};
    QTime starts[7];
    QTime ends[7];

    void reset();
    bool allTimesValid() const;

    // Fifteen fields joined by "/": the day flags ("1100000"), the seven
    // starts, the seven ends ("HH:mm"; an invalid time is written 09:00 or
    // 15:00). fromText resets the week and returns false for any other shape.
    QString toText() const;
    bool fromText(const QString &text);
    // "Monday(09:00-15:00) ..." for the flagged days, for a table cell.
    QString displayText() const;

    // A data stream of 59 bytes: tag 258, day bits, seven (start, end) pairs.
    // fromBytes takes tags 257 and 258 and resets on anything else.
    QByteArray toBytes() const;
    bool fromBytes(const QByteArray &bytes);
};

// One timed schedule: the plans of one wall recalled in turn during a time
// window, once (start..end), daily (d_start..d_end) or weekly (week).
struct PlanSchedule
{
    enum Mode { Once = 0, Daily = 1, Weekly = 2 };

    int id = -1;
    QList<PlanStep> plans;
    QDateTime start;
    QDateTime end;
    int scene = 1;
    QTime d_start;
    QTime d_end;
    WeekSchedule week;
    int mode = Once;
    QString name;

    // Both ends inclusive, to the millisecond; never across midnight.
    bool isActiveAt(const QDateTime &moment) const;

    // The text forms kept in the plans database.
    static QString dateTimeText(const QDateTime &value);
    static QDateTime dateTimeFromText(const QString &text);
    static QString timeText(const QTime &value);
    static QTime timeFromText(const QString &text);
    QString plansText() const;
    QString delaysText() const;
    // Plan i takes delay i; a missing delay is 10 s. Pieces that are not
    // numbers (and negative delays) are skipped.
    static QList<PlanStep> stepsFromTexts(const QString &plans, const QString &delays);
    static int modeFromValue(int value);
};

// Cuts both times to whole minutes and makes the end at least two minutes
// after the start, never past 23:59; invalid times are left alone.
void normalizeTimeRange(QTime &start, QTime &end);
// Cuts both to whole minutes, swaps a reversed pair and makes the end at
// least two minutes after the start.
void normalizeDateTimeRange(QDateTime &start, QDateTime &end);

// Fixed-width text fields: each text padded with NUL characters or cut to
// its width (a width below 1 gives an empty text).
using FixedField = QPair<QString, int>;
QList<FixedField> padFixedFields(const QList<FixedField> &fields);
QString joinFixedFields(const QList<FixedField> &fields);
