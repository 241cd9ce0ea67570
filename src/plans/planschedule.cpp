/*
 * Holds the time logic behind plan schedules: time and date-time ranges are cut to whole minutes
 * with a two-minute minimum, and WeekSchedule has a text, a display and a QDataStream byte form.
 * PlanSchedule tests whether a moment falls inside its once, daily or weekly window. Plan steps
 * travel as two slash-separated texts, plan numbers and dwell seconds, paired again by position.
 * Invalid times fall back to 09:00–15:00 in text and to the coming hour in bytes, and the
 * fixed-field helpers cut or pad strings to exact widths and join them.
 */
#include "planschedule.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd_HH:mm");
const QString kTimeFormat = QStringLiteral("HH:mm");
const QTime kDefaultStart(9, 0);
const QTime kDefaultEnd(15, 0);
constexpr qint16 kWeekTag = 258;
constexpr qint16 kOldWeekTag = 257;
// Shortest span a range may have: two minutes.
constexpr int kMinimumSpanSecs = 120;
// Dwell in seconds for a plan that has no matching delay entry.
constexpr int kDefaultDwell = 10;

// Index 0 is Monday, matching QDate::dayOfWeek() - 1 in isActiveAt.
const char *const kDayNames[7] = {
    QT_TRANSLATE_NOOP("QObject", "Monday"),   QT_TRANSLATE_NOOP("QObject", "Tuesday"),
    QT_TRANSLATE_NOOP("QObject", "Wednesday"), QT_TRANSLATE_NOOP("QObject", "Thursday"),
    QT_TRANSLATE_NOOP("QObject", "Friday"),   QT_TRANSLATE_NOOP("QObject", "Saturday"),
    QT_TRANSLATE_NOOP("QObject", "Sunday"),
};

QTime wholeMinute(const QTime &t)
{
    // Drops seconds and milliseconds, so 09:30:45 becomes 09:30.
    return QTime(t.hour(), t.minute());
}

bool inWindow(const QTime &start, const QTime &end, const QTime &t)
{
    // Both ends are inclusive, and a window whose end is before its start matches nothing.
    return start.isValid() && end.isValid() && start <= t && t <= end;
}

// An unusable pair in the byte form stands for the coming hour.
void comingHour(QTime &start, QTime &end)
{
    // Reads the wall clock, so the same bytes decoded at different times give different ranges.
    start = QTime::currentTime();
    end = start.addSecs(3600);
}

} // namespace

void normalizeTimeRange(QTime &start, QTime &end)
{
    // Invalid input is left untouched.
    if (!start.isValid() || !end.isValid())
        return;
    start = wholeMinute(start);
    end = wholeMinute(end);
    // A reversed or too-short range keeps its start and gets a new end: 10:00–10:01 becomes
    // 10:00–10:02, while a 23:58 start ends at 23:59.
    if (end < start || start.secsTo(end) < kMinimumSpanSecs) {
        // Never across midnight: the latest end is 23:59.
        end = start.secsTo(QTime(23, 59)) < kMinimumSpanSecs ? QTime(23, 59) : start.addSecs(kMinimumSpanSecs);
    }
}

void normalizeDateTimeRange(QDateTime &start, QDateTime &end)
{
    if (!start.isValid() || !end.isValid())
        return;
    start = QDateTime(start.date(), wholeMinute(start.time()), Qt::LocalTime);
    end = QDateTime(end.date(), wholeMinute(end.time()), Qt::LocalTime);
    // Unlike the time version, a reversed pair is swapped, so 12:00–10:00 becomes 10:00–12:00; the
    // two-minute minimum may then carry the end into the next day.
    if (end < start)
        std::swap(start, end);
    if (start.secsTo(end) < kMinimumSpanSecs)
        end = start.addSecs(kMinimumSpanSecs);
}

void WeekSchedule::reset()
{
    for (int i = 0; i < 7; ++i) {
        days[i] = false;
        starts[i] = QTime();
        ends[i] = QTime();
    }
}

