/*
 * Checks the json helpers on short literal texts: scalars turned into text, lookups that find
 * nothing, member order on output, and the limits of the bounded parser. Methods ending in _data
 * fill a table, and Qt runs the test of the same name once for each row. The bounded tests
 * serialize what was built and compare bytes, so they rely on serialize keeping member order. No
 * state passes from one test to another.
 */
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
        // A number read as a double and printed plainly would come out as 3; the decimal point has
        // to survive.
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
        // Neither an array nor an object without the key is an error: both lookups give null.
        QVERIFY(json::member(json::parse("[1,2]"), "a").is_null());
        QVERIFY(json::member(json::parse(R"({"b":1})"), "a").is_null());
        // A member that is there but null counts as missing, so the fallback "d" is returned.
        QCOMPARE(json::textOr(json::parse(R"({"a":null})"), "a", QStringLiteral("d")), QStringLiteral("d"));
    }

    void serializeKeepsMemberOrder()
    {
        // The keys are added out of alphabetical order; an object that sorted its keys would put
        // alpha first and fail.
        Json body = Json::object();
        body["zeta"] = 1;
        body["alpha"] = true;
        body["mid"] = "x";
        QCOMPARE(json::serialize(body), QByteArray(R"({"zeta":1,"alpha":true,"mid":"x"})"));
    }

    // Elements past an array's bound and members past an object's are left
    // out whole, whatever they hold; what comes after them is built as usual.
    void parseBoundedCutsEachArray_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<qsizetype>("dropped");
        QTest::newRow("within bound")
            << QByteArray(R"({"a":[1,2]})") << QByteArray(R"({"a":[1,2]})") << qsizetype(0);
        QTest::newRow("scalars") << QByteArray(R"({"a":[1,"x",null,true,2.5],"b":1})")
                                 << QByteArray(R"({"a":[1,"x"],"b":1})") << qsizetype(3);
        // The four drops are [[5]], {"w":{}}, the 3 and the 8. The 5 inside the dropped [[5]] is
        // not counted again.
        QTest::newRow("nested values left out whole")
            << QByteArray(R"({"a":[{"x":[1,2,3]},{"y":{"z":[4]}},[[5]],{"w":{}}],"b":{"c":[6,7,8]}})")
            << QByteArray(R"({"a":[{"x":[1,2]},{"y":{"z":[4]}}],"b":{"c":[6,7]}})") << qsizetype(4);
        // With three members allowed, d and f go; the 3 in x exceeds the array bound, which makes
        // three.
        QTest::newRow("members") << QByteArray(R"({"a":1,"b":{"x":[1,2,3],"y":2},"c":3,"d":{"e":4},"f":[5]})")
                                 << QByteArray(R"({"a":1,"b":{"x":[1,2],"y":2},"c":3})") << qsizetype(3);
        QTest::newRow("top-level array")
            << QByteArray("[[1,2,3],[4],[5]]") << QByteArray("[[1,2],[4]]") << qsizetype(2);
    }
    void parseBoundedCutsEachArray()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, built);
        QFETCH(qsizetype, dropped);
        const json::BoundedParse parsed
            = json::parseBounded(text, { .arrayElements = 2, .objectMembers = 3, .values = 100 });
        QCOMPARE(json::serialize(parsed.value), built);
        QCOMPARE(parsed.droppedElements, dropped);
        QVERIFY(!parsed.tooManyValues);
    }

    void parseBoundedRefuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("tooManyValues");
        // {"a":[1,2]} is four values: the object, the array and two elements.
        QTest::newRow("one value too many") << QByteArray(R"({"a":[1,2],"b":3})") << true;
        QTest::newRow("not JSON") << QByteArray(R"({"a":[1,2)") << false;
        QTest::newRow("trailing text") << QByteArray(R"({} x)") << false;
        // The outer bracket makes the nesting maxDepth + 1. The deep array is the third element,
        // past the bound of two, so depth must be checked even in what is skipped.
        QTest::newRow("deeper than the bound, even past the cut")
            << QByteArray("[0,0," + QByteArray(json::maxDepth, '[') + QByteArray(json::maxDepth, ']') + "]")
            << false;
    }
    void parseBoundedRefuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, tooManyValues);
        const json::BoundedParse parsed
            = json::parseBounded(text, { .arrayElements = 2, .objectMembers = 3, .values = 4 });
        QVERIFY(parsed.value.is_discarded());
        QCOMPARE(parsed.tooManyValues, tooManyValues);
    }

    void parseBoundedTakesTheDeepestAllowedNesting()
    {
        const QByteArray text = QByteArray(json::maxDepth, '[') + QByteArray(json::maxDepth, ']');
        // Each nested array is a value too, so the value limit is raised from 4 to 1000 here.
        QVERIFY(json::parseBounded(text, { .arrayElements = 2, .objectMembers = 3, .values = 1000 })
                    .value.is_array());
    }
};

QTEST_GUILESS_MAIN(JsonTextTest)
#include "test_json.moc"
