#include "player/PlaybackTime.h"

#include <algorithm>

using namespace std::chrono;

namespace playback {

QString fmt(Duration time)
{
    const qint64 seconds = std::max<qint64>(duration_cast<std::chrono::seconds>(time).count(), 0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

qint64 sliderMaximum(Duration duration)
{
    return std::max<qint64>(duration_cast<milliseconds>(duration).count(), 1);
}

qint64 sliderValue(Duration position, Duration duration)
{
    return std::clamp<qint64>(duration_cast<milliseconds>(position).count(), 0, sliderMaximum(duration));
}

} // namespace playback
