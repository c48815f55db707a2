#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class Dialogs;

/// @brief Saves the recovery codes of a two-factor set-up as a text file the
/// user chooses, for the recovery codes dialog.
///
/// The file is readable by its owner alone, since each code signs in, and is
/// replaced whole or not at all.
class RecoveryCodesFile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList codes MEMBER m_codes NOTIFY inputsChanged)
    Q_PROPERTY(Dialogs *dialogs MEMBER m_dialogs NOTIFY inputsChanged)
    /// What became of the last save ("" before one, and when it was cancelled).
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    /// The last save failed: `status` says why.
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QString status() const { return m_status; }
    [[nodiscard]] bool failed() const { return m_failed; }

    /// The file's text: a line that says what the codes are, then one code a line.
    [[nodiscard]] static QString text(const QStringList &codes);
    /// Writes `text` to `path` for its owner alone; the system's reason when that fails.
    [[nodiscard]] static std::optional<QString> write(const QString &path, const QString &text);

    /// Asks where to save the codes, then writes them there.
    Q_INVOKABLE void save();
    QCoro::Task<> saveAsync();

Q_SIGNALS:
    void inputsChanged();
    void statusChanged();

private:
    void setStatus(const QString &text, bool failed);

    QStringList m_codes;
    QPointer<Dialogs> m_dialogs;
    QString m_status;
    bool m_failed = false;
};
