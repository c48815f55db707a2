/*
 * Holds one comment on a track as a value QML can read, filled by fromJson and without setters.
 */
#pragma once

#include "models/Artist.h"
#include "models/Json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief A comment on a track.
class Comment
{
    Q_GADGET
    QML_VALUE_TYPE(comment)
    Q_PROPERTY(QString body READ body CONSTANT)
    Q_PROPERTY(QString createdAt READ createdAt CONSTANT)
    Q_PROPERTY(Artist user READ user CONSTANT)

public:
    [[nodiscard]] static Comment fromJson(const Json &object);

    [[nodiscard]] QString body() const { return m_body; }
    /// The service's timestamp, as text.
    [[nodiscard]] QString createdAt() const { return m_createdAt; }
    /// The author.
    [[nodiscard]] Artist user() const { return m_user; }

    // Compares the author too, field by field, so two copies of a comment differ once the author's
    // follower count does.
    friend bool operator==(const Comment &, const Comment &) = default;

private:
    QString m_body;
    QString m_createdAt;
    Artist m_user;
};
