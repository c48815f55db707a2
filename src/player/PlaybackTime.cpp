/*
 * Turns times in milliseconds into what QML shows: a clock text, a slider's range and value, and a
 * list of chapter maps. The functions share no state. The stepped sliderValue() builds on the
 * plain one, which builds on sliderMaximum(), so a value starts out inside the range its slider
 * has.
 */
#include "player/PlaybackTime.h"

#include "core/Saturating.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

using namespace std::chrono;

namespace playback {

QString fmt(Duration time)
{
    const qint64 seconds = std::max<qint64>(duration_cast<std::chrono::seconds>(time).count(), 0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

Duration seekTarget(double milliseconds, Duration duration)
{
    const Duration target
        = bounded(saturating::round<Duration>(std::chrono::duration<double, std::milli>(milliseconds)));
    // A duration of zero means the length is unknown, so a negative target stays negative here.
    return duration.count() > 0 ? std::clamp(target, Duration { 0 }, duration) : target;
}

qint64 sliderMaximum(Duration duration)
{
    return std::max<qint64>(duration.count(), 1);
}

qint64 sliderValue(Duration position, Duration duration)
{
    return std::clamp<qint64>(position.count(), 0, sliderMaximum(duration));
}

qint64 sliderValue(Duration position, Duration duration, double steps)
{
    const qint64 value = sliderValue(position, duration);
    if (steps <= 0)
        return value;
    // With a duration of 1000 and 300 steps, one step is about 3.33 ms: position 501 is 150.3
    // steps and becomes 500.
    const double step = double(sliderMaximum(duration)) / steps;
    return std::llround(std::round(double(value) / step) * step);
}

QVariantList chapterValues(const QList<tracklist::Chapter> &chapters)
{
    QVariantList values;
    values.reserve(chapters.size());
    for (const auto &chapter : chapters) {
        values << QVariantMap { { QStringLiteral("start"), double(chapter.start.count()) },
            { QStringLiteral("time"), fmt(chapter.start) }, { QStringLiteral("label"), chapter.label } };
    }
    return values;
}

} // namespace playback
