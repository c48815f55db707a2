/*
 * Feeds small JSON texts to the decoders of the models and checks the values they return,
 * including how loosely typed, null and missing fields are treated. The order runs from the
 * single-value coercion rules, through the records built on them, to lists and finally to what a
 * QML expression can read. Fixtures pass through `parsed` or `field`, so the decoders get values
 * from the JSON parser rather than hand-built ones. Qt Test calls a slot named `X_data` first and
 * then runs `X` once per row. The tests share no mutable state and do not depend on their order.
 */
#include "models/Artist.h"
#include "models/Comment.h"
#include "models/Decoding.h"
#include "models/Track.h"
#include "models/VorConversation.h"
#include "models/VorMessage.h"
#include "models/VorNotification.h"
#include "models/VorPlaylist.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <limits>

// A statically linked QML plugin needs this reference to its symbol, or the linker may drop it.
// `qmlModuleDeclaresValueTypes` depends on it, since it imports the module by name.
Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

using namespace models;

// The slots are defined below the class rather than inside it: moc does not
// understand raw string literals, and a "//" inside one (every URL in the
// fixtures) would hide the rest of the class from it.
class ModelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // --- the coercion rules ---
    void intValue_data();
    // The link between a test and its rows is the name alone: Qt Test looks for a slot called like
    // the test plus `_data`. Renaming one of the two without the other leaves `QFETCH` without a
    // table to read.
    void intValue();
    void boolRules_data();
    void boolRules();
    void textRules_data();
    void textRules();
    void numberValue_data();
    void numberValue();
    void numberValueRefusesOtherTypes_data();
    // Refusals have their own table because they end in an exception, not in a value that the
    // `expected` column of `numberValue` could hold.
    void numberValueRefusesOtherTypes();

    // --- Artist ---
    void artistReadsEveryField();
    void artistCoercesLooseTypes();
    void artistName_data();
    void artistName();
    void emptyArtistHasNothing();
    void artistOfMissingOrNullFieldsIsEmpty();
    // The `with...` methods are tested on const records: they return a changed copy, so both the
    // copy and the source have to be checked.
    void artistWithFollowingChangesOnlyThoseFields();

    // --- Track ---
    void trackReadsEveryField();
    void trackOfMissingFields();
    void trackFlagAcceptsTextOne();
    void trackArtist_data();
    void trackArtist();
    void trackIsSoundCloud_data();
    void trackIsSoundCloud();

    // --- VorPlaylist ---
    void playlistReadsEveryField();
    void playlistVisibility_data();
    void playlistVisibility();
    void playlistTracksOtherThanArrayAreEmpty();

    // --- Comment, VorConversation, VorMessage ---
    void commentReadsEveryField();
    void conversationReadsEveryField();
    void messageReadsEveryField();

    // --- VorNotification ---
    void notificationReadsEveryField();
    void notificationId_data();
    void notificationId();
    void notificationTrack_data();
    void notificationTrack();
    void notificationActor_data();
    void notificationActor();
    void notificationRefusesNonNumberIds_data();
    void notificationRefusesNonNumberIds();
    void notificationWithReadChangesOnlyRead();

    // --- lists ---
    void listRule_data();
    void listRule();
    void everyListParserKeepsObjectsInOrder();
    // Kept apart from the other list parsers because an element that is an object can still make
    // this one throw.
    void notificationListFailsOnOneBadId();

    // --- what QML sees ---
    void qmlReadsRecords_data();
    void qmlReadsRecords();
    void qmlModuleDeclaresValueTypes();
};

namespace {

/// A JSON text as the decoders receive it from the network layer. The parser
/// matters: it stores 17 as an unsigned integer and 3.0 as a real.
Json parsed(const QByteArray &text)
{
    // The result is tested for the discarded state, which is how the parser reports bad input
    // without an exception. A JSON `null` is a valid value and passes.
    const Json value = json::parse(text);
    // A typing error in a fixture ends the whole program here. If it went on, the decoders would
    // answer with their defaults, and rows that expect 0 or an empty text would pass for the wrong
    // reason.
    if (value.is_discarded())
        qFatal("Test JSON does not parse: %s", text.constData());
    return value;
}

/// One member value as a decoder sees it; an empty text stands for a missing key.
Json field(const QByteArray &value)
{
    // The text is pasted in as raw JSON, so a row must bring its own quotes: `42` becomes
    // `{"v":42}`, while `"42"` in quotes becomes `{"v":"42"}`. An empty text gives `{}`, in which
    // the lookup of `v` finds nothing. That is a different case from the text `null`, where the
    // key exists. The result is returned by value because the parsed object is a temporary of this
    // statement.
    return json::member(parsed(value.isEmpty() ? "{}" : "{\"v\":" + value + "}"), "v");
}

/// Decodes `object` as the record that `kind` names, wrapped as QML gets it.
QVariant recordVariant(const QString &kind, const Json &object)
{
    // The branches cannot be merged, since `QVariant::fromValue` takes the stored type from its
    // argument at compile time, and QML finds the properties through that type. A new record needs
    // its own branch here and a row in `qmlReadsRecords_data`.
    if (kind == u"artist")
        return QVariant::fromValue(Artist::fromJson(object));
    if (kind == u"track")
        return QVariant::fromValue(Track::fromJson(object));
    if (kind == u"playlist")
        return QVariant::fromValue(VorPlaylist::fromJson(object));
    if (kind == u"comment")
        return QVariant::fromValue(Comment::fromJson(object));
    if (kind == u"conversation")
        return QVariant::fromValue(VorConversation::fromJson(object));
    if (kind == u"message")
        return QVariant::fromValue(VorMessage::fromJson(object));
    if (kind == u"notification")
        return QVariant::fromValue(VorNotification::fromJson(object));
    // `qFatal` does not return, which is why the function can end without a value. It catches a
    // misspelt `kind` in a data row.
    qFatal("Unknown record kind");
}

/// One text field of every record of a list, to check what a parser kept.
template<typename Record> QStringList textsOf(const QList<Record> &records, QString (Record::*text)() const)
{
    // The accessor arrives as a pointer to a const member function that returns `QString`.
    // Accessors with an optional result, such as `Artist::coverUrl`, do not fit the parameter.
    QStringList texts;
    for (const Record &record : records)
        texts.append((record.*text)());
    return texts;
}

// Shared by `artistReadsEveryField` and `artistWithFollowingChangesOnlyThoseFields`. The second
// restores `following` to true and the count to 120 and expects the original back, so these two
// values must change together with that test. The numbers and the picture addresses all differ,
// which makes two swapped fields visible. The key `extra` checks that an unknown member does no
// harm.
const char *const fullArtist = R"({
    "id": 5, "username": "nova", "display_name": "DJ Nova", "bio": "House and techno.",
    "avatar_url": "https://img/a.jpg", "cover_url": "https://img/c.jpg",
    "verified": true, "following": true,
    "follower_count": 120, "following_count": 33, "track_count": 9, "extra": [1]
})";

} // namespace

