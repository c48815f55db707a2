// Audio addresses that expire, as a streaming service's signed addresses do:
// the signature and the expiry as a table at chosen moments, and the service
// that hands them out and refuses them once they no longer hold.

#include "AudioAddresses.h"
#include "Crypto.h"
#include "TestService.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Checks signed audio queries first on `AudioAddresses` alone, then through a running service. The
// direct tests pass the moment in as a number, so no clock decides their outcome, and they call
// `crypto::initialise()` before building an `AudioAddresses`. The service test takes its addresses
// from the JSON of a track and fetches them over HTTP. `parameter` takes the expiry or the
// signature out of an address in both.
constexpr std::int64_t lifetime = 600;
constexpr std::int64_t issuedAt = 1'800'000'000;

/// The value of `name` in the query of `address`.
std::string parameter(const std::string &address, const std::string &name)
{
    // Matches the text `name=` anywhere in the address, so a name must not be the tail of an
    // earlier parameter's name.
    const auto start = address.find(name + "=");
    if (start == std::string::npos)
        return {};
    const auto value = start + name.size() + 1;
    // For the last parameter there is no '&': `find` gives `npos`, and `substr` cuts the oversized
    // count down to the end of the address.
    return address.substr(value, address.find('&', value) - value);
}

// What a client presents (file, expiry, signature) and the moment it does so, with the verdict
// expected. Rows are filled by position, so the order of the fields matters.
struct Case
{
    const char *name;
    std::string file;
    std::string expires;
    std::string signature;
    std::int64_t now;
    AudioAddresses::Verdict verdict;
};

} // namespace

TEST(AudioAddresses, SignatureAndExpiry)
{
    crypto::initialise();
    const AudioAddresses addresses(lifetime);
    const std::string query = addresses.query("mix.ogg", issuedAt);
    const std::string expires = parameter(query, "expires");
    const std::string signature = parameter(query, "signature");
    // These stop the test at once because the rows are built from both values. The expiry is
    // 1800000000 + 600 = 1800000600.
    ASSERT_EQ(expires, std::to_string(issuedAt + lifetime));
    ASSERT_EQ(signature.size(), 64u);
    std::string otherSignature = signature;
    // Picks a letter that differs from whatever stands there, so the length stays right and just
    // one character is wrong.
    otherSignature[0] = otherSignature[0] == 'a' ? 'b' : 'a';

    using Verdict = AudioAddresses::Verdict;
    // The end itself is already too late: 1800000599 is admitted, 1800000600 is expired. The
    // forged rows are checked at `issuedAt`, when the issued expiry still lies ahead, so lateness
    // cannot be what refuses them.
    const Case cases[] = {
        { "as issued", "mix.ogg", expires, signature, issuedAt, Verdict::Admitted },
        { "a second before its end", "mix.ogg", expires, signature, issuedAt + lifetime - 1,
            Verdict::Admitted },
        { "at its end", "mix.ogg", expires, signature, issuedAt + lifetime, Verdict::Expired },
        { "hours later", "mix.ogg", expires, signature, issuedAt + 10 * lifetime, Verdict::Expired },
        { "another file", "other.ogg", expires, signature, issuedAt, Verdict::Forged },
        { "a later expiry", "mix.ogg", std::to_string(issuedAt + 2 * lifetime), signature, issuedAt,
            Verdict::Forged },
        { "a changed signature", "mix.ogg", expires, otherSignature, issuedAt, Verdict::Forged },
        { "no query", "mix.ogg", "", "", issuedAt, Verdict::Forged },
        { "an expiry that is no number", "mix.ogg", expires + "x", signature, issuedAt, Verdict::Forged },
        { "a short signature", "mix.ogg", expires, signature.substr(0, 10), issuedAt, Verdict::Forged },
    };
    for (const auto &row : cases)
        EXPECT_EQ(addresses.check(row.file, row.expires, row.signature, row.now), row.verdict) << row.name;

    // Another key (another run of the service) does not accept them either.
    EXPECT_EQ(AudioAddresses(lifetime).check("mix.ogg", expires, signature, issuedAt), Verdict::Forged);
}

TEST(AudioAddresses, WithoutALifetimeAddressesArePlain)
{
    crypto::initialise();
    // A lifetime of 0 turns signing off. The empty expiry and signature admitted here are the same
    // ones the "no query" row above expects to be forged.
    const AudioAddresses addresses(0);
    EXPECT_EQ(addresses.query("mix.ogg", issuedAt), "");
    EXPECT_EQ(addresses.check("mix.ogg", "", "", issuedAt), AudioAddresses::Verdict::Admitted);
}

TEST(AudioAddresses, TheServiceHandsOutSignedAddressesAndRefusesOthers)
{
    auto options = TestService::quietOptions();
    options.audioUrlTtlSeconds = 3600;
    TestService service(options);
    const auto uploader = service.signUp("uploader");
    const auto trackId = service.createTrack(uploader.userId, "Signed");
    const auto track = service.get(api("track.php?id=" + std::to_string(trackId)), uploader.accessToken);
    const std::string address = track.body["track"]["audio_url"].get<std::string>();
    ASSERT_FALSE(parameter(address, "expires").empty()) << address;
    // The client is given a path, so the base address is cut off; the query stays, since it
    // carries the signature.
    const std::string path = address.substr(service.baseUrl().size());

    const auto served = service.client().Get(path.c_str());
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);

    const std::string bare = path.substr(0, path.find('?'));
    std::string forged = path;
    forged.back() = forged.back() == '0' ? '1' : '0';
    for (const auto &refused : { bare, forged }) {
        const auto answer = service.client().Get(refused.c_str());
        ASSERT_TRUE(answer) << refused;
        EXPECT_EQ(answer->status, 403) << refused;
    }

    // A download is the same signed address, asked for as a download.
    {
        // Direct use of the database holds its mutex; the closing brace releases it before the
        // next request goes to the service.
        std::lock_guard lock(service.backend().db.mutex());
        auto update = service.backend().db.prepare("UPDATE tracks SET downloads_enabled = 1 WHERE id = ?1");
        update.bindAll(trackId);
        update.step();
    }
    const auto again = service.get(api("track.php?id=" + std::to_string(trackId)), uploader.accessToken);
    const std::string download = again.body["track"]["download_url"].get<std::string>();
    const auto downloaded = service.client().Get(download.substr(service.baseUrl().size()).c_str());
    ASSERT_TRUE(downloaded) << download;
    EXPECT_EQ(downloaded->status, 200) << download;
    EXPECT_NE(downloaded->get_header_value("Content-Disposition").find("attachment"), std::string::npos);
}
