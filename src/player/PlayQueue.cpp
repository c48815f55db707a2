/*
 * Keeps the queue as entries, each a track with a key of its own, and the current one as a row
 * number that every edit has to keep on the same entry. While shuffled, m_original holds the same
 * keys in the unshuffled order, so edits that add or remove entries change both lists; otherwise
 * it is empty. Rows to play next are only computed here, and the queue moves on when setCurrent()
 * is called.
 */
#include "player/PlayQueue.h"

#include <algorithm>

QList<Track> PlayQueue::tracks() const
{
    QList<Track> tracks;
    tracks.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        tracks.append(entry.track);
    return tracks;
}

void PlayQueue::replace(QList<Track> tracks, int current)
{
    // restore() records the given order in m_original first, so the shuffle that follows can be
    // undone.
    restore(std::move(tracks), current);
    if (m_shuffled)
        shuffleUpcoming();
}

void PlayQueue::restore(QList<Track> tracks, int current)
{
    m_entries = entriesOf(tracks);
    setCurrent(current);
    if (m_shuffled)
        keepOriginalOrder();
}

void PlayQueue::setCurrent(int row)
{
    m_current = row >= 0 && row < size() ? row : -1;
}

void PlayQueue::playNext(const QList<Track> &tracks)
{
    // The tracks also go after the current one in the unshuffled order: if it is third there (row
    // 2), they enter at row 3. Without a current track they go first in both orders.
    const int originalRow = m_shuffled && m_current >= 0 ? originalRowOf(m_entries.at(m_current).key) + 1 : 0;
    insert(m_current + 1, tracks, originalRow);
}

void PlayQueue::add(const QList<Track> &tracks)
{
    insert(size(), tracks, int(m_original.size()));
}

bool PlayQueue::removeAt(int row)
{
    if (row < 0 || row >= size() || row == m_current)
        return false;
    if (m_shuffled)
        m_original.removeOne(m_entries.at(row).key);
    m_entries.removeAt(row);
    if (row < m_current)
        --m_current;
    return true;
}

bool PlayQueue::move(int from, int to)
{
    if (from < 0 || from >= size() || to < 0 || to >= size() || from == to)
        return false;
    m_entries.move(from, to);
    // The current row shifts when a track crosses it. With row 2 current, a move from 0 to 3 makes
    // it row 1, and a move from 3 to 1 makes it row 3. m_original stays as it was, so turning
    // shuffle off undoes moves made meanwhile.
    if (from == m_current)
        m_current = to;
    else if (from < m_current && to >= m_current)
        --m_current;
    else if (from > m_current && to <= m_current && m_current >= 0)
        ++m_current;
    return true;
}

bool PlayQueue::clearUpcoming()
{
    // Without a current track this is row 0, and the whole queue is cleared.
    const int first = m_current + 1;
    if (first >= size())
        return false;
    for (int row = first; row < size(); ++row)
        m_original.removeOne(m_entries.at(row).key);
    m_entries.remove(first, size() - first);
    return true;
}

bool PlayQueue::setShuffled(bool shuffled)
{
    if (shuffled == m_shuffled)
        return false;
    m_shuffled = shuffled;
    if (shuffled) {
        keepOriginalOrder();
        shuffleUpcoming();
        return true;
    }
    // The order from before comes back, and the current track with its place in it.
    const quint64 currentKey = m_current >= 0 ? m_entries.at(m_current).key : 0;
    std::stable_sort(m_entries.begin(), m_entries.end(),
        [this](const Entry &a, const Entry &b) { return originalRowOf(a.key) < originalRowOf(b.key); });
    if (m_current >= 0) {
        // Sorting moved the current entry, so it is found again by key; comparing tracks could hit
        // another copy of the same one.
        const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(),
            [currentKey](const Entry &entry) { return entry.key == currentKey; });
        m_current = int(found - m_entries.cbegin());
    }
    // Cleared only after the sort, whose comparison reads it.
    m_original.clear();
    return true;
}

int PlayQueue::nextRow() const
{
    if (m_current + 1 < size())
        return m_current + 1;
    return m_repeat == Repeat::All && !isEmpty() ? 0 : -1;
}

int PlayQueue::previousRow() const
{
    if (m_current - 1 >= 0)
        return m_current - 1;
    return m_repeat == Repeat::All && m_current == 0 ? size() - 1 : -1;
}

int PlayQueue::rowAfterEnd() const
{
    // Repeating one track counts only when it ends by itself; nextRow() and previousRow() still
    // leave it.
    return m_repeat == Repeat::One && m_current >= 0 ? m_current : nextRow();
}

QList<PlayQueue::Entry> PlayQueue::entriesOf(const QList<Track> &tracks)
{
    QList<Entry> entries;
    entries.reserve(tracks.size());
    for (const Track &track : tracks)
        entries.append({ track, ++m_nextKey });
    return entries;
}

void PlayQueue::insert(int row, const QList<Track> &tracks, int originalRow)
{
    if (tracks.isEmpty())
        return;
    const QList<Entry> entries = entriesOf(tracks);
    for (int i = 0; i < entries.size(); ++i) {
        m_entries.insert(row + i, entries.at(i));
        if (m_shuffled)
            m_original.insert(originalRow + i, entries.at(i).key);
    }
    if (m_current >= row)
        m_current += int(entries.size());
}

void PlayQueue::keepOriginalOrder()
{
    m_original.clear();
    for (const Entry &entry : std::as_const(m_entries))
        m_original.append(entry.key);
}

void PlayQueue::shuffleUpcoming()
{
    // Fisher-Yates over the rows after the current one.
    for (int last = size() - 1; last > m_current + 1; --last) {
        // Draws from the rows after the current one up to and including `last`: with row 1 current
        // and `last` 4, bounded(3) gives 0 to 2, so `other` is 2 to 4.
        const int other = m_current + 1 + int(m_random->bounded(last - m_current));
        m_entries.swapItemsAt(last, other);
    }
}

int PlayQueue::originalRowOf(quint64 key) const
{
    return int(m_original.indexOf(key));
}
