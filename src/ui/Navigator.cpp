#include "ui/Navigator.h"

#include "ui/AsyncCallback.h"
#include "ui/PageRequest.h"
#include "ui/RecordListModel.h"
#include "ui/RecordLists.h"

#include <QCoreApplication>
#include <coroutine>

namespace {

/// Resumes its coroutine on the next turn of the event loop after `page` has
/// been destroyed, rather than inside the destruction.
struct PageDestroyed
{
    QPointer<QObject> page;

    [[nodiscard]] bool await_ready() const noexcept { return page.isNull(); }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QObject::connect(page.data(), &QObject::destroyed, qApp, [waiting] {
            QMetaObject::invokeMethod(
                qApp, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
        });
    }
    void await_resume() const noexcept { }
};

/// The views of the pages the navigator opens.
namespace views {
const QUrl track { QStringLiteral("qrc:/Vorsai/ui/track/TrackPage.qml") };
const QUrl profile { QStringLiteral("qrc:/Vorsai/ui/profile/ProfilePage.qml") };
const QUrl playlist { QStringLiteral("qrc:/Vorsai/ui/library/PlaylistPage.qml") };
const QUrl conversation { QStringLiteral("qrc:/Vorsai/ui/messages/MessageThreadPage.qml") };
} // namespace views

} // namespace

OpenedPage::OpenedPage(QObject *page)
    : m_page(page)
{ }

QCoro::Task<> OpenedPage::closed() const
{
    // A copy: the awaiting caller may be gone by the time the page closes.
    const PageDestroyed destroyed { m_page };
    co_await destroyed;
}

OpenedPage Navigator::openTrack(qint64 trackId, QList<Track> queue)
{
    PageRequest request(views::track, { { QStringLiteral("trackId"), trackId } });
    auto *model = new TrackListModel;
    model->setRecords(std::move(queue));
    request.addOwnedInput(QStringLiteral("queue"), model);
    return push(request);
}

OpenedPage Navigator::openTrack(qint64 trackId, RecordListModel *tracks)
{
    auto *trackList = dynamic_cast<TrackListModel *>(tracks);
    return openTrack(trackId, trackList ? trackList->records() : QList<Track>());
}

OpenedPage Navigator::openProfile(qint64 userId)
{
    PageRequest request(views::profile, { { QStringLiteral("userId"), userId } });
    return push(request);
}

OpenedPage Navigator::openPlaylist(qint64 playlistId, ChangeCallback onChanged)
{
    PageRequest request(views::playlist, { { QStringLiteral("playlistId"), playlistId } });
    request.addOwnedInput(QStringLiteral("onChanged"), new AsyncCallback(std::move(onChanged)));
    return push(request);
}

OpenedPage Navigator::openConversation(const Artist &user, const QVariant &conversationId)
{
    // "No conversation" reaches the page as undefined.
    const bool known = conversationId.isValid() && !conversationId.isNull();
    PageRequest request(views::conversation,
        { { QStringLiteral("user"), QVariant::fromValue(user) },
            { QStringLiteral("conversationId"),
                known ? QVariant(conversationId.toLongLong()) : QVariant() } });
    return push(request);
}

void Navigator::back()
{
    Q_EMIT backRequested();
}

void Navigator::refresh()
{
    Q_EMIT refreshRequested();
}

void Navigator::openQueue()
{
    Q_EMIT queueRequested();
}

OpenedPage Navigator::push(PageRequest &request)
{
    // The window pushes the page while the signal is delivered.
    Q_EMIT pushRequested(&request);
    return OpenedPage(request.page());
}
