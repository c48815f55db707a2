/*
 * Fills an empty database with a demo catalogue and lists the accounts to sign in with. Seeding
 * first plans users, tracks and mixes in memory, then renders their pictures and audio on a few
 * threads, and only then inserts the rows inside one transaction. The steps share one random
 * generator, one clock reading and the lists of planned users and tracks, so their order matters:
 * later steps look up ids that earlier ones stored. The transaction also writes a marker row,
 * which keeps a later start from seeding again. The account list is read back from the database,
 * so it follows changes made since set-up.
 */
#include "demo/DemoContent.h"

#include "Backend.h"
#include "Clock.h"
#include "FileType.h"
#include "Options.h"
#include "SocialSignIn.h"
#include "Text.h"
#include "Totp.h"
#include "demo/Artwork.h"
#include "demo/AudioSynth.h"
#include "demo/DemoMixes.h"
#include "demo/RenderCache.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

namespace demo {

namespace {

// One row of the constant table below. The strings become std::string in planUsers, which must not
// be given null, so an artist without a bio has "" there.
struct ArtistPlan
{
    const char *username;
    const char *displayName;
    const char *genre;
    Style style;
    int bpmLow;
    int bpmHigh;
    bool verified;
    const char *bio;
};

// Invented people and projects; any likeness to real artists is accidental.
constexpr ArtistPlan artists[] = {
    { "kaimura", "Kai Mura", "Deep House", Style::Beat, 118, 124, true,
        "Deep house from a small studio by the harbour. Vinyl-only sets on Sundays." },
    { "lumendrift", "Lumen Drift", "Ambient", Style::Ambient, 70, 90, true,
        "Slow music for long nights. Field recordings, tape loops and patience." },
    { "nadiavoss", "Nadia Voss", "Techno", Style::Beat, 128, 134, true,
        "Warehouse techno. Resident at Basement Nine." },
    { "orbittheory", "Orbit Theory", "Drum & Bass", Style::Breaks, 170, 174, false,
        "Two friends, one sampler, far too many breakbeats." },
    { "sablefinch", "Sable & Finch", "Downtempo", Style::Arpeggio, 90, 100, false,
        "Downtempo duo. Warm keys, dusty drums." },
    { "tessellate", "Tessellate", "Minimal", Style::Beat, 122, 126, false,
        "Minimal grooves built from small repeating pieces." },
    { "maraquell", "Mara Quell", "Melodic Techno", Style::Arpeggio, 122, 125, true,
        "Melodic techno and sunrise sets." },
    { "deepharbor", "Deep Harbor", "Dub Techno", Style::Drone, 115, 120, false, "Echoes, chords and fog." },
    { "junipervale", "Juniper Vale", "Synthwave", Style::Arpeggio, 100, 110, false,
        "Night drives in a city that never existed." },
    { "cobaltcrew", "Cobalt Crew", "Breakbeat", Style::Breaks, 128, 135, false, "" },
    { "ferroflux", "Ferro Flux", "Electro", Style::Beat, 125, 130, false, "" },
    { "hollowpines", "Hollow Pines", "Lo-fi", Style::Ambient, 80, 90, false,
        "Lo-fi sketches recorded in a cabin." },
};

// Profiles left half done, so every face of the profile page shows somewhere:
// the artists above without a bio, and these without a cover picture or an avatar.
constexpr const char *withoutCover[] = { "sablefinch", "ferroflux", "hollowpines" };
constexpr const char *withoutAvatar[] = { "deepharbor" };

// Compares text, not pointers, because one side is a std::string. N is deduced from the array, so
// each list can have its own length without passing it along.
template<std::size_t N> bool listed(const std::string &username, const char *const (&names)[N])
{
    return std::any_of(
        std::begin(names), std::end(names), [&](const char *name) { return username == name; });
}

// Titles pair one word from each list: 20 by 20 gives 400 titles, and the plan draws at most 67
// (12 artists with 5 tracks, 2 accounts with 2, and 3 SoundCloud tracks). Shortening the lists
// brings uniqueTitle closer to running out.
constexpr const char *firstWords[] = {
    "Midnight",
    "Neon",
    "Harbor",
    "Silent",
    "Golden",
    "Velvet",
    "Static",
    "Hollow",
    "Electric",
    "Amber",
    "Distant",
    "Crystal",
    "Paper",
    "Lunar",
    "Echo",
    "Violet",
    "Iron",
    "Slow",
    "Northern",
    "Glass",
};
constexpr const char *secondWords[] = {
    "Lights",
    "Drift",
    "Signal",
    "Tides",
    "Motion",
    "Garden",
    "Circuit",
    "Horizon",
    "Bloom",
    "Pulse",
    "Rooms",
    "Waves",
    "Machine",
    "Fields",
    "Skyline",
    "Rain",
    "Memory",
    "Transit",
    "Frequency",
    "Shore",
};

constexpr const char *comments[] = {
    "This groove is unreal.",
    "On repeat all week.",
    "That breakdown at the end!",
    "Perfect for late nights.",
    "Need this in my next set.",
    "The bassline is so warm.",
    "Beautiful textures.",
    "Instant follow.",
    "Any plans to release this on vinyl?",
    "Played this at the warehouse, crowd loved it.",
    "Such a clean mixdown.",
    "Those chords hit different.",
    "Goosebumps.",
    "Great energy from start to finish.",
    "What synth is the lead?",
    "Saving this for sunrise.",
};

/// Longer comments, for the one track that people talk about at length.
constexpr const char *longComments[] = {
    "Heard this for the first time on the radio last night and had to find it. The way the pads open up "
    "after the second breakdown is something else.",
    "Three listens in and I keep noticing new details in the percussion. The shaker that comes in at the "
    "halfway point is doing so much work.",
    "Played it as the last track of a long night.\nNobody left the floor.\nThank you for this one.",
    "Is there an extended version? I would happily listen to twenty minutes of that middle section.",
    "The mixdown is so clean that it sounds great on laptop speakers and on a big system alike. Rare.",
};

/// What an artist writes under the main track of a release: several
/// paragraphs, a credits block and a note for DJs.
std::string longDescription(
    const std::string &title, const std::string &artist, const std::string &genre, int bpm)
{
    return title + " started as a late-night sketch and grew into the centrepiece of " + artist
        + "'s new release. It sits at " + std::to_string(bpm)
        + " BPM and takes its time: the first minute is only texture, and the drums arrive "
          "when you have stopped waiting for them.\n\n"
          "It was recorded over three weekends with one synthesizer, a borrowed drum machine "
          "and far too much coffee. Every sound went to tape and back once, which is where the "
          "warmth comes from; the hiss was left in on purpose.\n\n"
          "Thanks to everyone who played the early versions in their sets and sent notes. Your "
          "feedback shaped the breakdown and the ending, which is now twice as long as it was.\n\n"
          "Credits\nWritten and produced by "
        + artist + "\nMixed at home\nMastered by a friend with better ears\n\nFree for DJ use in "
        + text::toLower(genre) + " sets and beyond; tag the artist when you play it out.";
}

// The two names are usernames that createMessages resolves with idOf, so a name that is not among
// the planned users makes the seeding throw.
struct Message
{
    const char *from;
    const char *to;
    const char *body;
    double daysAgo;
    bool read;
};

// Sent in table order, so each conversation is listed oldest first. markRead is given a
// conversation and a recipient, not a single message, so an unread entry belongs after the read
// ones to the same person. Nobody here writes to or from the partner of the long thread, whose
// conversation createLongThread adjusts as a whole.
constexpr Message messages[] = {
    { "kaimura", plainAccount, "Hey! Thanks for the follow.", 5.2, true },
    { plainAccount, "kaimura", "Love the new tracks, the bassline on the last one is unreal.", 5.1, true },
    { "kaimura", plainAccount, "Appreciate it! I'll send you the stems soon.", 0.1, false },
    { "nadiavoss", plainAccount, "Are you playing at the warehouse on Friday?", 3.0, true },
    { plainAccount, "nadiavoss", "Yes! Closing set, 2 am.", 2.9, true },
    { "nadiavoss", plainAccount, "See you there.", 2.8, true },
    { twoFactorAccount, plainAccount, "Can you send me the track list from Saturday?", 0.6, false },
    { "lumendrift", twoFactorAccount, "Your last mix was beautiful.", 2.0, true },
    { twoFactorAccount, "lumendrift", "Thank you! Your ambient pieces were the start of it.", 1.9, false },
};

/// One long exchange, so that a thread has to scroll: two artists planning
/// a back-to-back set, over a few weeks.
constexpr const char *planningLines[] = {
    "Still up for the back-to-back at the end of the month?",
    "Absolutely. Two hours, one deck each?",
    "Deal. I'll bring the slower stuff for the first hour.",
    "Perfect, I can take it up from 118 or so.",
    "Sent you a folder with a few edits. The second one is rough.",
    "Listened on the train. The rough one is my favourite.\nKeep the hiss in it.",
    "Ha, noted. What about the closing track?",
    "Something with vocals. Let me dig.",
    "Sound check is at 9, doors at 10.",
    "See you at 9 then.",
};
// Must stay even: the senders alternate starting with the demo account, so number 47, the last,
// comes from the friend and can be the unread one. The ten lines above are even in number too, so
// each line keeps the same speaker every time the list repeats.
constexpr int planningMessages = 48;

// Everything known about a track before it has a row. The planning steps fill it, rendering adds
// the length, and createTracks turns it into a catalogue entry.
struct TrackPlan
{
    std::int64_t userIndex = 0; ///< into the list of created users
    std::string title;
    std::string description;
    std::string genre;
    PieceSpec piece;
    // Points into the Seeder's m_mixes, which is const and lives as long as the plans do. Null for
    // pieces and SoundCloud tracks, and renderMedia picks the kind of job by it.
    const Mix *mix = nullptr; ///< for a long mix, whose audio is not one piece
    double daysAgo = 0;
    bool soundCloud = false;
    // Stays empty for a SoundCloud track, which has no audio of its own.
    std::string audioFile;
    std::string coverFile;
    // Zero until the render job of this track has finished. The job writes it from a worker
    // thread.
    std::int64_t durationMs = 0;
};

// A user before and after creation. planUsers fills the first eight fields by position, so their
// order must match the braces there.
struct UserPlan
{
    std::string username;
    std::string displayName;
    std::string bio;
    std::string genre;
    Style style = Style::Beat;
    int bpmLow = 120;
    int bpmHigh = 124;
    bool verified = false;
    // An empty name here or in the next field means the profile has no such picture: nothing is
    // drawn, and the record is left without it.
    std::string avatarFile {};
    std::string bannerFile {};
    // Zero until createUsers stores the id of the new row, so idOf is of no use before that.
    std::int64_t id = 0;
};

/// Runs the jobs on a few threads; rethrows the first failure.
void runInParallel(const std::vector<std::function<void()>> &jobs)
{
    // The shared position in the job list. Each next++ hands out a different index, so a job runs
    // exactly once whichever thread gets it, and a thread stops at the first index past the end.
    std::atomic<std::size_t> next { 0 };
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            // An exception that left a thread function would end the whole program, so it is
            // caught here and carried to the calling thread. The remaining jobs still run after a
            // failure.
            try {
                jobs[i]();
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0 when the number is unknown, and the clamp turns that into
    // one thread. A machine with 16 cores still gets 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back(work);
    // After the joins no worker is left, so `failure` can be read without the lock, and the locals
    // and job captures used by reference are no longer in use.
    for (auto &thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

// Used once per database: run() calls the steps in order, and each leaves its results in the
// members for the next. They draw from the same generator, so adding or moving a draw changes the
// random choices after it.
class Seeder
{
public:
    // The fixed seed repeats the same number sequence on each run. The clock is read once, so the
    // ages in one seeding are measured from the same instant however long the rendering takes.
    explicit Seeder(Backend &backend)
        : m_b(backend)
        , m_random(20240611)
        , m_now(clock_time::now())
    { }

    // Planning and rendering come before the transaction, so it is not held open during the slow
    // part, and a failed render ends the run before a row is written. Users must exist before
    // tracks, which need an owner id, and tracks before the reactions, comments, listens and
    // playlists that pick from them.
    void run()
    {
        planUsers();
        planTracks();
        planMixes();
        renderMedia();
        Transaction transaction(m_b.db);
        createUsers();
        createTracks();
        createFollows();
        createReactions();
        createComments();
        createLongDiscussion();
        createListens();
        createPlaylists();
        createMessages();
        createNotices();
        createAccountHistory();
        // What happened more than a day ago has been seen already.
        m_b.db.execute("UPDATE notifications SET read = 1 WHERE created_at < ?1", ago(1.0));
        // The marker seedIfNew looks for; the key must match the one there. It is committed
        // together with the content, so the two appear at the same time.
        m_b.db.execute("INSERT INTO settings (key, value) VALUES ('demo_seeded', ?1)", clock_time::nowText());
        transaction.commit();
    }

private:
    // Turns an age in days into a timestamp text, dropping fractions of a second: 1.5 days is
    // 129600 seconds before m_now. Some SQL statements here compare these texts with <, which
    // relies on the format sorting in time order.
    std::string ago(double days) const
    {
        return clock_time::format(m_now - static_cast<std::int64_t>(days * 86400));
    }
    // Both ends are included, so a pick from an array passes its size minus one. `low` must not be
    // above `high`, which rules out an empty list.
    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    double real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    std::int64_t idOf(const std::string &username) const { return m_users[indexOf(username)].id; }
    // Throws for an unknown name, so a misspelt username in one of the tables stops the seeding
    // instead of attaching content to the wrong user.
    std::size_t indexOf(const std::string &username) const
    {
        const auto found = std::find_if(
            m_users.begin(), m_users.end(), [&](const UserPlan &user) { return user.username == username; });
        if (found == m_users.end())
            throw std::logic_error("no demo user " + username);
        return static_cast<std::size_t>(found - m_users.begin());
    }
    /// `count` different tracks with audio or a SoundCloud address, not by `exceptUser`.
    std::vector<std::int64_t> someTracks(std::size_t count, std::int64_t exceptUser)
    {
        std::vector<std::int64_t> picked;
        for (const auto id : m_trackIds) {
            if (*m_b.catalog.ownerOf(id) != exceptUser)
                picked.push_back(id);
        }
        // Shuffling the whole list and cutting it gives distinct tracks without checking for
        // repeats. When fewer than `count` qualify, the result is simply shorter, so callers that
        // take front() need at least one track by somebody else.
        std::shuffle(picked.begin(), picked.end(), m_random);
        picked.resize(std::min(count, picked.size()));
        return picked;
    }

    // The artists go in first and in table order, so an index below the size of `artists` means an
    // artist. planTracks relies on this to tell them from the two demo accounts added after them.
    void planUsers()
    {
        for (const auto &artist : artists) {
            m_users.push_back({ artist.username, artist.displayName, artist.bio, artist.genre, artist.style,
                artist.bpmLow, artist.bpmHigh, artist.verified });
        }
        m_users.push_back({ plainAccount, "Avery Lane", "Bedroom producer and weekend DJ.", "House",
            Style::Beat, 120, 124, false });
        m_users.push_back({ twoFactorAccount, "Rowan Hale", "Selector. Collects records and rare grooves.",
            "Downtempo", Style::Arpeggio, 95, 100, false });
        for (auto &user : m_users) {
            // Only the file names are chosen here. renderMedia draws the files under these names,
            // and createUsers stores them.
            if (!listed(user.username, withoutAvatar))
                user.avatarFile = MediaStore::newName("png");
            if (!listed(user.username, withoutCover))
                user.bannerFile = MediaStore::newName("png");
        }
    }

    /// Lengths from a few seconds to a minute, most of them in between.
    double pieceLength()
    {
        // The first draw picks the range and a second one the length within it: a quarter of the
        // pieces last 4 to 10 seconds, 60 percent 10 to 24 and 15 percent 32 to 60. A roll of 0.5,
        // for example, gives a piece of 10 to 24 seconds.
        const double roll = real(0, 1);
        return roll < 0.25 ? real(4, 10) : roll < 0.85 ? real(10, 24) : real(32, 60);
    }

    // Draws word pairs until one is new; insert() reports through `second` whether the title was
    // added. The loop ends only while unused pairs remain.
    std::string uniqueTitle()
    {
        for (;;) {
            std::string title = std::string(firstWords[integer(0, std::size(firstWords) - 1)]) + " "
                + secondWords[integer(0, std::size(secondWords) - 1)];
            if (m_titles.insert(title).second)
                return title;
        }
    }

    // Adds the tracks user by user, so the first entry is the first artist's opening release, with
    // the long description. createLongDiscussion counts on finding that one at the front.
    void planTracks()
    {
        for (std::size_t index = 0; index < m_users.size(); ++index) {
            const auto &user = m_users[index];
            const bool demoAccount = index >= std::size(artists);
            // The demo accounts get two uploads each, which gives the later steps that use front()
            // and back() of the account's uploads two tracks to work with.
            const int count = demoAccount ? 2 : integer(4, 5);
            for (int i = 0; i < count; ++i) {
                TrackPlan track;
                track.userIndex = static_cast<std::int64_t>(index);
                track.title = uniqueTitle();
                track.genre = user.genre;
                track.description = "A " + text::toLower(user.genre) + " piece by " + user.displayName + ".";
                // Braces evaluate their values from left to right, so the random draws happen in a
                // fixed order: seed, tempo, length, key. They also refuse narrowing, hence the
                // conversions of the seed and the tempo.
                track.piece = { user.style, static_cast<std::uint32_t>(m_random()),
                    double(integer(user.bpmLow, user.bpmHigh)), pieceLength(), integer(40, 50) };
                // Each artist tells the story of one release at length.
                if (i == 0 && !demoAccount)
                    track.description = longDescription(
                        track.title, user.displayName, user.genre, static_cast<int>(track.piece.bpm));
                track.daysAgo = real(0.2, 40);
                track.coverFile = MediaStore::newName("png");
                track.audioFile = MediaStore::newName("ogg");
                m_tracks.push_back(std::move(track));
            }
        }
        // A few tracks live on SoundCloud and play in its own player.
        for (const std::size_t index : { 0, 3, 6 }) {
            TrackPlan track;
            track.userIndex = static_cast<std::int64_t>(index);
            track.title = uniqueTitle() + " (SoundCloud Exclusive)";
            track.genre = m_users[index].genre;
            track.description = "Only on SoundCloud.";
            // No audio is rendered for this track, so the seed serves the cover alone. The audio
            // file name stays empty for the same reason.
            track.piece.seed = static_cast<std::uint32_t>(m_random());
            track.daysAgo = real(1, 20);
            track.soundCloud = true;
            track.coverFile = MediaStore::newName("png");
            m_tracks.push_back(std::move(track));
        }
    }

    /// The long mixes come last, after the pieces whose order the rest of
    /// the content builds on; they are the newest uploads all the same.
    void planMixes()
    {
        for (const auto &mix : m_mixes) {
            TrackPlan track;
            track.userIndex = static_cast<std::int64_t>(indexOf(mix.username));
            track.title = mix.title;
            track.genre = mix.genre;
            track.description = mix.description;
            // `mix` is a reference to the element in m_mixes, so this address stays valid. Looping
            // over copies would leave it dangling.
            track.mix = &mix;
            // Its seed draws the cover; its length puts it first in line to render.
            track.piece.seed = mix.seed;
            track.piece.seconds = mix.seconds;
            track.daysAgo = mix.daysAgo;
            track.coverFile = MediaStore::newName("png");
            track.audioFile = MediaStore::newName("ogg");
            m_tracks.push_back(std::move(track));
        }
    }

    /// Renders a mix once for every data folder of this user (it takes
    /// seconds per hour) and links it into this one.
    void placeMix(TrackPlan &track, RenderCache &cache)
    {
        const auto file = m_b.media.audioDir() / track.audioFile;
        const Mix &mix = *track.mix;
        cache.place(
            mix.cacheName, [&mix](const std::filesystem::path &to) { renderMix(mix.chapters, to); }, file);
        // Read from the finished file, since the length renderMix returns is not at hand when the
        // cache already had the mix and nothing was rendered.
        track.durationMs = file_type::durationMs(file);
    }

    // Makes the files for the planned names and fills in the track lengths. The jobs hold pointers
    // and references into m_tracks and m_users, so neither vector may grow before runInParallel
    // returns. Each audio job writes the length of its own track only, so those writes need no
    // lock.
    void renderMedia()
    {
        // Shared by the mix jobs through a reference, so it has to outlive runInParallel at the
        // end of this method.
        RenderCache mixCache(mixCacheDir());
        const auto &images = m_b.media.imageDir();
        const auto &audio = m_b.media.audioDir();
        std::vector<std::function<void()>> jobs;
        // The longest pieces first, so the threads finish together.
        std::vector<TrackPlan *> order;
        // Pointers are sorted instead of the tracks, because the order of m_tracks carries
        // meaning: createTracks builds m_trackIds from it.
        for (auto &track : m_tracks)
            order.push_back(&track);
        std::sort(order.begin(), order.end(),
            [](const TrackPlan *a, const TrackPlan *b) { return a->piece.seconds > b->piece.seconds; });
        for (TrackPlan *track : order) {
            if (track->mix)
                jobs.emplace_back([this, track, &mixCache] { placeMix(*track, mixCache); });
            else if (!track->soundCloud)
                jobs.emplace_back([track, &audio] {
                    track->durationMs = renderPiece(track->piece, audio / track->audioFile);
                });
            // A SoundCloud track gets this job alone; the others get it right after their audio
            // job.
            jobs.emplace_back([track, &images] { drawCover(images / track->coverFile, track->piece.seed); });
        }
        for (std::size_t i = 0; i < m_users.size(); ++i) {
            const auto &user = m_users[i];
            // Seeds of neighbouring users are 7919 apart, so the banner's seed + 1 never equals
            // another user's seed. The first user has 7919 for the avatar and 7920 for the banner.
            const auto seed = static_cast<std::uint32_t>(7919 * (i + 1));
            if (!user.avatarFile.empty())
                jobs.emplace_back([&user, &images, seed] { drawAvatar(images / user.avatarFile, seed); });
            if (!user.bannerFile.empty())
                jobs.emplace_back([&user, &images, seed] { drawBanner(images / user.bannerFile, seed + 1); });
        }
        runInParallel(jobs);
    }

    // Inserts the planned users and keeps their ids. From the end of the loop on, idOf works for
    // each of them.
    void createUsers()
    {
        for (auto &user : m_users) {
            const bool demoAccount = user.username == plainAccount || user.username == twoFactorAccount;
            NewUser record;
            record.username = user.username;
            record.email = user.username + "@vorsai.test";
            record.displayName = user.displayName;
            record.bio = user.bio;
            // Only the demo accounts sign in; the artists are content around them.
            if (demoAccount)
                record.password = password;
            if (!user.avatarFile.empty())
                record.avatarFile = user.avatarFile;
            if (!user.bannerFile.empty())
                record.coverFile = user.bannerFile;
            record.verified = user.verified;
            // At least 60 days back, while the pieces are at most 40 days old, so no artist
            // uploads one before joining.
            record.createdAt = ago(real(60, 400));
            user.id = m_b.accounts.create(record);
        }
        // The key is made anew at each seeding, so it cannot be written down in advance;
        // describeAccounts reads it from the database and prints it.
        m_b.accounts.enableTwoFactor(idOf(twoFactorAccount), totp::newSecret());
        for (const char *provider : { "soundcloud", "discord" })
            m_b.accounts.linkSocialIdentity(idOf(plainAccount), provider);
        createAccountsWithoutMusic();
    }

    /// Accounts that only show faces of the account settings, without
    /// tracks or followers of their own.
    void createAccountsWithoutMusic()
    {
        // These two accounts never enter m_users. That keeps them out of the random follows, likes
        // and comments, and it means idOf would throw for them.
        NewUser spare;
        spare.username = spareAccount;
        spare.email = std::string(spareAccount) + "@vorsai.test";
        spare.displayName = "Sam Reed";
        spare.bio = "A spare account: deactivate it to try that out.";
        spare.password = password;
        spare.verified = true;
        spare.createdAt = ago(30);
        const auto spareId = m_b.accounts.create(spare);
        m_b.accounts.addVerificationRequest(spareId,
            { 0, "approved", "Label manager at Cobalt Records.", "Confirmed with the label.", ago(20) });

        // No password is set, so the Facebook identity linked below is the way in that
        // describeAccounts names for this account.
        NewUser passwordless;
        passwordless.username = passwordlessAccount;
        passwordless.email = std::string(passwordlessAccount) + "@vorsai.test";
        passwordless.displayName = "Jules Marin";
        passwordless.createdAt = ago(10);
        const auto passwordlessId = m_b.accounts.create(passwordless);
        m_b.accounts.linkSocialIdentity(passwordlessId, "facebook");
    }

    // Turns the plans into catalogue entries, after renderMedia has filled in the lengths. Ids are
    // appended in plan order, so m_trackIds[i] belongs to m_tracks[i].
    void createTracks()
    {
        for (const auto &plan : m_tracks) {
            const auto &owner = m_users[static_cast<std::size_t>(plan.userIndex)];
            NewTrack track;
            track.userId = owner.id;
            track.title = plan.title;
            track.description = plan.description;
            track.genre = plan.genre;
            // A deep house piece gets "deep house, demo", and a mix of the same genre "deep house,
            // dj mix, demo".
            track.tags = text::toLower(plan.genre) + (plan.mix ? ", dj mix" : "") + ", demo";
            track.coverFile = plan.coverFile;
            track.playCount = integer(20, 5000);
            track.createdAt = ago(plan.daysAgo);
            // True for one of four equally likely values, so about a quarter of the tracks can be
            // downloaded.
            track.downloadsEnabled = integer(0, 3) == 0;
            // A track has either an external address or a local audio file with its type and
            // length, never both.
            if (plan.soundCloud) {
                track.externalSource = "soundcloud";
                track.externalUrl
                    = "https://soundcloud.com/" + owner.username + "/" + text::slugify(plan.title);
            } else {
                track.audioFile = plan.audioFile;
                track.audioType = "audio/ogg";
                track.durationMs = plan.durationMs;
            }
            m_trackIds.push_back(m_b.catalog.create(track));
        }
    }

    void createFollows()
    {
        for (const auto &follower : m_users) {
            std::vector<std::int64_t> others;
            for (const auto &other : m_users) {
                if (other.id != follower.id)
                    others.push_back(other.id);
            }
            std::shuffle(others.begin(), others.end(), m_random);
            // Takes the first `count` of the shuffled list, so nobody is followed twice in this
            // loop. The index is not checked against the list: with 14 users there are 13 others
            // for at most 7 picks, and a much shorter artist table would break that.
            const int count = follower.username == plainAccount ? 7 : integer(3, 6);
            for (int i = 0; i < count; ++i)
                m_b.community.setFollow(
                    follower.id, others[static_cast<std::size_t>(i)], true, ago(real(0.1, 30)));
        }
        // Fans of the demo account, so its notifications show follows.
        for (const char *fan : { "kaimura", "maraquell", "hollowpines" })
            m_b.community.setFollow(idOf(fan), idOf(plainAccount), true, ago(real(0.05, 3)));
    }

    void createReactions()
    {
        for (const auto &user : m_users) {
            // Likes and reposts are drawn separately, so a user may do both to one track. Passing
            // the user's id keeps their own uploads out.
            for (const auto trackId : someTracks(static_cast<std::size_t>(integer(5, 14)), user.id))
                m_b.community.setLike(user.id, trackId, true, ago(real(0.1, 20)));
            for (const auto trackId : someTracks(static_cast<std::size_t>(integer(1, 4)), user.id))
                m_b.community.setRepost(user.id, trackId, true, ago(real(0.1, 20)));
        }
        // The demo account's own uploads get attention from a few artists.
        const auto own = m_b.catalog.uploadsOf(idOf(plainAccount), idOf(plainAccount));
        // Each fan likes the first upload in the list and reposts the last one, which needs the
        // account to have uploads by now.
        for (const char *fan : { "nadiavoss", "tessellate", "junipervale" }) {
            m_b.community.setLike(idOf(fan), own.front(), true, ago(real(0.05, 2)));
            m_b.community.setRepost(idOf(fan), own.back(), true, ago(real(0.05, 2)));
        }
    }

    void createComments()
    {
        for (int i = 0; i < 70; ++i) {
            const auto &author = m_users[static_cast<std::size_t>(integer(0, m_users.size() - 1))];
            // Picks the author first and then a track by somebody else, so these random comments
            // are never on the author's own upload.
            const auto trackId = someTracks(1, author.id).front();
            m_b.community.addComment(
                author.id, trackId, comments[integer(0, std::size(comments) - 1)], ago(real(0.05, 15)));
        }
        const auto own = m_b.catalog.uploadsOf(idOf(plainAccount), idOf(plainAccount));
        m_b.community.addComment(idOf("lumendrift"), own.front(), "Lovely atmosphere, keep going!", ago(0.3));
        m_b.community.addComment(idOf("cobaltcrew"), own.back(), "Those drums are crisp.", ago(2.5));
    }

    /// One track that people talk about: a few hundred comments by nearly
    /// everyone since its upload, so the comment list has to scroll.
    void createLongDiscussion()
    {
        // The first id and m_tracks.front() are the same track, which is why its planned age can
        // be used for the dates below.
        const auto trackId = m_trackIds.front();
        const auto owner = *m_b.catalog.ownerOf(trackId);
        std::vector<std::int64_t> authors;
        for (const auto &user : m_users) {
            if (user.id != owner)
                authors.push_back(user.id);
        }
        constexpr int count = 320;
        for (int i = 0; i < count; ++i) {
            const auto author = authors[static_cast<std::size_t>(integer(0, authors.size() - 1))];
            // Every ninth comment is a long one, starting with the first: 36 of the 320.
            const std::string body = i % 9 == 0 ? longComments[integer(0, std::size(longComments) - 1)]
                                                : comments[integer(0, std::size(comments) - 1)];
            // Oldest first, from the upload to today.
            const double span = m_tracks.front().daysAgo * 0.95;
            // For a track 20 days old the span is 19 days: the first comment is about 19 days old,
            // number 160 9.5 days and the last 0.06. The 5 percent left out is at least 0.01 days,
            // because tracks are at least 0.2 days old, so the random extra of less than 0.01
            // cannot put a comment before the upload.
            m_b.community.addComment(author, trackId, body, ago(span * (count - i) / count + real(0, 0.01)));
        }
        m_b.community.addComment(owner, trackId, "Thank you all for listening, this means a lot.", ago(0.02));
    }

    void createListens()
    {
        for (const auto &[username, count] :
            { std::pair { plainAccount, 10 }, std::pair { twoFactorAccount, 5 } }) {
            const auto listener = idOf(username);
            // Distinct tracks by other people, with times in the last four days.
            for (const auto trackId : someTracks(static_cast<std::size_t>(count), listener))
                m_b.catalog.recordListen(listener, trackId, ago(real(0.02, 4)));
        }
    }

    void createPlaylists()
    {
        struct PlaylistPlan
        {
            const char *owner;
            const char *title;
            const char *visibility;
            int size;
        };
        constexpr PlaylistPlan playlists[] = {
            { plainAccount, "Late Night Drive", "public", 6 },
            { plainAccount, "Deep Focus", "private", 5 },
            { twoFactorAccount, "Warm-up Set", "public", 5 },
            { "kaimura", "Kai's Crate", "public", 4 },
            { "maraquell", "Sunrise Selectors", "public", 4 },
        };
        for (const auto &plan : playlists) {
            const auto owner = idOf(plan.owner);
            const auto playlistId = m_b.playlists.create(
                owner, plan.title, "Picked by hand.", plan.visibility, ago(real(3, 20)));
            // Tracks are added less than 3 days ago and playlists created at least 3 days ago, so
            // no track predates its playlist. The owner's own uploads are left out.
            for (const auto trackId : someTracks(static_cast<std::size_t>(plan.size), owner))
                m_b.playlists.addTrack(playlistId, trackId, ago(real(0.5, 3)));
        }
    }

    void createMessages()
    {
        for (const auto &message : messages) {
            const auto recipient = idOf(message.to);
            const auto sent
                = m_b.messaging.send(idOf(message.from), recipient, message.body, ago(message.daysAgo));
            // Done right after sending, on behalf of the recipient, so a later unread message in
            // the same conversation is not touched.
            if (message.read)
                m_b.messaging.markRead(sent.conversationId, recipient);
        }
        createLongThread();
    }

    // Sends the planning lines in turn between the demo account and one artist, then corrects the
    // read marks and notifications with SQL, since sending 48 old messages would otherwise leave
    // them looking new.
    void createLongThread()
    {
        const auto demo = idOf(plainAccount);
        const auto friendId = idOf("junipervale");
        std::int64_t conversationId = 0;
        std::string lastAt;
        for (int i = 0; i < planningMessages; ++i) {
            const bool fromDemo = i % 2 == 0;
            // Spreads the messages evenly, 10.5 hours apart: the first is 21.05 days old and the
            // last 21 / 48 + 0.05, or about 0.49 days. That is under a day, so run() does not mark
            // its notification as read.
            const std::string at = ago(21.0 * (planningMessages - i) / planningMessages + 0.05);
            conversationId
                = m_b.messaging
                      .send(fromDemo ? demo : friendId, fromDemo ? friendId : demo,
                          planningLines[static_cast<std::size_t>(i) % std::size(planningLines)], at)
                      .conversationId;
            // Ends up as the exact text given to the last send. The strict < in the statements
            // below then leaves out that one message and its notification.
            lastAt = at;
        }
        // Both have read everything but the last line, the friend's, which
        // waits for the demo user.
        m_b.db.execute(
            "UPDATE messages SET read_at = created_at WHERE conversation_id = ?1 AND created_at < ?2",
            conversationId, lastAt);
        // An old exchange is not news: only its last message is announced.
        m_b.db.execute("DELETE FROM notifications WHERE user_id = ?1 AND actor_id = ?2 AND type = 'message' "
                       "AND created_at < ?3",
            demo, friendId, lastAt);
    }

    /// Notices of the service itself, with nobody behind them, and some
    /// without a sentence, so every face of a notification shows somewhere.
    void createNotices()
    {
        // One notice of each of five kinds, some with a track and some without. Those from 3 and 9
        // days ago are marked read at the end of run(), and the newer three are not. The numbers
        // in the sentences are fixed text, not counted from the data.
        const auto demo = idOf(plainAccount);
        const auto own = m_b.catalog.uploadsOf(demo, demo);
        m_b.notifications.notice(
            demo, Activity::Like, own.front(), "Your track passed 500 plays this week.", ago(0.4));
        m_b.notifications.notice(demo, Activity::Comment, own.back(), "", ago(0.6));
        m_b.notifications.notice(demo, Activity::Repost, std::nullopt, "", ago(0.8));
        m_b.notifications.notice(demo, Activity::Follow, std::nullopt, "You have 10 followers now.", ago(3));
        m_b.notifications.notice(demo, Activity::Message, std::nullopt,
            "Welcome to Vorsai! Upload a track to get started.", ago(9));
    }

    void createAccountHistory()
    {
        m_b.sessions.addHistoricSession(
            idOf(plainAccount), { "web", "Firefox on Linux", "127.0.0.1" }, ago(1.5));
        m_b.sessions.addHistoricSession(
            idOf(twoFactorAccount), { "web", "Chrome on macOS", "127.0.0.1" }, ago(4));
        // Together with the spare account's approved request, this rejected one and the pending
        // one below show three different outcomes.
        m_b.accounts.addVerificationRequest(idOf(plainAccount),
            { 0, "rejected", "I release new music every week.",
                "Publish at least five public tracks, then ask again.", ago(12) });
        m_b.accounts.addVerificationRequest(
            idOf(twoFactorAccount), { 0, "pending", "Resident selector at Basement Nine.", "", ago(2) });
        // Looked up in the database because the spare account is not in m_users. It relies on
        // createUsers having made the account earlier in the same run.
        const auto spareId = m_b.accounts.findByIdentity(spareAccount)->id;
        m_b.sessions.addHistoricSession(
            spareId, { "desktop", "Vorsai desktop on Windows", "127.0.0.1" }, ago(0.3));
        m_b.sessions.addHistoricSession(spareId, { "web", "Safari on iPhone", "127.0.0.1" }, ago(6));
    }

    Backend &m_b;
    std::mt19937 m_random;
    std::int64_t m_now;
    // Complete after planUsers. Plans refer to users by position and render jobs by reference, so
    // it must not be reordered or grow later.
    std::vector<UserPlan> m_users;
    std::vector<TrackPlan> m_tracks;
    // Const and filled before run() starts, so the TrackPlan::mix pointers into it stay valid.
    const std::vector<Mix> m_mixes = demoMixes();
    std::vector<std::int64_t> m_trackIds;
    // Holds the drawn word pairs, without the SoundCloud suffix; the titles of the mixes are not
    // entered.
    std::set<std::string> m_titles;
};

} // namespace

// Seeds only when there is neither a marker nor a user. A database that already has users is
// therefore left alone, and one that was seeded stays empty if its users are removed later. The
// lock is held from the checks to the end of the seeding, rendering included, so nobody else who
// takes it can add a user in between.
void seedIfNew(Backend &backend)
{
    std::lock_guard lock(backend.db.mutex());
    const bool seeded = backend.db.exists("SELECT 1 FROM settings WHERE key = 'demo_seeded'");
    const bool hasUsers = backend.db.exists("SELECT 1 FROM users");
    if (!seeded && !hasUsers)
        Seeder(backend).run();
}

std::filesystem::path mixCacheDir()
{
    return cacheDir() / "mixes";
}

// Builds one line for each demo account that still exists, then one for each provider linked to a
// user. Accounts that are not found are skipped, so a database without demo content gives no
// account lines.
std::vector<std::string> describeAccounts(Backend &backend)
{
    std::lock_guard lock(backend.db.mutex());
    std::vector<std::string> lines;
    for (const char *username : { plainAccount, twoFactorAccount, spareAccount, passwordlessAccount }) {
        const auto user = backend.accounts.findByIdentity(username);
        if (!user)
            continue;
        // hasPassword is asked first, so an account without one never reaches the check. The demo
        // password is printed only if it still matches what is stored; after a change the line
        // says so instead.
        std::string line = "  " + user->username + "  password: "
            + (!user->hasPassword()                                   ? "(none: Facebook sign-in)"
                    : backend.accounts.checkPassword(*user, password) ? std::string(password)
                                                                      : "(changed since set-up)");
        if (!user->active)
            line += "  (deactivated)";
        // The key appears twice, once by itself and once inside a ready command; -b tells oathtool
        // that it is in base32.
        if (user->totpSecret)
            line += "  two-factor key: " + *user->totpSecret + "  (code: oathtool --totp -b "
                + *user->totpSecret + ")";
        lines.push_back(line);
    }
    for (const char *provider : { "soundcloud", "discord", "facebook" }) {
        // Either lookup can come back empty, when no user is linked to the provider or the linked
        // one is not found, and both cases leave the line out.
        const auto social = backend.accounts.socialUser(provider);
        const auto user = social ? backend.accounts.find(*social) : std::nullopt;
        if (user)
            lines.push_back(
                "  " + *SocialSignIn::providerName(provider) + " sign-in continues as " + user->username);
    }
    return lines;
}

} // namespace demo
