// Opens a pushed page with a long list offscreen with the software scene
// graph, scrolls it from top to bottom and back, one step per frame, and
// prints the frame times (median, 99th percentile, worst), how many rows
// existed at most, and the process's peak resident memory.
//
//   page_scroll track     a track page with 2,000 comments
//   page_scroll profile   a profile with 500 tracks
//   page_scroll notifications   1,000 notifications, most with a picture
//   page_scroll messages  500 conversations
//   page_scroll thread    a conversation of 5,000 messages

#include "FakeAudioEngine.h"
#include "ItemSearch.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScrollBench.h"
#include "TaskRunner.h"
#include "api/Api.h"
#include "platform/ImageCache.h"
#include "player/VorPlayer.h"
#include "ui/RecordLists.h"
#include "ui/ScreenContext.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>

namespace {

// Used twice, as the length of the comment list and as the track's own comment_count, so the
// figure the page reads agrees with the rows it gets.
constexpr int commentCount = 2000;
constexpr int profileTrackCount = 500;
constexpr int notificationCount = 1000;

/// Comments of a dozen authors, some of them long enough to wrap.
Json comments()
{
    Json list = Json::array();
    for (int id = 1; id <= commentCount; ++id) {
        // The long text goes to ids divisible by 5, which makes 400 of the 2,000 rows tall and
        // leaves the others short, so row heights vary through the whole scroll.
        const QString body = id % 5 == 0
            ? QStringLiteral("Comment %1. The break at the third minute is the best thing I heard this week; "
                             "the pads, the bass line and the way the vocal comes back all fit.")
                  .arg(id)
            : QStringLiteral("Comment %1").arg(id);
        // The remainder picks the author: id 12 gives listener 1, id 23 gives listener 12. Because
        // 12 is a multiple of 3, the flag from id % 3 is the same in every comment of one author;
        // another author count could break that.
        list.push_back({ { "id", id }, { "body", body.toStdString() }, { "created_at", "2 days ago" },
            { "user",
                samples::artist(
                    id % 12 + 1, QStringLiteral("Listener %1").arg(id % 12 + 1), id % 3 == 0) } });
    }
    return list;
}

// The address goes unused but stays in the signature, because Case::script holds one function type
// for all pages.
void scriptTrack(FakeService &service, const QUrl &)
{
    service.onApi("track.php",
        ScriptedAnswer::json(200,
            { { "track", samples::track(1, { { "comment_count", commentCount } }) },
                { "comments", comments() } }));
}

void scriptProfile(FakeService &service, const QUrl &baseUrl)
{
    Json tracks = Json::array();
    for (int id = 1; id <= profileTrackCount; ++id) {
        // One path serves both the registered picture and the track's cover_url, so the two cannot
        // drift apart. Each track has a picture of its own, and none is reused from another card.
        const QString path = QStringLiteral("/covers/%1.jpg").arg(id);
        service.on(path, ScriptedAnswer::raw(200, "image/jpeg", bench::cover(id)));
        tracks.push_back(samples::track(id, { { "cover_url", (baseUrl.toString() + path).toStdString() } }));
    }
    service.onApi("profile.php",
        ScriptedAnswer::json(
            200, { { "user", samples::artist(1, QStringLiteral("Prolific")) }, { "tracks", tracks } }));
}

/// Notifications of every kind from 40 people with pictures, one in seven
/// from nobody, one in five about a track, the newest 30 unread.
void scriptNotifications(FakeService &service, const QUrl &baseUrl)
{
    // Indexed by id % 5, so id 1 is a repost and id 5 a like. The list must keep five entries as
    // long as the remainder is taken by 5.
    constexpr const char *types[] = { "like", "repost", "follow", "comment", "message" };
    Json list = Json::array();
    for (int id = 1; id <= notificationCount; ++id) {
        // Ids count back in time, half an hour apart: id 1 is 30 minutes old and id 1000 is 500
        // hours old, nearly 21 days. The list is therefore already newest first, and the unread
        // ones, ids 1 to 30, lie at its top.
        Json notification = { { "id", id }, { "type", types[id % 5] },
            { "message", QStringLiteral("Someone did something with notification %1").arg(id).toStdString() },
            { "read", id > 30 },
            { "created_at",
                QDateTime::currentDateTime().addSecs(-id * 1800).toString(Qt::ISODate).toStdString() } };
        // For ids divisible by 7 the actor key is left out altogether rather than sent empty,
        // which covers 142 of the 1,000 rows.
        if (id % 7 != 0) {
            // Gives 1 to 40, the same range the avatar loop below registers; change both together,
            // or some pictures will have no scripted answer.
            const int person = id % 40 + 1;
            Json actor = samples::artist(person, QStringLiteral("Fan %1").arg(person), person % 4 == 0);
            actor["avatar_url"]
                = QStringLiteral("%1/avatars/%2.jpg").arg(baseUrl.toString()).arg(person).toStdString();
            notification["actor"] = actor;
        }
        // The same ids have the type "like", so a track comes only with likes and the other four
        // types carry none.
        if (id % 5 == 0)
            notification["track"]
                = { { "id", id }, { "title", QStringLiteral("Track %1").arg(id).toStdString() } };
        list.push_back(notification);
    }
    for (int person = 1; person <= 40; ++person)
        service.on(QStringLiteral("/avatars/%1.jpg").arg(person),
            ScriptedAnswer::raw(200, "image/jpeg", bench::cover(person)));
    service.onApi("notifications.php", ScriptedAnswer::json(200, { { "notifications", list } }));
}

constexpr int conversationCount = 500;
constexpr int threadLength = 5000;

/// Conversations with 40 people with pictures, the first 20 unread.
void scriptConversations(FakeService &service, const QUrl &baseUrl)
{
    Json list = Json::array();
    for (int id = 1; id <= conversationCount; ++id) {
        // With 500 conversations and 40 people, each person and picture recurs in 12 or 13 rows.
        const int person = id % 40 + 1;
        Json user = samples::artist(person, QStringLiteral("Friend %1").arg(person), person % 4 == 0);
        user["avatar_url"]
            = QStringLiteral("%1/avatars/%2.jpg").arg(baseUrl.toString()).arg(person).toStdString();
        // The first 20 get 1 to 3 unread messages: id 1 gives 2, id 2 gives 3, id 3 gives 1.
        // Adding 1 keeps multiples of 3 from counting as read. The times step back an hour per id,
        // so the list is newest first.
        list.push_back({ { "id", id }, { "unread_count", id <= 20 ? id % 3 + 1 : 0 }, { "user", user },
            { "last_message",
                QStringLiteral("The last thing said in conversation %1").arg(id).toStdString() },
            { "last_message_at",
                QDateTime::currentDateTime().addSecs(-id * 3600).toString(Qt::ISODate).toStdString() } });
    }
    for (int person = 1; person <= 40; ++person)
        service.on(QStringLiteral("/avatars/%1.jpg").arg(person),
            ScriptedAnswer::raw(200, "image/jpeg", bench::cover(person)));
    service.onApi("messages.php", ScriptedAnswer::json(200, { { "conversations", list } }));
}

/// Messages both ways, every sixth long enough to wrap over several lines.
void scriptThread(FakeService &service, const QUrl &)
{
    Json list = Json::array();
    for (int id = 1; id <= threadLength; ++id) {
        // Every multiple of 6 is also a multiple of 3, so all the long messages are among those
        // marked as mine below.
        const QString body = id % 6 == 0
            ? QStringLiteral("Message %1. Sent you the edits of the second hour; the one after the break is "
                             "still rough, but the pads and the bass line finally sit together.")
                  .arg(id)
            : QStringLiteral("Message %1").arg(id);
        // All messages carry the same time, so only their place in the list and their id tell
        // their order.
        list.push_back({ { "id", id }, { "body", body.toStdString() },
            { "created_at", "2024-07-03 09:05:00" }, { "mine", id % 3 == 0 }, { "read", true } });
    }
    service.onApi("conversation.php", ScriptedAnswer::json(200, { { "messages", list } }));
}

// All that differs between the pages; main runs the same steps for each. The inputs leave out
// "context", which main adds once the screen context exists.
struct Case
{
    void (*script)(FakeService &, const QUrl &);
    QByteArray qml;
    QVariantMap inputs;
    QString scroller; ///< objectName of the page's scroll area once loaded
    QString row; ///< objectName of one row of its list
};

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the application object, since Qt chooses its platform plugin while that
    // is constructed.
    bench::useSoftwareOffscreenFrames();
    QGuiApplication app(argc, argv);
    const QString which = app.arguments().value(1, QStringLiteral("track"));

