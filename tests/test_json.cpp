#include "models/Json.h"

#include <QTest>

class JsonTextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textOf_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("string unchanged") << QByteArray(R"("héllo")") << QStringLiteral("héllo");
        QTest::newRow("integer") << QByteArray("42") << QStringLiteral("42");
        QTest::newRow("negative integer") << QByteArray("-7") << QStringLiteral("-7");
        QTest::newRow("real keeps its fraction") << QByteArray("3.0") << QStringLiteral("3.0");
        QTest::newRow("real") << QByteArray("2.5") << QStringLiteral("2.5");
        QTest::newRow("true") << QByteArray("true") << QStringLiteral("true");
        QTest::newRow("false") << QByteArray("false") << QStringLiteral("false");
    }
    void textOf()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QCOMPARE(json::textOf(json::parse(value)), text);
    }

    void memberOfNonObjectIsNull()
    {
        QVERIFY(json::member(json::parse("[1,2]"), "a").is_null());
        QVERIFY(json::member(json::parse(R"({"b":1})"), "a").is_null());
        QCOMPARE(json::textOr(json::parse(R"({"a":null})"), "a", QStringLiteral("d")), QStringLiteral("d"));
    }

    void serializeKeepsMemberOrder()
    {
        Json body = Json::object();
        body["zeta"] = 1;
        body["alpha"] = true;
        body["mid"] = "x";
        QCOMPARE(json::serialize(body), QByteArray(R"({"zeta":1,"alpha":true,"mid":"x"})"));
    }
};

QTEST_GUILESS_MAIN(JsonTextTest)
#include "test_json.moc"
