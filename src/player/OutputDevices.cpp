/*
 * Lists the output devices for a view and keeps the sound on the one the preferences name. A
 * change of the engine's devices or of the preference runs the same two steps: rebuild() makes the
 * rows anew, then follow() reads the chosen row's connected state from them and tells the engine
 * where to play. The choice itself lives in the preferences, so falling back to the default leaves
 * it untouched.
 */
#include "player/OutputDevices.h"

#include "config/Preferences.h"
#include "player/AudioEngine.h"

#include <algorithm>
#include <utility>

OutputDevices::OutputDevices(Preferences *preferences, AudioEngine *engine, QObject *parent)
    : QAbstractListModel(parent)
    , m_preferences(preferences)
    , m_engine(engine)
{
    // rebuild() must come first: follow() looks the choice up in m_rows and would otherwise judge
    // a new choice by the old rows.
    const auto changed = [this] {
        rebuild();
        follow();
    };
    connect(m_engine, &AudioEngine::audioDevicesChanged, this, changed);
    connect(m_preferences, &Preferences::outputDeviceChanged, this, changed);
    changed();
}

int OutputDevices::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant OutputDevices::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.device.name;
    case Qt::DisplayRole:
    case DescriptionRole:
        return row.device.description;
    case ConnectedRole:
        return row.connected;
    case ChosenRole:
        // Worked out on each read; the model reset in rebuild() makes views ask again when the
        // choice changes.
        return index.row() == chosenRow();
    default:
        return {};
    }
}

QHash<int, QByteArray> OutputDevices::roleNames() const
{
    return { { NameRole, "name" }, { DescriptionRole, "description" }, { ConnectedRole, "connected" },
        { ChosenRole, "chosen" } };
}

int OutputDevices::chosenRow() const
{
    const QString chosen = m_preferences ? m_preferences->outputDevice() : Preferences::systemDefaultDevice;
    const auto found = std::find_if(
        m_rows.cbegin(), m_rows.cend(), [&chosen](const Row &row) { return row.device.name == chosen; });
    return found == m_rows.cend() ? 0 : int(found - m_rows.cbegin());
}

std::optional<AudioDevice> OutputDevices::deviceAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row).device;
}

void OutputDevices::choose(int row)
{
    // The device is a copy, so its name stays valid even if the preference's change signal
    // replaces m_rows during this call.
    if (const auto device = deviceAt(row); device && m_preferences)
        m_preferences->setOutputDevice(device->name);
}

void OutputDevices::watch()
{
    if (m_engine)
        m_engine->watchAudioDevices();
}

void OutputDevices::rebuild()
{
    const QString &systemDefault = Preferences::systemDefaultDevice;
    QList<Row> rows { { { systemDefault, tr("System default") } } };
    const QList<AudioDevice> devices
        = m_engine ? m_engine->audioDevices().value_or(QList<AudioDevice>()) : QList<AudioDevice>();
    for (const AudioDevice &device : devices) {
        m_seen.insert(device.name, device.description);
        // Row 0 already stands for the default, so an engine entry of that name only leaves its
        // description in m_seen.
        if (device.name != systemDefault)
            rows.append({ device });
    }
    const QString chosen = m_preferences ? m_preferences->outputDevice() : systemDefault;
    const bool listed = std::any_of(
        rows.cbegin(), rows.cend(), [&chosen](const Row &row) { return row.device.name == chosen; });
    // Before the engine has looked, the choice is there as far as anyone knows.
    const bool looked = m_engine && m_engine->audioDevices();
    // A choice the engine does not list gets a row of its own at the end; without it chosenRow()
    // would fall back to row 0 and follow() would take the choice as connected.
    if (!listed)
        rows.append({ { chosen, describe(chosen) }, !looked });
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT chosenRowChanged();
}

void OutputDevices::follow()
{
    if (!m_engine || !m_preferences)
        return;
    const QString chosen = m_preferences->outputDevice();
    const bool connected = m_rows.at(chosenRow()).connected;
    const QString target = connected ? chosen : Preferences::systemDefaultDevice;
    // Any change in the device list leads here, so the engine is told only when the target differs
    // from the last one sent.
    if (target != m_playingOn) {
        m_playingOn = target;
        m_engine->setAudioDevice(target);
    }
    // m_missing limits an absence to one message: while the chosen device stays gone, later list
    // changes find it equal to the choice and say nothing.
    if (!connected && m_missing != chosen) {
        m_missing = chosen;
        Q_EMIT message(
            tr("“%1” is not connected: the sound plays on the system default.").arg(describe(chosen)));
    } else if (connected && !m_missing.isEmpty()) {
        // A device chosen meanwhile needs no word: the listener has just chosen it.
        if (std::exchange(m_missing, QString()) == chosen)
            Q_EMIT message(tr("“%1” is back: the sound plays there again.").arg(describe(chosen)));
    }
}

QString OutputDevices::describe(const QString &name) const
{
    const QString description = m_seen.value(name);
    return description.isEmpty() ? name : description;
}
