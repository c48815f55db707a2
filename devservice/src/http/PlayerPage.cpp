#include "Text.h"
#include "http/ApiRouter.h"
#include "http/Endpoints.h"

#include <httplib.h>

// An offline stand-in for SoundCloud's embeddable player, so the application's
// SoundCloud card can be tried without reaching SoundCloud: point the
// application's player address at this service and the card loads this page.
// It only shows which track it was asked for; it plays nothing.

namespace {

std::string playerHtml(const std::string &trackUrl)
{
    const std::string shown = trackUrl.empty() ? "No track address was given." : text::htmlEscape(trackUrl);
    // The play button works without a script: it is the label of a checkbox.
    return "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>SoundCloud player stand-in</title><style>"
           "html,body{height:100%;margin:0}"
           "body{background:linear-gradient(135deg,#3a2a4f,#101c2c);color:#fff;"
           "font-family:Arial,Helvetica,sans-serif;display:flex;flex-direction:column;justify-content:"
           "flex-end;box-sizing:border-box;padding:20px}"
           ".top{display:flex;align-items:center;gap:14px}"
           "#play{position:absolute;opacity:0}"
           "label{width:56px;height:56px;border-radius:50%;background:#99c2ff;color:#101c2c;display:flex;"
           "align-items:center;justify-content:center;font-size:22px;cursor:pointer;flex:none}"
           "label .pause,#play:checked+label .start{display:none}"
           "#play:checked+label .pause{display:inline}"
           ".who{font-size:13px;color:#ffffffb0}.what{font-size:17px;font-weight:bold;word-break:break-all}"
           ".wave{height:60px;margin-top:18px;background:repeating-linear-gradient(90deg,#99c2ff 0 3px,"
           "transparent 3px 6px);opacity:.45;border-radius:4px}"
           "#play:checked~.wave{opacity:.9}"
           ".note{font-size:12px;color:#ffffff80;margin-top:10px}"
           "</style></head><body><input type=\"checkbox\" id=\"play\">"
           "<label for=\"play\" title=\"Play\"><span class=\"start\">&#9654;</span>"
           "<span class=\"pause\">&#10074;&#10074;</span></label>"
           "<div class=\"top\"><div><div class=\"who\">SoundCloud player stand-in</div>"
           "<div class=\"what\" id=\"track\">"
        + shown
        + "</div></div></div><div class=\"wave\"></div>"
          "<p class=\"note\">Served by the Vorsai development service; nothing is played.</p>"
          "</body></html>";
}

} // namespace

void addPlayerPage(ApiRouter &router)
{
    router.server().Get("/player/", [](const httplib::Request &request, httplib::Response &response) {
        response.status = 200;
        // Like the real player it may be framed by any page; it runs no script
        // and loads nothing.
        response.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
        response.set_header("Referrer-Policy", "no-referrer");
        response.set_content(playerHtml(request.get_param_value("url")), "text/html; charset=utf-8");
    });
}
