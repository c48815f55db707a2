#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <chrono>

class VorPlayer;

/// @brief The position the player bar's slider shows: the player's, but while
/// a track plays on it moves only once per step of playback.
///
/// The engine reports the position many times a second, and every move of
/// the bar's handle redraws the whole window, which a software rasterizer
/// paints anew. Two steps a second still move a short track's handle along
/// and its time once a second, at half the redraws of four. Whatever is not
/// plain progress shows at once: a pause, a jump back, a new track, and a
/// jump forward into another step.
///
/// Steps end on every whole second, where the player's positionText turns,
/// so the slider and the time beside it change in the same report (one
/// redraw, not two).
class PlayerBarPosition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VorPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)
    /// Milliseconds, as the player's position.
    Q_PROPERTY(double position READ qmlPosition NOTIFY positionChanged)

public:
    static constexpr std::chrono::milliseconds step { 500 };
    static_assert(std::chrono::seconds { 1 } % step == std::chrono::milliseconds { 0 },
        "a step must end where the time text turns");

    using QObject::QObject;

    [[nodiscard]] VorPlayer *player() const { return m_player; }
    void setPlayer(VorPlayer *player);
    [[nodiscard]] std::chrono::milliseconds position() const { return m_position; }

Q_SIGNALS:
    void playerChanged();
    void positionChanged();

private:
    void follow();
    [[nodiscard]] double qmlPosition() const { return double(m_position.count()); }

    QPointer<VorPlayer> m_player;
    std::chrono::milliseconds m_position { 0 };
};
