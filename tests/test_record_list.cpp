// The list model of value records: roles from the record's properties, a
// whole-list replacement, and a one-row replacement that redraws that row only.
#include "SampleTracks.h"
#include "models/Track.h"
#include "ui/RecordListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fills a RecordList<Track> with sample records and checks what a view would notice of it: the
// cells by role and the signals sent. Each test builds its own list and puts a
// QAbstractItemModelTester on it before the first change, so a breach of the model rules fails
// that test too. Role numbers are looked up by name through roleNamed, so the tests hold however
// the model numbers its roles.
int roleNamed(const QAbstractItemModel &model, const QByteArray &name)
{
    // The model maps numbers to names, so this searches backwards; a name it lacks gives -1.
    return model.roleNames().key(name, -1);
}

} // namespace

class RecordListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rolesAreTheRecordsProperties()
    {
        RecordList<Track> list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.setRecords(samples::trackRecords(2));
        const QModelIndex second = list.index(1);
        QCOMPARE(list.data(second, roleNamed(list, "title")).toString(), QStringLiteral("Track 2"));
        // A delegate cannot declare "id": the id is "recordId".
        QCOMPARE(roleNamed(list, "id"), -1);
        QCOMPARE(list.data(second, roleNamed(list, "recordId")).toLongLong(), 2);
        QCOMPARE(list.data(second, roleNamed(list, "artist")).value<Artist>().id(), 102);
        QCOMPARE(list.at(1).value<Track>().id(), 2);
        QVERIFY(!list.at(2).isValid());
    }

    void replacingOneRowRedrawsOnlyThatRow()
    {
        RecordList<Track> list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.setRecords(samples::trackRecords(3));
        // The spies are attached after the first fill, so its reset and count change are not in
        // the totals below.
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
        QSignalSpy rows(&list, &QAbstractItemModel::dataChanged);
        QSignalSpy counts(&list, &RecordListModel::countChanged);

        list.replace(1, Track::fromJson(samples::track(2, { { "liked", true } })));

        QCOMPARE(resets.size(), 0);
        QCOMPARE(counts.size(), 0);
        QCOMPARE(rows.size(), 1);
        // The signal's first two arguments are the corners of the changed range: from row 1 to row
        // 1.
        QCOMPARE(rows.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(rows.at(0).at(1).toModelIndex().row(), 1);
        QVERIFY(list.records().at(1).liked());
        list.replace(3, Track::fromJson(samples::track(4))); // outside the list: nothing
        QCOMPARE(rows.size(), 1);
    }

    void replacingTheWholeList()
    {
        RecordList<Track> list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
        QSignalSpy counts(&list, &RecordListModel::countChanged);
        list.setRecords(samples::trackRecords(3));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(list.count(), 3);
        list.setRecords(samples::trackRecords(3)); // the same list: nothing to redraw
        QCOMPARE(resets.size(), 1);
        // Tracks 1 and 2 stay and track 9 takes row 2, the index looked up below.
        list.setRecords(samples::trackRecords(3).mid(0, 2) << Track::fromJson(samples::track(9)));
        QCOMPARE(resets.size(), 2);
        QCOMPARE(counts.size(), 1); // still three
        QCOMPARE(list.indexWhere([](const Track &t) { return t.id() == 9; }), 2);
    }
};

QTEST_GUILESS_MAIN(RecordListTest)
#include "test_record_list.moc"
