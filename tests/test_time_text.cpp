// How a time of the service is told in full: how long ago while that is
// recent, then the exact time in the user's language and zone.
#include "ui/TimeText.h"

#include <QTest>

// Feeds service times, written as text, to timetext::hint together with a fixed present moment and
// locale, and compares the whole returned string. Each data row gives the service's text, the
// relative part and the same moment as a QDateTime. The expected exact part is formatted here from
// that QDateTime, so the rows needn't spell out a long date. A second pair of methods checks that
// text which is no time gives an empty string.
class TimeTextTest : public QObject
{
    Q_OBJECT

    const QLocale m_locale { QLocale::English, QLocale::UnitedKingdom };
    /// The moment every case is seen from: 19:02 local time on 3 January 2027.
    const QDateTime m_now { QDate(2027, 1, 3), QTime(19, 2) };

    [[nodiscard]] QString exact(const QDateTime &at) const
    {
        return m_locale.toString(at.toLocalTime(), QLocale::LongFormat);
    }

private Q_SLOTS:
    void hint_data()
    {
        QTest::addColumn<QString>("serviceTime");
        QTest::addColumn<QString>("ago"); ///< "" for the exact time alone
        QTest::addColumn<QDateTime>("at");
        const auto local = [](int month, int day, int hour, int minute, int second = 0) {
            // Only rows in December fall in 2026; every other month belongs to the year of m_now.
            return QDateTime(QDate(month == 12 ? 2026 : 2027, month, day), QTime(hour, minute, second));
        };
        QTest::newRow("seconds ago") << "2027-01-03 19:01:30"
                                     << "Just now" << local(1, 3, 19, 1, 30);
        QTest::newRow("a little ahead") << "2027-01-03 19:02:40"
                                        << "Just now" << local(1, 3, 19, 2, 40);
        QTest::newRow("minutes ago") << "2027-01-03 18:57:00"
                                     << "5 min ago" << local(1, 3, 18, 57);
        // 18:02:01 is 59 minutes and 59 seconds before 19:02, so minutes are cut down, not rounded
        // to 60.
        QTest::newRow("59 minutes, cut down") << "2027-01-03 18:02:01"
                                              << "59 min ago" << local(1, 3, 18, 2, 1);
        QTest::newRow("earlier today") << "2027-01-03 08:15:00"
                                       << "Today 08:15" << local(1, 3, 8, 15);
        QTest::newRow("yesterday") << "2027-01-02 18:57:00"
                                   << "Yesterday 18:57" << local(1, 2, 18, 57);
        QTest::newRow("days ago: the time alone") << "2026-12-20 16:58:32"
                                                  << "" << local(12, 20, 16, 58, 32);
        QTest::newRow("hours ahead: the time alone") << "2027-01-03 22:00:00"
                                                     << "" << local(1, 3, 22, 0);
        // 19:00 at +02:00 is 17:00 UTC. The test sets the present to 17:05 UTC, which gives five
        // minutes in whatever zone the machine has.
        QTest::newRow("in another zone, told in ours")
            << "2027-01-03T19:00:00+02:00"
            << "5 min ago" << QDateTime(QDate(2027, 1, 3), QTime(17, 0), Qt::UTC);
    }
    void hint()
    {
        QFETCH(QString, serviceTime);
        QFETCH(QString, ago);
        QFETCH(QDateTime, at);
        // The zone row is seen from five minutes after its time, wherever the test runs.
        const QDateTime now = at.timeSpec() == Qt::UTC ? at.addSecs(5 * 60) : m_now;
        // An empty relative part also drops the separator, so the exact time stands alone.
        const QString expected = ago.isEmpty() ? exact(at) : ago + QStringLiteral(" · ") + exact(at);
        QCOMPARE(timetext::hint(serviceTime, now, m_locale), expected);
    }

    void notATimeGivesNothing_data()
    {
        QTest::addColumn<QString>("serviceTime");
        QTest::newRow("empty") << QString();
        QTest::newRow("words") << QStringLiteral("yesterday");
        // The text has the right shape, but February has no 30th day.
        QTest::newRow("no such day") << QStringLiteral("2027-02-30 10:00:00");
    }
    void notATimeGivesNothing()
    {
        QFETCH(QString, serviceTime);
        QCOMPARE(timetext::hint(serviceTime, m_now, m_locale), QString());
    }
};

QTEST_MAIN(TimeTextTest)
#include "test_time_text.moc"
