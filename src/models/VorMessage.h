#pragma once

#include "models/Json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief One message of a private-message thread.
class VorMessage
{
    Q_GADGET
    QML_VALUE_TYPE(vorMessage)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QString createdAt READ createdAt CONSTANT)
    Q_PROPERTY(bool mine READ mine CONSTANT)
    Q_PROPERTY(bool read READ read CONSTANT)

public:
    [[nodiscard]] static VorMessage fromJson(const Json &object);

    [[nodiscard]] QString body() const { return m_body; }
    /// The service's timestamp, as text.
    [[nodiscard]] QString createdAt() const { return m_createdAt; }
    /// Whether the signed-in user sent it.
    [[nodiscard]] bool mine() const { return m_mine; }
    /// Whether the other participant has read it.
    [[nodiscard]] bool read() const { return m_read; }

    friend bool operator==(const VorMessage &, const VorMessage &) = default;

private:
    QString m_body;
    QString m_createdAt;
    bool m_mine = false;
    bool m_read = false;
};