// --- the coercion rules ---

void ModelsTest::intValue_data()
{
    // The rule behind the table: integers that fit 64 signed bits and decimal texts of such
    // integers are taken, and anything else gives 0. No row expects an error or an absent value,
    // so a caller cannot tell a sent 0 from unusable input.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("integer") << QByteArray("42") << qint64(42);
    QTest::newRow("negative integer") << QByteArray("-5") << qint64(-5);
    // This is 2^63 - 1. The parser stores it as unsigned, so the decoder has to compare it with
    // the signed limit, and the limit itself must still be accepted.
    QTest::newRow("largest integer") << QByteArray("9223372036854775807")
                                     << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest integer")
        << QByteArray("-9223372036854775808") << std::numeric_limits<qint64>::min();
    // 2^64 - 1 fits the unsigned type of the parser but not `qint64`. A plain cast would typically
    // turn it into -1; the rule gives 0. `numberValue` treats the same input differently and
    // returns the largest integer.
    QTest::newRow("unsigned beyond 64-bit signed") << QByteArray("18446744073709551615") << qint64(0);
    QTest::newRow("text") << QByteArray(R"("42")") << qint64(42);
    // Blanks around the digits are dropped before the conversion, and the next row shows that tabs
    // and newlines count as blanks too. `\t` and `\n` reach the parser as JSON escapes, because
    // the C++ literal is raw.
    QTest::newRow("text with blanks around") << QByteArray(R"(" 7 ")") << qint64(7);
    QTest::newRow("text with tab and newline") << QByteArray(R"("\t-7\n")") << qint64(-7);
    QTest::newRow("text with plus sign") << QByteArray(R"("+7")") << qint64(7);
    // One more than the largest `qint64`. Out-of-range text gives 0 and is not clamped to the
    // limit.
    QTest::newRow("text beyond 64 bits") << QByteArray(R"("9223372036854775808")") << qint64(0);
    // Trimming works on the ends alone. The result must not be 42, as it would be if all blanks
    // were removed, nor 4, as it would be if reading stopped at the first bad character.
    QTest::newRow("text with inner blank") << QByteArray(R"("4 2")") << qint64(0);
    // Text must be a whole decimal integer. A fraction of zero, an exponent and a base prefix are
    // refused alike, so `7.0` does not become 7, `1e3` does not become 1000 and `0x10` does not
    // become 16.
    QTest::newRow("text of a real") << QByteArray(R"("7.0")") << qint64(0);
    QTest::newRow("text in exponent form") << QByteArray(R"("1e3")") << qint64(0);
    QTest::newRow("hexadecimal text") << QByteArray(R"("0x10")") << qint64(0);
    QTest::newRow("sign alone") << QByteArray(R"("-")") << qint64(0);
    // U+0663 is the digit three in Unicode, but digits outside ASCII are not converted, so the
    // result is 0 and not 3.
    QTest::newRow("non-ASCII digit") << QByteArray(R"("\u0663")") << qint64(0);
    QTest::newRow("word") << QByteArray(R"("many")") << qint64(0);
    QTest::newRow("empty text") << QByteArray(R"("")") << qint64(0);
    // A JSON real is refused even when its value is whole, because the decision rests on the
    // stored type and not on the value. The parser also stores `1e3` as a real, so the row with
    // the exponent form ends the same way.
    QTest::newRow("real 3.0") << QByteArray("3.0") << qint64(0);
    QTest::newRow("real 2.5") << QByteArray("2.5") << qint64(0);
    QTest::newRow("real in exponent form") << QByteArray("1e3") << qint64(0);
    QTest::newRow("null") << QByteArray("null") << qint64(0);
    // The empty byte array makes `field` build an object without the key, which must give the same
    // 0 as an explicit null.
    QTest::newRow("missing") << QByteArray() << qint64(0);
    QTest::newRow("true") << QByteArray("true") << qint64(0);
    // Containers are not searched: the 5 inside the array, or inside the object of the next row,
    // must not be picked up.
    QTest::newRow("array") << QByteArray("[5]") << qint64(0);
    QTest::newRow("object") << QByteArray(R"({"a":5})") << qint64(0);
}

void ModelsTest::intValue()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, expected);
    // The namespace is needed here. Inside the class, the unqualified name finds the test slot
    // `intValue`, which hides the function under test and takes no argument.
    QCOMPARE(models::intValue(field(value)), expected);
}

void ModelsTest::boolRules_data()
{
    QTest::addColumn<QByteArray>("value");
    // The two columns hold the answers of `boolValue` and `lenientBoolValue` for the same input.
    // They differ in one row, the text "1".
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("lenient");
    QTest::newRow("true") << QByteArray("true") << true << true;
    QTest::newRow("integer 1") << QByteArray("1") << true << true;
    // Numbers are compared by value, so 1.0 counts as true just like 1, while 1.5, 2 and -1 do
    // not. This is unlike `intValue`, which refuses a real because of its type.
    QTest::newRow("real 1.0") << QByteArray("1.0") << true << true;
    QTest::newRow("text 1") << QByteArray(R"("1")") << false << true;
    // The lenient rule compares the text exactly. `intValue` would trim the blank and read 1, so
    // the one rule cannot be built on the other without changing this row.
    QTest::newRow("text 1 with blank") << QByteArray(R"(" 1")") << false << false;
    // The word is not understood by either rule; a server that sends the text "true" ends up with
    // false.
    QTest::newRow("text true") << QByteArray(R"("true")") << false << false;
    QTest::newRow("false") << QByteArray("false") << false << false;
    QTest::newRow("integer 0") << QByteArray("0") << false << false;
    QTest::newRow("integer 2") << QByteArray("2") << false << false;
    QTest::newRow("integer -1") << QByteArray("-1") << false << false;
    QTest::newRow("real 1.5") << QByteArray("1.5") << false << false;
    QTest::newRow("null") << QByteArray("null") << false << false;
    QTest::newRow("missing") << QByteArray() << false << false;
    QTest::newRow("array of 1") << QByteArray("[1]") << false << false;
}