    // The track page gets a plain pointer to this model, so it is declared ahead of the QML
    // harness and, as locals die in reverse order, outlives the page.
    TrackListModel queue;
    // The queue is wrapped as a pointer to the base class RecordListModel, so the variant carries
    // that type and not TrackListModel.
    const Case track { scriptTrack, "import QtQuick\nimport Vorsai\nTrackPage { anchors.fill: parent }",
        { { QStringLiteral("trackId"), 1 },
            { QStringLiteral("queue"), QVariant::fromValue<RecordListModel *>(&queue) } },
        QStringLiteral("trackPageList"), QStringLiteral("commentCard") };
    const Case profile { scriptProfile, "import QtQuick\nimport Vorsai\nProfilePage { anchors.fill: parent }",
        { { QStringLiteral("userId"), 1 } }, QStringLiteral("profileScroller"), QStringLiteral("trackCard") };
    const Case notifications { scriptNotifications,
        "import QtQuick\nimport Vorsai\nNotificationsPage { anchors.fill: parent }", {},
        QStringLiteral("notificationList"), QStringLiteral("notificationItem") };
    const Case messages { scriptConversations,
        "import QtQuick\nimport Vorsai\nMessagesPage { anchors.fill: parent }", {},
        QStringLiteral("conversationList"), QStringLiteral("conversationRow") };
    const Case thread { scriptThread,
        "import QtQuick\nimport Vorsai\nMessageThreadPage { anchors.fill: parent }",
        { { QStringLiteral("user"),
              QVariant::fromValue(Artist::fromJson(samples::artist(2, QStringLiteral("Friend")))) },
            { QStringLiteral("conversationId"), 1 } },
        QStringLiteral("messageList"), QStringLiteral("messageBubble") };
    const QMap<QString, const Case *> cases { { QStringLiteral("profile"), &profile },
        { QStringLiteral("notifications"), &notifications }, { QStringLiteral("messages"), &messages },
        { QStringLiteral("thread"), &thread } };
    // The track case is missing from the map on purpose of the lookup: "track" and any unknown
    // name both get the fallback, so the pointer is never null.
    const Case &chosen = *cases.value(which, &track);

