// The client against a service that misbehaves on purpose: answers nested
// deep enough to exhaust the stack, redirects to another host, answers that
// stall, drip, never end, end too soon or are far too large.
#include <QTest>

#include "Api.h"
#include "ApiException.h"
#include "FakeService.h"
#include "TaskRunner.h"

namespace {

const QString invalidResponse = QStringLiteral("The server returned an invalid response.");

/// `depth` arrays inside each other, around `inner`.
QByteArray nested(int depth, const QByteArray &inner = {})
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

} // namespace

class HostileTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr;
    Api *m_api = nullptr;

private Q_SLOTS:
    void init()
    {
        m_service = new FakeService(this);
        m_api = new Api(m_service->baseUrl(), this);
    }
    void cleanup()
    {
        delete m_api;
        delete m_service;
    }

    // Turning a value into text, copying and comparing it recurse once per
    // level: a deep answer is refused before anything walks it.
    void deepNesting_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); ///< empty: accepted

        const int deep = 100000;
        QTest::newRow("error 100000 deep") << 400 << QByteArray(R"({"error":)" + nested(deep) + "}") << invalidResponse;
        QTest::newRow("a field 100000 deep") << 200 << QByteArray(R"({"name":)" + nested(deep) + "}") << invalidResponse;
        QTest::newRow("objects 100000 deep")
            << 200 << QByteArray(R"({"a":)").repeated(deep) + "1" + QByteArray(deep, '}') << invalidResponse;
        QTest::newRow("one level over the bound")
            << 400 << QByteArray(R"({"error":)" + nested(json::maxDepth) + "}") << invalidResponse;
        QTest::newRow("at the bound") << 400 << QByteArray(R"({"error":)" + nested(json::maxDepth - 1) + "}")
                                      << QString::fromLatin1(nested(json::maxDepth - 1));
        QTest::newRow("brackets inside a text do not nest")
            << 400 << QByteArray("{\"error\":\"\\\"" + nested(deep) + "\"}")
            << QStringLiteral("\"") + QString::fromLatin1(nested(deep));
    }
    void deepNesting()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_service->onApi("me.php", ScriptedAnswer::jsonText(status, body));
        const auto failure = testing::failureOf<ApiException>(m_api->me());
        QVERIFY(failure.has_value());
        QCOMPARE(failure->statusCode(), status);
        QCOMPARE(failure->message(), message);
    }
};

QTEST_GUILESS_MAIN(HostileTest)
#include "test_hostile.moc"
