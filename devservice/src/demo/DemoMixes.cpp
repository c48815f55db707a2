/*
 * Turns constant tables of invented tracks into Mix values, each with its description text, its
 * audio chapters and the file name of its rendering. demoMixes() walks the plans in order:
 * descriptionOf() writes the tracklists, chaptersOf() turns start times into lengths, and
 * cacheNameOf() hashes those chapters, so it has to run after them. Text and audio come from the
 * same track rows, which keeps the printed times in step with what is heard. No sound is made
 * here.
 */
#include "demo/DemoMixes.h"

#include "Crypto.h"
#include "Text.h"

#include <cstdio>
#include <span>
#include <stdexcept>

namespace demo {

namespace {

/// A track as it plays in a mix, and as its tracklist names it.
struct MixTrack
{
    // Has to rise strictly through the whole plan, across its parts too, because a track's length
    // is the next start minus this one.
    int start; ///< seconds into the mix
    const char *artist; ///< empty for a part of the mix itself, such as its intro
    const char *title;
    Style style;
    int bpm;
    int rootNote;
};

/// How a tracklist writes its lines; each is a way people write them.
enum class Listing {
    Unlisted, ///< not written down at all
    Minutes, ///< "12:34 Artist – Title"
    NumberedHours, ///< "01. [0:12:34] Artist - Title"
    ParenthesisedHours, ///< "(1:02:33) Artist — Title"
};

/// Tracks one after another, written down one way under a heading.
struct TracklistPart
{
    Listing listing;
    const char *heading; ///< a line above the tracks; empty for none
    // A view of an array that must outlive it; the constant tables below last as long as the
    // program.
    std::span<const MixTrack> tracks;
};

struct MixPlan
{
    const char *username;
    const char *title;
    const char *genre;
    double daysAgo;
    // Also the end of the last track, so it must be greater than that track's start.
    int seconds;
    // Used as it is for the Mix, while chapter i gets seed + i.
    std::uint32_t seed;
    const char *intro;
    std::span<const TracklistPart> parts;
    const char *closing;
};

// Invented tracks by the demo artists and a few friends; any likeness to
// real records is accidental.
constexpr MixTrack nightShift[] = {
    { 0, "", "Intro", Style::Ambient, 128, 45 },
    { 4 * 60 + 12, "Ferro Flux", "Cold Start", Style::Beat, 128, 45 },
    { 9 * 60 + 40, "Nadia Voss", "Basement Nine", Style::Beat, 130, 43 },
    { 15 * 60 + 5, "Tessellate", "Small Pieces", Style::Beat, 126, 48 },
    { 20 * 60 + 48, "Cobalt Crew", "Rust Belt", Style::Breaks, 132, 41 },
    { 26 * 60 + 30, "Mara Quell", "Low Orbit", Style::Arpeggio, 124, 46 },
    { 31 * 60 + 57, "Nadia Voss", "Concrete Choir", Style::Beat, 132, 40 },
    { 37 * 60 + 22, "Orbit Theory", "Second Wind", Style::Breaks, 130, 42 },
    { 43 * 60 + 15, "Deep Harbor", "Fog Lamp", Style::Drone, 120, 44 },
    { 48 * 60 + 40, "Ferro Flux", "Night Bus", Style::Beat, 130, 47 },
    { 54 * 60 + 2, "Nadia Voss", "Last Train Home", Style::Arpeggio, 128, 45 },
};
constexpr TracklistPart nightShiftList[] = { { Listing::Minutes, "Tracklist:", nightShift } };

constexpr int hour = 3600;

constexpr MixTrack tidewaterFirstHour[] = {
    { 0, "Deep Harbor", "Tidewater", Style::Drone, 116, 40 },
    { 6 * 60 + 45, "Lumen Drift", "Harbour Fog", Style::Ambient, 84, 47 },
    { 13 * 60 + 20, "Deep Harbor", "Low Tide Echo", Style::Beat, 117, 43 },
    { 20 * 60 + 5, "Tessellate", "Grey Water", Style::Beat, 118, 45 },
    { 27 * 60 + 30, "Hollow Pines", "霧の港", Style::Ambient, 85, 48 },
    { 33 * 60 + 50, "Deep Harbor", "Buoy Signal", Style::Drone, 118, 41 },
    { 41 * 60 + 15, "Kai Mura", "Salt on Vinyl", Style::Beat, 120, 44 },
    { 48 * 60 + 40, "Deep Harbor", "Breakwater", Style::Beat, 119, 46 },
    { 55 * 60 + 10, "Sable & Finch", "Driftwood", Style::Arpeggio, 96, 42 },
};
// Starts count from the beginning of the mix, not of this part. The first is 3600 + 153 = 3753
// seconds, printed as "(1:02:33)", and it ends "Driftwood", which began at 3310 and so plays for
// 443 seconds.
constexpr MixTrack tidewaterSecondHour[] = {
    { hour + 2 * 60 + 33, "Kai Mura", "Harbour Lights", Style::Beat, 121, 45 },
    { hour + 9 * 60 + 5, "Juniper Vale", "Северный ветер", Style::Arpeggio, 105, 43 },
    { hour + 16 * 60 + 40, "Kai Mura", "Sunday Vinyl", Style::Beat, 122, 47 },
    { hour + 24 * 60 + 12, "Ferro Flux", "Tin Roof", Style::Beat, 123, 40 },
    { hour + 31 * 60 + 50, "Mara Quell", "Quiet Orbit", Style::Arpeggio, 122, 44 },
    { hour + 39 * 60 + 25, "Kai Mura", "Lantern", Style::Beat, 123, 42 },
    { hour + 46 * 60 + 58, "Deep Harbor & Kai Mura", "Tidewater (Reprise)", Style::Drone, 118, 40 },
    { hour + 52 * 60 + 10, "Hollow Pines", "Last Ferry", Style::Ambient, 80, 45 },
};
// Back to back: each wrote down their own hour, and it shows.
constexpr TracklistPart tidewaterList[] = {
    { Listing::NumberedHours, "First hour (Deep Harbor):", tidewaterFirstHour },
    { Listing::ParenthesisedHours, "Second hour (Kai Mura):", tidewaterSecondHour },
};

// A set played live without a list: the audio still moves from track to track.
constexpr MixTrack lighthouseSet[] = {
    { 0, "", "", Style::Ambient, 90, 46 },
    { 7 * 60 + 30, "", "", Style::Arpeggio, 122, 46 },
    { 17 * 60 + 10, "", "", Style::Beat, 123, 44 },
    { 27 * 60 + 45, "", "", Style::Arpeggio, 124, 41 },
    { 38 * 60, "", "", Style::Beat, 124, 48 },
    { 49 * 60 + 20, "", "", Style::Breaks, 125, 43 },
    { 60 * 60 + 5, "", "", Style::Arpeggio, 125, 45 },
    { 71 * 60 + 40, "", "", Style::Beat, 124, 42 },
    { 81 * 60 + 15, "", "", Style::Ambient, 88, 47 },
};
// Keeps the tracks out of the description only; chaptersOf() still reads them for the audio.
constexpr TracklistPart lighthouseList[] = { { Listing::Unlisted, "", lighthouseSet } };

constexpr MixPlan plans[] = {
    { "nadiavoss", "Night Shift Mix 014", "Techno", 0.3, hour, 14014,
        "Night Shift 014: an hour of warehouse techno for the walk home, from the first tram to the last "
        "train. Thanks for all the messages after 013, and for the records you sent.",
        nightShiftList, "Mixed live in one take on two decks. Night Shift returns next month." },
    { "deepharbor", "Tidewater Sessions (2h)", "Dub Techno", 0.9, 2 * hour, 2020,
        "Two hours back to back with Kai Mura, recorded on a rainy Sunday at the harbour studio. I took "
        "the first hour and Kai the second; we each wrote down our own half of the list, and it shows.",
        tidewaterList, "Thanks for listening. The next session is at the turn of the tide." },
    { "maraquell", "Lighthouse Sunrise Set (Live)", "Melodic Techno", 2.2, hour + hour / 2, 9090,
        "Recorded live at 23:00 on the roof of the old lighthouse, the night before the equinox, and "
        "played until the sky turned grey.\n\n"
        "No tracklist for this one: half of it is unreleased, and you will know the rest. Thanks to the "
        "crew who carried the speakers up all those steps.",
        lighthouseList, "" },
};

/// "mm:ss", or "h:mm:ss" with `hours`.
std::string clockText(int seconds, bool hours)
{
    // Room for the times used here, such as "1:52:10"; snprintf would cut a longer text short
    // rather than overrun. Without hours the minutes do not wrap at 60: 3753 seconds would give
    // "62:33", so that form suits mixes of up to an hour.
    char text[16];
    if (hours)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

/// The line of the `number`th track (from 1) of a tracklist part.
std::string tracklistLine(Listing listing, int number, const MixTrack &track)
{
    // A row without an artist gives its title alone, with no dash: "00:00 Intro".
    const auto label = [&track](const char *dash) {
        return *track.artist ? std::string(track.artist) + dash + track.title : std::string(track.title);
    };
    switch (listing) {
    case Listing::Minutes:
        return clockText(track.start, false) + " " + label(" – ");
    // The third track of the first hour starts at 800 seconds and becomes "03. [0:13:20] Deep
    // Harbor - Low Tide Echo".
    case Listing::NumberedHours: {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d. ", number);
        return prefix + ("[" + clockText(track.start, true) + "] ") + label(" - ");
    }
    case Listing::ParenthesisedHours:
        return "(" + clockText(track.start, true) + ") " + label(" — ");
    case Listing::Unlisted:
        break;
    }
    return {};
}

// Joins intro, listed parts and closing with one blank line between them; a part or closing that
// is left out leaves no gap.
std::string descriptionOf(const MixPlan &plan)
{
    std::string description = plan.intro;
    for (const auto &part : plan.parts) {
        if (part.listing == Listing::Unlisted)
            continue;
        description += "\n\n";
        if (*part.heading)
            description += std::string(part.heading) + "\n";
        // Starts again in each part, so a second numbered part would begin at "01." too.
        int number = 0;
        for (const auto &track : part.tracks)
            description += tracklistLine(part.listing, ++number, track) + "\n";
        // Drops the newline after the last track, so that the "\n\n" before the next part or the
        // closing makes one blank line and not two. This counts on a listed part having at least
        // one track.
        description.pop_back();
    }
    if (*plan.closing)
        description += "\n\n" + std::string(plan.closing);
    return description;
}

/// One piece per track, each lasting until the next one starts.
std::vector<PieceSpec> chaptersOf(const MixPlan &plan)
{
    // Flattened first, so that the last track of one part ends where the next part begins. The
    // pointers stay valid because they point into the constant tables.
    std::vector<const MixTrack *> tracks;
    for (const auto &part : plan.parts) {
        for (const auto &track : part.tracks)
            tracks.push_back(&track);
    }
    std::vector<PieceSpec> chapters;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // The first track of the Night Shift mix runs from 0 to 252 seconds; its last starts at
        // 3242 and is closed by the mix's own 3600, giving 358.
        const int end = i + 1 < tracks.size() ? tracks[i + 1]->start : plan.seconds;
        // Catches equal or falling starts, and a last track that starts at or after the end of the
        // mix, before a zero or negative length reaches a chapter.
        if (end <= tracks[i]->start)
            throw std::logic_error(std::string(plan.title) + ": its tracks must start in order");
        // A seed of its own for each chapter: 14014, 14015, 14016 and so on. Inserting a track
        // shifts the seeds of those after it, and with them the cache name.
        chapters.push_back({ tracks[i]->style, plan.seed + static_cast<std::uint32_t>(i),
            double(tracks[i]->bpm), double(end - tracks[i]->start), tracks[i]->rootNote });
    }
    return chapters;
}

// Builds a text from what defines the audio and puts part of its digest in the name, so a changed
// chapter leads to a new file instead of an old rendering. A field added to the chapters that
// affects the sound must be added here as well.
std::string cacheNameOf(const std::string &title, const std::vector<PieceSpec> &chapters)
{
    // Changes the name even when the chapters are the same, for changes in how they are rendered.
    std::string recipe = "mix sound " + std::to_string(mixSoundVersion);
    for (const auto &chapter : chapters) {
        // The spaces and semicolons keep neighbouring numbers apart: without them 1 and 23 would
        // read the same as 12 and 3.
        recipe += "; " + std::to_string(static_cast<int>(chapter.style)) + " " + std::to_string(chapter.seed)
            + " " + std::to_string(chapter.bpm) + " " + std::to_string(chapter.seconds) + " "
            + std::to_string(chapter.rootNote);
    }
    // The title makes the file recognisable and the first 16 characters of the digest tell its
    // versions apart. Renaming a mix therefore gives it a new file too, though its sound is the
    // same.
    return text::slugify(title) + "-" + crypto::digest(recipe).substr(0, 16) + ".ogg";
}

} // namespace

std::vector<Mix> demoMixes()
{
    std::vector<Mix> mixes;
    for (const auto &plan : plans) {
        Mix mix { plan.username, plan.title, plan.genre, descriptionOf(plan), plan.daysAgo,
            double(plan.seconds), plan.seed, chaptersOf(plan), {} };
        mix.cacheName = cacheNameOf(mix.title, mix.chapters);
        mixes.push_back(std::move(mix));
    }
    return mixes;
}

} // namespace demo
