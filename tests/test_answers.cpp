// The typed answers: what a record makes of the members whose reading the
// screens rely on (an optional message, strict flags, a review's status, a
// number refused only when it is read), and the sign-in session that a
// revocation hands back to the service exactly as it came.
#include "FakeService.h"
#include "TaskRunner.h"
#include "api/Answers.h"
#include "api/Endpoints.h"
#include "models/Decoding.h"

#include <QTest>

namespace {

/// A JSON value from its text, typed as an answer from the service would be.
Json parsed(const QByteArray &text)
{
    const Json value = json::parse(text);
    if (value.is_discarded())
        qFatal("not JSON: %s", text.constData());
    return value;
}

} // namespace

// The slots are defined below the class rather than inside it: moc does not
// understand raw string literals.
class AnswersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only a message that is there and not null replaces the screen's own
    // text; any other value is taken by its text form, an empty one included.
    void actionReplyMessage_data();
    void actionReplyMessage();
    // The account's flags count only as the boolean true: the page must never
    // claim a protection that is off.
    void accountFlagsAreOnlyTheBooleanTrue_data();
    void accountFlagsAreOnlyTheBooleanTrue();
    // A request is pending only while its status is the text "pending"; the
    // status and the note are shown by their text forms.
    void verificationRequest_data();
    void verificationRequest();
    // A number that must be one is refused when it is read, not when the
    // answer is: the reader takes the rest of the answer first.
    void strictNumberRefusesWhenRead_data();
    void strictNumberRefusesWhenRead();
    // A revocation sends the session's id and type exactly as the service
    // listed them: a number stays a number, text stays text, null stays null.
    void revocationHandsBackIdAndTypeAsSent_data();
    void revocationHandsBackIdAndTypeAsSent();
};

void AnswersTest::actionReplyMessage_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("absent") << QByteArray(R"({"ok":true})") << false << QStringLiteral("Done here.");
    QTest::newRow("null") << QByteArray(R"({"message":null})") << false << QStringLiteral("Done here.");
    QTest::newRow("text") << QByteArray(R"({"message":"Saved."})") << true << QStringLiteral("Saved.");
    QTest::newRow("empty text") << QByteArray(R"({"message":""})") << true << QString();
    QTest::newRow("number") << QByteArray(R"({"message":7})") << true << QStringLiteral("7");
    QTest::newRow("real") << QByteArray(R"({"message":2.0})") << true << QStringLiteral("2.0");
    QTest::newRow("false") << QByteArray(R"({"message":false})") << true << QStringLiteral("false");
}

void AnswersTest::actionReplyMessage()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, sent);
    QFETCH(QString, shown);
    const ActionReply reply = ActionReply::fromJson(parsed(answer));
    QCOMPARE(reply.message.has_value(), sent);
    QCOMPARE(reply.messageOr(QStringLiteral("Done here.")), shown);
    // The upload's answer reads its message by the same rule.
    QCOMPARE(UploadResult::fromJson(parsed(answer)).messageOr(QStringLiteral("Done here.")), shown);
}

void AnswersTest::accountFlagsAreOnlyTheBooleanTrue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("1") << QByteArray("1") << false;
    QTest::newRow("1.0") << QByteArray("1.0") << false;
    QTest::newRow("\"true\"") << QByteArray(R"("true")") << false;
    QTest::newRow("\"1\"") << QByteArray(R"("1")") << false;
    QTest::newRow("null") << QByteArray("null") << false;
}

void AnswersTest::accountFlagsAreOnlyTheBooleanTrue()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, on);
    const QByteArray security = R"({"two_factor_enabled":)" + value + R"(,"has_password":)" + value
        + R"(,"sessions":[{"id":1,"current":)" + value + "}]}";
    const AccountSecurity read = AccountSecurity::fromJson(parsed(security));
    QCOMPARE(read.twoFactorEnabled, on);
    QCOMPARE(read.hasPassword, on);
    QCOMPARE(read.sessions.size(), 1);
    QCOMPARE(read.sessions.first().current, on);
    QCOMPARE(VerificationStatus::fromJson(parsed(R"({"verified":)" + value + "}")).verified, on);
}

void AnswersTest::verificationRequest_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QVariant>("status"); // invalid: none
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("pending");
    QTest::newRow("pending") << QByteArray(R"({"status":"pending"})") << QVariant(QStringLiteral("pending"))
                             << QString() << true;
    QTest::newRow("rejected with a note")
        << QByteArray(R"({"status":"rejected","admin_note":"Upload five tracks first."})")
        << QVariant(QStringLiteral("rejected")) << QStringLiteral("Upload five tracks first.") << false;
    QTest::newRow("other case") << QByteArray(R"({"status":"Pending"})")
                                << QVariant(QStringLiteral("Pending")) << QString() << false;
    QTest::newRow("number status and note") << QByteArray(R"({"status":1,"admin_note":3})")
                                            << QVariant(QStringLiteral("1")) << QStringLiteral("3") << false;
    QTest::newRow("null status") << QByteArray(R"({"status":null,"admin_note":null})") << QVariant()
                                 << QString() << false;
    QTest::newRow("no status") << QByteArray("{}") << QVariant() << QString() << false;
}

