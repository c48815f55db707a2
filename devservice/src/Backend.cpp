#include "Backend.h"

#include "Schema.h"

namespace {

std::filesystem::path prepared(const std::filesystem::path &dataDir)
{
    std::filesystem::create_directories(dataDir);
    return dataDir / "vorsai.sqlite3";
}

} // namespace

Backend::Backend(const Options &serviceOptions)
    : options(serviceOptions)
    , db(prepared(options.dataDir))
    , media(options.dataDir)
{
    schema::migrate(db);
}