bool WeekSchedule::allTimesValid() const
{
    for (int i = 0; i < 7; ++i)
        if (!starts[i].isValid() || !ends[i].isValid())
            return false;
    return true;
}

QString WeekSchedule::toText() const
{
    // Seven 0/1 flags, Monday first, then seven starts and seven ends: 15 fields joined by '/',
    // such as "1000000/09:00/…/15:00".
    QString flags;
    for (bool day : days)
        flags += day ? QLatin1Char('1') : QLatin1Char('0');
    QStringList fields{flags};
    for (const QTime &t : starts)
        fields << (t.isValid() ? t : kDefaultStart).toString(kTimeFormat);
    for (const QTime &t : ends)
        fields << (t.isValid() ? t : kDefaultEnd).toString(kTimeFormat);
    return fields.join(QLatin1Char('/'));
}

bool WeekSchedule::fromText(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char('/'));
    // Anything but 15 fields with a seven-character flag field resets and fails; flag characters
    // other than '1' count as off.
    if (fields.size() != 15 || fields.at(0).size() != 7) {
        reset();
        return false;
    }
    for (int i = 0; i < 7; ++i) {
        days[i] = fields.at(0).at(i) == QLatin1Char('1');
        const QTime start = QTime::fromString(fields.at(i + 1), kTimeFormat);
        const QTime end = QTime::fromString(fields.at(i + 8), kTimeFormat);
        // Unparsable times become 09:00 and 15:00 before the range is normalized.
        starts[i] = start.isValid() ? start : kDefaultStart;
        ends[i] = end.isValid() ? end : kDefaultEnd;
        normalizeTimeRange(starts[i], ends[i]);
    }
    return true;
}

QString WeekSchedule::displayText() const
{
    QStringList entries;
    for (int i = 0; i < 7; ++i) {
        if (!days[i])
            continue;
        const bool valid = starts[i].isValid() && ends[i].isValid();
        QString entry = QCoreApplication::translate("QObject", "%1(%2-%3)")
                            .arg(QCoreApplication::translate("QObject", kDayNames[i]),
                                 (valid ? starts[i] : kDefaultStart).toString(kTimeFormat),
                                 (valid ? ends[i] : kDefaultEnd).toString(kTimeFormat));
        // Four days to a line in the table cell.
        if (entries.size() == 3)
            entry += QLatin1Char('\n');
        entries << entry;
    }
    return entries.join(QLatin1Char(' '));
}

QByteArray WeekSchedule::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Day i sets bit i, so Monday is bit 0 and Sunday bit 6; Monday and Wednesday give 0b101 = 5.
    quint8 bits = 0;
    for (int i = 0; i < 7; ++i)
        if (days[i])
            bits |= quint8(1u << i);
    // The qint16 tag goes first, and fromBytes accepts only this value or kOldWeekTag.
    out << kWeekTag << bits;
    for (int i = 0; i < 7; ++i) {
        QTime start = starts[i];
        QTime end = ends[i];
        if (!start.isValid() || !end.isValid())
            comingHour(start, end);
        out << start << end;
    }
    return bytes;
}

bool WeekSchedule::fromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        reset();
        return false;
    }
    QDataStream in(bytes);
    qint16 tag = 0;
    in >> tag;
    // A wrong tag clears this schedule and fails.
    if (tag != kWeekTag && tag != kOldWeekTag) {
        reset();
        return false;
    }
    quint8 bits = 0;
    in >> bits;
    // Decoding goes into a copy, so a damaged stream leaves this schedule reset rather than half
    // filled.
    WeekSchedule read;
    for (int i = 0; i < 7; ++i) {
        read.days[i] = bits & (1u << i);
        in >> read.starts[i] >> read.ends[i];
        if (!read.starts[i].isValid() || !read.ends[i].isValid())
            comingHour(read.starts[i], read.ends[i]);
    }
    // The status is checked once, after all seven days; reading past the end sets it to
    // ReadPastEnd.
    if (in.status() != QDataStream::Ok) {
        reset();
        return false;
    }
    *this = read;
    return true;
}

