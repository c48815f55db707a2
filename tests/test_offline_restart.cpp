// A download killed outright (kill -9) in the middle: the next start takes
// nothing as complete that is not, and goes on from where the part ends.

#include "OfflineWorld.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using testing::OfflineWorld;
using State = OfflineCopy::State;

namespace {

constexpr char keeperService[] = "VORSAI_TEST_OFFLINE_SERVICE";
constexpr char keeperFolder[] = "VORSAI_TEST_OFFLINE_FOLDER";
constexpr qint64 accountId = 7;
constexpr qint64 trackId = 41;
constexpr qsizetype audioSize = 512 * 1024;
constexpr qsizetype sentBeforeKill = 200 * 1024;

/// The child's part: a store that keeps the track and runs until killed.
int runKeeper(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    Api api(QUrl(qEnvironmentVariable(keeperService)));
    OfflineStore store(&api, qEnvironmentVariable(keeperFolder));
    store.setAccount(accountId);
    Track track = Track::fromJson(Json::object({ { "id", trackId } }));
    store.keep(track);
    return application.exec();
}

} // namespace

class TestOfflineRestart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goesOnAfterAKill()
    {
        OfflineWorld world;
        const QByteArray audio = testing::sampleAudio(audioSize);
        int answered = 0;
        world.service.on(testing::audioPath(trackId), [&](const RecordedRequest &) {
            ScriptedAnswer answer = ScriptedAnswer::file("audio/mpeg", audio);
            if (answered++ == 0)
                answer.bodyBytesSent = sentBeforeKill; // and the connection stays open
            return answer;
        });

        QProcess keeper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(keeperService), world.service.baseUrl().toString());
        environment.insert(QString::fromLatin1(keeperFolder), world.folder.path());
        keeper.setProcessEnvironment(environment);
        keeper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        keeper.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(keeper.waitForStarted());

        // The child has written what came and waits for the rest.
        world.store->setAccount(accountId);
        const QString part
            = world.store->accountFolder() + QStringLiteral("/tracks/41.mp3") + QStringLiteral(".part");
        world.store->setAccount(std::nullopt);
        QVERIFY(testing::spinUntil([&] { return QFileInfo(part).size() == sentBeforeKill; }, 20000));
        keeper.kill();
        QVERIFY(keeper.waitForFinished());
        QCOMPARE(keeper.exitStatus(), QProcess::CrashExit);

        // The next start: the copy is not complete, and its download goes on.
        world.store = world.makeStore();
        world.store->setAccount(accountId);
        const auto found = world.store->copy(trackId);
        QVERIFY(found);
        QVERIFY(found->state != State::Kept);
        QCOMPARE(world.store->completeCopy(trackId), std::nullopt);
        QVERIFY(world.reaches(trackId, State::Kept));
        QCOMPARE(world.fileBytes(trackId), audio);
        const QList<RecordedRequest> asked = world.service.requestsTo(testing::audioPath(trackId));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(1).header("Range"), "bytes=" + QByteArray::number(sentBeforeKill) + '-');
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(keeperFolder))
        return runKeeper(argc, argv);
    QCoreApplication application(argc, argv);
    TestOfflineRestart test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_offline_restart.moc"
