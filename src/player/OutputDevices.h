#pragma once

#include "player/SoundShaping.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AudioEngine;
class Preferences;

/// @brief The output devices to choose from: the system's default first,
/// then those the engine sees, and last a chosen one that is not connected
/// now. It plays the preferences' choice through the engine: on the system
/// default while the chosen device is gone, and on that device again once
/// it is back, with a message each time.
///
/// Until the engine has looked for devices (a deferred engine looks once it
/// starts) the choice is taken as connected.
class OutputDevices : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application's sound owns the list of output devices.")
    /// The row of the preferences' choice.
    Q_PROPERTY(int chosenRow READ chosenRow NOTIFY chosenRowChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1, ///< the engine's name, what choose() keeps
        DescriptionRole, ///< what the listener is shown
        ConnectedRole, ///< false for a chosen device that is gone
        ChosenRole,
    };

    OutputDevices(Preferences *preferences, AudioEngine *engine, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int chosenRow() const;
    /// The device of `row`; nothing outside the rows.
    [[nodiscard]] std::optional<AudioDevice> deviceAt(int row) const;
    /// The device the sound goes to now.
    [[nodiscard]] QString playingOn() const { return m_playingOn; }

    /// Makes the device of `row` the preferences' choice.
    Q_INVOKABLE void choose(int row);
    /// Has the engine look for devices now, for a view that shows them.
    Q_INVOKABLE void watch();

Q_SIGNALS:
    void chosenRowChanged();
    /// A short message for the window: the chosen device went away, or came back.
    void message(const QString &text);

private:
    struct Row
    {
        AudioDevice device;
        bool connected = true;
    };

    /// The rows anew from the engine's devices and the choice.
    void rebuild();
    /// Sends the sound where the choice says, or to the default while it is gone.
    void follow();
    [[nodiscard]] QString describe(const QString &name) const;

    QPointer<Preferences> m_preferences;
    QPointer<AudioEngine> m_engine;
    QList<Row> m_rows;
    /// The description of every device seen so far, by name: a device that
    /// went away is still called what it was.
    QHash<QString, QString> m_seen;
    QString m_playingOn;
    /// The chosen device that is gone, while the default plays instead; "" when none is.
    QString m_missing;
};
