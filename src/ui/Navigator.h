#pragma once

#include "models/Artist.h"
#include "models/Track.h"
#include "ui/PageRequest.h"
#include "ui/RecordListModel.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

/// @brief A page pushed over the window, for a caller that must act once it
/// has closed (the conversations list reloads after a thread).
class OpenedPage
{
    Q_GADGET
    QML_VALUE_TYPE(openedPage)
    Q_PROPERTY(bool open READ isOpen CONSTANT)

public:
    OpenedPage() = default;
    explicit OpenedPage(QObject *page);

    /// The page is still on the stack.
    [[nodiscard]] bool isOpen() const { return !m_page.isNull(); }
    /// Resumes once the page has closed; at once when it is not open.
    [[nodiscard]] QCoro::Task<> closed() const;

private:
    QPointer<QObject> m_page;
};

/// @brief How every page and state moves: typed operations that take ids and
/// push the page for them over the whole window, and the way back.
///
/// The window's page stack carries the requests out (it listens to
/// pushRequested, backRequested and refreshRequested); a navigator that nobody listens to opens
/// nothing. Lists handed to a page (a play queue) stay C++ lists: the page is
/// given a model that holds a copy, owned by the page.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// What a pushed page calls when it has changed something its opener
    /// shows; the page waits for it (the library reloads before the playlist
    /// page goes on).
    using ChangeCallback = std::function<QCoro::Task<>()>;

    using QObject::QObject;

    /// The track page of `trackId`, with `queue` as its play queue.
    OpenedPage openTrack(qint64 trackId, QList<Track> queue);
    /// The same for views: the queue is the list of tracks `tracks` shows.
    Q_INVOKABLE OpenedPage openTrack(qint64 trackId, RecordListModel *tracks);
    /// The profile page of `userId`.
    Q_INVOKABLE OpenedPage openProfile(qint64 userId);
    /// The playlist page of `playlistId`; it awaits `onChanged` after each change.
    OpenedPage openPlaylist(qint64 playlistId, ChangeCallback onChanged);
    /// The message thread with `user`: an existing conversation when
    /// `conversationId` holds a number, else a new one.
    Q_INVOKABLE OpenedPage openConversation(const Artist &user, const QVariant &conversationId = {});
    /// Closes the page on top.
    Q_INVOKABLE void back();
    /// Asks the page on top to load again what it shows.
    Q_INVOKABLE void refresh();
    /// Shows the player's queue over whatever page is on top.
    Q_INVOKABLE void openQueue();

Q_SIGNALS:
    /// Push the request's view with its inputs and accept() the page made.
    void pushRequested(PageRequest *request);
    void backRequested();
    void refreshRequested();
    void queueRequested();

private:
    OpenedPage push(PageRequest &request);
};