void ModelsTest::boolRules()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, plain);
    QFETCH(bool, lenient);
    QCOMPARE(boolValue(field(value)), plain);
    QCOMPARE(lenientBoolValue(field(value)), lenient);
}

void ModelsTest::textRules_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("optional"); // invalid: absent
    // For these rows `textValue` and `optionalText` must agree, so the expected text is written
    // once and used for both columns. The rows for null and missing are spelled out below because
    // there the two functions differ.
    const auto both = [](const char *row, const char *value, const QString &text) {
        QTest::newRow(row) << QByteArray(value) << text << QVariant(text);
    };
    // Text is passed on without trimming, and the accented letters check that the UTF-8 bytes are
    // decoded properly.
    both("string unchanged", R"(" Déjà vu ")", QStringLiteral(" Déjà vu "));
    // An empty string is a present value: `optionalText` has to return an empty text, not the
    // absent state. The picture fields of the records rely on this difference.
    both("empty string stays", R"("")", QString(""));
    both("integer", "123", QStringLiteral("123"));
    both("negative integer", "-4", QStringLiteral("-4"));
    // The fraction is kept, so 3.0 becomes "3.0" and not "3". An integer 3 and a real 3.0
    // therefore give different texts.
    both("real keeps its fraction", "3.0", QStringLiteral("3.0"));
    both("real", "2.5", QStringLiteral("2.5"));
    both("true", "true", QStringLiteral("true"));
    both("false", "false", QStringLiteral("false"));
    // `textValue` falls back to an empty text, while `optionalText` reports absence, shown as an
    // invalid `QVariant`.
    QTest::newRow("null") << QByteArray("null") << QString("") << QVariant();
    QTest::newRow("missing") << QByteArray() << QString("") << QVariant();
}

void ModelsTest::textRules()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    QFETCH(QVariant, optional);
    QCOMPARE(textValue(field(value)), text);
    // `variantOf` turns the optional into a `QVariant`, which lets a data column carry both the
    // value and its absence.
    QCOMPARE(variantOf(optionalText(field(value))), optional);
}

void ModelsTest::numberValue_data()
{
    QTest::addColumn<QByteArray>("value");
    // Unlike `intValue`, this function accepts reals and keeps "no value" apart from 0.
    QTest::addColumn<QVariant>("expected"); // invalid: absent
    QTest::newRow("integer") << QByteArray("12") << QVariant(qint64(12));
    QTest::newRow("negative integer") << QByteArray("-12") << QVariant(qint64(-12));
    QTest::newRow("real truncated") << QByteArray("12.9") << QVariant(qint64(12));
    // The fraction is cut off, not rounded down: flooring would give -13 here. For positive input
    // both ways agree, so this row is the one that tells them apart.
    QTest::newRow("negative real toward zero") << QByteArray("-12.9") << QVariant(qint64(-12));
    // The result is a present 0. It must not be confused with the invalid value expected for null
    // and missing.
    QTest::newRow("real below one") << QByteArray("0.5") << QVariant(qint64(0));
    // Converting a real outside the range of `qint64` is undefined behaviour in C++, so the limits
    // have to be applied before the cast. The outcome is the nearest limit, here 2^63 - 1 and in
    // the next row -2^63.
    QTest::newRow("huge real saturates")
        << QByteArray("1e300") << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("huge negative real saturates")
        << QByteArray("-1e300") << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("unsigned beyond 64-bit signed saturates")
        << QByteArray("18446744073709551615") << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("null") << QByteArray("null") << QVariant();
    QTest::newRow("missing") << QByteArray() << QVariant();
}

void ModelsTest::numberValue()
{
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    // Qualified for the same reason as in `intValue`: the slot hides the function. The second
    // argument is the label used in the error message, and none of these rows raises an error.
    QCOMPARE(variantOf(models::numberValue(field(value), "Count")), expected);
}

void ModelsTest::numberValueRefusesOtherTypes_data()
{
    QTest::addColumn<QByteArray>("value");
    // Digits in quotes are refused here although `intValue` converts them. Null is missing from
    // this table because it means absent, not wrong.
    QTest::newRow("text of digits") << QByteArray(R"("12")");
    QTest::newRow("empty text") << QByteArray(R"("")");
    QTest::newRow("true") << QByteArray("true");
    QTest::newRow("false") << QByteArray("false");
    QTest::newRow("array") << QByteArray("[12]");
    QTest::newRow("object") << QByteArray(R"({"id":12})");
}

void ModelsTest::numberValueRefusesOtherTypes()
{
    QFETCH(QByteArray, value);
    // The message is compared as well as the type, since it is built from the label: "Unread
    // count" gives "Unread count is not a number."
    try {
        (void)models::numberValue(field(value), "Unread count");
        // Reached when nothing was thrown. `QFAIL` records the failure and leaves the slot, so a
        // silent default cannot pass as success.
        QFAIL("no error");
    } catch (const DecodeError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Unread count is not a number."));
    }
}

// --- Artist ---

void ModelsTest::artistReadsEveryField()
{
    const Artist artist = Artist::fromJson(parsed(fullArtist));
    QCOMPARE(artist.id(), 5);
    QCOMPARE(artist.username(), QStringLiteral("nova"));
    QCOMPARE(artist.displayName(), QStringLiteral("DJ Nova"));
    QCOMPARE(artist.bio(), QStringLiteral("House and techno."));
    // The accessor returns an optional. Comparing it with a text checks in one step that the value
    // is present and equal.
    QCOMPARE(artist.avatarUrl(), QStringLiteral("https://img/a.jpg"));
    QCOMPARE(artist.coverUrl(), QStringLiteral("https://img/c.jpg"));
    QVERIFY(artist.verified());
    QVERIFY(artist.following());
    QCOMPARE(artist.followerCount(), 120);
    QCOMPARE(artist.followingCount(), 33);
    QCOMPARE(artist.trackCount(), 9);
    QCOMPARE(artist.name(), QStringLiteral("DJ Nova"));
}

void ModelsTest::artistCoercesLooseTypes()
{
    // Each field follows the rule of its own kind. The id "17" and the count " 8 " are converted
    // from text, but the count 3.0 is a real and gives 0. `verified` uses the plain boolean rule,
    // so the text "1" is false, while 1.0 counts as true for `following`. The empty cover stays a
    // present empty text, and the avatar that was not sent is absent.
    const Artist artist = Artist::fromJson(parsed(R"({
        "id": "17", "username": 123, "follower_count": 3.0, "following_count": " 8 ",
        "verified": "1", "following": 1.0, "cover_url": ""
    })"));
    QCOMPARE(artist.id(), 17);
    QCOMPARE(artist.username(), QStringLiteral("123"));
    QCOMPARE(artist.followerCount(), 0);
    QCOMPARE(artist.followingCount(), 8);
    QVERIFY(!artist.verified());
    QVERIFY(artist.following());
    QCOMPARE(artist.coverUrl(), QString(""));
    QCOMPARE(artist.avatarUrl(), std::nullopt);
}