    bench::ThreadedService service(chosen.script);
    Api api(service.baseUrl());
    VorPlayer player(new FakeAudioEngine);
    ScreenContext context;
    context.setApi(&api);
    context.setPlayer(&player);
    // A new folder for each run, so no picture is left over from an earlier one. It is declared
    // before the cache factory and so is removed after the factory is gone.
    QTemporaryDir cacheFolder;
    ImageCacheFactory pictures(cacheFolder.path());

    // Declared after everything the page uses, so the engine and its page are destroyed first,
    // while the service, player, context and picture factory still exist.
    QmlHarness qml;
    // Set before the page is created, because the engine must have its factory before it loads
    // anything. The engine does not take ownership of it.
    qml.engine().setNetworkAccessManagerFactory(&pictures);
    QVariantMap inputs = chosen.inputs;
    inputs.insert(QStringLiteral("context"), QVariant::fromValue(&context));
    QQuickItem *page = qml.create(chosen.qml, inputs, { 1280, 800 });
    if (!page)
        return 1;
    QQuickItem *scroller = nullptr;
    // The lambda assigns and tests in one go: the search gives null until the loaded page has its
    // scroll area, and the pointer found is kept for the scroll. The wait gives up after 20
    // seconds.
    if (!testing::spinUntil([&] { return (scroller = itemsearch::named(page, chosen.scroller)); }, 20000)) {
        std::fprintf(stderr, "The page did not load.\n");
        return 1;
    }
    // The condition is never true, so this runs for the full second and keeps the first pictures'
    // work out of the timed frames.
    testing::spinUntil([] { return false; }, 1000); // the first pictures arrive

    // The highest of the samples taken, so a short peak between two counts can be missed.
    int mostRows = 0;
    // Counted now and then, outside the timed part: a walk of the whole tree is not cheap.
    const bench::Frames frames = bench::scrollDownAndUp(qml.window(), scroller, [&] {
        mostRows = std::max<int>(mostRows, itemsearch::allNamed<QQuickItem>(page, chosen.row, true).size());
    });
    // Read after the scroll: a ListView only estimates its content height from the rows it has
    // created, so an earlier reading could differ.
    std::printf("%s page: %.0f px tall\n", qPrintable(which), scroller->property("contentHeight").toReal());
    bench::printFrames(frames);
    std::printf("rows alive at most: %d\n", mostRows);
    return 0;
}
