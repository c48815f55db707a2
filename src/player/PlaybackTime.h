#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <cmath>

/// The times the player bar shows and the range of its position slider.
namespace playback {

using Duration = std::chrono::microseconds;

/// "m:ss": whole minutes (not wrapped at 60), then whole seconds as two
/// digits. A time before zero shows as 0:00.
[[nodiscard]] QString fmt(Duration time);

/// The slider's maximum: the duration in whole milliseconds, at least 1 (a
/// slider over an empty range cannot be drawn or moved).
[[nodiscard]] qint64 sliderMaximum(Duration duration);

/// The slider's value: the position in whole milliseconds, kept within 0 and
/// sliderMaximum(duration); a stream may report a position past its length.
[[nodiscard]] qint64 sliderValue(Duration position, Duration duration);

/// sliderValue() moved to the nearest of `steps` equal steps of the range
/// (the groove's device pixels), so that a value changes only when the
/// handle would move on screen: every change redraws the window. No steps
/// (zero or less) leave the value as it is.
[[nodiscard]] qint64 sliderValue(Duration position, Duration duration, double steps);

} // namespace playback

/// @brief The playback time helpers for QML, where times are numbers of
/// microseconds (the unit of VorPlayer's position and duration).
class PlaybackTime : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString fmt(double microseconds) { return playback::fmt(durationOf(microseconds)); }
    Q_INVOKABLE static double sliderMaximum(double duration)
    {
        return double(playback::sliderMaximum(durationOf(duration)));
    }
    Q_INVOKABLE static double sliderValue(double position, double duration, double steps = 0)
    {
        return double(playback::sliderValue(
            durationOf(position), durationOf(duration), std::isfinite(steps) ? steps : 0));
    }

private:
    // A binding that runs before its inputs exist hands over undefined (NaN).
    static playback::Duration durationOf(double microseconds)
    {
        return playback::Duration { std::isfinite(microseconds) ? qint64(microseconds) : 0 };
    }
};
