#pragma once

#include "offline/OfflineStore.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The tracks kept on this computer, as the Offline section lists
/// them: filtered by a search text (title or artist), in the chosen order,
/// with their sizes and the space they take of the space allowed; removing
/// one, or all of them after a confirmation.
///
/// The list follows the store: a copy that comes or goes changes it, a
/// copy's progress only its line of space (the rows read their own state).
class OfflinePageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TrackListModel *tracks READ tracks CONSTANT)
    /// Title or artist contains it, whatever the case; "" lists every track.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(Order order READ order WRITE setOrder NOTIFY changed)
    /// "1.2 GB of 10 GB".
    Q_PROPERTY(QString spaceText READ spaceText NOTIFY spaceChanged)
    /// Whether any track is kept, whatever the filter shows.
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    enum class Order { Newest, Title, Artist, Size };
    Q_ENUM(Order)

    explicit OfflinePageState(QObject *parent = nullptr);

    /// A state made by QML takes its context quietly as it is made: the
    /// list is made from its store once the page is complete.
    void componentComplete() override { watch(); }

    [[nodiscard]] TrackListModel *tracks() const { return m_tracks; }
    [[nodiscard]] QString filter() const { return m_filter; }
    [[nodiscard]] Order order() const { return m_order; }
    [[nodiscard]] QString spaceText() const;
    [[nodiscard]] bool empty() const { return !store() || store()->count() == 0; }

    void setFilter(const QString &filter);
    void setOrder(Order order);

    /// The size of the copy of `trackId`, as a person reads it ("48.2 MB").
    Q_INVOKABLE QString sizeText(qint64 trackId) const;
    Q_INVOKABLE void remove(qint64 trackId);
    /// Asks first, then removes every copy.
    Q_INVOKABLE void removeAll();
    QCoro::Task<> removeAllAsync();

Q_SIGNALS:
    void filterChanged();
    void spaceChanged();

private:
    [[nodiscard]] OfflineStore *store() const { return context() ? context()->offline() : nullptr; }
    /// Follows the store of the current context.
    void watch();
    /// The list again from the store's copies.
    void rebuild();

    TrackListModel *m_tracks;
    QString m_filter;
    Order m_order = Order::Newest;
    QPointer<OfflineStore> m_watched;
};