bool PlanSchedule::isActiveAt(const QDateTime &moment) const
{
    const QTime t = moment.time();
    switch (mode) {
    case Once:
        // A once schedule compares full date and time, both ends inclusive.
        return start.isValid() && end.isValid() && start <= moment && moment <= end;
    case Daily:
        return inWindow(d_start, d_end, t);
    case Weekly: {
        // dayOfWeek runs from 1 (Monday) to 7 and gives 0 for an invalid date, which the range
        // check turns into false.
        const int day = moment.date().dayOfWeek() - 1;
        return day >= 0 && day < 7 && week.days[day] && inWindow(week.starts[day], week.ends[day], t);
    }
    default:
        return false;
    }
}

QString PlanSchedule::dateTimeText(const QDateTime &value)
{
    return value.toString(kDateTimeFormat);
}

QDateTime PlanSchedule::dateTimeFromText(const QString &text)
{
    return QDateTime::fromString(text, kDateTimeFormat);
}

QString PlanSchedule::timeText(const QTime &value)
{
    return value.toString(kTimeFormat);
}

QTime PlanSchedule::timeFromText(const QString &text)
{
    return QTime::fromString(text, kTimeFormat);
}

QString PlanSchedule::plansText() const
{
    QStringList pieces;
    for (const PlanStep &step : plans)
        pieces << QString::number(step.plan);
    return pieces.join(QLatin1Char('/'));
}

QString PlanSchedule::delaysText() const
{
    QStringList pieces;
    for (const PlanStep &step : plans)
        pieces << QString::number(step.dwell);
    return pieces.join(QLatin1Char('/'));
}

// Pairs numbers and delays by position, after dropping unparsable plans and unparsable or negative
// delays, so a dropped delay moves later delays forward: "3/x/5" with "20/-1" gives 3 for 20 s and
// 5 for 10 s.
QList<PlanStep> PlanSchedule::stepsFromTexts(const QString &plans, const QString &delays)
{
    QList<int> numbers;
    for (const QString &piece : plans.split(QLatin1Char('/'))) {
        bool ok = false;
        const int n = piece.toInt(&ok, 10);
        if (ok)
            numbers << n;
    }
    QList<int> dwells;
    for (const QString &piece : delays.split(QLatin1Char('/'))) {
        bool ok = false;
        const int n = piece.toInt(&ok, 10);
        if (ok && n >= 0)
            dwells << n;
    }
    QList<PlanStep> steps;
    for (int i = 0; i < numbers.size(); ++i)
        steps.append({numbers.at(i), i < dwells.size() ? dwells.at(i) : kDefaultDwell});
    return steps;
}

int PlanSchedule::modeFromValue(int value)
{
    // Any value other than Daily or Weekly, unknown ones included, reads as Once.
    return value == Daily || value == Weekly ? value : Once;
}

QList<FixedField> padFixedFields(const QList<FixedField> &fields)
{
    QList<FixedField> padded;
    for (const FixedField &field : fields) {
        const int width = field.second;
        // Each text is cut or NUL-padded to exactly its width: ("ab", 4) gives "ab\0\0" and
        // ("abcdef", 4) gives "abcd", while a width below 1 gives empty text.
        QString text = width < 1 ? QString() : field.first.left(width);
        if (width > 0 && text.size() < width)
            text += QString(width - text.size(), QChar(0));
        padded.append({text, width});
    }
    return padded;
}

QString joinFixedFields(const QList<FixedField> &fields)
{
    QString joined;
    // Widths are not used here; padFixedFields is what gives each piece its width.
    for (const FixedField &field : fields)
        joined += field.first;
    return joined;
}
