#pragma once

#include <string>

namespace httplib {
struct Response;
}

/// The few HTML pages of the service (the social sign-in consent page and the
/// small website) share one dark layout. `bodyHtml` must already be escaped.
void sendHtmlPage(
    httplib::Response &response, int status, const std::string &title, const std::string &bodyHtml);
