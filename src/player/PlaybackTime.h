#pragma once

#include "models/Tracklist.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <chrono>
#include <cmath>

/// The times the player shows and the range of its position slider, all in
/// milliseconds (the player's one unit of time).
namespace playback {

using Duration = std::chrono::milliseconds;

/// The farthest time the player counts, either way: 2^53 ms (285,000
/// years), the last whole number a QML number holds exactly, and, in the
/// microseconds of the system's media controls, still a count they can hold.
constexpr Duration longest { qint64(1) << 53 };

/// `time` held within longest either way.
[[nodiscard]] constexpr Duration bounded(Duration time)
{
    return std::clamp(time, -longest, longest);
}

/// Where a seek to `milliseconds` (a finite number) lands: the nearest whole
/// millisecond, halves away from zero, within the track once its `duration`
/// is known, and within longest before.
[[nodiscard]] Duration seekTarget(double milliseconds, Duration duration);

/// "m:ss": whole minutes (not wrapped at 60), then whole seconds as two
/// digits. A time before zero shows as 0:00.
[[nodiscard]] QString fmt(Duration time);

/// The slider's maximum: the duration, at least 1 (a slider over an empty
/// range cannot be drawn or moved).
[[nodiscard]] qint64 sliderMaximum(Duration duration);

/// The slider's value: the position, kept within 0 and
/// sliderMaximum(duration); a stream may report a position past its length.
[[nodiscard]] qint64 sliderValue(Duration position, Duration duration);

/// sliderValue() moved to the nearest of `steps` equal steps of the range
/// (the groove's device pixels), so that a value changes only when the
/// handle would move on screen: every change redraws the window. No steps
/// (zero or less) leave the value as it is.
[[nodiscard]] qint64 sliderValue(Duration position, Duration duration, double steps);

/// Chapters as QML reads them: one {start (ms), time (fmt of start), label}
/// each.
[[nodiscard]] QVariantList chapterValues(const QList<tracklist::Chapter> &chapters);

} // namespace playback

/// @brief The playback time helpers for QML, where times are numbers of
/// milliseconds, as VorPlayer gives and takes them. The player's own times
/// come as ready-made texts; fmt() is for any other place on the track.
class PlaybackTime : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString fmt(double milliseconds) { return playback::fmt(durationOf(milliseconds)); }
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
    static playback::Duration durationOf(double milliseconds)
    {
        return playback::Duration { std::isfinite(milliseconds) ? qint64(milliseconds) : 0 };
    }
};
