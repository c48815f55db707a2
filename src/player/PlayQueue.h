#pragma once

#include "models/Track.h"

#include <QList>
#include <QRandomGenerator>

/// @brief The play queue as the listener shapes it: the tracks in the order
/// they play, which one is current, what plays next with shuffle and repeat.
///
/// Shuffle puts the tracks after the current one in a random order; turned
/// off, the order they had comes back, with what was added in the meantime
/// where it was added. Every track keeps its own entry, so a track that is in
/// the queue twice is two rows that move and go on their own.
class PlayQueue
{
public:
    enum class Repeat { Off, All, One };

    [[nodiscard]] QList<Track> tracks() const;
    [[nodiscard]] int size() const { return int(m_entries.size()); }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
    [[nodiscard]] const Track &at(int index) const { return m_entries.at(index).track; }
    /// The row of the current track; -1 when it is not in the queue.
    [[nodiscard]] int current() const { return m_current; }
    [[nodiscard]] bool shuffled() const { return m_shuffled; }
    [[nodiscard]] Repeat repeat() const { return m_repeat; }

    /// A new queue, `current` its row that plays (-1: none of them). With
    /// shuffle on, the tracks after it play in a random order.
    void replace(QList<Track> tracks, int current);
    /// A queue brought back as it was left, in the order it was left (with
    /// shuffle on, that order is the one turning it off keeps).
    void restore(QList<Track> tracks, int current);
    /// Makes `row` the current one; outside the queue, none is.
    void setCurrent(int row);

    /// Puts `tracks` right after the current one (first, without one).
    void playNext(const QList<Track> &tracks);
    /// Puts `tracks` at the end.
    void add(const QList<Track> &tracks);
    /// Takes `row` out; the current track stays (it plays).
    bool removeAt(int row);
    /// Moves the track of `from` to `to`; the current one stays current.
    bool move(int from, int to);
    /// Takes out every track after the current one.
    bool clearUpcoming();

    bool setShuffled(bool shuffled);
    bool setRepeat(Repeat repeat) { return std::exchange(m_repeat, repeat) != repeat; }
    /// What shuffling draws from; the system's generator unless a test sets one.
    void setRandom(QRandomGenerator *random) { m_random = random; }

    /// The row Next plays: the following one, or the first after the last
    /// when the whole queue repeats; -1 for none.
    [[nodiscard]] int nextRow() const;
    /// The row Previous plays: the one before, or the last before the first
    /// when the whole queue repeats; -1 for none.
    [[nodiscard]] int previousRow() const;
    /// The row that plays when the current track has ended: itself when it
    /// repeats, else nextRow().
    [[nodiscard]] int rowAfterEnd() const;

private:
    struct Entry
    {
        Track track;
        quint64 key; ///< names this entry in the order from before shuffling
    };

    [[nodiscard]] QList<Entry> entriesOf(const QList<Track> &tracks);
    void insert(int row, const QList<Track> &tracks, int originalRow);
    void keepOriginalOrder();
    void shuffleUpcoming();
    [[nodiscard]] int originalRowOf(quint64 key) const;

    QList<Entry> m_entries;
    int m_current = -1;
    bool m_shuffled = false;
    Repeat m_repeat = Repeat::Off;
    /// The keys in the order from before shuffling, while shuffled.
    QList<quint64> m_original;
    quint64 m_nextKey = 0;
    QRandomGenerator *m_random = QRandomGenerator::global();
};
