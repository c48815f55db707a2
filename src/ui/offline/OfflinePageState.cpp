/*
 * Lists the tracks kept offline, filtered and sorted, with the space they take, and removes copies
 * on request. The store is the source of truth: removals go to it, and its copiesChanged signal
 * leads back to rebuild(), which makes the whole list anew. The page follows whichever store its
 * context currently offers, rechecking on each changed().
 */
#include "ui/offline/OfflinePageState.h"

#include "core/Tasks.h"

#include <QLocale>
#include <QPointer>
#include <algorithm>

namespace {

qint64 sizeOf(const OfflineCopy &copy)
{
    // Whichever is larger counts: a copy with size 0 and 300 bytes done is shown and sorted as
    // 300.
    return std::max(copy.size, copy.bytesDone);
}

bool matches(const Track &track, const QString &filter)
{
    return filter.isEmpty() || track.title().contains(filter, Qt::CaseInsensitive)
        || track.artist().name().contains(filter, Qt::CaseInsensitive);
}

} // namespace

// Nothing is read from the store here; the first changed() leads to watch(), which connects to it
// and builds the list.
OfflinePageState::OfflinePageState(QObject *parent)
    : ScreenState(parent)
    , m_tracks(new TrackListModel(this))
{
    // A context handed over later (by a test) comes with changed().
    connect(this, &ScreenState::changed, this, &OfflinePageState::watch);
}

void OfflinePageState::watch()
{
    OfflineStore *current = store();
    if (current == m_watched)
        return;
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    // Must be set before rebuild(), which emits changed() and so re-enters this method; the
    // comparison above then ends the recursion.
    m_watched = current;
    if (current) {
        connect(current, &OfflineStore::copiesChanged, this, &OfflinePageState::rebuild);
        // A change within one copy refreshes the space figures but does not sort or filter the
        // rows again.
        connect(current, &OfflineStore::copyChanged, this, &OfflinePageState::spaceChanged);
    }
    rebuild();
}

void OfflinePageState::rebuild()
{
    struct Row
    {
        Track track;
        qint64 size = 0;
    };
    QList<Row> rows;
    if (OfflineStore *kept = store()) {
        // The store's copies come newest first, the order Newest keeps.
        for (const OfflineCopy &copy : kept->copies()) {
            Track track = OfflineStore::trackOf(copy);
            if (matches(track, m_filter))
                rows.append({ std::move(track), sizeOf(copy) });
        }
    }
    // Builds a comparison from a function that picks the text of a row; the order follows the
    // user's locale.
    const auto byText = [](auto text) {
        return [text](const Row &a, const Row &b) { return text(a).localeAwareCompare(text(b)) < 0; };
    };
    switch (m_order) {
    case Order::Newest:
        break;
    case Order::Title:
        // Stable sorting keeps newest first among equals, here and below: two tracks by one artist
        // stay in the store's order.
        std::stable_sort(rows.begin(), rows.end(), byText([](const Row &row) { return row.track.title(); }));
        break;
    case Order::Artist:
        std::stable_sort(
            rows.begin(), rows.end(), byText([](const Row &row) { return row.track.artist().name(); }));
        break;
    case Order::Size:
        std::stable_sort(
            rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.size > b.size; });
        break;
    }
    QList<Track> tracks;
    tracks.reserve(rows.size());
    for (Row &row : rows)
        tracks.append(std::move(row.track));
    m_tracks->setRecords(std::move(tracks));
    Q_EMIT spaceChanged();
    // watch() hears this too, and finds the store it watches.
    Q_EMIT changed();
}

QString OfflinePageState::spaceText() const
{
    const OfflineStore *kept = store();
    if (!kept)
        return {};
    const QLocale locale;
    // Both values go in with one call, so a percent sign in the first cannot be taken for a
    // placeholder of the second.
    return tr("%1 of %2")
        .arg(locale.formattedDataSize(kept->usedBytes()), locale.formattedDataSize(kept->spaceAllowed()));
}

QString OfflinePageState::sizeText(qint64 trackId) const
{
    const OfflineStore *kept = store();
    const auto copy = kept ? kept->copy(trackId) : std::nullopt;
    return copy ? QLocale().formattedDataSize(sizeOf(*copy)) : QString();
}

void OfflinePageState::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
    rebuild();
}

void OfflinePageState::setOrder(Order order)
{
    if (order == m_order)
        return;
    m_order = order;
    // The changed() that rebuild() emits also serves as the signal for the new order.
    rebuild();
}

void OfflinePageState::remove(qint64 trackId)
{
    // The row stays until the store emits copiesChanged.
    if (OfflineStore *kept = store())
        kept->remove(trackId);
}

void OfflinePageState::removeAll()
{
    tasks::start(removeAllAsync(), "Removing every offline copy");
}

QCoro::Task<> OfflinePageState::removeAllAsync()
{
    Dialogs *dialogs = context() ? context()->dialogs() : nullptr;
    if (!dialogs || empty())
        co_return;
    QPointer self(this);
    auto asked = dialogs->confirm(tr("Remove all offline copies?"),
        tr("Every track kept on this computer is removed; they play from the service again."),
        tr("Remove all"), Dialogs::Consequence::Destructive);
    const std::optional<bool> answer = co_await std::move(asked);
    // A dialog that ends without an answer counts as a refusal, just like false.
    if (!self || answer != true)
        co_return;
    // The store is fetched again, as it may have changed while the dialog was open. It clears all
    // copies, including those the filter hides.
    if (OfflineStore *kept = store())
        kept->removeAll();
}