void ModelsTest::artistName_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("name");
    QTest::newRow("display name") << QByteArray(R"({"display_name":"Nova","username":"nova"})")
                                  << QStringLiteral("Nova");
    // Trimming decides whether the display name is blank; the name that is returned keeps its
    // blanks.
    QTest::newRow("display name keeps its blanks")
        << QByteArray(R"({"display_name":"  DJ Nova ","username":"nova"})") << QStringLiteral("  DJ Nova ");
    QTest::newRow("blank display name")
        << QByteArray(R"({"display_name":"   ","username":"nova"})") << QStringLiteral("nova");
    // Tabs, newlines and the no-break space U+00A0 count as blank, so a name that looks empty on
    // screen falls back to the user name.
    QTest::newRow("tabs, newline, no-break space")
        << QByteArray(R"({"display_name":"\t\n\u00a0","username":"nova"})") << QStringLiteral("nova");
    QTest::newRow("empty display name")
        << QByteArray(R"({"display_name":"","username":"nova"})") << QStringLiteral("nova");
    QTest::newRow("null display name")
        << QByteArray(R"({"display_name":null,"username":"nova"})") << QStringLiteral("nova");
    QTest::newRow("no display name") << QByteArray(R"({"username":"nova"})") << QStringLiteral("nova");
    // With a blank display name and no user name, the result is the empty text and not the single
    // blank that was sent.
    QTest::newRow("neither") << QByteArray(R"({"display_name":" "})") << QString("");
    QTest::newRow("display name without user name")
        << QByteArray(R"({"display_name":"Nova"})") << QStringLiteral("Nova");
    // The number is turned into text first, so 0 becomes "0", which is not blank. A test for a
    // zero or false value in place of a blank text would wrongly choose the user name.
    QTest::newRow("numeric display name")
        << QByteArray(R"({"display_name":0,"username":"nova"})") << QStringLiteral("0");
}

void ModelsTest::artistName()
{
    QFETCH(QByteArray, object);
    QFETCH(QString, name);
    QCOMPARE(Artist::fromJson(parsed(object)).name(), name);
}

void ModelsTest::emptyArtistHasNothing()
{
    // This is the value that the track, comment and conversation tests expect in place of an
    // unusable artist. The pictures are absent, not empty, which is why they are compared with
    // `nullopt`.
    const Artist empty = emptyArtist();
    QCOMPARE(empty.id(), 0);
    QCOMPARE(empty.username(), QString(""));
    QCOMPARE(empty.displayName(), QString(""));
    QCOMPARE(empty.bio(), QString(""));
    QCOMPARE(empty.avatarUrl(), std::nullopt);
    QCOMPARE(empty.coverUrl(), std::nullopt);
    QVERIFY(!empty.verified());
    QVERIFY(!empty.following());
    QCOMPARE(empty.followerCount(), 0);
    QCOMPARE(empty.followingCount(), 0);
    QCOMPARE(empty.trackCount(), 0);
    QCOMPARE(empty.name(), QString(""));
}

void ModelsTest::artistOfMissingOrNullFieldsIsEmpty()
{
    // A missing key and a key with null must lead to the same record. The second comparison names
    // the fields one by one, so a new field of `Artist` should be added there too.
    QCOMPARE(Artist::fromJson(parsed("{}")), emptyArtist());
    QCOMPARE(Artist::fromJson(parsed(R"({
        "id": null, "username": null, "display_name": null, "bio": null, "avatar_url": null,
        "cover_url": null, "verified": null, "following": null, "follower_count": null,
        "following_count": null, "track_count": null
    })")),
        emptyArtist());
}

void ModelsTest::artistWithFollowingChangesOnlyThoseFields()
{
    const Artist artist = Artist::fromJson(parsed(fullArtist));
    // The follower count is handed in together with the flag and stored as given: the method does
    // not work out 120 - 1 itself.
    const Artist unfollowed = artist.withFollowing(false, 119);
    QVERIFY(!unfollowed.following());
    QCOMPARE(unfollowed.followerCount(), 119);
    QVERIFY(artist.following()); // the original is untouched
    // Putting both values back has to give a record equal to the first. A field lost by the copy
    // shows up here, as far as the equality operator compares it.
    QCOMPARE(unfollowed.withFollowing(true, 120), artist);
}

// --- Track ---

void ModelsTest::trackReadsEveryField()
{
    // The counts all differ, so a mixed-up key is noticed. `reposted` is sent as the integer 1 and
    // has to come out as true. Flag, source and external address all speak against SoundCloud,
    // which is what makes `isSoundCloud` false further down. `duration` is sent but not checked.
    const Track track = Track::fromJson(parsed(R"({
        "id": 301, "play_count": 1000, "like_count": 40, "repost_count": 6, "comment_count": 3,
        "title": "Night Drive", "slug": "night-drive-301", "external_source": "",
        "description": "Deep set.", "audio_url": "https://cdn/a.mp3", "cover_url": "https://img/t.jpg",
        "external_url": "https://example.org/t", "liked": true, "reposted": 1, "is_soundcloud": false,
        "artist": {"id": 5, "username": "nova"}, "duration": 300
    })"));
    QCOMPARE(track.id(), 301);
    QCOMPARE(track.playCount(), 1000);
    QCOMPARE(track.likeCount(), 40);
    QCOMPARE(track.repostCount(), 6);
    QCOMPARE(track.commentCount(), 3);
    QCOMPARE(track.title(), QStringLiteral("Night Drive"));
    QCOMPARE(track.slug(), QStringLiteral("night-drive-301"));
    QCOMPARE(track.externalSource(), QString(""));
    QCOMPARE(track.description(), QStringLiteral("Deep set."));
    QCOMPARE(track.audioUrl(), QStringLiteral("https://cdn/a.mp3"));
    QCOMPARE(track.coverUrl(), QStringLiteral("https://img/t.jpg"));
    QCOMPARE(track.externalUrl(), QStringLiteral("https://example.org/t"));
    QVERIFY(track.liked());
    QVERIFY(track.reposted());
    QVERIFY(!track.soundcloudFlag());
    QVERIFY(!track.isSoundCloud());
    QCOMPARE(track.artist().id(), 5);
    QCOMPARE(track.artist().name(), QStringLiteral("nova"));
}

