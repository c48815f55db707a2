/*
 * Runs the browser half of the simulated social sign-in in two steps. The start page checks the
 * provider and return address, stores them as a pending request and shows a consent form that
 * carries only the request's key. Posting the form takes that request back and redirects to the
 * stored address with either a sign-in code or an error. Both steps hold the database lock while
 * they use the backend, and refusals are shown as a page because a person is reading them.
 */
#include "Backend.h"
#include "Text.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"
#include "http/HtmlPage.h"

#include <httplib.h>
#include <mutex>

// The browser side of the simulated social sign-in. A real provider would
// show its own pages here; this service shows one consent page that says
// which demo account the provider stands for.

namespace {

// Shared by the form's action and the route below, which must match for the buttons to work.
constexpr const char *authorizePath = "/api/v1/social-authorize.php";

void refuse(httplib::Response &response, int status, const std::string &message)
{
    sendHtmlPage(response, status, "Sign-in refused",
        "<h1>Sign-in refused</h1><p>" + text::htmlEscape(message) + "</p>");
}

void start(Backend &backend, const httplib::Request &request, httplib::Response &response)
{
    const std::string provider = request.get_param_value("provider");
    const std::string callback = request.get_param_value("callback");
    const auto providerName = SocialSignIn::providerName(provider);
    if (!providerName)
        return refuse(response, 400, "Unknown sign-in provider. Use soundcloud, discord or facebook.");
    // The address is checked before it is stored, because authorize later redirects to it without
    // checking again.
    if (!SocialSignIn::isAllowedCallback(callback))
        return refuse(response, 400,
            "The return address must be http://127.0.0.1:<port>/oauth/callback[/<key>] on this computer.");

    // These handlers are registered on the server directly, so they take the lock themselves. The
    // checks above need no database and run before it.
    std::lock_guard lock(backend.db.mutex());
    const auto userId = backend.accounts.socialUser(provider);
    const auto user = userId ? backend.accounts.find(*userId) : std::nullopt;
    if (!user)
        return refuse(
            response, 404, "No account on this development service is linked to " + *providerName + ".");
    // Created only once an account is found, so a refused start leaves no pending request.
    const std::string key = backend.socialSignIn.beginRequest({ provider, callback });
    // An empty display name falls back to the username: "Ana" with username ana1 is shown as "Ana
    // (@ana1)", without it as "ana1 (@ana1)".
    const std::string name = user->displayName.empty() ? user->username : user->displayName;
    const std::string who = text::htmlEscape(name) + " (@" + text::htmlEscape(user->username) + ")";
    sendHtmlPage(response, 200, "Continue with " + *providerName,
        "<h1>Continue with " + *providerName + " as " + who
            + "</h1>"
              "<p>Vorsai desktop asks to sign you in with your "
            + *providerName + " account. This is the development service's stand-in for " + *providerName
            + ", linked to the demo account " + who
            + ".</p>"
              "<form method=\"post\" action=\""
            + authorizePath
            + "\">"
              "<input type=\"hidden\" name=\"request\" value=\""
            + key
            + "\">"
              "<div class=\"row\">"
              "<button class=\"secondary\" type=\"submit\" name=\"decision\" value=\"cancel\">Cancel</button>"
              "<button class=\"primary\" type=\"submit\" name=\"decision\" "
              "value=\"continue\">Continue</button>"
              "</div></form>");
}

void authorize(Backend &backend, const httplib::Request &request, httplib::Response &response)
{
    std::lock_guard lock(backend.db.mutex());
    // Taken before the decision is read, so cancelling goes through the pending request just as
    // continuing does.
    const auto pending = backend.socialSignIn.takeRequest(request.get_param_value("request"));
    if (!pending)
        return refuse(
            response, 400, "This sign-in page has expired or was already used. Start again from the app.");
    std::string target = pending->callback;
    // Anything but exactly "continue", a missing decision included, is treated as a cancellation.
    if (request.get_param_value("decision") == "continue") {
        // Looked up again because the link may have changed while the consent page was open.
        const auto userId = backend.accounts.socialUser(pending->provider);
        if (!userId)
            return refuse(response, 404, "The linked account is no longer available.");
        // The return address ending in /oauth/callback becomes /oauth/callback?code= followed by
        // the code, which the app can exchange for tokens.
        target += "?code=" + backend.socialSignIn.issueCode(*userId, pending->provider);
    } else {
        target += "?error=access_denied";
    }
    // The address was checked when the request began and is read back from
    // the database, so this is never an open redirect.
    response.status = 303;
    // With status 303 the browser fetches this address with GET, although the form was posted.
    response.set_header("Location", target);
    // The redirect can carry a sign-in code, so it should not stay in a cache.
    response.set_header("Cache-Control", "no-store");
}

} // namespace

void addSocialSignInPages(ApiRouter &router)
{
    // Both route handlers capture this reference, so the backend has to outlive the server's use
    // of them.
    Backend &backend = router.backend();
    router.server().Get(
        "/api/v1/social-start.php", [&backend](const httplib::Request &request, httplib::Response &response) {
            start(backend, request, response);
        });
    router.server().Post(
        authorizePath, [&backend](const httplib::Request &request, httplib::Response &response) {
            authorize(backend, request, response);
        });
}