void AnswersTest::verificationRequest()
{
    QFETCH(QByteArray, request);
    QFETCH(QVariant, status);
    QFETCH(QString, note);
    QFETCH(bool, pending);
    const VerificationStatus read
        = VerificationStatus::fromJson(parsed(R"({"verified":false,"request":)" + request + "}"));
    QVERIFY(read.request.has_value());
    QCOMPARE(read.request->status.has_value(), status.isValid());
    if (status.isValid())
        QCOMPARE(*read.request->status, status.toString());
    QCOMPARE(read.request->adminNote, note);
    QCOMPARE(read.request->pending, pending);
}

void AnswersTest::strictNumberRefusesWhenRead_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("number"); // invalid: none
    QTest::addColumn<QString>("refusal"); // "": none
    QTest::newRow("integer") << QByteArray("4") << QVariant(qint64(4)) << QString();
    QTest::newRow("real") << QByteArray("3.9") << QVariant(qint64(3)) << QString();
    QTest::newRow("null") << QByteArray("null") << QVariant() << QString();
    QTest::newRow("text") << QByteArray(R"("4")") << QVariant()
                          << QStringLiteral("Unread total is not a number.");
    QTest::newRow("flag") << QByteArray("true") << QVariant()
                          << QStringLiteral("Unread total is not a number.");
}

void AnswersTest::strictNumberRefusesWhenRead()
{
    QFETCH(QByteArray, value);
    QFETCH(QVariant, number);
    QFETCH(QString, refusal);
    const StrictNumber read = StrictNumber::read(parsed(value), "Unread total");
    try {
        const std::optional<qint64> got = read.value();
        QVERIFY2(refusal.isEmpty(), "the refusal was not thrown");
        QCOMPARE(got.has_value(), number.isValid());
        if (got)
            QCOMPARE(*got, number.toLongLong());
    } catch (const models::DecodeError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), refusal);
    }
}

void AnswersTest::revocationHandsBackIdAndTypeAsSent_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("number id, text type") << QByteArray(R"({"id":2,"type":"web","device":"Firefox"})")
                                          << QByteArray(R"({"action":"revoke_session","id":2,"type":"web"})");
    QTest::newRow("text id, number type") << QByteArray(R"({"type":3,"id":"2"})")
                                          << QByteArray(R"({"action":"revoke_session","id":"2","type":3})");
    QTest::newRow("null and missing")
        << QByteArray(R"({"id":null})") << QByteArray(R"({"action":"revoke_session","id":null,"type":null})");
    QTest::newRow("beyond 64-bit signed, negative")
        << QByteArray(R"({"id":18446744073709551615,"type":-4})")
        << QByteArray(R"({"action":"revoke_session","id":18446744073709551615,"type":-4})");
    QTest::newRow("reals") << QByteArray(R"({"id":2.5,"type":-0.0})")
                           << QByteArray(R"({"action":"revoke_session","id":2.5,"type":-0.0})");
    QTest::newRow("list and object")
        << QByteArray(R"({"id":[1,"a"],"type":{"z":true,"a":null}})")
        << QByteArray(R"({"action":"revoke_session","id":[1,"a"],"type":{"z":true,"a":null}})");
    QTest::newRow("text with escapes")
        << QByteArray(R"({"id":"Ω \"7\"\n","type":"web"})")
        << QByteArray(R"({"action":"revoke_session","id":"Ω \"7\"\n","type":"web"})");
}

void AnswersTest::revocationHandsBackIdAndTypeAsSent()
{
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, body);
    FakeService service;
    Api api(service.baseUrl());
    service.onApi("POST", "security.php", ScriptedAnswer::json(200, Json::object()));
    const AccountSecurity security = AccountSecurity::fromJson(parsed(R"({"sessions":[)" + session + "]}"));
    QCOMPARE(security.sessions.size(), 1);
    const SessionsReply reply = testing::wait(endpoints::revokeSession(&api, security.sessions.first()));
    QVERIFY(!reply.sessions.has_value());
    const QList<RecordedRequest> sent = service.apiRequests(QStringLiteral("security.php"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().body, body);
}

QTEST_GUILESS_MAIN(AnswersTest)
#include "test_answers.moc"