void ModelsTest::trackOfMissingFields()
{
    const Track track = Track::fromJson(parsed("{}"));
    // A default-constructed track and one decoded from an empty object are interchangeable. A
    // default added in `fromJson` alone would break this, as is the case for the visibility of a
    // playlist.
    QCOMPARE(track, Track());
    QCOMPARE(track.id(), 0);
    QCOMPARE(track.title(), QString(""));
    QCOMPARE(track.audioUrl(), std::nullopt);
    QCOMPARE(track.artist(), emptyArtist());
}

void ModelsTest::trackFlagAcceptsTextOne()
{
    // `is_soundcloud` follows the lenient rule, whereas `liked` and `reposted` follow the plain
    // one and treat the same text "1" as false.
    QVERIFY(Track::fromJson(parsed(R"({"is_soundcloud":"1"})")).soundcloudFlag());
    QVERIFY(!Track::fromJson(parsed(R"({"liked":"1","reposted":"1"})")).liked());
    QVERIFY(!Track::fromJson(parsed(R"({"liked":"1","reposted":"1"})")).reposted());
}

void ModelsTest::trackArtist_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<qint64>("artistId");
    // The nested object is decoded by the same rules as a lone artist, which is why the id "8" in
    // quotes becomes 8.
    QTest::newRow("object") << QByteArray(R"({"artist":{"id":"8","username":"kai"}})") << qint64(8);
    QTest::newRow("empty object") << QByteArray(R"({"artist":{}})") << qint64(0);
    QTest::newRow("missing") << QByteArray("{}") << qint64(0);
    QTest::newRow("null") << QByteArray(R"({"artist":null})") << qint64(0);
    // A value that is not an object is not used as a name or an id. The rows for text, number and
    // array all expect the empty artist, even though the array holds a usable object.
    QTest::newRow("text") << QByteArray(R"({"artist":"kai"})") << qint64(0);
    QTest::newRow("number") << QByteArray(R"({"artist":8})") << qint64(0);
    QTest::newRow("array") << QByteArray(R"({"artist":[{"id":8}]})") << qint64(0);
}

void ModelsTest::trackArtist()
{
    QFETCH(QByteArray, object);
    QFETCH(qint64, artistId);
    const Artist artist = Track::fromJson(parsed(object)).artist();
    QCOMPARE(artist.id(), artistId);
    // Id 0 stands for the rows without a usable artist. There the whole record is compared, so a
    // name taken from a wrong type, such as the text "kai", would also be found.
    if (artistId == 0)
        QCOMPARE(artist, emptyArtist());
    else
        QCOMPARE(artist.name(), QStringLiteral("kai"));
}

