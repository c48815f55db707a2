#pragma once

/// The shell's section numbers, as its section table gives them.
namespace sections {

enum : int {
    Home = 0,
    Discover = 1,
    Search = 2,
    Trending = 3,
    Notifications = 4,
    Messages = 5,
    Upload = 6,
    AccountSettings = 7,
    Library = 8,
};

} // namespace sections
