#pragma once

/// The names through which the engine talks to libmpv: options, observed
/// properties and commands. mpv reports an unknown name only at run time, so
/// every name is spelled once, here.
namespace mpv {

namespace option {
inline constexpr char audioOutput[] = "ao";
inline constexpr char videoOutput[] = "vo";
inline constexpr char video[] = "video";
inline constexpr char keepOpen[] = "keep-open";
inline constexpr char ytdl[] = "ytdl";
inline constexpr char loadScripts[] = "load-scripts";
inline constexpr char networkTimeout[] = "network-timeout";
inline constexpr char audioFallbackToNull[] = "audio-fallback-to-null";
inline constexpr char demuxerMaxBytes[] = "demuxer-max-bytes";
inline constexpr char demuxerMaxBackBytes[] = "demuxer-max-back-bytes";
// What a player of audio streams has no use for: mpv's built-in scripts
// (each one its own thread with a Lua interpreter), its key bindings, the
// on-screen display, cover art as a video track, files looked up next to
// the media, and resuming where another mpv left the same address.
inline constexpr char onScreenController[] = "osc";
inline constexpr char statsOverlay[] = "load-stats-overlay";
inline constexpr char console[] = "load-osd-console";
inline constexpr char autoProfiles[] = "load-auto-profiles";
inline constexpr char defaultBindings[] = "input-default-bindings";
inline constexpr char builtinBindings[] = "input-builtin-bindings";
inline constexpr char osdLevel[] = "osd-level";
inline constexpr char audioDisplay[] = "audio-display";
inline constexpr char coverArtAuto[] = "cover-art-auto";
inline constexpr char subtitle[] = "sid";
inline constexpr char subtitleAuto[] = "sub-auto";
inline constexpr char resumePlayback[] = "resume-playback";
/// Where the next file loaded starts; it stays set for the files after it.
inline constexpr char start[] = "start";
} // namespace option

namespace property {
inline constexpr char pause[] = "pause";
inline constexpr char timePos[] = "time-pos";
inline constexpr char duration[] = "duration";
inline constexpr char eofReached[] = "eof-reached";
/// Playback waits for the stream to deliver more (mpv's own pause, not the user's).
inline constexpr char pausedForCache[] = "paused-for-cache";
inline constexpr char volume[] = "volume";
inline constexpr char mute[] = "mute";
/// The output device; mpv reopens its output when it changes.
inline constexpr char audioDevice[] = "audio-device";
/// The devices the output knows, as a list of maps of these two names.
inline constexpr char audioDeviceList[] = "audio-device-list";
inline constexpr char deviceName[] = "name";
inline constexpr char deviceDescription[] = "description";
/// The audio filter graph; setting it rebuilds the filters of what plays.
inline constexpr char audioFilters[] = "af";
} // namespace property

namespace command {
inline constexpr char loadfile[] = "loadfile";
inline constexpr char stop[] = "stop";
/// loadfile's flag that drops whatever is loaded or queued.
inline constexpr char replace[] = "replace";
} // namespace command

namespace log {
/// The least severe of mpv's log messages the engine asks for.
inline constexpr char level[] = "error";
/// The messages of FFmpeg's protocols (http, tcp, tls): the network under the stream.
inline constexpr char networkPrefix[] = "ffmpeg";
} // namespace log

} // namespace mpv