void ModelsTest::trackIsSoundCloud_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("soundCloud");
    // `address` is JSON text with its own quotes, not a bare address. That lets the last row pass
    // `null` without quotes through the same helper.
    const auto url = [](const char *row, const char *address, bool expected) {
        QTest::newRow(row) << (QByteArray(R"({"external_url":)") + address + "}") << expected;
    };
    // One of three signs is enough: the flag, the source name or the host of the external address.
    // The rows set one sign at a time, so a failing row points to the check that broke.
    QTest::newRow("nothing") << QByteArray("{}") << false;
    QTest::newRow("flag true") << QByteArray(R"({"is_soundcloud":true})") << true;
    QTest::newRow("flag 1") << QByteArray(R"({"is_soundcloud":1})") << true;
    QTest::newRow("flag text 1") << QByteArray(R"({"is_soundcloud":"1"})") << true;
    QTest::newRow("flag text true") << QByteArray(R"({"is_soundcloud":"true"})") << false;
    QTest::newRow("source") << QByteArray(R"({"external_source":"soundcloud"})") << true;
    // The source is compared without regard to case or surrounding blanks, but as a whole:
    // `soundcloud2` below is no match.
    QTest::newRow("source in capitals with blanks")
        << QByteArray(R"({"external_source":" SoundCloud "})") << true;
    QTest::newRow("other source") << QByteArray(R"({"external_source":"mixcloud"})") << false;
    QTest::newRow("source with a suffix") << QByteArray(R"({"external_source":"soundcloud2"})") << false;
    url("web address", R"("https://soundcloud.com/nova/night-drive")", true);
    // Subdomains count. The dot before the domain has to be part of the comparison, or
    // `notsoundcloud.com` further down would match by its ending.
    url("mobile subdomain", R"("https://m.soundcloud.com/nova/x")", true);
    url("host in capitals", R"("https://SoundCloud.COM/nova")", true);
    // User and port are not part of the host, so the check has to work on the parsed address. Here
    // the host is `soundcloud.com`, without `me@` and `:8080`.
    url("plain http with port and user", R"("http://me@soundcloud.com:8080/x")", true);
    url("blanks around", R"("  https://soundcloud.com/x  ")", true);
    url("same letters without the dot", R"("https://notsoundcloud.com/x")", false);
    // The domain must stand at the end of the host. In this row it stands at the start, and the
    // host really belongs to `example.org`.
    url("domain as a prefix of another", R"("https://soundcloud.com.example.org/x")", false);
    url("domain only in the path", R"("https://example.org/soundcloud.com")", false);
    // Without a scheme, the parser puts the whole text into the path and the host stays empty.
    url("domain without scheme", R"("soundcloud.com/x")", false);
    // The blank inside the host makes the address invalid. Blanks around it, as in an earlier row,
    // are removed and do no harm.
    url("does not parse", R"("https://sound cloud.com/x")", false);
    url("empty", R"("")", false);
    url("null", "null", false);
}

void ModelsTest::trackIsSoundCloud()
{
    QFETCH(QByteArray, object);
    QFETCH(bool, soundCloud);
    QCOMPARE(Track::fromJson(parsed(object)).isSoundCloud(), soundCloud);
}

// --- VorPlaylist ---

void ModelsTest::playlistReadsEveryField()
{
    // The list holds three elements, one of them a text, and two tracks are expected. Checking the
    // title at index 1 shows that "B" moved up and left no empty record in the gap. The id is sent
    // as text and converted.
    const VorPlaylist playlist = VorPlaylist::fromJson(parsed(R"({
        "id": "44", "track_count": 2, "title": "Warm-up", "description": "Early hours.",
        "visibility": "private", "cover_url": "https://img/p.jpg", "owner": {"id": 1},
        "tracks": [{"id": 1, "title": "A"}, "skipped", {"id": 2, "title": "B"}]
    })"));
    QCOMPARE(playlist.id(), 44);
    QCOMPARE(playlist.trackCount(), 2);
    QCOMPARE(playlist.title(), QStringLiteral("Warm-up"));
    QCOMPARE(playlist.description(), QStringLiteral("Early hours."));
    QCOMPARE(playlist.visibility(), QStringLiteral("private"));
    QCOMPARE(playlist.coverUrl(), QStringLiteral("https://img/p.jpg"));
    QCOMPARE(playlist.tracks().size(), 2);
    QCOMPARE(playlist.tracks().at(1).title(), QStringLiteral("B"));
}

void ModelsTest::playlistVisibility_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("visibility");
    // The default "public" stands in for a missing or null value. An empty text was sent on
    // purpose as far as the decoder knows, so it is kept, and other texts pass without a check of
    // the word or its case.
    QTest::newRow("missing") << QByteArray("{}") << QStringLiteral("public");
    QTest::newRow("null") << QByteArray(R"({"visibility":null})") << QStringLiteral("public");
    QTest::newRow("empty stays empty") << QByteArray(R"({"visibility":""})") << QString("");
    QTest::newRow("as sent") << QByteArray(R"({"visibility":"Unlisted"})") << QStringLiteral("Unlisted");
}

void ModelsTest::playlistVisibility()
{
    QFETCH(QByteArray, object);
    QFETCH(QString, visibility);
    QCOMPARE(VorPlaylist::fromJson(parsed(object)).visibility(), visibility);
}

void ModelsTest::playlistTracksOtherThanArrayAreEmpty()
{
    // Missing, object and text all give an empty list and no error. A single track that is not
    // wrapped in an array is not taken as a list of one.
    QVERIFY(VorPlaylist::fromJson(parsed("{}")).tracks().isEmpty());
    QVERIFY(VorPlaylist::fromJson(parsed(R"({"tracks":{"id":1}})")).tracks().isEmpty());
    QVERIFY(VorPlaylist::fromJson(parsed(R"({"tracks":"1,2"})")).tracks().isEmpty());
}

// --- Comment, VorConversation, VorMessage ---

void ModelsTest::commentReadsEveryField()
{
    const Comment comment = Comment::fromJson(parsed(
        R"({"id": 9, "body": "Great set", "created_at": "2024-05-01 12:00:00", "user": {"id": 5, "username": "nova"}})"));
    QCOMPARE(comment.body(), QStringLiteral("Great set"));
    // The time stays the text that was sent; the model does not parse or reformat it.
    QCOMPARE(comment.createdAt(), QStringLiteral("2024-05-01 12:00:00"));
    QCOMPARE(comment.user().name(), QStringLiteral("nova"));
    // A user sent as a plain name is not turned into an artist; the record gets the empty one.
    QCOMPARE(Comment::fromJson(parsed(R"({"user":"nova"})")).user(), emptyArtist());
}

void ModelsTest::conversationReadsEveryField()
{
    const VorConversation conversation = VorConversation::fromJson(parsed(R"({
        "id": "12", "unread_count": 2, "user": {"id": 5, "username": "nova"},
        "last_message": "See you", "last_message_at": "2024-05-01 12:00:00"
    })"));
    QCOMPARE(conversation.id(), 12);
    QCOMPARE(conversation.unreadCount(), 2);
    QCOMPARE(conversation.user().id(), 5);
    QCOMPARE(conversation.lastMessage(), QStringLiteral("See you"));
    QCOMPARE(conversation.lastMessageAt(), QStringLiteral("2024-05-01 12:00:00"));
    // A conversation keeps an artist even when the user is null, unlike a notification, whose
    // actor is then absent.
    QCOMPARE(VorConversation::fromJson(parsed(R"({"user":null})")).user(), emptyArtist());
}

void ModelsTest::messageReadsEveryField()
{
    const VorMessage message = VorMessage::fromJson(parsed(
        R"({"id": 3, "sender_id": 5, "body": "Hi", "created_at": "2024-05-01", "mine": true, "read": 1})"));
    QCOMPARE(message.body(), QStringLiteral("Hi"));
    QCOMPARE(message.createdAt(), QStringLiteral("2024-05-01"));
    QVERIFY(message.mine());
    QVERIFY(message.read());
    // Both flags follow the plain boolean rule, so neither "1" nor "true" in quotes sets them.
    const VorMessage loose = VorMessage::fromJson(parsed(R"({"mine": "1", "read": "true"})"));
    QVERIFY(!loose.mine());
    QVERIFY(!loose.read());
}

// --- VorNotification ---

void ModelsTest::notificationReadsEveryField()
{
    const VorNotification notification = VorNotification::fromJson(parsed(R"({
        "id": 70, "type": "like", "message": "nova liked your track", "read": true,
        "created_at": "2024-05-01 12:00:00", "actor": {"id": 5, "username": "nova"},
        "track": {"id": 301, "title": "Night Drive"}
    })"));
    QCOMPARE(notification.id(), 70);
    QCOMPARE(notification.type(), QStringLiteral("like"));
    QCOMPARE(notification.message(), QStringLiteral("nova liked your track"));
    QVERIFY(notification.read());
    QCOMPARE(notification.createdAt(), QStringLiteral("2024-05-01 12:00:00"));
    // This check must come before the next line: `QVERIFY` leaves the slot on failure, so an
    // absent actor is not dereferenced.
    QVERIFY(notification.actor());
    QCOMPARE(notification.actor()->name(), QStringLiteral("nova"));
    QCOMPARE(notification.trackId(), 301);
    QCOMPARE(notification.trackTitle(), QStringLiteral("Night Drive"));
}

void ModelsTest::notificationId_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<qint64>("id");
    QTest::newRow("integer") << QByteArray(R"({"id":70})") << qint64(70);
    // The id goes by the `numberValue` rules: 70.9 is cut to 70, where the id of an artist sent as
    // a real would become 0.
    QTest::newRow("real truncated") << QByteArray(R"({"id":70.9})") << qint64(70);
    // For the notification's own id the absent value is replaced by 0. The track id, tested below,
    // stays absent in the same case.
    QTest::newRow("null") << QByteArray(R"({"id":null})") << qint64(0);
    QTest::newRow("missing") << QByteArray("{}") << qint64(0);
}

void ModelsTest::notificationId()
{
    QFETCH(QByteArray, object);
    QFETCH(qint64, id);
    QCOMPARE(VorNotification::fromJson(parsed(object)).id(), id);
}

void ModelsTest::notificationTrack_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QVariant>("trackId"); // invalid: absent
    QTest::addColumn<QString>("trackTitle");
    // Id and title follow different rules: the real is cut to 12, and the null title becomes an
    // empty text.
    QTest::newRow("real id, null title")
        << QByteArray(R"({"track":{"id":12.9,"title":null}})") << QVariant(qint64(12)) << QString("");
    QTest::newRow("numeric title") << QByteArray(R"({"track":{"id":5,"title":7}})") << QVariant(qint64(5))
                                   << QStringLiteral("7");
    // The two values are independent, so the title is still read when the id is null.
    QTest::newRow("null id") << QByteArray(R"({"track":{"id":null,"title":"T"}})") << QVariant()
                             << QStringLiteral("T");
    QTest::newRow("empty object") << QByteArray(R"({"track":{}})") << QVariant() << QString("");
    QTest::newRow("null track") << QByteArray(R"({"track":null})") << QVariant() << QString("");
    QTest::newRow("no track") << QByteArray("{}") << QVariant() << QString("");
    // A track that is not an object counts as no track. The text "12" is not tried as an id and
    // does not raise an error, in contrast to `{"id":"12"}` inside a track object.
    QTest::newRow("track as text") << QByteArray(R"({"track":"12"})") << QVariant() << QString("");
    QTest::newRow("track as number") << QByteArray(R"({"track":12})") << QVariant() << QString("");
}

void ModelsTest::notificationTrack()
{
    QFETCH(QByteArray, object);
    QFETCH(QVariant, trackId);
    QFETCH(QString, trackTitle);
    const VorNotification notification = VorNotification::fromJson(parsed(object));
    QCOMPARE(variantOf(notification.trackId()), trackId);
    QCOMPARE(notification.trackTitle(), trackTitle);
}

void ModelsTest::notificationActor_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<bool>("hasActor");
    QTest::newRow("object") << QByteArray(R"({"actor":{"id":5}})") << true;
    // An empty object still counts as an actor, with the fields of an empty artist. Presence
    // depends on the JSON type and not on the content.
    QTest::newRow("empty object") << QByteArray(R"({"actor":{}})") << true;
    QTest::newRow("null") << QByteArray(R"({"actor":null})") << false;
    QTest::newRow("missing") << QByteArray("{}") << false;
    QTest::newRow("text") << QByteArray(R"({"actor":"nova"})") << false;
}

void ModelsTest::notificationActor()
{
    QFETCH(QByteArray, object);
    QFETCH(bool, hasActor);
    QCOMPARE(VorNotification::fromJson(parsed(object)).actor().has_value(), hasActor);
}

void ModelsTest::notificationRefusesNonNumberIds_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("message");
    const QString id = QStringLiteral("Notification id is not a number.");
    const QString trackId = QStringLiteral("Notification track id is not a number.");
    // Digits in quotes are an error here, although `Artist` and `VorPlaylist` accept them as an
    // id. The label in the message tells the notification's own id from the id of its track.
    QTest::newRow("id as text") << QByteArray(R"({"id":"70"})") << id;
    QTest::newRow("id as boolean") << QByteArray(R"({"id":true})") << id;
    QTest::newRow("track id as text") << QByteArray(R"({"id":70,"track":{"id":"12"}})") << trackId;
    // False is refused and not read as 0, and a valid notification id does not excuse a bad track
    // id.
    QTest::newRow("track id as boolean") << QByteArray(R"({"id":70,"track":{"id":false}})") << trackId;
}

void ModelsTest::notificationRefusesNonNumberIds()
{
    QFETCH(QByteArray, object);
    QFETCH(QString, message);
    try {
        (void)VorNotification::fromJson(parsed(object));
        // Leaves the slot when decoding succeeded, so a record with a replaced id cannot pass.
        QFAIL("no error");
    } catch (const std::exception &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void ModelsTest::notificationWithReadChangesOnlyRead()
{
    // The record has an actor and a track, so the copies made below have optional values to carry
    // over.
    const VorNotification unread = VorNotification::fromJson(
        parsed(R"({"id":70,"type":"follow","read":false,"actor":{"id":5},"track":{"id":1,"title":"T"}})"));
    const VorNotification read = unread.withRead(true);
    QVERIFY(read.read());
    QVERIFY(!unread.read());
    // Setting the flag back must give a record equal to the first, which would reveal an actor or
    // a track lost in the copy.
    QCOMPARE(read.withRead(false), unread);
}

// --- lists ---

void ModelsTest::listRule_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QList<qint64>>("ids");
    // Elements that are not objects are left out without a placeholder, so an index in the result
    // can differ from the index in the JSON.
    QTest::newRow("non-objects skipped, order kept")
        << QByteArray(R"([{"id":1}, null, "x", {"id":2}])") << QList<qint64> { 1, 2 };
    QTest::newRow("not sorted or de-duplicated")
        << QByteArray(R"([{"id":3}, {"id":1}, {"id":3}])") << QList<qint64> { 3, 1, 3 };
    // The inner array is not opened, so id 1 does not appear, and 5 and true are skipped. The
    // empty object is still an object and gives a record with id 0, hence a list of one.
    QTest::newRow("nested array skipped")
        << QByteArray(R"([[{"id":1}], 5, true, {}])") << QList<qint64> { 0 };
    QTest::newRow("empty array") << QByteArray("[]") << QList<qint64> {};
    // A value that is not an array gives an empty list. An object is not treated as a list with
    // one element.
    QTest::newRow("object") << QByteArray(R"({"id":1})") << QList<qint64> {};
    QTest::newRow("null") << QByteArray("null") << QList<qint64> {};
    QTest::newRow("missing") << QByteArray() << QList<qint64> {};
    // The text contains a valid JSON array, but it is not parsed a second time.
    QTest::newRow("text") << QByteArray(R"("[{\"id\":1}]")") << QList<qint64> {};
}

void ModelsTest::listRule()
{
    QFETCH(QByteArray, value);
    QFETCH(QList<qint64>, ids);
    QList<qint64> decoded;
    for (const Track &track : listOf<Track>(field(value)))
        decoded.append(track.id());
    QCOMPARE(decoded, ids);
}

void ModelsTest::everyListParserKeepsObjectsInOrder()
{
    // One fixture serves six record types, since its objects carry the text key that each of them
    // is checked by. Null, a number, a text and an empty array stand between the two objects, so
    // skipping and order are tested together.
    const Json list = parsed(R"([
        {"username": "a", "title": "a", "body": "a", "last_message": "a"}, null, 7, "x", [],
        {"username": "b", "title": "b", "body": "b", "last_message": "b"}
    ])");
    const QStringList inOrder { QStringLiteral("a"), QStringLiteral("b") };
    QCOMPARE(textsOf(listOf<Track>(list), &Track::title), inOrder);
    QCOMPARE(textsOf(listOf<Artist>(list), &Artist::username), inOrder);
    QCOMPARE(textsOf(listOf<VorPlaylist>(list), &VorPlaylist::title), inOrder);
    QCOMPARE(textsOf(listOf<Comment>(list), &Comment::body), inOrder);
    QCOMPARE(textsOf(listOf<VorConversation>(list), &VorConversation::lastMessage), inOrder);
    QCOMPARE(textsOf(listOf<VorMessage>(list), &VorMessage::body), inOrder);
}

void ModelsTest::notificationListFailsOnOneBadId()
{
    const Json list = parsed(R"([{"id": 1}, null, {"id": 2}])");
    // Elements that are not objects are skipped for notifications too; they do not count as bad
    // ids.
    QCOMPARE(listOf<VorNotification>(list).size(), 2);
    // The id "2" in quotes makes the whole call throw. The first notification is valid, but the
    // caller does not get a partial list.
    QVERIFY_THROWS_EXCEPTION(DecodeError, listOf<VorNotification>(parsed(R"([{"id": 1}, {"id": "2"}])")));
}

// --- what QML sees ---

void ModelsTest::qmlReadsRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    // Some rows check that a computed value such as `name` can be read as a property, with the
    // same fallback as in C++.
    QTest::newRow("artist name") << "artist" << QByteArray(R"({"display_name":" ","username":"nova"})")
                                 << "record.name"
                                 << "nova";
    // Adding 1 shows that QML gets a number: 7 + 1 is 8, whereas a text would be joined to "71".
    QTest::newRow("artist count") << "artist" << QByteArray(R"({"follower_count":"7"})")
                                  << "record.followerCount + 1"
                                  << "8";
    // An absent optional must reach QML as `undefined`. The strict `===` matters, because `==`
    // would accept null as well.
    QTest::newRow("absent picture is undefined")
        << "artist" << QByteArray("{}") << "record.avatarUrl === undefined"
        << "true";
    // The counterpart of the row above: an empty text is present and must not turn into
    // `undefined`.
    QTest::newRow("empty picture is an empty text")
        << "artist" << QByteArray(R"({"cover_url":""})") << "record.coverUrl === ''"
        << "true";
    QTest::newRow("track artist") << "track" << QByteArray(R"({"artist":{"display_name":"Nova"}})")
                                  << "record.artist.name"
                                  << "Nova";
    QTest::newRow("track from SoundCloud")
        << "track" << QByteArray(R"({"external_url":"https://m.soundcloud.com/x"})") << "record.isSoundCloud"
        << "true";
    QTest::newRow("track audio") << "track" << QByteArray(R"({"audio_url":"https://cdn/a.mp3"})")
                                 << "record.audioUrl"
                                 << "https://cdn/a.mp3";
    // The tracks are decoded but are not a property of the record, so reading them in QML gives
    // `undefined` even with two in the JSON.
    QTest::newRow("playlist tracks stay in C++")
        << "playlist" << QByteArray(R"({"tracks":[{"title":"A"},{"title":"B"}]})")
        << "record.tracks === undefined"
        << "true";
    QTest::newRow("comment author") << "comment" << QByteArray(R"({"user":{"username":"nova"}})")
                                    << "record.user.name"
                                    << "nova";
    QTest::newRow("conversation unread")
        << "conversation" << QByteArray(R"({"unread_count":3})") << "record.unreadCount"
        << "3";
    QTest::newRow("message mine") << "message" << QByteArray(R"({"mine":true})") << "record.mine"
                                  << "true";
    QTest::newRow("notification actor")
        << "notification" << QByteArray(R"({"actor":{"username":"nova"}})") << "record.actor.name"
        << "nova";
    // The row pins the exact value, so QML code can test for a missing actor before it reads
    // `record.actor.name`.
    QTest::newRow("notification without actor")
        << "notification" << QByteArray("{}") << "record.actor === undefined"
        << "true";
    QTest::newRow("notification track id")
        << "notification" << QByteArray(R"({"track":{"id":12}})") << "record.trackId"
        << "12";
    QTest::newRow("notification without track id")
        << "notification" << QByteArray("{}") << "record.trackId === undefined"
        << "true";
}

void ModelsTest::qmlReadsRecords()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, object);
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QQmlEngine engine;
    // The record must be in the root context before the expression is evaluated, because that is
    // where the name `record` is looked up.
    engine.rootContext()->setContextProperty(QStringLiteral("record"), recordVariant(kind, parsed(object)));
    QQmlExpression evaluation(engine.rootContext(), nullptr, expression);
    const QVariant value = evaluation.evaluate();
    // A script error has to be caught first. Otherwise the comparison below would show a wrong
    // text and hide the reason.
    QVERIFY2(!evaluation.hasError(), qPrintable(evaluation.error().toString()));
    // Results are compared as text so that numbers, booleans and strings fit one column: 8 gives
    // "8" and a true comparison gives "true".
    QCOMPARE(value.toString(), result);
}

void ModelsTest::qmlModuleDeclaresValueTypes()
{
    QQmlEngine engine;
    // Adds the root of the resource system to the places where the engine searches for modules, so
    // that `import Vorsai` can be resolved from the program itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The property declarations are the real test: a value type that the module does not register
    // under this lower-case name stops the component from compiling. The properties are not
    // assigned, so they hold default-constructed records.
    component.setData(R"(
        import QtQml
        import Vorsai
        QtObject {
            property artist a
            property track t
            property vorPlaylist p
            property comment c
            property vorConversation v
            property vorMessage m
            property vorNotification n
            readonly property string summary: a.name + "|" + t.artist.name + "|" + p.visibility + "|" + n.trackTitle
        }
    )",
        QUrl());
    // `create` hands the object to the caller, so the scoped pointer deletes it. Being declared
    // last, it goes before the component and the engine. A null result means that the QML did not
    // load, and `errorString` then says why.
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // Four empty texts joined by three bars. The visibility is empty as well, because "public" is
    // filled in by `VorPlaylist::fromJson` and not by the default constructor. An unreadable
    // property would put the word `undefined` between the bars.
    QCOMPARE(object->property("summary").toString(), QStringLiteral("|||"));
}

// Provides `main` with an application object, which the QML engine needs. The moc output is
// included after it because the `Q_OBJECT` class is declared in a source file and not in a header.
QTEST_MAIN(ModelsTest)
#include "test_models.moc"
